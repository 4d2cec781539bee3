#pragma once

#include "model/Board.h"
#include "model/CellIndex.h"
#include "toolkit/ColourBox.h"
#include "toolkit/IndexedLabel.h"

#include <QString>
#include <array>
#include <functional>

// The board as both windows show it: the hundred cell labels, the column and
// row headers, the four blue strips and the four outline lines, laid out in
// twips. The window that builds it owns the widgets (they are its children).
class BoardControls {
public:
    std::array<IndexedLabel*, LastCell + 1> LBLCella{};             // slot 0 unused
    std::array<ColourBox*, board::HeaderCount> TXTIdendificatore{}; // column headers "1".."10"
    std::array<ColourBox*, board::HeaderCount> TXTIdeRiga{};        // row headers "A".."L"
    std::array<ColourBox*, board::StripCount> PCTSfondoGriglia{};
    std::array<ColourBox*, board::LineCount> Lines{};

    // What a cell is: its state, as a screen reader hears it when it asks.
    using CellDescription = std::function<QString(CellIndex)>;

    // The cells tell their column and row and the description given; the
    // headers and strips what they are. Nothing is worded before it is asked
    // for.
    void Build(QWidget* window, CellDescription describe);
    // The headers in the colours given, column headers "1".."10" and row
    // headers "A".."L"; setting the colour a header has repaints nothing.
    void ShowHeaders(const std::array<Colour, board::HeaderCount>& columns,
                     const std::array<Colour, board::HeaderCount>& rows) const;

    // The board is one Tab stop: its focus cell, cell 1 at first, then the
    // cell the keyboard or a click left it on. The arrow keys move the focus
    // cell to the neighbour and stop at the edges.
    [[nodiscard]] int FocusCellIndex() const { return focusCell_; }
    // Gives the focus to the cell, which becomes the board's focus cell. When
    // the keyboard is in use in this window (the player has pressed Tab, an
    // arrow or Space on a cell) the cell shows its focus mark and the focus
    // is a move onto it; otherwise it is silent, so that a pointer player's
    // preview stays under the pointer.
    void FocusCell(int cell) const;
    // The focus to the board's focus cell.
    void FocusBoard() const { FocusCell(focusCell_); }

private:
    void MoveFocusCell(int cell, bool fromKeyboard) const;
    void FollowPointer(int cell) const;
    void StepFocus(int from, int columnStep, int rowStep) const;

    CellDescription describeCell_;
    mutable int focusCell_ = FirstCell;
};
