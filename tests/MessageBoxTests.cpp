// The real message box, under the offscreen platform: every test closes it
// itself from inside the box's own event loop, and a box still open after a
// few seconds is closed with a failure, so that nothing ever blocks.
#include "GameFixture.h"
#include "computer/Form2.h"
#include "toolkit/QtGameHost.h"
#include "toolkit/ScreenPlace.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr int PatienceMs = 5000;

class RealMessageBox : public GameFixture {
protected:
    // Shows the real box and runs whileOpen once it is open; returns when the
    // box has been closed.
    void ShowAndThen(const std::function<void(QMessageBox&)>& whileOpen,
                     const char* title = "  ELABORAZIONE DELLE INFORMAZIONI   ") {
        bool ran = false;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || ran) {
                return;
            }
            ran = true;
            whileOpen(*box);
        });
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the box was still open";
                box->done(0);
            }
        });
        watch.start();
        rescue.start(PatienceMs);
        realHost.ShowMessage("Aspetta il tuo turno", title);
        EXPECT_TRUE(ran) << "the box never opened";
    }

    // Where a key typed now would go.
    static QWidget* KeyTarget() { return QApplication::focusWidget(); }

    // The start button has the focus, as after a click on it.
    QPushButton& FocusOnStart() {
        QPushButton& start = form1->StartButton();
        form1->activateWindow();
        start.setFocus();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return start.hasFocus();
            },
            PatienceMs));
        return start;
    }

    QtGameHost realHost;
};

// The key presses that reach the box's controls as keys from the window
// system, where Qt's accessibility bridge takes them for a screen reader.
class KeysSeen final : public QObject {
public:
    KeysSeen() { QApplication::instance()->installEventFilter(this); }
    ~KeysSeen() override { QApplication::instance()->removeEventFilter(this); }
    KeysSeen(const KeysSeen&) = delete;
    KeysSeen& operator=(const KeysSeen&) = delete;

    const QWidget* in = nullptr;
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress && event->spontaneous() && widget != nullptr && in != nullptr &&
            widget->window() == in) {
            ++presses;
        }
        return false;
    }
};

TEST_F(RealMessageBox, TakesTheFocusClosesWithItsKeysAndGivesTheFocusBack) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(QTest::toString(key));
        QPushButton& start = FocusOnStart();
        ShowAndThen([&](QMessageBox& box) {
            EXPECT_EQ(box.text(), QStringLiteral("Aspetta il tuo turno"));
            EXPECT_EQ(box.windowTitle(), QStringLiteral("  ELABORAZIONE DELLE INFORMAZIONI   "));
            EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box.buttons().size(), 1);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return KeyTarget() != nullptr && KeyTarget()->window() == &box;
                },
                PatienceMs))
                << "the box has not got the focus";
            QTest::keyClick(KeyTarget(), key);
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return start.hasFocus();
            },
            PatienceMs))
            << "the focus is elsewhere";
    }
}

// The box has no parent window for a window manager to minimise it with, so
// it opens over the window it came from by its own doing: centred over it,
// and on the screen where the window is wider than the screen.
TEST_F(RealMessageBox, OpensOverTheWindowItCameFrom) {
    FocusOnStart();
    ShowAndThen([&](QMessageBox& box) {
        EXPECT_EQ(box.parentWidget(), nullptr);
        QRect centred = box.frameGeometry();
        centred.moveCenter(form1->frameGeometry().center());
        const QRect expected = screens::FitInside(centred, form1->screen()->availableGeometry());
        // Within the frame's border: the box's own frame is not known before it is shown.
        const QPoint offset = box.frameGeometry().center() - expected.center();
        EXPECT_TRUE(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2)
            << "off its place over the player window by " << offset.x() << ", " << offset.y();
        box.done(0);
    });
}

TEST_F(RealMessageBox, ComesBackWhenAGameWindowIsActivatedOrItIsMinimised) {
    FocusOnStart();
    ShowAndThen([&](QMessageBox& box) {
        const auto boxInFront = [&] {
            return !box.isMinimized() && QApplication::activeWindow() == &box;
        };
        EXPECT_TRUE(QTest::qWaitFor(boxInFront, PatienceMs)) << "the box did not take the front";

        form1->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor(boxInFront, PatienceMs)) << "the player window kept the front";

        box.showMinimized();
        EXPECT_TRUE(QTest::qWaitFor(boxInFront, PatienceMs)) << "the box stayed minimised";
        box.done(0);
    });
}

// A compositor gives the keyboard to the window the player clicks, even one
// the box blocks (Wayland has no way for the box to take it back): Return
// and Escape typed there still answer the box. The keys come the way the
// window system sends them, to the blocked window.
TEST_F(RealMessageBox, AnswersReturnAndEscapeTypedInTheWindowItBlocks) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(QTest::toString(key));
        FocusOnStart();
        bool closed = false;
        ShowAndThen([&](QMessageBox& box) {
            QTest::keyClick(form1->windowHandle(), key);
            closed = QTest::qWaitFor(
                [&] {
                    return !box.isVisible();
                },
                PatienceMs);
            if (!closed) {
                box.done(0);
            }
        });
        EXPECT_TRUE(closed) << "the key did not reach the box";
    }
}

// Typed in the box itself, its keys reach it as keys, as Qt hands them to a
// screen reader before the control, and not as the shortcuts that answer the
// blocked window's: the reader hears each key and may keep one for itself.
TEST_F(RealMessageBox, TakesItsOwnKeysAsKeysNotAsShortcuts) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(QTest::toString(key));
        FocusOnStart();
        KeysSeen seen;
        bool closed = false;
        ShowAndThen([&](QMessageBox& box) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return QGuiApplication::focusWindow() == box.windowHandle();
                },
                PatienceMs));
            seen.in = &box;
            QTest::keyClick(box.windowHandle(), key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            closed = QTest::qWaitFor(
                [&] {
                    return !box.isVisible();
                },
                PatienceMs);
            if (!closed) {
                box.done(0);
            }
        });
        EXPECT_TRUE(closed) << "the key did not answer the box";
        EXPECT_EQ(seen.presses, 1) << "the key reached the box as a shortcut only";
    }
}

// Every title the game gives a box, whole in a title bar: the text in the
// desktop's bold title font, and room for three buttons either side, as a
// title bar that centres its title needs; on a screen too narrow for that,
// nearly the screen's width.
TEST_F(RealMessageBox, IsWideEnoughForItsWholeTitle) {
    for (const char* title : {"  ELABORAZIONE DELLE INFORMAZIONI   ", "   CASELLA GIA UTILIZZATA   ",
                              "VITTORIA", "Tutta la tua flotta è stata distrutta", "Nessuna nave selezionata",
                              "Posizione fuori dalla griglia ", "Collisione con un altra nave"}) {
        SCOPED_TRACE(title);
        FocusOnStart();
        ShowAndThen(
            [&](QMessageBox& box) {
                QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
                font.setBold(true);
                const int text = QFontMetrics(font).horizontalAdvance(box.windowTitle());
                const int screen = box.screen()->availableGeometry().width();
                EXPECT_GE(box.width(), std::min(text + 6 * 20, screen - 40))
                    << "a title of " << text << " px";
                box.done(0);
            },
            title);
    }
}

// Where a window manager put the box out of reach: beyond an edge of the
// screen, or with its title bar above the top, it comes back into view.
TEST_F(RealMessageBox, ComesBackIntoViewWhenMovedOffTheScreen) {
    FocusOnStart();
    ShowAndThen([&](QMessageBox& box) {
        const QRect available = box.screen()->availableGeometry();
        for (const QPoint place : {QPoint(available.right() + 50, 100), QPoint(100, available.bottom() + 50),
                                   QPoint(-2000, -2000), QPoint(100, available.top() - 30)}) {
            SCOPED_TRACE(testing::Message() << "moved to " << place.x() << ", " << place.y());
            box.move(place);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return available.contains(box.frameGeometry());
                },
                PatienceMs))
                << "left at " << box.frameGeometry().x() << ", " << box.frameGeometry().y();
        }
        box.done(0);
    });
}

// Under a Wayland compositor (tests/on-wayland): both windows open, the
// computer window is the player window's transient, and so is every box,
// whichever window it came from: the compositor keeps them in front of the
// player window, and a box stays when the computer window is minimised
// (mutter and KWin hide a window's transients with it). The player window
// keeps its height, so that a tiling compositor floats it.
class OnWayland : public RealMessageBox {
protected:
    void SetUp() override {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            if (qEnvironmentVariableIsSet("EVODURU_EXPECT_WAYLAND")) {
                FAIL() << "the platform is " << QGuiApplication::platformName().toStdString();
            }
            GTEST_SKIP() << "not on Wayland";
        }
    }

    // Shown, as far as the client can tell: a surface the compositor hides
    // gets no frame callbacks, and Qt takes the window for unexposed once a
    // frame it drew has waited for one in vain.
    static bool StaysShown(QWidget& window) {
        for (int frame = 0; frame < 5; ++frame) {
            window.repaint();
            QTest::qWait(200);
        }
        return window.windowHandle()->isExposed();
    }
};

TEST_F(OnWayland, TheComputerWindowAndEveryBoxBelongToThePlayerWindow) {
    ASSERT_TRUE(form1->windowHandle()->isExposed());
    EXPECT_EQ(form1->minimumHeight(), form1->maximumHeight())
        << "a tiling compositor tiles the player window";
    EXPECT_GT(form1->maximumWidth(), form1->minimumWidth()) << "the player window cannot be widened";
    ShowAndThen([&](QMessageBox& box) {
        EXPECT_EQ(box.windowHandle()->transientParent(), form1->windowHandle());
        box.done(0);
    });

    Start();
    PlaceStandardFleet();
    StartBattle();
    Form2& computer = TheForm2();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&computer)) << "the computer window never came";
    EXPECT_TRUE(form1->windowHandle()->isExposed());
    EXPECT_EQ(computer.windowHandle()->transientParent(), form1->windowHandle());
    // The box comes from the computer window: the one with the keyboard, or
    // where the compositor has given it to none (weston with no keyboard), the
    // one shown last. mutter passes the keyboard to the player window and
    // back as it maps the computer window.
    const auto fromComputer = [&] {
        return QApplication::activeWindow() != form1;
    };
    ASSERT_TRUE(QTest::qWaitFor(fromComputer, PatienceMs));
    QTest::qWait(300);
    ASSERT_TRUE(QTest::qWaitFor(fromComputer, PatienceMs)) << "the player window kept the keyboard";
    ShowAndThen([&](QMessageBox& box) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box)) << "the box never came";
        EXPECT_EQ(box.windowHandle()->transientParent(), form1->windowHandle());
        computer.showMinimized();
        EXPECT_TRUE(StaysShown(box)) << "the box went with the computer window";
        box.done(0);
    });
}

} // namespace
