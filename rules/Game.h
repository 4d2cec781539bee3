#pragma once

#include "model/Module1.h"
#include "model/Random.h"
#include "rules/Battle.h"
#include "rules/ComputerSide.h"
#include "rules/GameHost.h"
#include "rules/Placement.h"

#include <functional>
#include <memory>
#include <utility>

// One game: the tables both sides share, the player's side, and the
// computer's side, created on the first question about it (its load lays out
// the computer's fleet then). The program plays one per run; the windows are
// views of it, attached by whoever makes it (the program's start-up, the
// tests' session), and the rules' tests and soak play it with no window.
class Game final : private ComputerSide {
public:
    Game(RandomSource& random, GameHost& host);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Called once, as soon as the computer's side exists and before the
    // question that created it goes on: its window is built here.
    void OnComputerSideCreated(std::function<void(Battle&)> created) {
        computerCreated_ = std::move(created);
    }

    [[nodiscard]] Placement& Player() { return placement_; }
    [[nodiscard]] const Placement& Player() const { return placement_; }
    // The computer's side, or nullptr while nothing has asked about it yet.
    [[nodiscard]] Battle* Computer() const { return battle_.get(); }
    // The computer's side, created now if nothing has asked about it yet.
    Battle& TheComputer();
    [[nodiscard]] Module1& Shared() { return shared_; }
    [[nodiscard]] const Module1& Shared() const { return shared_; }

private:
    [[nodiscard]] bool ComputerWindowVisible() override { return TheComputer().Screen().windowVisible; }
    void ShowComputerWindow() override { TheComputer().ShowWindow(); }

    Module1 shared_;
    RandomSource& random_;
    GameHost& host_;
    Placement placement_;
    std::unique_ptr<Battle> battle_;
    std::function<void(Battle&)> computerCreated_;
};
