#pragma once

#include "app/GameWindows.h"
#include "model/Module1.h"
#include "player/Form1.h"
#include "rules/Game.h"
#include "testsupport/RecordingHost.h"

#include <QString>
#include <memory>
#include <utility>

class Form2;
class IndexedLabel;
class QWidget;

// One game on the real windows, driven by synthesised pointer moves and
// clicks as a player gives them: the game, with both windows attached as the
// program attaches them, a host that records the messages and answers at
// once and only counts the ends of the program, and the player window shown
// and exposed. The generator is the caller's (see GameSessionWith for a
// session that owns one): scripted for the tests, seeded for the benchmarks
// and the screenshots, counting for the soak.
class GameSession {
public:
    // The generator must outlive the session. Opens the first game.
    explicit GameSession(RandomSource& random);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    GameSession(GameSession&&) = delete;
    GameSession& operator=(GameSession&&) = delete;

    // Throws the windows away and opens a fresh game on clean tables, with
    // nothing recorded yet; false if the player window was never exposed.
    bool OpenNewGame();
    // Throws the windows away and delivers what their going left queued.
    void CloseGame();

    // Input, as a player gives it. Each call returns once the events it
    // caused have been handled, but not necessarily painted.
    static void Click(QWidget& widget);
    static void ClickOption(QWidget& option);
    static void MoveOnto(QWidget& widget);

    // Delivers what is still queued: above all the update requests, which
    // paint every box whose colour changed into the window's backing store.
    static void Paint();
    // Qt remembers where the pointer was in the game before; two moves over
    // the splash leave it at the same place, over this window, whatever came
    // before, so that a game played at random never depends on the one before.
    void ParkPointer() const;

    void Start() const;
    void MoveTo(int cell) const;
    void ClickCell(int cell) const;
    void Select(int ship, bool across) const;
    // Selects the ship, points at the cell and clicks it; false if the game
    // refused the drop (it said why in a message).
    bool Place(int ship, int cell, bool across) const;
    // Ship i across from cell 1 + 2i (rows A, C, E, G, I), the ship skip left out.
    void PlaceStandardFleet(int skip = -1) const;
    void StartBattle() const;
    // Points at a cell of the computer's board and clicks it.
    void FireAt(int cell) const;

    [[nodiscard]] Module1& Shared() const { return game_->Shared(); }
    // The computer window, or nullptr while the game has not created its side yet.
    [[nodiscard]] Form2* Computer() const { return windows_->Computer(); }
    // The computer window, its side created now if need be (its load runs then).
    Form2& TheForm2() const { return windows_->TheComputer(); }
    [[nodiscard]] IndexedLabel& ComputerCell(int cell) const;
    // The end screen is up.
    [[nodiscard]] bool GameOver() const;
    // The last message shown, or empty.
    [[nodiscard]] QString LastPrompt() const;
    [[nodiscard]] QString LastTitle() const;

    RecordingHost host;
    // The player window of the game open now.
    Form1* form1 = nullptr;

private:
    RandomSource& random_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<GameWindows> windows_;
};

namespace detail {

// Holds the generator so that it is built before the session that draws from it.
template <class Generator> struct GeneratorHolder {
    template <class... Args>
    explicit GeneratorHolder(Args&&... args)
        : random(std::forward<Args>(args)...) {}
    Generator random;
};

} // namespace detail

// A session with a generator of its own, built from the arguments:
//   GameSessionWith<ScriptedRandom> game(12345);
//   game.random.script = {0.0F};
template <class Generator>
class GameSessionWith : private detail::GeneratorHolder<Generator>, public GameSession {
public:
    template <class... Args>
    explicit GameSessionWith(Args&&... args)
        : detail::GeneratorHolder<Generator>(std::forward<Args>(args)...)
        , GameSession(this->random) {}

    using detail::GeneratorHolder<Generator>::random;
};
