#include "toolkit/ScreenReaderBus.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace screenreader {
namespace {

// Qt's bridge speaks on a connection of this name to the accessibility bus,
// and names each accessible object by its unique id under this path; the
// change must come from that connection and name the same object.
constexpr auto BridgeConnection = "a11y";
constexpr auto ObjectPathPrefix = "/org/a11y/atspi/accessible/";
constexpr auto ApplicationPath = "/org/a11y/atspi/accessible/root";

// How long news waits at most for Qt to tell a screen reader the focus is
// on its control.
constexpr int WaitForFocusMilliseconds = 1000;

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

std::function<void(QObject&, const QString&)>& TestListener() {
    static std::function<void(QObject&, const QString&)> listener;
    return listener;
}

QDBusConnection Bridge() {
    return QDBusConnection{QString::fromLatin1(BridgeConnection)};
}

// The control Qt last told a screen reader has the focus.
QPointer<QObject>& FocusToldOn() {
    static QPointer<QObject> control;
    return control;
}

// News that waits for the reader to follow its control.
struct WaitingNews {
    QPointer<QWidget> control;
    QString news;
};

WaitingNews& Waiting() {
    static WaitingNews waiting;
    return waiting;
}

// Whether a screen reader follows the control: Qt has told it the control
// has the focus (the last focus it told), in the window the window system
// has given the keyboard. Where nothing reaches a reader (a test's listener
// in its place), Qt tells nobody, and the control counts as told.
bool FocusTold(const QWidget& control) {
    if (!QAccessible::isActive()) {
        return true;
    }
    const QWindow* window = control.window()->windowHandle();
    return FocusToldOn() == &control && window != nullptr && window == QGuiApplication::focusWindow();
}

// The news goes if the reader follows its control by now, or `anyway`
// once it has waited long enough.
void TellWaitingNews(bool anyway) {
    WaitingNews& waiting = Waiting();
    if (waiting.control == nullptr || !waiting.control->hasFocus() || waiting.news.isEmpty()) {
        return;
    }
    if (anyway || FocusTold(*waiting.control)) {
        DescriptionChanged(*waiting.control, std::exchange(waiting.news, QString()));
    }
}

// The reader may now follow `control`: once Qt is done telling the focus,
// its news goes if it does.
void MayFollow(const QObject& control) {
    if (Waiting().control == &control && !Waiting().news.isEmpty()) {
        QTimer::singleShot(0, Waiting().control, [] {
            TellWaitingNews(false);
        });
    }
}

// Every change Qt sends a screen reader passes here: it goes on to Qt's own
// bridge (the handler stands aside for it), and a focus is then noted.
void Observe(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Observe);
    QObject* control = event->object();
    if (event->type() == QAccessible::Focus && control != nullptr) {
        FocusToldOn() = control;
        MayFollow(*control);
    }
}

// A reader keeps the last text it was told of each control and says a
// change only when its text differs (Orca 48 does): the same news twice in a
// row on one control, a second arrow key at the board's edge, would be said
// once. Told again, it ends in one more blank, which no voice reads. The
// text last told is kept on the control itself.
constexpr auto LastTold = "evoduruLastTold";

QString Distinct(QObject& control, const QString& text) {
    QString told = control.property(LastTold).toString() == text ? text + QLatin1Char(' ') : text;
    control.setProperty(LastTold, told);
    return told;
}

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

bool ChangesCarryTheirText() {
    return TestListener() || Bridge().isConnected();
}

void WatchFocus() {
    static const bool watching = [] {
        QAccessible::installUpdateHandler(&Observe);
        // A reader takes a focus Qt told in a window that the window system
        // had not yet activated only once it has.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](const QWindow* /*window*/) {
            if (const QWidget* focus = QApplication::focusWidget()) {
                MayFollow(*focus);
            }
        });
        return true;
    }();
    static_cast<void>(watching);
}

void TellFocus(QWidget& control, const QString& news) {
    if (!Listening() || news.isEmpty()) {
        return;
    }
    if (control.hasFocus() && FocusTold(control)) {
        Waiting() = {};
        DescriptionChanged(control, news);
        return;
    }
    Waiting() = {&control, news};
    // Should Qt never tell it, the news is not kept for ever.
    QTimer::singleShot(WaitForFocusMilliseconds, &control, [] {
        TellWaitingNews(true);
    });
}

void Listen(std::function<void(QObject&, const QString&)> listener) {
    TestListener() = std::move(listener);
}

void DescriptionChanged(QWidget& control, const QString& text) {
    if (TestListener()) {
        TestListener()(control, Distinct(control, text));
        return;
    }
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (accessible == nullptr) {
        return;
    }
    const QDBusConnection bus = Bridge();
    if (!bus.isConnected()) {
        // Another platform's bridge: its own event, and the reader reads the
        // description there.
        QAccessibleEvent event(&control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    const QString path = QLatin1String(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(accessible));
    bus.send(PropertyChange(bus, path, QStringLiteral("accessible-description"), Distinct(control, text)));
}

} // namespace screenreader
