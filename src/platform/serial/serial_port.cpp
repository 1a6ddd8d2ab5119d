#include "platform/serial/serial_port.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/serial.h>
#endif

#include <algorithm>
#include <chrono>

namespace vesparin::platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kIdleSliceMs = 50;

bool speedFor(uint32_t baud, speed_t& speed) {
    struct Rate {
        uint32_t baud;
        speed_t speed;
    };
    static constexpr Rate kRates[] = {
        {1200, B1200},     {2400, B2400},     {4800, B4800},     {9600, B9600},
        {19200, B19200},   {38400, B38400},   {57600, B57600},   {115200, B115200},
        {230400, B230400},
#ifdef B460800
        {460800, B460800},
#endif
#ifdef B921600
        {921600, B921600},
#endif
#ifdef B1000000
        {1000000, B1000000},
#endif
#ifdef B1500000
        {1500000, B1500000},
#endif
#ifdef B2000000
        {2000000, B2000000},
#endif
    };
    for (const Rate& r : kRates)
        if (r.baud == baud) {
            speed = r.speed;
            return true;
        }
    return false;
}

// Adapters hold received bytes back for their latency timer unless asked not to; a port
// that does not know the request is simply left as it is.
void requestLowLatency(int fd) {
#ifdef __linux__
    serial_struct serial{};
    if (ioctl(fd, TIOCGSERIAL, &serial) == 0) {
        serial.flags |= ASYNC_LOW_LATENCY;
        (void)ioctl(fd, TIOCSSERIAL, &serial);
    }
#endif
}

// Errors that only mean "not now"; any other error of a read or write is the line's.
bool transient(int errnum) { return errnum == EAGAIN || errnum == EWOULDBLOCK || errnum == EINTR; }

constexpr short kHangUpEvents = POLLHUP | POLLERR | POLLNVAL;

int msUntil(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    return static_cast<int>((left + 999) / 1000);
}

}  // namespace

OpenError OpenErrorFromErrno(int errnum) {
    switch (errnum) {
        case ENOENT:
        case ENODEV:
        case ENXIO: return OpenError::Missing;
        case EBUSY: return OpenError::Busy;  // also a port another program set exclusive
        case EACCES:
        case EPERM: return OpenError::Denied;
        default: return OpenError::Other;
    }
}

std::unique_ptr<SerialPort> SerialPort::open(const std::string& path, OpenError* error) {
    auto fail = [&](OpenError e) {
        if (error) *error = e;
        return std::unique_ptr<SerialPort>();
    };
    if (path.empty()) return fail(OpenError::Missing);
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(OpenErrorFromErrno(errno));
    if (!isatty(fd)) {
        ::close(fd);
        return fail(OpenError::NotSerial);
    }
    // Exclusive use: the lock keeps out other programs that lock too (our own program run
    // twice); TIOCEXCL keeps out every other opener that is not privileged.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return fail(OpenError::Busy);
    }
    (void)ioctl(fd, TIOCEXCL);
    requestLowLatency(fd);
    if (error) *error = OpenError::None;
    return std::unique_ptr<SerialPort>(new SerialPort(fd, path));
}

SerialPort::~SerialPort() { close(); }

void SerialPort::close() {
    if (fd_ < 0) return;
    (void)ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

bool SerialPort::applyLineSettings(const LineSettings& s) {
    if (fd_ < 0) return false;
    termios tio{};
    if (tcgetattr(fd_, &tio) != 0) return false;
    speed_t speed;
    if (!speedFor(s.baudRate, speed)) return false;

    // Binary transfer: no line editing, no character translation, no echo, no signals.
    // Software flow control goes too, since frame bytes may be 0x11 or 0x13.
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag |= CLOCAL | CREAD;

    tio.c_cflag &= ~CSIZE;
    switch (s.byteSize) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    case 8: tio.c_cflag |= CS8; break;
    default: return false;
    }
    switch (s.stopBitsCode) {
    case 0: tio.c_cflag &= ~CSTOPB; break;
    case 2: tio.c_cflag |= CSTOPB; break;
    default: return false;  // one and a half stop bits has no termios form
    }
    tio.c_cflag &= ~(PARENB | PARODD);
#ifdef CMSPAR
    tio.c_cflag &= ~CMSPAR;
#endif
    switch (s.parityCode) {
    case 0: break;
    case 1: tio.c_cflag |= PARENB | PARODD; break;
    case 2: tio.c_cflag |= PARENB; break;
#ifdef CMSPAR
    case 3: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 4: tio.c_cflag |= PARENB | CMSPAR; break;
#endif
    default: return false;
    }
    // The end-of-file character only matters to line editing, which binary transfer does
    // not use; it is accepted and has no effect.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0) return false;
    return tcsetattr(fd_, TCSANOW, &tio) == 0;
}

void SerialPort::purge(bool receive, bool transmit) {
    if (fd_ < 0 || (!receive && !transmit)) return;
    (void)tcflush(fd_, receive && transmit ? TCIOFLUSH : receive ? TCIFLUSH : TCOFLUSH);
}

size_t SerialPort::read(std::span<uint8_t> buffer, const std::function<bool()>& whileWaiting) {
    if (fd_ < 0 || lineFailed_ || buffer.empty()) return 0;
    const CommTimeouts& t = timeouts_;
    const bool totalLimit = t.readConstantMs > 0 || t.readMultiplierMs > 0;
    const auto start = Clock::now();
    const auto totalDeadline =
        start + std::chrono::milliseconds(t.readConstantMs + static_cast<int64_t>(t.readMultiplierMs) * buffer.size());
    Clock::time_point lastByte{};
    size_t got = 0;
    bool hungUp = false;

    while (got < buffer.size()) {
        // Take what is already there before looking at the clock, so a reply that arrived
        // in full is never cut by a deadline.
        ssize_t n = ::read(fd_, buffer.data() + got, buffer.size() - got);
        if (n > 0) {
            got += static_cast<size_t>(n);
            lastByte = Clock::now();
            continue;
        }
        if (n < 0 && !transient(errno)) {
            lineFailed_ = fd_ >= 0;  // a port closed meanwhile has not failed
            break;
        }
        // A hung-up line may still hold bytes that arrived before: they were taken above.
        if (hungUp) {
            lineFailed_ = true;
            break;
        }

        int waitMs = -1;
        if (totalLimit) waitMs = msUntil(totalDeadline);
        if (got > 0 && t.readIntervalMs > 0) {
            int interval = msUntil(lastByte + std::chrono::milliseconds(t.readIntervalMs));
            waitMs = waitMs < 0 ? interval : std::min(waitMs, interval);
        }
        if (waitMs == 0) break;
        const bool sliced = static_cast<bool>(whileWaiting) && (waitMs < 0 || waitMs > kIdleSliceMs);
        pollfd p{fd_, POLLIN, 0};
        int r = ::poll(&p, 1, sliced ? kIdleSliceMs : waitMs);
        if (r < 0 && errno != EINTR) break;
        if (r > 0 && (p.revents & kHangUpEvents)) {
            hungUp = true;
            continue;
        }
        if (r == 0 && sliced) {
            if (!whileWaiting() || fd_ < 0) break;
        }
    }
    return got;
}

size_t SerialPort::write(std::span<const uint8_t> bytes) {
    if (fd_ < 0 || lineFailed_ || bytes.empty()) return 0;
    const CommTimeouts& t = timeouts_;
    const bool limit = t.writeConstantMs > 0 || t.writeMultiplierMs > 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(
                                             t.writeConstantMs + static_cast<int64_t>(t.writeMultiplierMs) * bytes.size());
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && !transient(errno)) {
            lineFailed_ = true;
            break;
        }
        int waitMs = limit ? msUntil(deadline) : -1;
        if (waitMs == 0) break;
        pollfd p{fd_, POLLOUT, 0};
        int r = ::poll(&p, 1, waitMs);
        if (r < 0 && errno != EINTR) break;
        if (r > 0 && (p.revents & kHangUpEvents)) {
            lineFailed_ = true;
            break;
        }
        if (r > 0 && (p.revents & POLLOUT) == 0) break;
    }
    return done;
}

}  // namespace vesparin::platform
