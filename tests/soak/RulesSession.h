#pragma once

#include "CountingRandom.h"
#include "ShownGame.h"
#include "rules/Game.h"
#include "testsupport/RecordingHost.h"

#include <cstdint>
#include <vector>

// One game on the rules alone: the game's own generator seeded for it, the
// recording host, and the player's actions recorded as the cells and picks
// they give, the way the windows record clicks.
class RulesSession final : public ShownGame {
public:
    explicit RulesSession(std::uint32_t gameSeed);

    // The player's actions that reach a control; the recording is the click.
    void ClickPlayerCell(CellIndex cell);
    void ClickComputerCell(CellIndex cell);
    void PickShipToMove(int ship);

    [[nodiscard]] Placement& Player() { return game_.Player(); }
    [[nodiscard]] Battle* BattleRules() { return game_.Computer(); }
    [[nodiscard]] int Ends() const { return host_.ends; }

    // ShownGame: read off the rules' own screens.
    [[nodiscard]] const Module1& Shared() const override { return game_.Shared(); }
    [[nodiscard]] const Placement& Player() const override { return game_.Player(); }
    [[nodiscard]] const Battle* Computer() const override { return game_.Computer(); }
    [[nodiscard]] std::size_t MessageCount() const override { return host_.shown.size(); }
    [[nodiscard]] Message MessageAt(std::size_t k) const override { return host_.shown.at(k); }
    [[nodiscard]] Colour PlayerCellColour(CellIndex cell) const override;
    [[nodiscard]] std::string PlayerCellCaption(CellIndex cell) const override;
    [[nodiscard]] Colour StatusSquareColour(int shipNumber, int k) const override;
    [[nodiscard]] bool PlayerMarkerShown(int shipNumber) const override;
    [[nodiscard]] bool SplashShown() const override { return Screen().splashVisible; }
    [[nodiscard]] bool StartButtonShown() const override { return Screen().startButtonVisible; }
    [[nodiscard]] std::string StartCaption() const override { return Screen().startCaption; }
    [[nodiscard]] Colour ComputerCellColour(CellIndex cell) const override;
    [[nodiscard]] bool ComputerMarkerShown(int shipNumber) const override;
    [[nodiscard]] bool ComputerWindowShown() const override {
        return game_.Computer()->Screen().windowVisible;
    }
    [[nodiscard]] const std::vector<CellIndex>& PlayerCellClicks() const override { return playerClicks_; }
    [[nodiscard]] const std::vector<CellIndex>& ComputerCellClicks() const override {
        return computerClicks_;
    }
    [[nodiscard]] const std::vector<int>& MoveShipPicks() const override { return picks_; }
    void ForgetClicks() override;

    CountingRandom random;

private:
    [[nodiscard]] const PlayerScreen& Screen() const { return game_.Player().Screen(); }

    RecordingHost host_;
    Game game_{random, host_};
    std::vector<CellIndex> playerClicks_;
    std::vector<CellIndex> computerClicks_;
    std::vector<int> picks_;
};
