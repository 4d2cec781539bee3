#include "app/GameWindows.h"

GameWindows::GameWindows(Game& game)
    : game_(game)
    , form1_(std::make_unique<Form1>(game.Player())) {
    game.OnComputerSideCreated([this](Battle& battle) {
        form2_ = std::make_unique<Form2>(battle);
    });
}

GameWindows::~GameWindows() {
    game_.OnComputerSideCreated({});
}

Form2& GameWindows::TheComputer() {
    game_.TheComputer();
    return *form2_;
}
