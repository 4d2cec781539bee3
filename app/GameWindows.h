#pragma once

#include "computer/Form2.h"
#include "player/Form1.h"
#include "rules/Game.h"

#include <memory>

// Both windows of one game, as views of it: the player window at once, the
// computer window as soon as the game creates its computer side (the first
// question about it, in the first pointer move on the player's board), so
// that it is built at the moment its load has always run. The player window
// is the program's; the computer window is hidden at the end of the game
// and goes with the program.
class GameWindows {
public:
    explicit GameWindows(Game& game);
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    [[nodiscard]] Form1& Player() const { return *form1_; }
    // The computer window, or nullptr while the game has no computer side yet.
    [[nodiscard]] Form2* Computer() const { return form2_.get(); }
    // The computer window, its side created now if need be.
    Form2& TheComputer();

private:
    Game& game_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
};
