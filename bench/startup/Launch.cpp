/*
 * Runs a program as a child process, with its standard output going into a pipe, and measures that
 * one run. The parent drains the pipe until it ends, then reaps the child, and only then looks for
 * the first-paint stamp in the text. The start-up time is that stamp minus a steady_clock reading
 * taken here, so it holds only if the child stamps with the same clock.
 */
#include "Launch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// This environment, with the probe on and the real X11 platform whatever the
// caller's QT_QPA_PLATFORM says.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // Older values are dropped before the new ones are added, as a lookup could find the first
        // of two entries with one name.
        if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("EVODURU_EXIT_AFTER_FIRST_PAINT=")) {
            entries.emplace_back(text);
        }
    }
    entries.emplace_back("QT_QPA_PLATFORM=xcb");
    entries.emplace_back("EVODURU_EXIT_AFTER_FIRST_PAINT=1");
    return entries;
}

// Reads until end of file, which comes once no process holds the write end; an interrupted read is
// retried.
std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return text;
        }
    }
}

// The number after the key, or -1 without the key: "first-paint-ns 5000" gives 5000.
long long FirstPaintNs(const std::string& output) {
    constexpr std::string_view key = "first-paint-ns ";
    const std::size_t at = output.find(key);
    if (at == std::string::npos) {
        return -1;
    }
    return std::stoll(output.substr(at + key.size()));
}

} // namespace

Launch LaunchUntilFirstPaint(const std::string& program) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    std::vector<std::string> environment = ChildEnvironment();
    // These pointers lead into the strings of environment, which must stay unchanged until the
    // spawn.
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    std::transform(environment.begin(), environment.end(), std::back_inserter(envp), [](std::string& entry) {
        return entry.data();
    });
    envp.push_back(nullptr);
    std::string path = program;
    std::array<char*, 2> argv = {path.data(), nullptr};

    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent kept its own write end open, ReadAll would never see the end of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(program + ": " + std::strerror(spawned));
    }
    // Read before waiting: a child blocked on a full pipe would never exit.
    const std::string output = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone, not a maximum over earlier launches.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long paintedNs = FirstPaintNs(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || paintedNs < 0) {
        throw std::runtime_error(program + " did not report its first paint (is $DISPLAY an X server?)");
    }
    const long long startNs = std::chrono::nanoseconds(start.time_since_epoch()).count();
    Launch launch;
    launch.startUpMs = static_cast<double>(paintedNs - startNs) / 1e6;
    launch.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return launch;
}
