#include "toolkit/QtGameHost.h"

#include "toolkit/Text.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

// A message box the player cannot lose. It has no parent window: a window
// manager minimises a dialog together with the window it belongs to, and a
// box minimised with "Navi Computer" left the player window blocked with
// nothing to click. It opens centred over the window it was opened from,
// and while it is open it comes back to the front whenever a game window is
// activated or restored, or when it is minimised while a game window is
// still on the screen.
class GameMessageBox final : public QMessageBox {
public:
    GameMessageBox(const QString& prompt, const QString& title, QWidget* opener)
        : QMessageBox(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok)
        , opener_(opener) {
        setWindowModality(Qt::ApplicationModal);
        QApplication::instance()->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* focus) {
            if (isVisible() && focus != nullptr && focus != windowHandle()) {
                BringBack();
            }
        });
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box
        if (opener_ != nullptr && opener_->isVisible()) {
            move(opener_->frameGeometry().center() - rect().center());
        }
    }

    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isMinimized() && AGameWindowIsOnScreen()) {
            BringBack();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window != nullptr && window != this && window->isWindow() && isVisible()) {
            const bool restored = event->type() == QEvent::WindowStateChange && !window->isMinimized();
            if (event->type() == QEvent::WindowActivate || restored) {
                BringBack();
            }
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    bool AGameWindowIsOnScreen() const {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [this](const QWidget* window) {
            return window != this && window->isVisible() && !window->isMinimized();
        });
    }

    // After the event that called it, so as not to fight the window manager
    // in the middle of its own change.
    void BringBack() {
        QTimer::singleShot(0, this, [this] {
            if (!isVisible()) {
                return;
            }
            if (isMinimized()) {
                setWindowState(windowState() & ~Qt::WindowMinimized);
            }
            raise();
            activateWindow();
        });
    }

    QPointer<QWidget> opener_;
};

} // namespace

void QtGameHost::ShowMessage(std::string_view prompt, std::string_view title) {
    // The focus goes back where it was once the box is closed, whatever the
    // window manager activates in between.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QPointer<QWidget> opener = QApplication::activeWindow();
    {
        GameMessageBox box(Text(prompt), Text(title), opener);
        box.exec();
    }
    // Given back once the caller has gone on: a box that ends the game is
    // followed at once by the end screen, and the focus must not come back to
    // the window that the end hides.
    QTimer::singleShot(0, qApp, [focus, opener] {
        if (focus != nullptr && focus->isVisible()) {
            focus->activateWindow();
            focus->setFocus(Qt::OtherFocusReason);
        } else if (opener != nullptr && opener->isVisible()) {
            opener->activateWindow();
        }
    });
}

void QtGameHost::EndProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}
