#pragma once

#include "Fakes.h"
#include "model/Module1.h"
#include "model/Random.h"
#include "player/Form1.h"

#include <memory>

class IndexedLabel;
class QWidget;

namespace bench {

// One game on the real windows, offscreen, driven by synthesised pointer
// moves and clicks as a player gives them. Message boxes are recorded and
// return at once; the generator has a fixed seed, so every run of a
// benchmark plays the same moves.
class GameSession {
public:
    explicit GameSession(std::uint32_t seed = 1);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Input, as a player gives it. Each call returns once the events it
    // caused have been handled, but not necessarily painted.
    static void Click(QWidget& widget);
    static void ClickOption(QWidget& option);
    static void MoveOnto(QWidget& widget);

    // Delivers what is still queued: above all the update requests, which
    // paint every box whose colour changed into the window's backing store.
    static void Paint();

    void Start() const;
    void MoveTo(int cell) const;
    void ClickCell(int cell) const;
    void Select(int ship, bool across) const;
    // Selects the ship, points at the cell and clicks it; false if the game
    // refused the drop (it said why in a message).
    bool Place(int ship, int cell, bool across) const;
    // Ship i across from cell 1 + 2i (rows A, C, E, G, I), ships in skip left out.
    void PlaceStandardFleet(int skip = -1) const;
    void StartBattle() const;

    [[nodiscard]] IndexedLabel& ComputerCell(int cell) const;
    [[nodiscard]] bool GameOver() const;

    Module1 shared;
    RecordingMessageBoxes messages;
    RecordingProgramEnd programEnd;
    ClockSeededRandom random;
    Platform platform{messages, programEnd, random};
    std::unique_ptr<Form1> form1;
};

} // namespace bench
