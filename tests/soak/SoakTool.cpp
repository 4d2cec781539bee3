// The long soak, by hand: random games on the real windows, offscreen, in
// parallel worker processes, with a summary of what they found.
//
//   evoduru-soak --games N --seed S [--jobs J] [--trace]
//
// Seeds S .. S+N-1 are shared out among J workers. --trace prints every event
// as it is fed: with --games 1 it replays one game event by event.
#include "RandomPlayer.h"
#include "testsupport/OffscreenNotes.h"
#include "toolkit/GameLook.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The parent process divides the seeds into consecutive ranges and forks one worker for each, with
// a pipe back to itself. A worker plays its range and writes lines of tab-separated fields: G for
// a game, F for a broken rule, M for memory. The parent polls all the pipes, joins the bytes into
// whole lines and adds them to one set of totals. Once every pipe has ended it collects the
// workers' exit statuses, prints the summary and turns the findings into its own exit status.
// These defaults hold for whatever the command line leaves out.
struct Options {
    long games = 1000;
    std::uint32_t seed = 1;
    int jobs = 1;
    bool trace = false;
};

// An option that needs a value but stands last matches no branch and is refused like an unknown
// one. A count that is no number reads as 0 and is refused by the final test; the seed has no such
// test, so 0 is a valid seed.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int k = 1; k < argc; ++k) {
        const std::string name = argv[k];
        const bool hasValue = k + 1 < argc;
        if (name == "--games" && hasValue) {
            options.games = std::strtol(argv[++k], nullptr, 10);
        } else if (name == "--seed" && hasValue) {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++k], nullptr, 10));
        } else if (name == "--jobs" && hasValue) {
            options.jobs = static_cast<int>(std::strtol(argv[++k], nullptr, 10));
        } else if (name == "--trace") {
            options.trace = true;
        } else {
            return false;
        }
    }
    return options.games > 0 && options.jobs > 0;
}

// Tabs and line ends separate the fields of the workers' reports.
std::string Field(std::string text) {
    // Each separator becomes one space. A tab left inside a description would add a field, and
    // Take ignores a line whose number of fields is not the one it expects.
    const auto separator = [](char c) {
        return c == '\t' || c == '\n';
    };
    std::replace_if(text.begin(), text.end(), separator, ' ');
    return text;
}

// This process's resident memory now, in KiB, and the anonymous part of it
// (what the process itself allocated; the rest are pages of files, such as
// the libraries, which the system may take back and give again); zero if it
// cannot be read.
struct Resident {
    long all = 0;
    long anonymous = 0;
};

Resident ResidentKiB() {
    long pages = 0;
    long resident = 0;
    long fromFiles = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return {};
    }
    // The first three numbers of statm are the total size, the resident part and the resident
    // pages that belong to files or shared memory, all counted in pages.
    const bool read = std::fscanf(statm, "%ld %ld %ld", &pages, &resident, &fromFiles) == 3;
    std::fclose(statm);
    // With pages of 4096 bytes the factor is 4: 2500 resident pages, 1000 of them from files, give
    // 10000 KiB in all and 6000 KiB anonymous.
    const long kib = sysconf(_SC_PAGESIZE) / 1024;
    return read ? Resident{resident * kib, (resident - fromFiles) * kib} : Resident{};
}

// A worker: plays its seeds and reports every game on the pipe, one line
// each, so that the games before a crash are still counted; and its resident
// memory after its first game and after its last, so that a growth from game
// to game shows.
int RunWorker(const Options& options, std::uint32_t first, long games, int report) {
    // The platform must be settled before the QApplication is built, because Qt loads its platform
    // plugin there.
    PrepareOffscreenPlatform();
    // QApplication keeps references to argc and argv, so they are locals that live as long as it
    // does, and the name sits in a writable array.
    int argc = 1;
    std::array<char, 16> name{"evoduru-soak"};
    std::array<char*, 2> argv{name.data(), nullptr};
    look::PreferGameStyle();
    const QApplication application(argc, argv.data());
    look::Apply();

    RandomPlayer player(first);
    if (options.trace) {
        player.TraceEvents([](int index, const std::string& description) {
            std::printf("  %5d  %s\n", index, description.c_str());
            std::fflush(stdout);
        });
    }
    FILE* out = fdopen(report, "w");
    for (long k = 0; k < games; ++k) {
        const GameResult game = player.PlayOneGame();
        if (options.trace) {
            std::printf("seed %u: %s after %d events (%s)\n", game.seed, OutcomeName(game.outcome),
                        game.events, game.style.c_str());
            std::fflush(stdout); // the worker ends with _Exit, which flushes nothing
        }
        // The order of the fields is a contract with Take, which reads them by position: 11 in
        // all, counting the G. A new field has to be added in both places.
        std::fprintf(out, "G\t%u\t%d\t%d\t%lld\t%d\t%s\t%d\t%d\t%d\t%d\n", game.seed,
                     static_cast<int>(game.outcome), game.events,
                     static_cast<long long>(game.slowestEvent.count()), game.slowestEventIndex,
                     Field(game.slowestEventDescription).c_str(), game.keyEvents, game.readerEvents,
                     game.windowEvents, KeyboardAlone(game) ? 1 : 0);
        if (game.failure) {
            std::fprintf(out, "F\t%u\t%d\t%s\t%s\n", game.seed, game.failure->event,
                         Field(game.failure->eventDescription).c_str(), Field(game.failure->rule).c_str());
        }
        if (k == 0 || k == games - 1) {
            const Resident now = ResidentKiB();
            // A worker with one game has its first game as its last too.
            if (k == 0) {
                std::fprintf(out, "M\t0\t%ld\t%ld\n", now.all, now.anonymous);
            }
            if (k == games - 1) {
                std::fprintf(out, "M\t1\t%ld\t%ld\n", now.all, now.anonymous);
            }
        }
        // A stream on a pipe is fully buffered, so without this flush the finished games would
        // still sit in the worker's memory when it crashed.
        std::fflush(out);
    }
    std::fclose(out);
    return 0;
}

struct Totals {
    long games = 0;
    long events = 0;
    long keyEvents = 0;
    long readerEvents = 0;
    long windowEvents = 0;
    long keyboardAlone = 0;
    // Indexed by the numeric value of GameOutcome, as the worker sends it; a value of 5 or more
    // would throw in Take.
    std::array<long, 5> outcomes{};
    std::vector<std::string> failures;
    long long slowestNs = 0;
    std::string slowest;
    // Resident memory of the workers after their first game and after their
    // last, in KiB, all of it and its anonymous part: the largest of each.
    std::array<long, 2> residentKiB{};
    std::array<long, 2> anonymousKiB{};
};

// Adds one report line, without its line end, to the totals. "M\t0\t81920\t40960" splits into four
// fields and raises the figures for the first game if they were lower.
void Take(const std::string& line, Totals& totals) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    // What follows the last tab is a field too, even when it is empty.
    fields.push_back(line.substr(from));
    // The letter and the exact number of fields must both fit, so the fixed positions read below
    // exist.
    if (fields.at(0) == "G" && fields.size() == 11) {
        ++totals.games;
        totals.events += std::stol(fields.at(3));
        totals.keyEvents += std::stol(fields.at(7));
        totals.readerEvents += std::stol(fields.at(8));
        totals.windowEvents += std::stol(fields.at(9));
        totals.keyboardAlone += std::stol(fields.at(10));
        ++totals.outcomes.at(std::stoul(fields.at(2)));
        const long long ns = std::stoll(fields.at(4));
        // Only a strictly slower event replaces the record, so among equals the one reported first
        // stays.
        if (ns > totals.slowestNs) {
            totals.slowestNs = ns;
            totals.slowest = "seed " + fields.at(1) + ", event " + fields.at(5) + ": " + fields.at(6);
        }
    } else if (fields.at(0) == "M" && fields.size() == 4) {
        const std::size_t when = fields.at(1) == "0" ? 0 : 1;
        // Each figure is a maximum of its own, so the four may come from different workers.
        totals.residentKiB.at(when) = std::max(totals.residentKiB.at(when), std::stol(fields.at(2)));
        totals.anonymousKiB.at(when) = std::max(totals.anonymousKiB.at(when), std::stol(fields.at(3)));
    } else if (fields.at(0) == "F" && fields.size() == 5) {
        totals.failures.push_back("seed " + fields.at(1) + ", event " + fields.at(2) + " (" + fields.at(3) +
                                  "): " + fields.at(4));
    }
}

// The parent's view of one child. The pipe is the read end, and pending holds the bytes received
// after the last complete line.
struct Worker {
    pid_t pid = 0;
    int pipe = -1;
    std::uint32_t first = 0;
    long games = 0;
    std::string pending;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: evoduru-soak --games N --seed S [--jobs J] [--trace]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();

    // The workers are forked before any Qt exists: each makes its own application.
    std::vector<Worker> workers;
    // No more workers than games, so each worker has at least one game to play.
    const int jobs = static_cast<int>(std::min<long>(options.jobs, options.games));
    for (int job = 0; job < jobs; ++job) {
        Worker worker;
        // Both bounds are rounded down by the same formula, so the ranges join without gaps. With
        // 10 games and 3 jobs they begin at 0, 3 and 6 and hold 3, 3 and 4 games.
        const long begin = options.games * job / jobs;
        worker.first = options.seed + static_cast<std::uint32_t>(begin);
        worker.games = options.games * (job + 1) / jobs - begin;
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            std::perror("pipe");
            return 2;
        }
        // A child inherits a copy of any unwritten stdio buffer, and the same text could then be
        // printed twice.
        std::fflush(nullptr);
        worker.pid = fork();
        if (worker.pid == 0) {
            close(ends.at(0));
            // The child has inherited the read ends of the workers forked before it. They belong
            // to the parent alone, and a copy held here would keep those pipes open after the
            // parent was gone.
            for (const Worker& other : workers) {
                close(other.pipe);
            }
            // The child must not return into this loop, where it would fork workers of its own.
            // _Exit also skips the exit handlers and static destructors copied from the parent.
            std::_Exit(RunWorker(options, worker.first, worker.games, ends.at(1)));
        }
        // A pipe reports its end only when every write end is closed, so the parent's copy has to
        // go or the reading loop would wait forever. Closing it before the next fork also keeps it
        // out of the later workers.
        close(ends.at(1));
        worker.pipe = ends.at(0);
        workers.push_back(worker);
    }

    Totals totals;
    std::vector<pollfd> polls;
    // Entry k belongs to worker k, and the loop below relies on that, so finished pipes are marked
    // in place and not removed.
    std::transform(workers.begin(), workers.end(), std::back_inserter(polls), [](const Worker& worker) {
        return pollfd{worker.pipe, POLLIN, 0};
    });
    long lastShown = 0;
    // Counts the pipes that have not ended yet.
    for (std::size_t open = workers.size(); open > 0;) {
        if (poll(polls.data(), polls.size(), -1) < 0) {
            std::perror("poll");
            return 2;
        }
        for (std::size_t k = 0; k < polls.size(); ++k) {
            if (polls.at(k).fd < 0 || polls.at(k).revents == 0) {
                continue;
            }
            std::array<char, 65536> buffer{};
            const ssize_t got = read(polls.at(k).fd, buffer.data(), buffer.size());
            // Zero is the end of the pipe and a negative value a failed read; both finish this
            // worker's report. poll skips negative descriptors, so the entry stays but is not
            // looked at again.
            if (got <= 0) {
                close(polls.at(k).fd);
                polls.at(k).fd = -1;
                --open;
                continue;
            }
            Worker& worker = workers.at(k);
            worker.pending.append(buffer.data(), static_cast<std::size_t>(got));
            // One read may bring several lines or stop in the middle of one. Whole lines are
            // taken, and the rest waits for the next read; a line cut off by a crash is never
            // counted.
            for (std::size_t end = worker.pending.find('\n'); end != std::string::npos;
                 end = worker.pending.find('\n')) {
                Take(worker.pending.substr(0, end), totals);
                worker.pending.erase(0, end + 1);
            }
        }
        // Goes to stderr to keep the summary on stdout clean. Several games can arrive in one
        // round, so the number shown need not be a multiple of 5000.
        if (totals.games - lastShown >= 5000) {
            lastShown = totals.games;
            std::fprintf(stderr, "  %ld games...\n", totals.games);
        }
    }

    std::vector<std::string> crashes;
    for (const Worker& worker : workers) {
        int status = 0;
        // All the pipes have ended by now, so no worker can be stuck writing to a full one while
        // the parent waits here.
        waitpid(worker.pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // The whole range is named, since the exit status does not tell which seed was being
            // played. A worker with first seed 101 and 50 games is shown as 101..150.
            crashes.push_back("worker for seeds " + std::to_string(worker.first) + ".." +
                              std::to_string(worker.first + static_cast<std::uint32_t>(worker.games) - 1) +
                              (WIFSIGNALED(status) ? " died of " + std::string(strsignal(WTERMSIG(status)))
                                                   : " exited with " + std::to_string(WEXITSTATUS(status))));
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The games are those reported, the seeds those asked for; after a crash the first number is
    // smaller than the range.
    std::printf("games played:       %ld (seeds %u..%u, %d jobs, %.1f s, %.1f games/s)\n", totals.games,
                options.seed, options.seed + static_cast<std::uint32_t>(options.games) - 1, jobs, seconds,
                static_cast<double>(totals.games) / seconds);
    std::printf("events fed:         %ld (keyboard %ld, screen reader %ld, window manager %ld)\n",
                totals.events, totals.keyEvents, totals.readerEvents, totals.windowEvents);
    std::printf("victories:          %ld\n",
                totals.outcomes.at(static_cast<std::size_t>(GameOutcome::Victory)));
    std::printf("defeats:            %ld\n",
                totals.outcomes.at(static_cast<std::size_t>(GameOutcome::Defeat)));
    std::printf("ended early:        %ld\n",
                totals.outcomes.at(static_cast<std::size_t>(GameOutcome::EndedEarly)));
    std::printf("keyboard alone:     %ld games won or lost without pointer or screen reader\n",
                totals.keyboardAlone);
    std::printf("unfinished:         %ld\n",
                totals.outcomes.at(static_cast<std::size_t>(GameOutcome::Unfinished)));
    std::printf("invariant failures: %zu\n", totals.failures.size());
    for (const std::string& failure : totals.failures) {
        std::printf("  %s\n", failure.c_str());
    }
    if (!totals.failures.empty()) {
        std::printf("  (replay one: evoduru-soak --games 1 --seed S --trace)\n");
    }
    // The times arrive in nanoseconds, so 2500000 is printed as 2.50 ms.
    std::printf("slowest event:      %.2f ms, %s\n", static_cast<double>(totals.slowestNs) / 1e6,
                totals.slowest.c_str());
    const auto mib = [](long kib) {
        return static_cast<double>(kib) / 1024.0;
    };
    std::printf(
        "resident memory:    %.1f MiB after the first game, %.1f MiB after the last (largest worker)\n",
        mib(totals.residentKiB.at(0)), mib(totals.residentKiB.at(1)));
    std::printf("  of it anonymous:  %.1f MiB after the first game, %.1f MiB after the last\n",
                mib(totals.anonymousKiB.at(0)), mib(totals.anonymousKiB.at(1)));
    for (const std::string& crash : crashes) {
        std::printf("crash:              %s (its report is above)\n", crash.c_str());
    }
    const long unfinished = totals.outcomes.at(static_cast<std::size_t>(GameOutcome::Unfinished));
    // Success needs all three: no broken rule, no worker that ended badly and no unfinished game.
    // Otherwise the status is 1, while 2 is kept for a wrong command line or a failed pipe or
    // poll.
    return totals.failures.empty() && crashes.empty() && unfinished == 0 ? 0 : 1;
}
