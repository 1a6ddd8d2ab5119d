#pragma once
// The simulated radio: the radio's side of the link on a pseudo-terminal, over its own
// sparse memory image. It answers the programming commands ("PROGRAM", identify, unit read
// and write, "END") and the recording commands, can pace its wire at a baud rate, echo like
// an echoing cable, and misbehave on chosen commands. It runs in a thread of its own.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/serial/pseudo_terminal.h"
#include "radio/codec/comm_data.h"
#include "radio/link/comm_port.h"

namespace vesparin::sim {

enum class FaultKind {
    Silence,       // no reply
    Garbage,       // a reply of the right length made of noise
    Short,         // only the first `param` bytes (default: all but the last)
    BadSum,        // the checksum (or the byte before the last) is off by one
    WrongAddress,  // a unit reply for the next unit, consistent in itself
    WrongLead,     // the first byte changed
    Extra,         // `param` bytes (default 3) of 0x00 after the reply
    Delay,         // the reply after `param` milliseconds
    HangUp,        // no reply: the radio's end of the line closes, as when the cable is
                   // pulled; param 1: plugged in again at once as a new device, which the
                   // stable name then names
};

// Applies to the replies of commands fromCommand .. fromCommand + times - 1, counting every
// command the radio took in from 0. Silence from N on for ever: a radio that drops after N.
struct Fault {
    FaultKind kind = FaultKind::Silence;
    size_t fromCommand = 0;
    size_t times = std::numeric_limits<size_t>::max();
    int param = 0;
};

struct RadioSimOptions {
    std::string model = "VESPARN";  // identify bytes 1-7 (longer texts are cut)
    uint8_t bandCode = 0;
    std::string version = "V100";   // identify bytes 9-12
    std::string password;           // programming password in the information block (<= 4)
    uint32_t baudRate = 0;          // 0: as fast as the pseudo-terminal goes
    bool echo = false;              // every command byte comes back ahead of the reply
    std::vector<Fault> faults;

    // Recording list.
    uint8_t recordMode = 0;
    std::string radioId = "SIMRADIO00000001";  // 16 characters
    std::vector<std::array<uint8_t, 32>> recordings;
    bool busyPlaying = false;  // play frames are answered 0x0B

    // A link kept naming the radio's current device, as the by-id names of an adapter do
    // across a replug; empty: none. It goes while the radio is unplugged.
    std::filesystem::path stableName;
};

class RadioSim {
public:
    static constexpr uint32_t kInfoBlock = 0x02FA0000;
    static constexpr uint32_t kPasswordAddress = 0x02FA0028;

    explicit RadioSim(RadioSimOptions options = {});
    ~RadioSim();
    RadioSim(const RadioSim&) = delete;
    RadioSim& operator=(const RadioSim&) = delete;

    // The device path of the line in use; empty while the radio is unplugged.
    std::string devicePath() const;
    void start();
    void stop();

    // The radio's memory. Touch it only while no command is being served.
    CommImage& memory() { return memory_; }
    const CommImage& memory() const { return memory_; }
    // Image files: "VSIMIMG1", then records of address and length (little-endian 32-bit)
    // and that many bytes. A bad file changes nothing and says why.
    bool load(const std::filesystem::path& file, std::string* error = nullptr);
    bool dump(const std::filesystem::path& file) const;

    void setFaults(std::vector<Fault> faults);
    // Every complete command taken in, in order.
    std::vector<std::vector<uint8_t>> commands() const;
    size_t commandCount() const;
    // Commands dealt with in full: the reply written, or withheld by a fault.
    uint64_t commandsServed() const { return served_; }
    uint64_t bytesIn() const { return bytesIn_; }
    uint64_t bytesOut() const { return bytesOut_; }

    // The reply the radio gives to one complete command, without faults; empty: none.
    std::vector<uint8_t> replyTo(const std::vector<uint8_t>& command);

private:
    enum class Mode { Idle, Programming, Play };
    using Nanos = int64_t;

    void run();
    void serve(std::vector<uint8_t> command, Nanos completeAt);
    void applyFault(const Fault& f, size_t index, std::vector<uint8_t>& reply) const;
    void send(const uint8_t* bytes, size_t n, Nanos readyAt);
    void writeAll(const uint8_t* bytes, size_t n);
    void writeInfoBlock();
    Nanos byteNanos() const;
    int masterFd() const { return pty_ ? pty_->masterFd() : -1; }
    void hangUp(bool replug);
    void pointStableName();

    RadioSimOptions options_;
    std::unique_ptr<platform::PseudoTerminal> pty_;  // only the radio's thread replaces it
    std::string path_;  // guarded by mutex_
    CommImage memory_;
    Mode mode_ = Mode::Idle;

    mutable std::mutex mutex_;
    std::vector<std::vector<uint8_t>> commands_;
    std::vector<Fault> faults_;

    std::thread thread_;
    int wakePipe_[2] = {-1, -1};
    std::atomic<bool> running_{false};
    std::atomic<uint64_t> bytesIn_{0};
    std::atomic<uint64_t> bytesOut_{0};
    std::atomic<uint64_t> served_{0};
    Nanos inWireFree_ = 0;
    Nanos outWireFree_ = 0;
};

// While it lives, the radio is the link's clock: a read waits as long as the radio still owes
// something for the frames sent since, and ends as if timed out once the radio has dealt with
// every one of them (and the line was looked at once more after that). A reply is then never
// late because the machine is slow, and a time-out comes exactly where the radio stays silent
// or stops short; the link's own time-outs only guard against a hang.
class ReadsWaitForRadio {
public:
    explicit ReadsWaitForRadio(const RadioSim& radio);
    ~ReadsWaitForRadio();
    ReadsWaitForRadio(const ReadsWaitForRadio&) = delete;
    ReadsWaitForRadio& operator=(const ReadsWaitForRadio&) = delete;

private:
    CommReadWait previous_;
};

// The length of a command by its lead byte; 0 for a byte no command starts with.
size_t CommandLength(uint8_t lead);

}  // namespace vesparin::sim
