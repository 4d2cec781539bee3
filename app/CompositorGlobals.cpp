/*
 * Asks the compositor for its interface names over a short-lived socket of its own. Globals
 * connects, sends both requests at once and then collects bytes until ReadAnswer finds the sync's
 * callback among them or the time runs out. ReadAnswer keeps no state between calls: it parses the
 * whole buffer from the start each time, so a message split over two reads needs no special
 * handling. An empty result stands for every kind of failure, while an empty list is a valid
 * answer.
 */
#include "app/CompositorGlobals.h"

#include <QtGlobal>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace compositor {
namespace {

// Objects of the game's one exchange: the display is always object 1.
constexpr std::uint32_t DisplayObject = 1;
// The client picks the numbers of the objects it creates, so both requests can go out before the
// compositor has answered either.
constexpr std::uint32_t RegistryObject = 2;
constexpr std::uint32_t CallbackObject = 3;
constexpr std::uint32_t DisplaySync = 0;        // request: new callback
constexpr std::uint32_t DisplayGetRegistry = 1; // request: new registry
constexpr std::uint32_t DisplayError = 0;       // event
constexpr std::uint32_t RegistryGlobal = 0;     // event: name, interface, version
constexpr std::uint32_t CallbackDone = 0;       // event
constexpr int AnswerWaitMs = 1000;

// Copied rather than cast, since the bytes need not be aligned for a word. The caller must have
// checked that four bytes are left at `at`.
std::uint32_t Word(QByteArrayView bytes, qsizetype at) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word); // the wire is in the host's byte order
    return word;
}

// "wayland-1" with the folder /run/user/1000 gives "/run/user/1000/wayland-1"; an absolute name is
// used as it stands. Without a folder the path is empty, which Connection refuses.
QByteArray SocketPath() {
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = "wayland-0";
    }
    if (name.startsWith('/')) {
        return name;
    }
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? QByteArray() : folder + '/' + name;
}

class Connection {
public:
    explicit Connection(const QByteArray& path) {
        sockaddr_un address{};
        // The >= leaves room for the closing NUL, which the zeroed address already holds. Copying
        // a longer path would run past sun_path.
        if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
            return;
        }
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket call's own type
        if (fd_ >= 0 && connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // Fd() below zero is the one sign of failure, whether the path, the socket or the
            // connection was at fault.
            close(fd_);
            fd_ = -1;
        }
    }
    ~Connection() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    // A second owner of the descriptor would close it twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&&) = delete;
    Connection& operator=(Connection&&) = delete;

    [[nodiscard]] int Fd() const { return fd_; }

private:
    int fd_ = -1;
};

// A request's second word: its size in bytes, then its opcode.
constexpr std::uint32_t SizeAndOpcode(std::uint32_t size, std::uint32_t opcode) {
    // Size 12 and opcode 1 give 0x000C0001; ReadAnswer takes the same word apart with a shift and
    // a mask.
    return size << 16 | opcode;
}

// Two requests of three words each, 24 bytes in one send; a partial send counts as failure. The
// registry must come before the sync: the compositor answers in order, so the callback then marks
// the end of the globals. MSG_NOSIGNAL turns a closed connection into an error instead of a
// SIGPIPE that would end the program.
bool SendRequests(int fd) {
    constexpr std::uint32_t size = 12;
    const std::array<std::uint32_t, 6> requests = {
        DisplayObject, SizeAndOpcode(size, DisplayGetRegistry), RegistryObject,
        DisplayObject, SizeAndOpcode(size, DisplaySync),        CallbackObject,
    };
    const auto bytes = static_cast<ssize_t>(sizeof requests);
    return send(fd, requests.data(), sizeof requests, MSG_NOSIGNAL) == bytes;
}

} // namespace

std::optional<Answer> ReadAnswer(QByteArrayView events) {
    Answer answer;
    qsizetype at = 0;
    while (!answer.done && events.size() - at >= 8) {
        const std::uint32_t object = Word(events, at);
        const std::uint32_t sizeAndOpcode = Word(events, at + 4);
        const qsizetype size = sizeAndOpcode >> 16;
        const std::uint32_t opcode = sizeAndOpcode & 0xffffU;
        // The size includes the 8-byte header. A size of 0 would leave `at` where it is and the
        // loop would not end.
        if (size < 8 || size % 4 != 0) {
            return std::nullopt;
        }
        if (events.size() - at < size) {
            break; // the rest of the message is still on its way
        }
        const QByteArrayView message = events.sliced(at, size);
        if (object == DisplayObject && opcode == DisplayError) {
            return std::nullopt;
        }
        if (object == RegistryObject && opcode == RegistryGlobal) {
            // Its name, the interface as a length (with the text's NUL) and
            // the text padded to a word, then its version.
            if (size < 16) {
                return std::nullopt;
            }
            const qsizetype length = Word(message, 12);
            // "wl_shm" has length 7 with its NUL and is padded to 8, so the message needs at least
            // 16 + 8 + 4 = 28 bytes. A length of 0 would make the slice below negative.
            if (length < 1 || 16 + (length + 3) / 4 * 4 + 4 > size) {
                return std::nullopt;
            }
            // A copy without the NUL, so the answer does not depend on the caller's buffer.
            answer.globals.append(message.sliced(16, length - 1).toByteArray());
        } else if (object == CallbackObject && opcode == CallbackDone) {
            answer.done = true;
        }
        // Events of no interest are stepped over by their size too.
        at += size;
    }
    return answer;
}

std::optional<QList<QByteArray>> Globals() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return std::nullopt;
    }
    const Connection connection(SocketPath());
    if (connection.Fd() < 0 || !SendRequests(connection.Fd())) {
        return std::nullopt;
    }
    QByteArray events;
    // One deadline for the whole exchange, so that a compositor sending in small pieces cannot
    // stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(AnswerWaitMs);
    for (;;) {
        const std::optional<Answer> answer = ReadAnswer(events);
        if (!answer) {
            return std::nullopt;
        }
        if (answer->done) {
            return answer->globals;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{connection.Fd(), POLLIN, 0};
        // The time left is tested before the poll, because a negative timeout would make poll wait
        // without limit.
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        std::array<char, 4096> buffer{};
        const ssize_t got = recv(connection.Fd(), buffer.data(), buffer.size(), 0);
        if (got <= 0) {
            // An interrupted read is tried again under the same deadline; 0 bytes means the
            // compositor has closed the connection.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        events.append(buffer.data(), got);
    }
}

} // namespace compositor
