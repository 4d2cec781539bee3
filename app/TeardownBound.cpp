#include "app/TeardownBound.h"

#include "app/StartFailure.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <csignal>
#include <sys/time.h>
#include <unistd.h>

namespace teardown {
namespace {

// Written before the timer starts, read only by its handler: plain storage,
// since the timer may fire while the program's statics are being destroyed.
volatile std::sig_atomic_t decided = 0;
std::array<char, 256> line{};
std::size_t lineLength = 0;

// Only what a signal handler may call.
void EndNow(int /*signal*/) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), lineLength);
    _exit(decided);
}

} // namespace

void Bound(int status, std::chrono::milliseconds limit) {
    decided = status;
    const QByteArray text =
        failure::Line(QStringLiteral("Qt did not finish closing within %1 s; ended without it")
                          .arg(static_cast<double>(limit.count()) / 1000.0))
            .toLocal8Bit() +
        '\n';
    lineLength = std::min(static_cast<std::size_t>(text.size()), line.size());
    std::copy_n(text.constData(), lineLength, line.begin());

    struct sigaction action = {};
    action.sa_handler = EndNow;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    // A timer of no time at all would be none.
    const std::chrono::microseconds wait =
        std::max<std::chrono::microseconds>(limit, std::chrono::microseconds(1));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    itimerval timer = {};
    timer.it_value.tv_sec = static_cast<time_t>(seconds.count());
    timer.it_value.tv_usec = static_cast<suseconds_t>((wait - seconds).count());
    setitimer(ITIMER_REAL, &timer, nullptr);
}

} // namespace teardown
