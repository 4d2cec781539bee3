#include "CrashReport.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace soak {
namespace {

// Filled before every event, so that a dying process can print it without
// formatting anything (a signal handler may not).
std::array<char, 512> context{"no game under way"};
std::array<char, 96> replay{"-"};
const char* replayTool = "evoduru-soak";
std::uint32_t replaySeed = 0;
std::atomic<std::int64_t> eventStartedAt{0}; // steady clock, nanoseconds; 0 between events

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Write(const char* text) {
    // write() is safe in a signal handler; a failed write leaves nothing to do.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
}

void WriteContext(const char* reason) {
    Write("\nsoak: ");
    Write(reason);
    Write(" during ");
    Write(context.data());
    Write("\nsoak: replay it with: ");
    Write(replay.data());
    Write("\n");
}

extern "C" void OnFatalSignal(int signal) {
    WriteContext(signal == SIGSEGV ? "segmentation fault" : signal == SIGABRT ? "abort" : "fatal signal");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnTerminate() {
    const char* what = "uncaught exception";
    try {
        if (const std::exception_ptr thrown = std::current_exception()) {
            std::rethrow_exception(thrown);
        }
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        // Not a standard exception: the generic words will do.
    }
    WriteContext("uncaught exception");
    Write("soak: ");
    Write(what);
    Write("\n");
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

#ifdef __SANITIZE_ADDRESS__
void OnSanitizerDeath() {
    WriteContext("sanitizer report");
}
#endif

// Wakes once a second. The context it prints was written before the event
// began, and the main thread is stuck inside that event, so nothing writes
// the context while it is read.
void WatchForHangs() {
    constexpr std::int64_t limit = std::int64_t{HangSeconds} * 1'000'000'000;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::int64_t started = eventStartedAt.load();
        if (started != 0 && Now() - started > limit) {
            WriteContext("hang: the event has not returned for two minutes");
            std::signal(SIGABRT, SIG_DFL);
            std::abort();
        }
    }
}

} // namespace

void InstallCrashReport() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        std::set_terminate(OnTerminate);
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers print their own report for a bad access; their
        // death callback adds the event to it.
        __sanitizer_set_death_callback(OnSanitizerDeath);
#else
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            std::signal(signal, OnFatalSignal);
        }
#endif
        std::thread(WatchForHangs).detach();
    });
}

void NoteEventStart(std::uint32_t seed, int event, std::string_view description) {
    std::snprintf(context.data(), context.size(), "game seed %u, event %d: %.*s", seed, event,
                  static_cast<int>(description.size()), description.data());
    if (seed != replaySeed || replay.front() == '-') {
        replaySeed = seed;
        std::snprintf(replay.data(), replay.size(), "%s --games 1 --seed %u --trace", replayTool, seed);
    }
    eventStartedAt.store(Now());
}

void SetReplayTool(const char* tool) {
    replayTool = tool;
}

void NoteEventEnd() {
    eventStartedAt.store(0);
}

void AbortWithEvent(std::string_view reason) {
    const std::string_view shown = reason.substr(0, 400);
    std::array<char, 420> text{};
    std::snprintf(text.data(), text.size(), "%.*s", static_cast<int>(shown.size()), shown.data());
    WriteContext(text.data());
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace soak
