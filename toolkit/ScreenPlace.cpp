#include "toolkit/ScreenPlace.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace screens {
namespace {

// The screen the window will appear on: the one under its designed place,
// or the one Qt gave it; none on a platform without screens, where there is
// nothing to fit the window into.
QScreen* ScreenFor(const QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    return screen != nullptr ? screen : window.screen();
}

// The margins of a window the window manager has framed already, such as
// the player window when the computer window is built; the estimate before.
QMargins AssumedFrameMargins(const QWidget& window) {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowHandle() != nullptr) {
            const QMargins margins = other->windowHandle()->frameMargins();
            if (!margins.isNull()) {
                return margins;
            }
        }
    }
    return EstimatedFrameMargins(window.devicePixelRatioF());
}

// Moves the window to its designed place, fitted with the frame it has
// when framed with the given margins; the frame's top-left is what move()
// sets for a top-level window.
void Fit(QWidget& window, const QPoint& designed, const QMargins& margins) {
    const QScreen* screen = ScreenFor(window);
    if (screen == nullptr) {
        return;
    }
    const QRect frame(designed, window.size().grownBy(margins));
    const QPoint fitted = FitInside(frame, screen->availableGeometry()).topLeft();
    if (fitted != window.pos()) {
        window.move(fitted);
    }
}

// Waits for the window's real frame: on X11 the window manager frames a
// window some time after it is mapped, and Qt learns the margins with the
// move that follows; offscreen they are there at the show. The place is
// fitted again from the designed one, so that a generous estimate does not
// leave the window higher than it needs to be.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget& window, const QPoint& designed)
        : QObject(&window)
        , window_(window)
        , designed_(designed) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool placed = event->type() == QEvent::Show || event->type() == QEvent::Move;
        if (watched == &window_ && placed && window_.isVisible() && window_.windowHandle() != nullptr) {
            const QMargins margins = window_.windowHandle()->frameMargins();
            if (!margins.isNull()) {
                window_.removeEventFilter(this);
                deleteLater();
                Fit(window_, designed_, margins);
            }
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint designed_;
};

} // namespace

QRect FitInside(const QRect& frame, const QRect& available) {
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {QPoint(left, top), frame.size()};
}

QMargins EstimatedFrameMargins(double devicePixelRatio) {
    // In device pixels: the decorations do not follow Qt's scale factor.
    const auto logical = [devicePixelRatio](int devicePixels) {
        return static_cast<int>(std::ceil(devicePixels / devicePixelRatio));
    };
    return {logical(4), logical(30), logical(4), logical(4)};
}

void KeepOnScreen(QWidget& window) {
    const QPoint designed = window.pos();
    Fit(window, designed, AssumedFrameMargins(window));
    new FrameWatch(window, designed); // the window owns it; it goes once the frame is known
}

} // namespace screens
