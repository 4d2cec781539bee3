#pragma once

#include "model/Module1.h"
#include "model/Random.h"
#include "rules/Battle.h"
#include "rules/BattleLinks.h"
#include "rules/GameHost.h"
#include "rules/Placement.h"

#include <memory>

// A whole game on the rules alone, with no window: the player's side, and the
// computer's side created on the first question about it, as the computer
// window is. For tests, soaks and benchmarks of the rules.
class Game final : private ComputerSide {
public:
    Game(RandomSource& random, GameHost& host);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    [[nodiscard]] Placement& Player() { return placement_; }
    [[nodiscard]] const Placement& Player() const { return placement_; }
    // The computer's side, or nullptr while nothing has asked about it yet.
    [[nodiscard]] Battle* Computer() const { return battle_.get(); }
    [[nodiscard]] Module1& Shared() { return shared_; }
    [[nodiscard]] const Module1& Shared() const { return shared_; }

private:
    [[nodiscard]] bool ComputerWindowVisible() override { return TheBattle().Screen().windowVisible; }
    void ShowComputerWindow() override { TheBattle().ShowWindow(); }
    Battle& TheBattle();

    Module1 shared_;
    RandomSource& random_;
    GameHost& host_;
    Placement placement_;
    std::unique_ptr<Battle> battle_;
};
