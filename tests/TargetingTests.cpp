#include "rules/Targeting.h"
#include "testsupport/Cells.h"
#include "testsupport/ScriptedRandom.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

// A shot of the computer as the host saw it painted.
struct Shot {
    int cell = NoCell;
    bool hit = false;
    // The follow tries and the streak as the shot is painted, before the
    // shot resets or grows them.
    int attempts = 0;
    int streak = 0;
};

// The computer's side of the battle without windows: a player's board, a
// scripted generator and a host that keeps the damage the way the battle
// does, and says when a hit sank a ship.
class TargetingTest : public ::testing::Test, protected TargetingHost {
protected:
    void PaintPlayerShot(CellIndex cell, bool hit) override {
        shots.push_back({cell, hit, targeting.attempts, targeting.streak});
    }
    bool DamagePlayerShip(CellIndex cell) override {
        const int n = shared.PlayerGrid.at(static_cast<std::size_t>(cell)).shipNumber;
        if (--left.at(static_cast<std::size_t>(n)) == 0) {
            ++sunk;
            return true;
        }
        return false;
    }

    void Ship(int shipNumber, std::initializer_list<int> cells) {
        left.at(static_cast<std::size_t>(shipNumber)) = static_cast<int>(cells.size());
        for (const int cell : cells) {
            shared.PlayerGrid.at(static_cast<std::size_t>(cell)).shipNumber =
                static_cast<std::int16_t>(shipNumber);
        }
    }
    void FiredAt(std::initializer_list<int> cells) {
        for (const int cell : cells) {
            shared.PlayerGrid.at(static_cast<std::size_t>(cell)).shot = true;
        }
    }
    // Follow mode around lastHit, as a probe hit leaves it.
    void Following(CellIndex lastHit, int direction, int streak, bool missedLast = false) {
        targeting.lastHit = lastHit;
        targeting.direction = direction;
        targeting.streak = streak;
        targeting.missedLast = missedLast;
        targeting.probeNeighbours = false;
    }
    void Probing(CellIndex lastHit) {
        targeting.lastHit = lastHit;
        targeting.probeNeighbours = true;
    }
    // One turn; returns the one cell it fired at.
    int Turn() {
        const std::size_t before = shots.size();
        const CellIndex fired = targeting.ComputerTurn();
        EXPECT_EQ(shots.size(), before + 1) << "a turn fires exactly one shot";
        const int cell = shots.back().cell;
        EXPECT_EQ(fired, cell) << "the turn names the cell it painted";
        EXPECT_TRUE(IsOnBoard(cell));
        return cell;
    }

    Module1 shared;
    ScriptedRandom random;
    Targeting targeting{shared, random, *this};
    std::vector<Shot> shots;
    std::array<int, 6> left{};
    int sunk = 0;
};

TEST_F(TargetingTest, SearchDrawsCellsOneToNinetyNineWithoutReseeding) {
    random.script = {0.0F, std::nextafter(1.0F, 0.0F), DrawFor(50)};
    EXPECT_EQ(Turn(), 1);
    EXPECT_EQ(Turn(), 99);
    EXPECT_EQ(Turn(), 50);
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(targeting.lastHit, 0);
    EXPECT_FALSE(targeting.missedLast);
}

TEST_F(TargetingTest, RedrawsInsideATurnAreNotCountedAsShots) {
    FiredAt({10, 20});
    random.script = {DrawFor(10), DrawFor(20), DrawFor(30)};
    EXPECT_EQ(Turn(), 30);
    EXPECT_EQ(targeting.computerShots, 1);
}

TEST_F(TargetingTest, SearchHitStartsProbingAndASinkingSearchHitDoesNot) {
    Ship(1, {30, 40});
    Ship(2, {70, 71, 72});
    FiredAt({30});
    --left.at(1);
    random.script = {DrawFor(40)};
    EXPECT_EQ(Turn(), 40); // sinks ship 1
    EXPECT_EQ(sunk, 1);
    EXPECT_EQ(targeting.lastHit, 0);
    EXPECT_FALSE(targeting.probeNeighbours);

    random.script = {DrawFor(71)};
    EXPECT_EQ(Turn(), 71);
    EXPECT_EQ(targeting.lastHit, 71);
    EXPECT_TRUE(targeting.probeNeighbours);
    EXPECT_EQ(targeting.streak, 0);
}

TEST_F(TargetingTest, ProbeListsFreeNeighboursRightLeftBelowAbove) {
    struct Case {
        CellIndex lastHit;
        std::vector<int> fired;
        std::vector<CellIndex> listed;
    };
    const Case cases[] = {
        {10, {}, {20, 9}},   // 11 is below in numbering only; 0 is off the board
        {100, {}, {90, 99}}, // 101 and 110 are off the board
        {1, {}, {11, 2}},         {45, {}, {55, 35, 46, 44}},
        {45, {55, 44}, {35, 46}}, {91, {}, {81, 92}}, // column 10, row 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastHit);
        shared = Module1{};
        for (const int cell : c.fired) {
            shared.PlayerGrid.at(static_cast<std::size_t>(cell)).shot = true;
        }
        Probing(c.lastHit);
        const Targeting::Candidates listed = targeting.ProbeCandidates();
        ASSERT_EQ(listed.candidateCount, static_cast<int>(c.listed.size()));
        for (std::size_t k = 0; k < listed.candidates.size(); ++k) {
            EXPECT_EQ(listed.candidates.at(k), k < c.listed.size() ? c.listed.at(k) : 0);
        }
        random.script = {0.0F};
        const int reseedsBefore = random.reseeds;
        Turn();
        EXPECT_EQ(random.reseeds, reseedsBefore + 1);
        EXPECT_EQ(shots.back().cell, c.listed.front());
    }
}

TEST_F(TargetingTest, ProbeDrawSplitsTheCandidatesEvenly) {
    struct Case {
        float r;
        int target;
        int direction;
    };
    const Case cases[] = {
        {0.0F, 55, Targeting::Right},   {0.2499F, 55, Targeting::Right}, {0.25F, 35, Targeting::Left},
        {0.4999F, 35, Targeting::Left}, {0.5F, 46, Targeting::Down},     {0.7499F, 46, Targeting::Down},
        {0.75F, 44, Targeting::Up},     {0.9999F, 44, Targeting::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        shared = Module1{};
        Probing(45);
        random.script = {c.r};
        EXPECT_EQ(Turn(), c.target);
        EXPECT_EQ(targeting.direction, c.direction);
        // A probe miss keeps probing, from the same hit.
        EXPECT_TRUE(targeting.probeNeighbours);
        EXPECT_TRUE(targeting.missedLast);
        EXPECT_EQ(targeting.lastHit, 45);
    }
}

TEST_F(TargetingTest, ProbeHitTurnsToFollowingTheLine) {
    Ship(5, {45, 46, 47, 48, 49});
    Probing(45);
    random.script = {0.5F}; // below: 46
    EXPECT_EQ(Turn(), 46);
    EXPECT_FALSE(targeting.probeNeighbours);
    EXPECT_EQ(targeting.direction, Targeting::Down);
    EXPECT_EQ(targeting.streak, 1);
    EXPECT_EQ(Turn(), 47);
    EXPECT_EQ(Turn(), 48);
    EXPECT_EQ(targeting.streak, 3);
}

TEST_F(TargetingTest, FollowReversesAfterAMiss) {
    Following(45, Targeting::Down, 1);
    EXPECT_EQ(Turn(), 47); // a miss
    EXPECT_TRUE(targeting.missedLast);
    EXPECT_EQ(targeting.streak, 0);
    EXPECT_EQ(Turn(), 44); // reversed, one cell out on the other side
    EXPECT_EQ(targeting.direction, Targeting::Up);
}

TEST_F(TargetingTest, FollowTurnsRoundAtABlockedCellKeepingTheStreak) {
    struct Case {
        CellIndex lastHit;
        int direction;
        int streak;
        std::vector<int> fired;
        int target;
        int directionAfter;
    };
    const Case cases[] = {
        {45, Targeting::Down, 2, {48}, 42, Targeting::Up},
        {85, Targeting::Right, 1, {}, 65, Targeting::Left}, // 105 is off the board
        {48, Targeting::Down, 2, {}, 51, Targeting::Down},  // runs on at the top of the next column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastHit);
        shared = Module1{};
        for (const int cell : c.fired) {
            shared.PlayerGrid.at(static_cast<std::size_t>(cell)).shot = true;
        }
        Following(c.lastHit, c.direction, c.streak);
        EXPECT_EQ(Turn(), c.target);
        EXPECT_EQ(targeting.direction, c.directionAfter);
        EXPECT_EQ(random.reseeds, 0);
    }
}

TEST_F(TargetingTest, ThreeBlockedTriesGiveUpAndProbeInTheSameTurn) {
    // 46 was hit by the probe, 47 missed; 44 was fired at before.
    FiredAt({45, 46, 47, 44});
    Following(45, Targeting::Down, 0, true);
    EXPECT_EQ(targeting.ProbeCandidates().candidateCount, 2);
    random.script = {0.0F};
    const int target = Turn();
    EXPECT_TRUE(target == 55 || target == 35);
    EXPECT_EQ(targeting.computerShots, 1);
    EXPECT_EQ(target, 55);
    EXPECT_EQ(targeting.direction, Targeting::Right);
    // Three tries at 44, then the fourth call gives up.
    EXPECT_EQ(shots.back().attempts, 4);
}

TEST_F(TargetingTest, AGiveUpKeepsTheStreakForTheProbeThatFollows) {
    // Three cells out on both sides, 48 and 42, are used: three tries, a
    // give-up, and a probe among the neighbours still free.
    Ship(3, {54, 55, 56, 57});
    FiredAt({45, 46, 44, 48, 42});
    Following(45, Targeting::Down, 2);
    random.script = {0.0F}; // the right neighbour, 55
    EXPECT_EQ(Turn(), 55);
    EXPECT_EQ(shots.back().attempts, 4);
    EXPECT_EQ(shots.back().streak, 2) << "the give-up leaves the streak";
    EXPECT_EQ(targeting.streak, 3);
    EXPECT_EQ(targeting.direction, Targeting::Right);
}

TEST_F(TargetingTest, AProbeMissProbesAgainAmongTheNeighboursStillFree) {
    Ship(4, {44, 45, 46, 47, 48});
    FiredAt({45});
    Probing(45);
    random.script = {0.0F, 0.0F}; // the right neighbour each time
    EXPECT_EQ(Turn(), 55);
    EXPECT_FALSE(shots.back().hit);
    EXPECT_TRUE(targeting.probeNeighbours);
    EXPECT_EQ(targeting.direction, Targeting::Right);
    // 55 is used now: right is gone from the list, so the first is the left.
    EXPECT_EQ(targeting.ProbeCandidates().candidateCount, 3);
    EXPECT_EQ(Turn(), 35);
    EXPECT_EQ(targeting.direction, Targeting::Left);
    EXPECT_EQ(random.reseeds, 2) << "every probe reseeds";
}

TEST_F(TargetingTest, AnySinkEndsTheHunt) {
    // Hunting around 45, the shot up the line finishes another ship.
    Ship(1, {44, 54});
    Ship(4, {45, 46, 47, 48});
    FiredAt({45, 54});
    --left.at(1);
    --left.at(4);
    Following(45, Targeting::Up, 0);
    EXPECT_EQ(Turn(), 44);
    EXPECT_EQ(sunk, 1);
    EXPECT_EQ(targeting.lastHit, 0);
    EXPECT_EQ(targeting.direction, 0);
    EXPECT_FALSE(targeting.probeNeighbours);
    EXPECT_EQ(targeting.streak, 1);
    random.script = {DrawFor(80)};
    EXPECT_EQ(Turn(), 80); // back to searching at random; 46..48 wait for the search
    EXPECT_EQ(targeting.streak, 0);
}

TEST_F(TargetingTest, ProbeWithNoFreeNeighbourFiresASearchShotInstead) {
    // The hunt hit 1 (a ship running 1, 11, 21 whose 11 was hit earlier)
    // and 2 was missed: nothing around 1 is left to probe.
    Ship(3, {1, 11, 21});
    FiredAt({1, 11, 2});
    left.at(3) = 1;
    Probing(1);
    random.script = {DrawFor(21)};
    EXPECT_EQ(Turn(), 21);
    EXPECT_EQ(targeting.computerShots, 1);
    EXPECT_EQ(sunk, 1);
    EXPECT_EQ(targeting.lastHit, 0);
}

TEST_F(TargetingTest, SearchWithOnlyCell100LeftFiresThere) {
    for (int cell = 1; cell <= 99; ++cell) {
        shared.PlayerGrid.at(static_cast<std::size_t>(cell)).shot = true;
    }
    Ship(1, {90, 100});
    left.at(1) = 1;
    EXPECT_EQ(Turn(), 100);
    EXPECT_EQ(sunk, 1);
    EXPECT_EQ(random.draws, 0);
}

TEST_F(TargetingTest, AnEndlessRunOfUsedDrawsStillEndsTheTurn) {
    FiredAt({50});
    for (int i = 0; i < Targeting::MaxSearchDraws + 5; ++i) {
        random.script.push_back(DrawFor(50));
    }
    const int target = Turn();
    EXPECT_NE(target, 50);
    EXPECT_EQ(targeting.computerShots, 1);
}

} // namespace
