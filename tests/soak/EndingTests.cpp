// Every way out of the game ends the program once and leaves the game as it
// was: "Esci" and closing the player window during the battle, on the end
// screen, and on the board the menu uncovers after the end. (The splash, the
// placement and "Esci" during the battle are covered in StartScreenTests and
// BattleTests.)
#include "GameFixture.h"
#include "computer/Form2.h"

#include <QPushButton>
#include <vector>

namespace {

class Ending : public GameFixture {
protected:
    enum class Moment { Battle, EndScreen, UncoveredEnd };
    enum class Way { Exit, Close };

    void ReachThe(Moment moment) {
        StartWithButton();
        PlaceStandardFleet();
        StartBattle();
        Form2& computer = TheForm2();
        std::vector<int> ships;
        for (int cell = 1; cell <= 100; ++cell) {
            if (Shared().ComputerGrid.at(static_cast<std::size_t>(cell)).shipNumber != 0) {
                ships.push_back(cell);
            }
        }
        // One short of victory for the battle; the last ship cell wins.
        for (std::size_t k = 0; k + 1 < ships.size(); ++k) {
            FireAt(ships.at(k));
        }
        if (moment == Moment::Battle) {
            ASSERT_TRUE(computer.isVisible());
            return;
        }
        FireAt(ships.back());
        ASSERT_EQ(form1->StartButton().text(), QStringLiteral("Fine"));
        if (moment == Moment::UncoveredEnd) {
            Choose(form1->FileMenu(), form1->NewGameItem());
            ASSERT_TRUE(form1->Splash().isHidden());
        }
    }
};

TEST_F(Ending, EveryWayOutEndsTheProgramOnceAndChangesNothing) {
    struct Case {
        const char* name;
        Moment moment;
        Way way;
    };
    const std::vector<Case> cases = {
        {"closing the player window during the battle", Moment::Battle, Way::Close},
        {"\"Esci\" on the end screen", Moment::EndScreen, Way::Exit},
        {"closing the player window on the end screen", Moment::EndScreen, Way::Close},
        {"\"Esci\" on the board uncovered after the end", Moment::UncoveredEnd, Way::Exit},
        {"closing the player window on the board uncovered after the end", Moment::UncoveredEnd, Way::Close},
    };
    for (const Case& c : cases) {
        OpenNewGame();
        ReachThe(c.moment);
        const Grid playerGrid = Shared().PlayerGrid;
        const Grid computerGrid = Shared().ComputerGrid;
        const std::size_t messagesBefore = host.shown.size();
        const int shotsBefore = TheForm2().Rules().PlayerShots();
        const bool computerShown = TheForm2().isVisible();
        ASSERT_EQ(host.ends, 0) << c.name;

        if (c.way == Way::Exit) {
            Choose(form1->FileMenu(), form1->ExitItem());
        } else {
            form1->close();
        }

        EXPECT_EQ(host.ends, 1) << c.name;
        EXPECT_EQ(host.shown.size(), messagesBefore) << c.name;
        EXPECT_EQ(TheForm2().Rules().PlayerShots(), shotsBefore) << c.name;
        EXPECT_EQ(TheForm2().isVisible(), computerShown) << c.name;
        for (int cell = 1; cell <= 100; ++cell) {
            const auto slot = static_cast<std::size_t>(cell);
            EXPECT_EQ(Shared().PlayerGrid.at(slot).shot, playerGrid.at(slot).shot)
                << c.name << ", cell " << cell;
            EXPECT_EQ(Shared().ComputerGrid.at(slot).shot, computerGrid.at(slot).shot)
                << c.name << ", cell " << cell;
        }
    }
}

} // namespace
