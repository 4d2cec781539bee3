/*
 * Looks over the windows of a session and gathers a sentence for each focus rule that does not
 * hold. FocusFaults makes the list and passes it to CheckWindow for the player's window, then for
 * the computer's if there is one. An empty list means that no fault was found.
 */
#include "FocusRules.h"

#include "computer/Form2.h"
#include "testsupport/GameSession.h"
#include "toolkit/Cover.h"
#include "toolkit/IndexedLabel.h"

#include <QAbstractButton>

namespace {

std::string Name(const QWidget& widget) {
    if (const auto* cell = qobject_cast<const IndexedLabel*>(&widget)) {
        return "cell " + std::to_string(cell->Index());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return "\"" + button->text().toStdString() + "\"";
    }
    return widget.metaObject()->className();
}

void CheckWindow(const QWidget& window, const BoardControls& board, const std::string& windowName,
                 std::vector<std::string>& faults) {
    // Children of a hidden window are not visible either, so its focus would be reported as hidden
    // without cause.
    if (!window.isVisible()) {
        return;
    }
    if (const QWidget* focus = window.focusWidget()) {
        if (Cover::IsCovered(*focus)) {
            faults.push_back("the " + windowName + " window's focus is on " + Name(*focus) +
                             ", under the splash");
        } else if (!focus->isEnabled() || !focus->isVisible()) {
            // A control both disabled and hidden is called disabled.
            faults.push_back("the " + windowName + " window's focus is on " + Name(*focus) + ", which is " +
                             (focus->isEnabled() ? "hidden" : "disabled"));
        }
    }
    int stops = 0;
    for (int cell = FirstCell; cell <= LastCell; ++cell) {
        const IndexedLabel& label = *board.LBLCella.at(static_cast<std::size_t>(cell));
        // Tests the Tab bit alone, so a cell that takes focus only by a click is no stop.
        if ((label.focusPolicy() & Qt::TabFocus) != 0) {
            ++stops;
            if (cell != board.FocusCellIndex()) {
                faults.push_back("the " + windowName + " board's Tab stop is cell " + std::to_string(cell) +
                                 ", not its focus cell " + std::to_string(board.FocusCellIndex()));
            }
        }
    }
    // Stops at 3 and 7 with focus cell 3 give two faults: the one for cell 7 and this count. No
    // stop at all is allowed.
    if (stops > 1) {
        faults.push_back("the " + windowName + " board has " + std::to_string(stops) + " Tab stops");
    }
}

} // namespace

std::vector<std::string> FocusFaults(GameSession& session) {
    std::vector<std::string> faults;
    CheckWindow(*session.form1, session.form1->Board(), "player", faults);
    if (const Form2* computer = session.Computer()) {
        CheckWindow(*computer, computer->Board(), "computer", faults);
    }
    return faults;
}
