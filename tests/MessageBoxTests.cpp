// The real message box, under the offscreen platform: every test closes it
// itself from inside the box's own event loop, and a box still open after a
// few seconds is closed with a failure, so that nothing ever blocks.
#include "GameFixture.h"
#include "toolkit/QtGameHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

namespace {

constexpr int PatienceMs = 5000;

class RealMessageBox : public GameFixture {
protected:
    // Shows the real box and runs whileOpen once it is open; returns when the
    // box has been closed.
    void ShowAndThen(const std::function<void(QMessageBox&)>& whileOpen) {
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
        realHost.ShowMessage("Aspetta il tuo turno", "  ELABORAZIONE DELLE INFORMAZIONI   ");
        EXPECT_TRUE(ran) << "the box never opened";
    }

    // Where a key typed now would go.
    static QWidget* KeyTarget() { return QApplication::focusWidget(); }

    // The start button has the focus, as after a click on it.
    QPushButton& FocusOnStart() {
        QPushButton& start = form1->StartButton();
        form1->activateWindow();
        start.setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return start.hasFocus(); }, PatienceMs));
        return start;
    }

    QtGameHost realHost;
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
                [&] { return KeyTarget() != nullptr && KeyTarget()->window() == &box; }, PatienceMs))
                << "the box has not got the focus";
            QTest::keyClick(KeyTarget(), key);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return start.hasFocus(); }, PatienceMs))
            << "the focus is elsewhere";
    }
}

// The box has no parent window for a window manager to minimise it with, so
// it opens over the window it came from by its own doing.
TEST_F(RealMessageBox, OpensOverTheWindowItCameFrom) {
    FocusOnStart();
    ShowAndThen([&](QMessageBox& box) {
        EXPECT_EQ(box.parentWidget(), nullptr);
        // Within the frame's border: the box's own frame is not known before it is shown.
        const QPoint offset = box.frameGeometry().center() - form1->frameGeometry().center();
        EXPECT_TRUE(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2)
            << "off the player window's centre by " << offset.x() << ", " << offset.y();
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

} // namespace
