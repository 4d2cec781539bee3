#include "toolkit/BoardControls.h"

#include "speech/Names.h"
#include "toolkit/Cover.h"
#include "toolkit/Text.h"
#include "toolkit/Twips.h"

#include <algorithm>
#include <utility>

namespace {

ColourBox* MakeHeader(QWidget* window, const TwipsRect& place, std::string_view text) {
    auto* header = new ColourBox(window, ColourBox::Border::Sunken);
    header->setGeometry(twips::ToPixels(place));
    header->SetCaption(Text(text));
    header->SetBackColour(WindowBackgroundColour);
    // Headers are disabled text boxes: they show, but take no input.
    header->SetGreyCaption(true);
    header->setEnabled(false);
    return header;
}

} // namespace

void BoardControls::Build(QWidget* window, CellDescription describe) {
    describeCell_ = std::move(describe);
    for (int k = 0; k < board::StripCount; ++k) {
        auto* strip = new ColourBox(window);
        strip->setGeometry(twips::ToPixels(board::StripRect(k)));
        strip->SetBackColour(board::StripColour);
        strip->SetSpeech(ColourBox::NameOnly([] {
            return Text(speech::Edge());
        }));
        PCTSfondoGriglia.at(static_cast<std::size_t>(k)) = strip;
    }
    for (int k = 0; k < board::LineCount; ++k) {
        const TwipsLine line = board::OutlineLine(k);
        auto* stroke = new ColourBox(window);
        const int left = std::min(line.x1, line.x2);
        const int top = std::min(line.y1, line.y2);
        const QRect from =
            twips::ToPixels(left, top, std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1));
        // A line covers both of its end pixels, so that the four meet at every corner of the outline:
        // the right side and the bottom both end on the bottom-right corner.
        stroke->setGeometry(from.x(), from.y(), from.width() + 1, from.height() + 1);
        stroke->SetBackColour(Rgb(0, 0, 0));
        Lines.at(static_cast<std::size_t>(k)) = stroke;
    }
    for (int k = 0; k < board::HeaderCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        TXTIdendificatore.at(slot) = MakeHeader(window, board::ColumnHeaderRect(k), ColumnNumbers.at(slot));
        TXTIdendificatore.at(slot)->SetSpeech(ColourBox::NameOnly([k] {
            return Text(speech::ColumnHeaderName(k));
        }));
        TXTIdeRiga.at(slot) = MakeHeader(window, board::RowHeaderRect(k), RowLetters.at(slot));
        TXTIdeRiga.at(slot)->SetSpeech(ColourBox::NameOnly([k] {
            return Text(speech::RowHeaderName(k));
        }));
    }
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        auto* label = new IndexedLabel(window, cell);
        label->setGeometry(twips::ToPixels(board::CellRect(static_cast<CellIndex>(cell))));
        label->SetSpeech([this, cell](QAccessible::Text kind) {
            const auto index = static_cast<CellIndex>(cell);
            if (kind == QAccessible::Name) {
                return Text(speech::CellName(index));
            }
            return kind == QAccessible::Description && describeCell_ ? describeCell_(index) : QString();
        });
        LBLCella.at(static_cast<std::size_t>(cell)) = label;
        label->OnStep([this](int from, int columnStep, int rowStep) {
            StepFocus(from, columnStep, rowStep);
        });
        label->OnPressed([this](int index) {
            FollowPointer(index);
        });
    }
    Cover::SetFocusPolicy(*LBLCella.at(static_cast<std::size_t>(focusCell_)), Qt::TabFocus);
}

void BoardControls::FocusCell(int cell) const {
    IndexedLabel* target = LBLCella.at(static_cast<std::size_t>(cell));
    MoveFocusCell(cell, target->window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

void BoardControls::MoveFocusCell(int cell, bool fromKeyboard) const {
    IndexedLabel* target = LBLCella.at(static_cast<std::size_t>(cell));
    if (Cover::IsCovered(*target) || !target->isEnabled() || !target->isVisible()) {
        return;
    }
    if (fromKeyboard) {
        // From now on the focus mark shows, as on Qt's own controls.
        target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    IndexedLabel* before = LBLCella.at(static_cast<std::size_t>(focusCell_));
    focusCell_ = cell;
    target->setFocusPolicy(Qt::TabFocus);
    target->TakeFocus(fromKeyboard);
    if (before != target) {
        before->setFocusPolicy(Qt::NoFocus);
    }
}

void BoardControls::FollowPointer(int cell) const {
    // The arrows go on from the cell clicked. While the board has the focus
    // the focus goes there too, with its mark if the keys had it showing;
    // else the click only moves the board's Tab stop, and the pointer takes
    // the focus from no other control.
    IndexedLabel* before = LBLCella.at(static_cast<std::size_t>(focusCell_));
    if (before->hasFocus()) {
        MoveFocusCell(cell, before->ShowsFocusMark());
        return;
    }
    IndexedLabel* target = LBLCella.at(static_cast<std::size_t>(cell));
    if (target == before || Cover::IsCovered(*target) || !target->isEnabled() || !target->isVisible()) {
        return;
    }
    before->setFocusPolicy(Qt::NoFocus);
    focusCell_ = cell;
    target->setFocusPolicy(Qt::TabFocus);
}

void BoardControls::StepFocus(int from, int columnStep, int rowStep) const {
    // The cells are numbered down the columns: index = (column - 1) * 10 + row.
    const CellSplit at = SplitCellIndex(static_cast<CellIndex>(from));
    const int column = at.column + columnStep;
    const int row = at.row + rowStep;
    if (column < 1 || column > BoardSide || row < 1 || row > BoardSide) {
        // The focus stops at the edges; the key still shows where it is, and
        // a screen reader says so.
        IndexedLabel* here = LBLCella.at(static_cast<std::size_t>(from));
        here->TakeFocus(true);
        here->Tell(Text(speech::Edge()));
        return;
    }
    MoveFocusCell((column - 1) * BoardSide + row, true);
}

void BoardControls::ShowHeaders(const std::array<Colour, board::HeaderCount>& columns,
                                const std::array<Colour, board::HeaderCount>& rows) const {
    for (std::size_t k = 0; k < TXTIdendificatore.size(); ++k) {
        TXTIdendificatore.at(k)->SetBackColour(columns.at(k));
        TXTIdeRiga.at(k)->SetBackColour(rows.at(k));
    }
}
