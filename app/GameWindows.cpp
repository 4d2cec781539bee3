#include "app/GameWindows.h"

#include "toolkit/WindowFamily.h"

GameWindows::GameWindows(Game& game)
    : game_(game)
    , form1_(std::make_unique<Form1>(game.Player())) {
    game.OnComputerSideCreated([this](Battle& battle) {
        form2_ = std::make_unique<Form2>(battle);
        // Where the compositor places the windows, the computer window is the
        // player window's: kept in front of it, and floated by a tiling one.
        family::Join(*form2_, *form1_);
    });
}

GameWindows::~GameWindows() {
    // The callback captures this, so the game must let go of it before the windows are gone.
    game_.OnComputerSideCreated({});
}

Form2& GameWindows::TheComputer() {
    game_.TheComputer();
    return *form2_;
}
