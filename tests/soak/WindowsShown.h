/*
 * Lets rules written against ShownGame run on a GameSession with real widgets. Tables, records,
 * messages and looks are read from the session on demand, while the clicks are gathered by a
 * ClickWatch as they happen and pile up until ForgetClicks. Whoever checks the game calls
 * ForgetClicks before an event and reads the lists after it.
 */
#pragma once

#include "ClickWatch.h"
#include "ShownGame.h"
#include "testsupport/GameSession.h"

// A game on the real windows as an onlooker sees it: read off the widgets.
class WindowsShown final : public ShownGame {
public:
    // Only a reference to the session is kept, so the session has to outlive this object.
    explicit WindowsShown(GameSession& session)
        : session_(session)
        , clicks_(session) {}

    [[nodiscard]] const Module1& Shared() const override { return session_.Shared(); }
    [[nodiscard]] const Placement& Player() const override { return session_.form1->Rules(); }
    [[nodiscard]] const Battle* Computer() const override;
    [[nodiscard]] std::size_t MessageCount() const override { return session_.host.shown.size(); }
    [[nodiscard]] Message MessageAt(std::size_t k) const override;

    [[nodiscard]] Colour PlayerCellColour(CellIndex cell) const override;
    [[nodiscard]] std::string PlayerCellCaption(CellIndex cell) const override;
    [[nodiscard]] Colour StatusSquareColour(int shipNumber, int k) const override;
    [[nodiscard]] bool PlayerMarkerShown(int shipNumber) const override;
    [[nodiscard]] bool SplashShown() const override;
    [[nodiscard]] bool StartButtonShown() const override;
    [[nodiscard]] std::string StartCaption() const override;

    [[nodiscard]] Colour ComputerCellColour(CellIndex cell) const override;
    [[nodiscard]] bool ComputerMarkerShown(int shipNumber) const override;
    [[nodiscard]] bool ComputerWindowShown() const override;

    [[nodiscard]] const std::vector<CellIndex>& PlayerCellClicks() const override {
        return clicks_.playerCellClicks;
    }
    [[nodiscard]] const std::vector<CellIndex>& ComputerCellClicks() const override {
        return clicks_.computerCellClicks;
    }
    [[nodiscard]] const std::vector<int>& MoveShipPicks() const override { return clicks_.moveShipPicks; }
    void ForgetClicks() override;

private:
    // Declared before clicks_ to match the order of the constructor's initializers, which follow
    // the order of declaration.
    GameSession& session_;
    ClickWatch clicks_;
};
