// Faults the random soak found, each boiled down to the few events that show
// it. The seed that found it is named with each.
#include "GameFixture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

using FoundBySoak = GameFixture;

// Seeds 123626, 174292 and 213420: with a ship's preview on one cell, a click
// that closes a menu over another cell reaches no cell, and a second click
// there, with the pointer unmoved, is the cell's first news of the pointer.
// The ship must go where it was clicked, not where the preview was left.
TEST_F(FoundBySoak, AShipLandsOnTheCellClickedAfterAMenuClosed) {
    StartWithButton();
    SelectShip(1); // the motor boat, across
    MoveTo(24);
    ASSERT_TRUE(form1->Rules().PreviewValid());

    QMenu& menu = form1->FileMenu();
    menu.popup(menu.parentWidget()->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    ClickCell(75); // outside the menu: it closes, and the click goes no further
    ASSERT_FALSE(menu.isVisible());
    ASSERT_FALSE(form1->Rules().PlacedShip(1).placed);

    ClickCell(75);
    EXPECT_EQ(form1->Rules().PlacedShip(1).cells, (std::array<CellIndex, LongestShip>{75, 85, 95, 0, 0}));
}

// Seen in the soak's menu walks from the keyboard (seed 6, event 112: "keys:
// F10, F10"): F10 opens the first menu, and a second F10 leaves it open, as
// the open menu takes the key and does nothing with it. As in other desktop
// programs the second F10 should close the menus and give the keys back to
// the control that had them. The soak closes what a walk leaves open.
TEST_F(FoundBySoak, ASecondF10ClosesTheMenus) {
    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    StartWithButton();
    const QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(form1->windowHandle(), Qt::Key_F10);
    ASSERT_TRUE(form1->FileMenu().isVisible());
    QTest::keyClick(form1->FileMenu().windowHandle(), Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_FALSE(form1->FileMenu().isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

} // namespace
