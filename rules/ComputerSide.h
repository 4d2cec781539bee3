#pragma once

// What the player's side asks of the computer's: whether its window shows,
// and to show it ("Ok"). The game answers: the first question creates the
// computer's side, whose load lays out the computer's fleet, and its window,
// hidden, before it answers.
class ComputerSide {
public:
    [[nodiscard]] virtual bool ComputerWindowVisible() = 0;
    virtual void ShowComputerWindow() = 0;

protected:
    ~ComputerSide() = default;
};
