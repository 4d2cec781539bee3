/*
 * Wires one game together and creates its battle on demand, storing it before the callback so that
 * nested questions reuse it.
 */
#include "rules/Game.h"

Game::Game(RandomSource& random, GameHost& host)
    : random_(random)
    , host_(host)
    , placement_(shared_, host, *this) {}

Game::~Game() = default;

Battle& Game::TheComputer() {
    if (!battle_) {
        battle_ = std::make_unique<Battle>(shared_, random_, host_, placement_);
        if (computerCreated_) {
            computerCreated_(*battle_);
        }
    }
    return *battle_;
}
