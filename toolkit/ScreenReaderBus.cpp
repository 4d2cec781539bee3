#include "toolkit/ScreenReaderBus.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <utility>

namespace screenreader {
namespace {

// Qt's bridge speaks on a connection of this name to the accessibility bus,
// and names each accessible object by its unique id under this path; the
// change must come from that connection and name the same object.
constexpr auto BridgeConnection = "a11y";
constexpr auto ObjectPathPrefix = "/org/a11y/atspi/accessible/";
constexpr auto ApplicationPath = "/org/a11y/atspi/accessible/root";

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

} // namespace

bool Listening() {
    return TestListener() || QAccessible::isActive();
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
    const QString path = QLatin1String(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(accessible));
    bus.send(PropertyChange(bus, path, QStringLiteral("accessible-description"),
                            accessible->text(QAccessible::Description)));
}

} // namespace screenreader
