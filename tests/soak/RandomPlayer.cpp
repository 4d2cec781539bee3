/*
 * Plays one whole seeded game per call on the real windows and sums it up in a GameResult. A
 * single Dice, seeded from the game's seed, draws the style first and then feeds the event
 * chooser, so the order of draws is part of what a seed replays. Each turn picks an event, feeds
 * it, closes menus and then checks the rules, the focus and the Qt warnings gathered meanwhile.
 * The loop stops at the game's end, at a turn that breaks a rule, or after MaxEvents.
 */
#include "RandomPlayer.h"

#include "CrashReport.h"
#include "Dice.h"
#include "EventChooser.h"
#include "FocusRules.h"
#include "Invariants.h"
#include "Keys.h"
#include "SoakSession.h"
#include "WindowsShown.h"
#include "testsupport/OffscreenNotes.h"

#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

// Qt's warnings during a game are faults of the game too (a repaint inside a
// repaint, a widget given a bad geometry); the offscreen platform's notes on
// what it cannot do (raise a window, grab the keyboard) are not.
std::vector<std::string>* warningsOfTheGame = nullptr;
QtMessageHandler previousHandler = nullptr;

// Qt takes a plain function as message handler, so the list to fill is reached through a global
// pointer. Debug and info messages are passed on but not collected; offscreen notes are neither
// collected nor passed on.
void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool offscreenNote = IsOffscreenNote(message);
    if (type != QtDebugMsg && type != QtInfoMsg && !offscreenNote && warningsOfTheGame != nullptr) {
        warningsOfTheGame->push_back(message.toStdString());
    }
    if (previousHandler != nullptr && !offscreenNote) {
        previousHandler(type, context, message);
    }
}

// Collects for as long as it lives, then puts the earlier handler back. The globals hold one
// collector at a time: a nested one would leave the sink null when it ends.
class WarningCollector {
public:
    explicit WarningCollector(std::vector<std::string>& sink) {
        warningsOfTheGame = &sink;
        previousHandler = qInstallMessageHandler(CollectWarnings);
    }
    ~WarningCollector() {
        qInstallMessageHandler(previousHandler);
        warningsOfTheGame = nullptr;
    }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;
};

} // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed)
    : seed_(seed) {
    soak::InstallCrashReport();
}

GameResult RandomPlayer::PlayOneGame() {
    GameResult result;
    result.seed = seed_++;
    result.fingerprint = EmptyFingerprint;
    Dice dice(result.seed);
    const PlayStyle style = PlayStyle::Draw(dice);
    result.style = style.Describe();

    // The order of these locals matters. The collector comes before the session, so warnings
    // raised while the windows are built are reported with event 1, and it is destroyed after the
    // session, while the list it fills still exists.
    std::vector<std::string> warnings;
    const WarningCollector collector(warnings);
    SoakSession session(GameSeedFor(result.seed));
    WindowsShown shown(session);
    Invariants rules(shown);
    EventChooser chooser(session, dice, style);
    for (int index = 1; index <= MaxEvents && session.host.ends == 0; ++index) {
        const PlannedEvent event = chooser.Next(index);
        if (trace_) {
            trace_(index, event.description);
        }
        soak::NoteEventStart(result.seed, index, event.description);
        session.random.StartEvent();
        const auto start = std::chrono::steady_clock::now();
        event.feed();
        // Runs before the checks, so they see the windows with menus closed, and its time counts
        // towards the event's.
        keyboard::LeaveMenus();
        const auto took = std::chrono::steady_clock::now() - start;
        soak::NoteEventEnd();

        result.events = index;
        switch (event.hand) {
        case Hand::Pointer:
            ++result.pointerEvents;
            break;
        case Hand::Keyboard:
            ++result.keyEvents;
            break;
        case Hand::ScreenReader:
            ++result.readerEvents;
            break;
        case Hand::WindowManager:
            ++result.windowEvents;
            break;
        }
        result.fingerprint = Fingerprint(result.fingerprint, event.description);
        if (took > result.slowestEvent) {
            result.slowestEvent = std::chrono::duration_cast<std::chrono::nanoseconds>(took);
            result.slowestEventIndex = index;
            result.slowestEventDescription = event.description;
        }
        std::vector<std::string> broken = rules.AfterEvent(event.facts);
        std::vector<std::string> focusFaults = FocusFaults(session);
        std::move(focusFaults.begin(), focusFaults.end(), std::back_inserter(broken));
        std::transform(warnings.begin(), warnings.end(), std::back_inserter(broken),
                       [](const std::string& warning) {
                           return "Qt warned: " + warning;
                       });
        // Emptied each turn, so a warning is charged only to the event after which it was found.
        warnings.clear();
        if (StopAtBrokenRules(result, index, event.description, broken)) {
            break;
        }
    }

    result.playerShots = rules.PlayerShots();
    result.computerShots = rules.ComputerShots();
    result.outcome = OutcomeOf(result, rules.Won(), rules.Lost(), session.host.ends > 0);
    return result;
}
