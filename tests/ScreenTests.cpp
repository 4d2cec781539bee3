// The windows on screens smaller than their designed places need, scaled:
// CTest runs this program on offscreen screens of 1920 x 1080 at 1x and 2x
// and of 1280 x 1024 at 3x (EVODURU_TEST_SCREEN names the one expected).
#include "GameFixture.h"
#include "toolkit/ScreenPlace.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>

namespace {

TEST(FitInside, MovesAFrameJustEnoughToLieInside) {
    const QRect screen(0, 0, 960, 540);
    const QRect belowAPanel(0, 32, 1280, 992);
    struct Case {
        const char* what;
        QRect frame;
        QRect available;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside: stays", {45, 100, 513, 424}, screen, {45, 100}},
        {"touching the bottom-right corner: stays", {447, 116, 513, 424}, screen, {447, 116}},
        {"below the bottom: up by the overlap", {45, 173, 511, 422}, screen, {45, 118}},
        {"beside the right edge: left by the overlap", {700, 10, 300, 200}, screen, {660, 10}},
        {"above and left of the screen: onto its corner", {-20, -5, 300, 200}, screen, {0, 0}},
        {"under a panel at the top: below it", {45, 10, 300, 200}, belowAPanel, {45, 32}},
        {"higher than the screen: top on the screen", {45, 173, 300, 1245}, belowAPanel, {45, 32}},
        {"larger than the screen: top-left on it", {45, 173, 1527, 1245}, belowAPanel, {0, 32}},
    };
    for (const Case& c : cases) {
        const QRect fitted = screens::FitInside(c.frame, c.available);
        EXPECT_EQ(fitted.topLeft(), c.expected) << c.what;
        EXPECT_EQ(fitted.size(), c.frame.size()) << c.what;
    }
}

TEST(EstimatedFrameMargins, FollowTheDecorationsInDevicePixels) {
    EXPECT_EQ(screens::EstimatedFrameMargins(1.0), QMargins(4, 30, 4, 4));
    EXPECT_EQ(screens::EstimatedFrameMargins(2.0), QMargins(2, 15, 2, 2));
}

class Screens : public GameFixture {
protected:
    void SetUp() override {
        const QScreen& screen = *QGuiApplication::primaryScreen();
        const QSize device = screen.geometry().size() * screen.devicePixelRatio();
        const QString expected = qEnvironmentVariable("EVODURU_TEST_SCREEN");
        if (expected.isEmpty()) {
            GTEST_SKIP() << "not on one of the test screens";
        }
        // A third of the screen's pixels may be lost to rounding at 3x.
        const QStringList wanted = expected.split(QLatin1Char('x'));
        ASSERT_EQ(wanted.size(), 2);
        ASSERT_LE(
            std::abs(device.width() - wanted[0].toInt()) + std::abs(device.height() - wanted[1].toInt()), 2)
            << "the offscreen screen is " << device.width() << "x" << device.height() << ", not "
            << expected.toStdString();
        GameFixture::SetUp();
    }

    // Where the window's frame lies, against the screen and its designed place.
    static void ExpectWithinReach(const QWidget& window, const QPoint& designed) {
        const QRect available = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        const QRect atDesignedPlace(designed, frame.size());
        if (available.contains(atDesignedPlace)) {
            EXPECT_EQ(frame.topLeft(), designed) << "moved though its designed place is on the screen";
            return;
        }
        if (frame.width() > available.width() || frame.height() > available.height()) {
            EXPECT_TRUE(available.contains(frame.topLeft()));
            return;
        }
        EXPECT_TRUE(available.contains(frame));
        // Just enough: a coordinate that moved has brought its edge to the screen's.
        if (frame.left() != designed.x()) {
            EXPECT_TRUE(frame.right() == available.right() || frame.left() == available.left());
        }
        if (frame.top() != designed.y()) {
            EXPECT_TRUE(frame.bottom() == available.bottom() || frame.top() == available.top());
        }
    }
};

TEST_F(Screens, BothWindowsLieOnTheAvailableScreen) {
    SCOPED_TRACE("player window");
    ExpectWithinReach(*form1, {45, 173});

    StartWithButton();
    PlaceStandardFleet();
    StartBattle();
    Form2& computer = TheForm2();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&computer));
    SCOPED_TRACE("computer window");
    ExpectWithinReach(computer, {387, 91});
}

// What the player reaches first: the start button, and "Ok" under the fleet.
TEST_F(Screens, TheStartButtonIsOnTheScreenWhenTheWindowFits) {
    const QRect available = form1->screen()->availableGeometry();
    if (form1->frameGeometry().height() > available.height()) {
        GTEST_SKIP() << "the window is taller than the screen";
    }
    const QPushButton& start = form1->StartButton();
    const QRect button(start.mapToGlobal(QPoint(0, 0)), start.size());
    EXPECT_TRUE(available.contains(button));
}

} // namespace
