/*
 * Plays a full game through GameSession: random drops until each ship is accepted, then shots in a
 * shuffled order until the game ends. The seed feeds both the session and the player's own
 * generator.
 */
#include "RandomGame.h"

#include "testsupport/GameSession.h"
#include "testsupport/SeededRandom.h"
#include "toolkit/IndexedLabel.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace bench {

int PlayRandomGame(std::uint32_t seed) {
    GameSessionWith<SeededRandom> game(seed);
    std::mt19937 player(seed);
    game.Start();
    std::uniform_int_distribution<int> anyCell(FirstCell, LastCell);
    std::bernoulli_distribution across(0.5);
    for (int ship = 0; ship < FleetSize; ++ship) {
        // A refused drop explains itself in a message and leaves the ship
        // selected: the player tries elsewhere.
        while (!game.Place(ship, anyCell(player), across(player))) {
        }
    }
    game.StartBattle();

    std::vector<int> targets(LastCell);
    // Numbers the cells upwards from FirstCell; shuffling this list, rather than drawing cells,
    // rules out firing at one twice.
    std::iota(targets.begin(), targets.end(), static_cast<int>(FirstCell));
    std::shuffle(targets.begin(), targets.end(), player);
    int shots = 0;
    for (const int target : targets) {
        // Checked before the shot, so the one that ends the game is counted and none follows it.
        if (game.GameOver()) {
            break;
        }
        IndexedLabel& cell = game.ComputerCell(target);
        GameSession::MoveOnto(cell);
        GameSession::Click(cell);
        ++shots;
    }
    GameSession::Paint();
    return shots;
}

} // namespace bench
