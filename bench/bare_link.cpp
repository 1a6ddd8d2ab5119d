/*
 * Replays command frames over a raw, non-blocking descriptor and sets the elapsed time against the
 * time the bytes need on the wire. The replay runs in lock-step: a command goes out, its lead byte
 * gives the reply length, and the next command waits until that many bytes have arrived. Sums
 * build up across sessions and become ratios only when reported.
 */
#include "bare_link.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "radio/link/link_frames.h"

namespace vesparin {
namespace {

// Reply lengths of the programming commands a session sends.
size_t replyLength(const std::vector<uint8_t>& command) {
    // An empty command or an unlisted lead byte gives 0, which makes the replay go on without
    // waiting for a reply.
    switch (command.empty() ? 0 : command[0]) {
        case 'P':
            return kProgramReplyLength;
        case 0x02:
            return kIdentifyReplyLength;
        case 'R':
            return kReadUnitReplyLength;
        case 'W':
            return kWriteUnitReplyLength;
        case 'E':
            return kEndReplyLength;
        default:
            return 0;
    }
}

bool writeAll(int fd, const uint8_t* bytes, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, bytes, n);
        if (w > 0) {
            bytes += w;
            n -= static_cast<size_t>(w);
            continue;
        }
        // Nothing was taken, so wait for room; the one-second limit starts anew after each partial
        // write.
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 1000) <= 0) return false;
    }
    return true;
}

bool readExactly(int fd, size_t n) {
    uint8_t buf[64];
    while (n > 0) {
        // Asks for no more than is still due, so bytes beyond this reply stay queued: 100 bytes
        // take a request for 64, then one for 36 if the first was filled. Only the count matters;
        // the contents are dropped.
        const ssize_t r = ::read(fd, buf, n < sizeof buf ? n : sizeof buf);
        if (r > 0) {
            n -= static_cast<size_t>(r);
            continue;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0) return false;
    }
    return true;
}

}  // namespace

BareRun ReplayCommands(const std::string& devicePath, const std::vector<std::vector<uint8_t>>& commands) {
    BareRun run;
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        run.failure = devicePath + " cannot be opened: " + std::strerror(errno);
        return run;
    }
    termios tio{};
    // Raw mode keeps the terminal layer from echoing, translating or line-buffering the binary
    // frames.
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
    run.ok = true;
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < commands.size(); ++i) {
        const std::vector<uint8_t>& command = commands[i];
        const size_t reply = replyLength(command);
        const bool written = writeAll(fd, command.data(), command.size());
        if (!written || (reply && !readExactly(fd, reply))) {
            run.ok = false;
            run.failure = "command " + std::to_string(i + 1) + " of " + std::to_string(commands.size()) + " (lead byte " +
                          std::to_string(command.empty() ? -1 : command[0]) + ") " +
                          (written ? "had no full reply within a second" : "could not be sent");
            break;
        }
        // Counted only after a complete exchange, so a failed command adds nothing.
        run.wireBytes += command.size() + reply;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(fd);
    return run;
}

void PacedRatios::addSession(double seconds, uint64_t wireBytes) {
    seconds_ += seconds;
    wireSeconds_ += wireSeconds(wireBytes);
}

bool PacedRatios::addBareReplay(benchmark::State& state, const std::string& devicePath,
                                const std::vector<std::vector<uint8_t>>& commands) {
    state.PauseTiming();
    const BareRun bare = ReplayCommands(devicePath, commands);
    state.ResumeTiming();  // the clock may not be touched once the run is marked failed
    if (!bare.ok) {
        state.SkipWithError(("bare replay failed: " + bare.failure).c_str());
        return false;
    }
    bareSeconds_ += bare.seconds;
    bareWireSeconds_ += wireSeconds(bare.wireBytes);
    return true;
}

void PacedRatios::report(benchmark::State& state) const {
    // Sums are divided, not ratios averaged, so longer sessions weigh more: 1.2 s over 1.0 s and
    // 3.0 s over 2.0 s give 4.2 / 3.0 = 1.4. With nothing added the counter is 0.
    state.counters["wire_ratio"] = wireSeconds_ > 0 ? seconds_ / wireSeconds_ : 0;
    state.counters["floor_ratio"] = bareWireSeconds_ > 0 ? bareSeconds_ / bareWireSeconds_ : 0;
}

}  // namespace vesparin
