#pragma once
// A serial port on a device path (/dev/ttyUSB0, a pseudo-terminal, ...): opened exclusively,
// set to raw 8-bit transfer, with the read and write time-outs of the link, all done with
// poll() on a non-blocking descriptor.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace vesparin::platform {

// The line parameters a caller sets; the codes are those of the link's callers
// (stop bits: 0 one, 1 one and a half, 2 two; parity: 0 none, 1 odd, 2 even, 3 mark, 4 space).
struct LineSettings {
    uint32_t baudRate = 921600;
    int byteSize = 8;
    int stopBitsCode = 0;
    int parityCode = 0;
    char endOfFileChar = 26;
};

// Time-outs in milliseconds. A read of n bytes ends when n bytes have arrived, when
// readIntervalMs pass after a byte without another, or after readConstantMs +
// readMultiplierMs * n; a write of n bytes may take writeConstantMs + writeMultiplierMs * n.
// All read (or write) values 0: no limit.
struct CommTimeouts {
    int readIntervalMs = 0;
    int readMultiplierMs = 0;
    int readConstantMs = 0;
    int writeMultiplierMs = 0;
    int writeConstantMs = 0;
};

enum class OpenError {
    None,
    Missing,  // no such device
    Busy,     // another program holds it
    Denied,   // this user may not open it
    NotSerial,
    Other,
};

// What a failed open of a port device says, from its error number.
OpenError OpenErrorFromErrno(int errnum);

class SerialPort {
public:
    // Opens the device exclusively; nullptr (and the reason) when it is missing, held by
    // another program, not this user's to open or not a terminal.
    static std::unique_ptr<SerialPort> open(const std::string& path, OpenError* error = nullptr);

    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Raw 8-bit transfer with the given speed, size, stop bits and parity. Hardware flow
    // control keeps the setting the port had. False when the driver refuses.
    bool applyLineSettings(const LineSettings& settings);
    void setTimeouts(const CommTimeouts& timeouts) { timeouts_ = timeouts; }
    const CommTimeouts& timeouts() const { return timeouts_; }

    // Discards pending input and/or output; both false does nothing.
    void purge(bool receive, bool transmit);

    // Reads up to buffer.size() bytes under the read time-outs; returns the count read.
    // whileWaiting, when given, runs about every 50 ms of waiting; returning false ends the
    // read with what has arrived.
    size_t read(std::span<uint8_t> buffer, const std::function<bool()>& whileWaiting = {});
    // Writes under the write time-outs; returns the count written.
    size_t write(std::span<const uint8_t> bytes);

    // True once a read or write found the line failed: the device went away or its other
    // end closed (an I/O error, or a hang-up with nothing left to read). Such a line never
    // answers again, so callers end at once instead of waiting out their time-outs; reads
    // and writes on it return 0 at once.
    bool lineFailed() const { return lineFailed_; }

    void close();
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

private:
    SerialPort(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

    int fd_;
    std::string path_;
    CommTimeouts timeouts_;
    bool lineFailed_ = false;
};

}  // namespace vesparin::platform
