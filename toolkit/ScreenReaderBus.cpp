#include "toolkit/ScreenReaderBus.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <utility>

namespace screenreader {
namespace {

// Qt's bridge speaks on a connection of this name to the accessibility bus,
// and names each accessible object by its unique id under this path; the
// change must come from that connection and name the same object.
constexpr auto BridgeConnection = "a11y";
constexpr auto ObjectPathPrefix = "/org/a11y/atspi/accessible/";
constexpr auto ApplicationPath = "/org/a11y/atspi/accessible/root";

// Long enough for a reader still busy with the key that led here (its echo)
// to get to the news behind it, short enough to go unnoticed.
constexpr int CatchUpMilliseconds = 300;

// An AT-SPI object event: kind, two numbers, the value, and the application
// that sends it.
QDBusMessage PropertyChange(const QDBusConnection& bus, const QString& path, const QString& property,
                            const QString& text) {
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QLatin1String(ApplicationPath));
    application.endStructure();
    signal << property << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariant::fromValue(application);
    return signal;
}

std::function<void(QObject&)>& TestListener() {
    static std::function<void(QObject&)> listener;
    return listener;
}

bool& ReadsWithFocus() {
    static bool reads = false;
    return reads;
}

// Whether the bridge of the Qt the game runs on sends a description change
// with its text (Qt 6.4's sends a reference to the control instead): asked
// with a change of Qt's own for the application, whose description no reader
// speaks, caught as it comes back on the bus. The bridge sends it only once a
// reader listens for such changes, so it is asked again with each change
// until it answers; until then the game sends its changes itself.
class BridgeText final : public QObject {
    Q_OBJECT
public:
    enum class Answer { NotAsked, Asked, WithText, WithoutText };

    static BridgeText& Probe() {
        static BridgeText probe;
        return probe;
    }
    [[nodiscard]] Answer Known() const { return answer_; }

    void Ask(const QDBusConnection& bus) {
        if (answer_ == Answer::NotAsked) {
            answer_ = Answer::Asked;
            bus_ = bus;
            Hear(true);
        }
        QAccessibleEvent event(QAccessible::queryAccessibleInterface(qApp), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }

private slots:
    void Heard(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (answer_ != Answer::Asked || arguments.size() < 4 ||
            arguments.at(0).toString() != QStringLiteral("accessible-description")) {
            return;
        }
        const QVariant value = qvariant_cast<QDBusVariant>(arguments.at(3)).variant();
        answer_ = value.typeId() == QMetaType::QString ? Answer::WithText : Answer::WithoutText;
        Hear(false);
    }

private: // NOLINT(readability-redundant-access-specifiers): moc's slots above
    void Hear(bool on) {
        const QString service = bus_.baseService();
        const QString path = QLatin1String(ApplicationPath);
        const QString interface = QStringLiteral("org.a11y.atspi.Event.Object");
        const QString name = QStringLiteral("PropertyChange");
        if (on) {
            bus_.connect(service, path, interface, name, this, SLOT(Heard(QDBusMessage)));
        } else {
            bus_.disconnect(service, path, interface, name, this, SLOT(Heard(QDBusMessage)));
        }
    }

    Answer answer_ = Answer::NotAsked;
    QDBusConnection bus_{QString()};
};

} // namespace

bool Listening() {
    return TestListener() || QAccessible::isActive();
}

void CatchUp() {
    if (!Listening()) {
        return;
    }
    QEventLoop pause;
    QTimer::singleShot(CatchUpMilliseconds, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

void DescriptionReadWithFocus() {
    ReadsWithFocus() = true;
}

bool ReadsDescriptionWithFocus() {
    return ReadsWithFocus();
}

void Listen(std::function<void(QObject&)> listener) {
    TestListener() = std::move(listener);
    ReadsWithFocus() = false;
}

void DescriptionChanged(QObject& control) {
    if (TestListener()) {
        TestListener()(control);
        return;
    }
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (accessible == nullptr) {
        return;
    }
    const QDBusConnection bus{QString::fromLatin1(BridgeConnection)};
    if (!bus.isConnected()) {
        // Another platform's bridge: its own event is right there.
        QAccessibleEvent event(&control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    BridgeText& probe = BridgeText::Probe();
    if (probe.Known() == BridgeText::Answer::WithText) {
        QAccessibleEvent event(&control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    if (probe.Known() == BridgeText::Answer::NotAsked || probe.Known() == BridgeText::Answer::Asked) {
        probe.Ask(bus);
    }
    const QString path = QLatin1String(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(accessible));
    bus.send(PropertyChange(bus, path, QStringLiteral("accessible-description"),
                            accessible->text(QAccessible::Description)));
}

bool BridgeSendsDescriptionText() {
    return BridgeText::Probe().Known() == BridgeText::Answer::WithText;
}

} // namespace screenreader

#include "ScreenReaderBus.moc"
