// The live preview of the selected ship under the pointer: in its preview
// colour where it fits, red where it leaves the board or meets a placed ship.
// The same pass decides whether a click may drop the ship there.
#include "player/Form1.h"
#include "toolkit/ColourBox.h"

#include <algorithm>
#include <cmath>

void Form1::LBLCella_MouseMove(int index) {
    const auto c = static_cast<CellIndex>(index);
    if (c == lastCell) {
        return;
    }
    SplitCellIndex(c);
    collision = false;
    if (placing) {
        if (lastCell != 0) {
            Cell(lastCell).SetBackColour(shared.DefaultColour());
            // The colour painted last tells whether the cell is taken: a ship
            // colour or another ship's preview colour is; the default, red and
            // this ship's own preview colour are not.
            const Colour v = Cell(c).BackColour();
            if (v != shared.DefaultColour() && v != PaletteColour(PaletteEntry::Red) &&
                v != PaletteColour(PaletteEntry::FirstPreview + selectedShip)) {
                collision = true;
            }
        }
        ShowShipPreview(c);
        PaintPlacedShips();
        CheckPreviewOverlap();
    }
    // The first question about the computer window creates it, and the
    // computer lays out its fleet, before this move goes on.
    if (!TheForm2().isVisible()) {
        lastCell = c;
        HighlightHeaders();
    }
}

void Form1::PaintPreviewCells(Colour colour) {
    for (int k = 0; k < shipLength; ++k) {
        Cell(preview.at(Slot(k))).SetBackColour(colour);
    }
}

void Form1::ShowShipPreview(CellIndex c) {
    ClearPreview();
    preview.at(0) = cellOffset + 1;
    const Colour red = PaletteColour(PaletteEntry::Red);
    if (horizontal) {
        for (int k = 1; k < shipLength; ++k) {
            preview.at(Slot(k)) = cellColumn * BoardSide + cellRow + (k - 1) * BoardSide;
        }
        // Across, the ship leaves the board past column 10 (indices above 100).
        if (std::any_of(preview.begin(), preview.end(), [](int cell) { return cell > LastCell; })) {
            Cell(c).SetBackColour(red);
            for (int k = 1; k < shipLength; ++k) {
                if (preview.at(Slot(k)) <= LastCell) {
                    Cell(preview.at(Slot(k))).SetBackColour(red);
                }
            }
            previewValid = false;
        } else {
            PaintPreviewCells(PaletteColour(PaletteEntry::FirstPreview + selectedShip));
            previewValid = true;
        }
    } else {
        for (int k = 1; k < shipLength; ++k) {
            preview.at(Slot(k)) = (cellColumn - 1) * BoardSide + cellRow + k;
        }
        columnWrap = false;
        CheckColumnWrap();
        if (!columnWrap) {
            PaintPreviewCells(PaletteColour(PaletteEntry::FirstPreview + selectedShip));
            previewValid = true;
        } else {
            // Down, past row 10 the run carries on at the top of the next
            // column: only the part in the hovered column shows red.
            Cell(c).SetBackColour(red);
            for (int k = 1; k < shipLength; ++k) {
                if (preview.at(Slot(k)) <= LastCell) {
                    Cell(preview.at(Slot(k))).SetBackColour(red);
                    if (previewColumns.at(Slot(k)) != previewColumns.at(0)) {
                        Cell(preview.at(Slot(k))).SetBackColour(shared.DefaultColour());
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

void Form1::CheckColumnWrap() {
    for (int k = 0; k < shipLength; ++k) {
        previewColumns.at(Slot(k)) = static_cast<int>(std::floor((preview.at(Slot(k)) - 1) / 10.0));
    }
    for (int k = 0; k < shipLength; ++k) {
        if (previewColumns.at(Slot(k)) != previewColumns.at(0)) {
            columnWrap = true;
        }
    }
}

void Form1::ClearPreview() {
    // Right after a placement the old preview is the placed ship: keep it.
    if (!keepPreview) {
        for (const int cell : preview) {
            if (IsOnBoard(cell)) {
                Cell(cell).SetBackColour(shared.DefaultColour());
            }
        }
    }
    keepPreview = false;
    preview.fill(0);
}

void Form1::CheckPreviewOverlap() {
    const Colour red = PaletteColour(PaletteEntry::Red);
    for (const ShipPlacement& ship : ShipTable) {
        for (const CellIndex p : ship.cells) {
            if (p == 0) {
                continue;
            }
            for (int k = 0; k < shipLength; ++k) {
                if (preview.at(Slot(k)) == p) {
                    Cell(p).SetBackColour(red);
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
