// Faults the random soak found, each boiled down to the few events that show
// it. The seed that found it is named with each.
#include "GameFixture.h"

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

} // namespace
