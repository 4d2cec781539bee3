#include "toolkit/QtGameHost.h"

#include "toolkit/GameLook.h"
#include "toolkit/ScreenPlace.h"
#include "toolkit/ScreenReaderBus.h"
#include "toolkit/Text.h"
#include "toolkit/WindowFamily.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>

namespace {

// The width a title bar needs to show the whole title: the text in the
// desktop's title font, bold as most title bars draw it, and room either
// side for three title-bar buttons, as a centred title has. At most the
// screen's width.
int TitleBarWidth(const QString& title, const QScreen* screen) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 8;
    const int width = metrics.horizontalAdvance(title) + 2 * 3 * button;
    return screen != nullptr ? std::min(width, screen->availableGeometry().width() - 40) : width;
}

// A message box the player cannot lose. It opens centred over the window
// it was opened from and in front of it, and while it is open it comes back
// to the front whenever a game window is activated or restored, or when it
// is minimised while a game window is still on the screen.
//
// Under X11 it has no parent window: a window manager minimises a dialog
// together with the window it belongs to, and a box minimised with "Navi
// Computer" left the player window blocked with nothing to click. It still
// belongs to the game (Qt makes a box without a parent transient for the
// program's group), which keeps it in front of both windows, and it centres
// itself. Where the compositor places windows itself (Wayland), a box
// without a parent lands anywhere and a click on its window covers it: there
// it is a transient of the game's main window, the player window, of which
// the computer window is a transient too (family::Join). Given the computer
// window, it went with that window when the player minimised it (mutter and
// KWin hide a window's transients with it), and the player window was left
// blocked with nothing to answer.
class GameMessageBox final : public QMessageBox {
public:
    GameMessageBox(const QString& prompt, const QString& title, QWidget* opener)
        : QMessageBox(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok)
        , opener_(opener) {
        setWindowModality(Qt::ApplicationModal);
        look::Hold(*this);
        // The same button on every desktop: a theme's caption ("&OK", "_OK")
        // and icon would change it.
        if (QAbstractButton* ok = button(QMessageBox::Ok); ok != nullptr) {
            ok->setText(QStringLiteral("OK"));
            ok->setIcon(QIcon());
        }
        // Wide enough for the whole title in the title bar: Qt widens a box
        // for its title only as that is measured in the game's own small font,
        // not in the title bar's, and with no room for the title bar's
        // buttons. The room asked for is a least width: where Qt's own box
        // is wider, it changes nothing.
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            const QScreen* screen = opener != nullptr ? opener->screen() : QGuiApplication::primaryScreen();
            grid->addItem(new QSpacerItem(TitleBarWidth(title, screen), 0), grid->rowCount(), 0, 1,
                          grid->columnCount());
        }
        // Return and Escape answer the box wherever in the game they are
        // typed: a compositor gives the keyboard to the window the player
        // clicks, even the one the box blocks, and there is no asking for it
        // back on Wayland; the blocked window itself ignores keys. Typed in
        // the box they are its own keys (see eventFilter).
        for (const QKeySequence& keys : AnswerKeys()) {
            auto* answer = new QShortcut(keys, this);
            answer->setContext(Qt::ApplicationShortcut);
            connect(answer, &QShortcut::activated, this, [this] {
                done(QMessageBox::Ok);
            });
        }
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
        if (opener_ == nullptr || !opener_->isVisible()) {
            return;
        }
        if (family::CompositorPlacesWindows()) {
            windowHandle()->setTransientParent(family::MainWindowOf(opener_->windowHandle()));
        } else {
            // Framed as its window is: the window manager frames it only
            // once it is mapped, so its place is given without the frame.
            const QMargins margins = opener_->windowHandle()->frameMargins();
            setGeometry(Home(rect().marginsAdded(margins)).marginsRemoved(margins));
        }
    }

    // A window manager may place the box where the player cannot reach it
    // (off a small screen, or beyond its edge): it is brought back into
    // view, once the window manager is done.
    void moveEvent(QMoveEvent* event) override {
        QMessageBox::moveEvent(event);
        if (!family::CompositorPlacesWindows()) {
            QTimer::singleShot(0, this, [this] {
                KeepInView();
            });
        }
    }

    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isMinimized() && AGameWindowIsOnScreen()) {
            BringBack();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key typed in the box reaches it as a key, not as the shortcut:
        // Qt hands a key to the screen reader first, but a shortcut before
        // that, and the reader would never hear of it (nor keep keypad
        // Enter, its "where am I", for itself). The box's buttons answer
        // Return, Enter and Escape themselves.
        if (event->type() == QEvent::ShortcutOverride && IsAnswerKey(*static_cast<QKeyEvent*>(event)) &&
            InThisBox(watched)) {
            event->accept();
            return true;
        }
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
    static std::array<QKeySequence, 3> AnswerKeys() {
        return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)};
    }

    static bool IsAnswerKey(const QKeyEvent& key) {
        const auto keys = AnswerKeys();
        return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
               std::any_of(keys.begin(), keys.end(), [&key](const QKeySequence& answer) {
                   return answer[0].key() == key.key();
               });
    }

    bool InThisBox(const QObject* watched) const {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget != nullptr && widget->window() == this;
    }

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

    // Out of view: its centre off the screen's free area, or its title bar
    // above it, where it cannot be taken to drag it back. It goes back over
    // its window, wherever it was seen: a window manager reports passing
    // places while it frames a box (openbox, for one, the frame's own corner
    // while it reparents), and a box moved by so much from a place that
    // did not last ended in that corner once the real place had come.
    void KeepInView() {
        const QScreen* shown = screen();
        if (!isVisible() || shown == nullptr) {
            return;
        }
        const QRect available = shown->availableGeometry();
        const QRect frame = frameGeometry();
        if (available.contains(frame.center()) && frame.top() >= available.top()) {
            return;
        }
        move(Home(frame).topLeft());
    }

    // The frame centred over the window the box came from, and on that
    // window's screen; where there is none, only on the screen.
    QRect Home(QRect frame) const {
        const bool overOpener = opener_ != nullptr && opener_->isVisible();
        if (overOpener) {
            frame.moveCenter(opener_->frameGeometry().center());
        }
        const QScreen* shown = overOpener ? opener_->screen() : screen();
        return shown != nullptr ? screens::FitInside(frame, shown->availableGeometry()) : frame;
    }

    QPointer<QWidget> opener_;
};

// The window the message comes from: the active one, where the player has
// just clicked or typed. A compositor may have given the keyboard to no
// window of the game; then the game window made last among those shown,
// which during the battle is the computer window, whose clicks raise its
// messages, and before it the player window.
QWidget* Opener() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (qsizetype i = windows.size() - 1; i >= 0; --i) {
        const QWindow* window = windows.at(i);
        if (window->type() != Qt::Window || !window->isVisible()) {
            continue;
        }
        const auto widget = std::find_if(widgets.begin(), widgets.end(), [window](const QWidget* w) {
            return w->windowHandle() == window;
        });
        if (widget != widgets.end()) {
            return *widget;
        }
    }
    return nullptr;
}

} // namespace

void QtGameHost::ShowMessage(std::string_view prompt, std::string_view title) {
    // The focus goes back where it was once the box is closed, whatever the
    // window manager activates in between.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QPointer<QWidget> opener = Opener();
    // What was just said (the last turn before the box that ends the game)
    // is not to be put aside for the box.
    screenreader::CatchUp();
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
