// The live preview of the selected ship under the pointer: in its preview
// colour where it fits, red where it leaves the board or meets a placed ship.
// The same pass decides whether a click may drop the ship there.
#include "rules/Placement.h"

#include <algorithm>

void Placement::PointAt(CellIndex cell) {
    if (!Covered() && IsOnBoard(cell)) {
        LBLCella_MouseMove(cell);
        ShowVerdict();
    }
}

void Placement::FocusAt(CellIndex cell) {
    if (Covered() || !IsOnBoard(cell)) {
        return;
    }
    // Back on the cell last seen after a ship was chosen or turned (as Tab
    // returns to the board): the preview is made for it, as a drop there
    // would make it, so that it shows what the drop would do.
    if (placing && cell == lastCell && !PreviewIsFor(cell)) {
        MoveOnto(cell);
    } else {
        LBLCella_MouseMove(cell);
    }
    ShowVerdict();
}

void Placement::LBLCella_MouseMove(CellIndex c) {
    if (c != lastCell) {
        MoveOnto(c);
    }
}

void Placement::MoveOnto(CellIndex c) {
    const CellSplit at = SplitCellIndex(c);
    collision = false;
    if (placing) {
        if (lastCell != 0) {
            PaintCell(lastCell, shared_.DefaultColour());
            collision = CellLooksTaken(c);
        }
        ShowShipPreview(c);
        PaintPlacedShips();
        CheckPreviewOverlap();
    }
    // The first question about the computer window creates it, and the
    // computer lays out its fleet, before this move goes on.
    if (!computer_.ComputerWindowVisible()) {
        lastCell = c;
        HighlightHeaders(at);
    }
}

bool Placement::CellLooksTaken(CellIndex c) const {
    // The colour painted last tells whether the cell is taken: a ship colour
    // or another ship's preview colour is; the default, red and this ship's
    // own preview colour are not.
    const Colour v = screen_.cellColour.at(Slot(c));
    return v != shared_.DefaultColour() && v != PaletteColour(PaletteEntry::Red) &&
           v != PaletteColour(PaletteEntry::FirstPreview + selectedShip);
}

void Placement::PaintPreviewCells(Colour colour) {
    for (int k = 0; k < shipLength; ++k) {
        PaintCell(preview.at(Slot(k)), colour);
    }
}

bool Placement::PreviewIsFor(CellIndex c) const {
    return previewCell == c && previewAcross == horizontal;
}

void Placement::ShowVerdict() {
    DropVerdict verdict;
    // The cell last moved onto, if the preview on record starts there.
    if (placing && lastCell != NoCell && PreviewIsFor(lastCell)) {
        verdict = {lastCell, ShipNumberOf(selectedShip), horizontal, CheckPlacementOutcome()};
    }
    screen_.verdict = verdict;
}

void Placement::ShowShipPreview(CellIndex c) {
    const auto [cellColumn, cellRow] = SplitCellIndex(c);
    ClearPreview();
    previewCell = c;
    previewAcross = horizontal;
    preview.at(0) = c;
    const Colour red = PaletteColour(PaletteEntry::Red);
    if (horizontal) {
        for (int k = 1; k < shipLength; ++k) {
            preview.at(Slot(k)) = cellColumn * ColumnStep + cellRow + (k - 1) * ColumnStep;
        }
        // Across, the ship leaves the board past the last column (indices past the last cell).
        if (std::any_of(preview.begin(), preview.end(), [](int cell) {
                return cell > LastCell;
            })) {
            PaintCell(c, red);
            for (int k = 1; k < shipLength; ++k) {
                if (preview.at(Slot(k)) <= LastCell) {
                    PaintCell(preview.at(Slot(k)), red);
                }
            }
            previewValid = false;
        } else {
            PaintPreviewCells(PaletteColour(PaletteEntry::FirstPreview + selectedShip));
            previewValid = true;
        }
    } else {
        for (int k = 1; k < shipLength; ++k) {
            preview.at(Slot(k)) = (cellColumn - 1) * ColumnStep + cellRow + k * RowStep;
        }
        const auto [previewColumns, columnWrap] = CheckColumnWrap();
        if (!columnWrap) {
            PaintPreviewCells(PaletteColour(PaletteEntry::FirstPreview + selectedShip));
            previewValid = true;
        } else {
            // Down, past the last row the run carries on at the top of the
            // next column: only the part in the hovered column shows red.
            PaintCell(c, red);
            for (int k = 1; k < shipLength; ++k) {
                if (preview.at(Slot(k)) <= LastCell) {
                    PaintCell(preview.at(Slot(k)), red);
                    if (previewColumns.at(Slot(k)) != previewColumns.at(0)) {
                        PaintCell(preview.at(Slot(k)), shared_.DefaultColour());
                    }
                }
            }
            previewValid = false;
        }
    }
    if (collision && previewValid) {
        PaintPreviewCells(red);
    }
}

Placement::ColumnWrap Placement::CheckColumnWrap() const {
    ColumnWrap wrap;
    for (int k = 0; k < shipLength; ++k) {
        // The zero-based column; 10 for the cells past the last one.
        wrap.previewColumns.at(Slot(k)) = SplitCellIndex(preview.at(Slot(k))).column - 1;
    }
    for (int k = 0; k < shipLength; ++k) {
        if (wrap.previewColumns.at(Slot(k)) != wrap.previewColumns.at(0)) {
            wrap.columnWrap = true;
        }
    }
    return wrap;
}

void Placement::ClearPreview() {
    // Right after a placement the old preview is the placed ship: keep it.
    if (!keepPreview) {
        for (const int cell : preview) {
            if (IsOnBoard(cell)) {
                PaintCell(cell, shared_.DefaultColour());
            }
        }
    }
    keepPreview = false;
    preview.fill(0);
}

void Placement::CheckPreviewOverlap() {
    const Colour red = PaletteColour(PaletteEntry::Red);
    for (const ShipPlacement& ship : ShipTable) {
        for (const CellIndex p : ship.cells) {
            if (p == 0) {
                continue;
            }
            for (int k = 0; k < shipLength; ++k) {
                if (preview.at(Slot(k)) == p) {
                    PaintCell(p, red);
                    collision = true;
                }
            }
        }
    }
    // collision is not cleared here: one found by the colour test stays.
    if (collision && previewValid) {
        PaintPreviewCells(red);
    }
}
