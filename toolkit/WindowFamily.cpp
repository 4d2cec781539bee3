#include "toolkit/WindowFamily.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace family {

bool CompositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void Join(QWidget& window, QWidget& mainWindow) {
    if (!CompositorPlacesWindows()) {
        return;
    }
    // Their platform windows exist before either is shown, so that the
    // relation is there when the compositor maps the window.
    window.createWinId();
    mainWindow.createWinId();
    window.windowHandle()->setTransientParent(mainWindow.windowHandle());
}

QWindow* MainWindowOf(QWindow* window) {
    while (window != nullptr && window->transientParent() != nullptr) {
        window = window->transientParent();
    }
    return window;
}

void FloatWhereTiled(QWidget& window) {
    if (CompositorPlacesWindows()) {
        window.setFixedHeight(window.height());
    }
}

} // namespace family
