/*
 * Plays the radio's end of a serial link over a pseudo-terminal. A worker thread reads bytes from
 * the master side, cuts them into commands, has replyTo() answer from the simulated memory and
 * mode, bends the reply if a fault applies, and sends it at the pace of the configured baud rate.
 * start() and stop() bound that thread, while mutex_ covers the device path, the fault list and
 * the command log shared with callers. load() and dump() carry the memory from and to an image
 * file.
 */
#include "radio_sim.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>
#include <cstring>
#include <fstream>
#include <string_view>

#include "radio/link/link_frames.h"
#include "radio/link/link_state.h"

namespace vesparin::sim {
namespace {

using Nanos = int64_t;
constexpr int kStaleMs = 100;  // a command broken off for this long is dropped
// Opens an image file, without a terminator. Records follow, each an address, a length and the
// data, with both numbers little-endian.
constexpr char kImageMagic[8] = {'V', 'S', 'I', 'M', 'I', 'M', 'G', '1'};

Nanos now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return Nanos{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

// The deadline is absolute, so going back to sleep after EINTR needs no remaining time worked out
// and adds no drift.
void sleepUntil(Nanos deadline) {
    timespec ts{static_cast<time_t>(deadline / 1000000000), static_cast<long>(deadline % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// A timer wakes tens of microseconds late, which at 921600 baud is several bytes; the last
// stretch before a deadline is waited out on the clock so the wire timing stays exact.
constexpr Nanos kSpinNanos = 80000;
void waitUntil(Nanos deadline) {
    if (deadline - now() > kSpinNanos) sleepUntil(deadline - kSpinNanos);
    while (now() < deadline) {
    }
}

bool startsWith(const std::vector<uint8_t>& bytes, std::string_view text) {
    return bytes.size() >= text.size() && std::equal(text.begin(), text.end(), bytes.begin());
}

// Text commands are recognised by their lead letter and then checked in full.
std::string_view textCommandFor(uint8_t lead) {
    switch (lead) {
    case 'P': return "PROGRAM";
    case 'E': return "END";
    case 'k': return "kindrecord";
    case 'r': return "recording";
    default: return {};
    }
}

// Shifting fixes the byte order whatever the host's is: 0x12345678 is written as 78 56 34 12.
void putU32LE(std::ostream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}

bool getU32LE(std::istream& in, uint32_t& v) {
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    v = b[0] | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
    return true;
}

}  // namespace

// Tells run() from the first byte how many bytes to wait for; 0 means the byte starts no command.
// For the leads known to textCommandFor() the number has to equal the length of the word, such as
// 7 for PROGRAM.
size_t CommandLength(uint8_t lead) {
    switch (lead) {
    case 'P': return 7;
    case 0x02: return 1;
    case 'R': return 6;
    case 'W': return kUnitFrameLength;
    case 'E': return 3;
    case 'k': return 10;
    case 'X': return 6;
    case 'h': return 2;
    case 'V': return 6;
    case 'r': return 9;
    case 'Z': return 8;
    default: return 0;
    }
}

RadioSim::RadioSim(RadioSimOptions options)
    : options_(std::move(options)),
      pty_(std::make_unique<platform::PseudoTerminal>()),
      path_(pty_->devicePath()),
      faults_(options_.faults) {
    writeInfoBlock();
    pointStableName();
}

// Returns a copy under the lock, because hangUp() replaces path_ on the worker thread.
std::string RadioSim::devicePath() const {
    std::lock_guard lock(mutex_);
    return path_;
}

// After an unplug without a replug the path is empty, so the old link goes and no new one is made.
// Callers must not hold mutex_, which devicePath() locks.
void RadioSim::pointStableName() {
    if (options_.stableName.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(options_.stableName, ignored);
    const std::string path = devicePath();
    if (!path.empty()) std::filesystem::create_symlink(path, options_.stableName, ignored);
}

void RadioSim::hangUp(bool replug) {
    // The new device is made first, so it never takes the number of the one unplugged.
    std::unique_ptr<platform::PseudoTerminal> next = replug ? std::make_unique<platform::PseudoTerminal>() : nullptr;
    {
        std::lock_guard lock(mutex_);
        path_ = next ? next->devicePath() : std::string();
    }
    // The name follows before the old line closes: the program may reopen it at once.
    pointStableName();
    // The program has to send PROGRAM again before a replugged radio answers.
    mode_ = Mode::Idle;
    pty_ = std::move(next);  // closing the old master hangs up the program's end
}

RadioSim::~RadioSim() {
    // Comes first so that the worker can no longer change path_, which is read below without the
    // lock.
    stop();
    // The name goes with this radio, unless another one has taken it over meanwhile.
    std::error_code error;
    if (!options_.stableName.empty() && std::filesystem::read_symlink(options_.stableName, error) == path_)
        std::filesystem::remove(options_.stableName, error);
}

// Model and password are cut to 7 and 4 bytes, and shorter ones are padded with zeros: password 12
// is stored as 31 32 00 00. No password at all is stored as four FF bytes.
void RadioSim::writeInfoBlock() {
    uint8_t model[7] = {};
    std::memcpy(model, options_.model.data(), std::min<size_t>(7, options_.model.size()));
    memory_.write(kInfoBlock + 0x10, model);
    uint8_t password[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (!options_.password.empty()) {
        std::fill(std::begin(password), std::end(password), 0);
        std::memcpy(password, options_.password.data(), std::min<size_t>(4, options_.password.size()));
    }
    memory_.write(kPasswordAddress, password);
}

void RadioSim::start() {
    if (running_) return;
    if (pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    // Set before the thread starts, because run() leaves its loop as soon as it finds this false.
    running_ = true;
    thread_ = std::thread([this] { run(); });
}

void RadioSim::stop() {
    if (!running_) return;
    // run() may be in a poll without a time limit, so clearing the flag is not enough and the byte
    // in the pipe wakes it. The pipe is closed only after join(), when the thread no longer polls
    // it.
    running_ = false;
    const char wake = 1;
    (void)!write(wakePipe_[1], &wake, 1);
    thread_.join();
    close(wakePipe_[0]);
    close(wakePipe_[1]);
    wakePipe_[0] = wakePipe_[1] = -1;
}

// Faults are matched against the length of the command log, which this leaves as it is:
// fromCommand counts from the log's first command, not from this call.
void RadioSim::setFaults(std::vector<Fault> faults) {
    std::lock_guard lock(mutex_);
    faults_ = std::move(faults);
}

std::vector<std::vector<uint8_t>> RadioSim::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

size_t RadioSim::commandCount() const {
    std::lock_guard lock(mutex_);
    return commands_.size();
}

// At 9600 baud this is 10 * 1000000000 / 9600 = 1041666 ns. A rate of 0 gives 0, which run() and
// send() take to mean no pacing.
RadioSim::Nanos RadioSim::byteNanos() const {
    // Ten bits a byte on the wire: start, eight data bits, stop.
    return options_.baudRate ? Nanos{10} * 1000000000 / options_.baudRate : 0;
}

void RadioSim::run() {
    prctl(PR_SET_TIMERSLACK, 1UL);  // pacing needs wake-ups close to their deadlines
    const Nanos bt = byteNanos();
    // pending and arrivals run in step: arrivals[i] is the time at which pending[i] counts as
    // received. What is erased from one has to be erased from the other.
    std::vector<uint8_t> pending;
    std::vector<Nanos> arrivals;
    uint8_t buf[4096];

    while (running_) {
        // Asked for in each round, because serve() can replace the terminal through hangUp().
        const int master = masterFd();
        pollfd fds[2] = {{master, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        // With nothing pending the wait has no limit. With part of a command pending, a silence of
        // kStaleMs drops it, so that it cannot swallow the start of the next command.
        const int r = poll(fds, 2, pending.empty() ? -1 : kStaleMs);
        if (!running_) break;
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (r == 0) {
            pending.clear();
            arrivals.clear();
            continue;
        }
        if (!(fds[0].revents & POLLIN)) {
            // poll() reports a hang-up at once for as long as it lasts; the pause keeps the loop
            // from spinning.
            if (fds[0].revents & (POLLHUP | POLLERR)) usleep(1000);
            continue;
        }
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) continue;
        bytesIn_ += static_cast<uint64_t>(n);
        const Nanos seen = now();
        for (ssize_t i = 0; i < n; ++i) {
            // Bytes are taken in one byte time apart at most as fast as they were seen; the
            // pseudo-terminal's own delivery stands in for the first byte's flight.
            const Nanos arrival = std::max(seen, inWireFree_);
            // Bytes read in one batch are spread out again: at 1000 ns a byte, three seen at time
            // t count as received at t, t + 1000 and t + 2000.
            inWireFree_ = arrival + bt;
            pending.push_back(buf[i]);
            arrivals.push_back(arrival);
            // The echo takes up time on the outgoing wire, and the reply queues behind it.
            if (options_.echo) send(&buf[i], 1, arrival);
        }

        while (!pending.empty()) {
            const size_t length = CommandLength(pending[0]);
            const std::string_view text = textCommandFor(pending[0]);
            // Only one byte is dropped before the search goes on: PROGRAX loses its P, and ROGRAX
            // is then taken as a six-byte R command.
            if (length == 0 || (!text.empty() && pending.size() >= text.size() && !startsWith(pending, text))) {
                pending.erase(pending.begin());
                arrivals.erase(arrivals.begin());
                continue;
            }
            if (pending.size() < length) break;
            std::vector<uint8_t> command(pending.begin(), pending.begin() + length);
            const Nanos completeAt = arrivals[length - 1];
            pending.erase(pending.begin(), pending.begin() + length);
            arrivals.erase(arrivals.begin(), arrivals.begin() + length);
            // The terminal may deliver a command in one piece, but it is not served before its
            // last byte would have come over the wire.
            if (bt) waitUntil(completeAt);
            serve(std::move(command), completeAt);
            // Raised only after serve() has written the reply; ReadsWaitForRadio relies on that
            // order.
            ++served_;
            if (masterFd() != master) {
                // Unplugged: what was still on the old line went with it.
                pending.clear();
                arrivals.clear();
            }
        }
    }
}

void RadioSim::serve(std::vector<uint8_t> command, Nanos completeAt) {
    // Worked out before the faults are looked up, so a command whose reply is silenced or garbled
    // has still changed memory and mode.
    std::vector<uint8_t> reply = replyTo(command);
    size_t index;
    const Fault* fault = nullptr;
    Fault chosen;
    {
        std::lock_guard lock(mutex_);
        index = commands_.size();
        commands_.push_back(std::move(command));
        // The first fault that covers the index wins. One with fromCommand 3 and times 2 covers
        // commands 3 and 4, counted from 0.
        for (const Fault& f : faults_)
            if (index >= f.fromCommand && index - f.fromCommand < f.times) {
                // Copied, because setFaults() may replace the list as soon as the lock is
                // released.
                chosen = f;
                fault = &chosen;
                break;
            }
    }
    if (fault && fault->kind == FaultKind::HangUp) {
        hangUp(fault->param == 1);
        return;
    }
    if (fault) {
        if (fault->kind == FaultKind::Delay) {
            sleepUntil(now() + Nanos{fault->param} * 1000000);
            // Moved along with the delay, so that send() spaces the reply from the end of the
            // wait.
            completeAt = now();
        }
        applyFault(*fault, index, reply);
    }
    if (!reply.empty()) send(reply.data(), reply.size(), completeAt);
}

void RadioSim::applyFault(const Fault& f, size_t index, std::vector<uint8_t>& reply) const {
    if (reply.empty()) return;
    const bool unit = reply.size() == kUnitFrameLength && reply[0] == 'W';
    switch (f.kind) {
    case FaultKind::Silence: reply.clear(); break;
    case FaultKind::Garbage: {
        // Seeded from the command's index, so the noise is the same in each run yet differs
        // between commands.
        uint32_t seed = static_cast<uint32_t>(index) * 2654435761u + 12345u;
        for (uint8_t& b : reply) {
            seed = seed * 1103515245u + 12345u;
            const uint8_t noise = static_cast<uint8_t>(seed >> 16);
            // Noise that happens to equal the real byte is altered, so that no byte of the reply
            // stays right.
            b = noise == b ? static_cast<uint8_t>(noise ^ 0x55) : noise;
        }
        break;
    }
    case FaultKind::Short: {
        // A param of 0 cuts off just the last byte; one at or above the reply's length leaves the
        // reply whole.
        const size_t keep = f.param > 0 ? static_cast<size_t>(f.param) : reply.size() - 1;
        if (keep < reply.size()) reply.resize(keep);
        break;
    }
    case FaultKind::BadSum:
        // A unit frame carries its sum in byte 22. In other replies the byte before the last is
        // changed, or the only one.
        if (unit)
            reply[22] = static_cast<uint8_t>(reply[22] + 1);
        else
            reply[reply.size() >= 2 ? reply.size() - 2 : 0] += 1;
        break;
    case FaultKind::WrongAddress:
        if (unit) {
            // The address moves on by one unit and the sum is made anew, so the frame is
            // consistent in itself and only comparing it with the address asked for shows the
            // fault.
            const uint32_t next = GetBE32(reply, 1) + kUnitBytes;
            std::vector<uint8_t> moved{'W'};
            PutBE32(moved, next);
            std::copy(moved.begin(), moved.end(), reply.begin());
            reply[22] = Sum8(reply, 1, 21);
        } else if (reply[0] == 'V' && reply.size() >= 5) {
            reply[4] = static_cast<uint8_t>(reply[4] + 1);
        }
        break;
    case FaultKind::WrongLead:
        reply[0] = std::isalpha(reply[0]) ? static_cast<uint8_t>(reply[0] ^ 0x20) : static_cast<uint8_t>(reply[0] + 1);
        break;
    case FaultKind::Extra: reply.insert(reply.end(), f.param > 0 ? f.param : 3, 0x00); break;
    case FaultKind::Delay:
    case FaultKind::HangUp: break;
    }
}

void RadioSim::send(const uint8_t* bytes, size_t n, Nanos readyAt) {
    const Nanos bt = byteNanos();
    if (!bt) {
        writeAll(bytes, n);
        return;
    }
    // Bytes leave one byte time apart, none before it is ready; each is written at its
    // moment, so the reader sees the reply build up as it would from a cable.
    std::vector<Nanos> due(n);
    for (size_t k = 0; k < n; ++k) {
        // outWireFree_ outlives the call, so a reply waits for an earlier one to leave the wire.
        // With outWireFree_ at 500, readyAt at 800 and 100 a byte, three bytes are due at 800, 900
        // and 1000.
        due[k] = std::max(outWireFree_, readyAt);
        outWireFree_ = due[k] + bt;
    }
    size_t sent = 0;
    while (sent < n) {
        waitUntil(due[sent]);
        // After a late wake-up several bytes may be due; they go out in one write, so the delay
        // does not add up.
        const Nanos t = now();
        size_t upTo = sent;
        while (upTo < n && due[upTo] <= t) ++upTo;
        writeAll(bytes + sent, upTo - sent);
        sent = upTo;
    }
}

// While the terminal takes no more, this retries at least every 10 ms and looks at running_ each
// time, so a program that does not read cannot hold up stop(). Errors other than EAGAIN and EINTR
// drop the rest.
void RadioSim::writeAll(const uint8_t* bytes, size_t n) {
    const int master = masterFd();
    if (master < 0) return;
    size_t done = 0;
    while (done < n && running_) {
        const ssize_t w = write(master, bytes + done, n - done);
        if (w > 0) {
            done += static_cast<size_t>(w);
            continue;
        }
        if (w < 0 && errno != EAGAIN && errno != EINTR) return;
        pollfd p{master, POLLOUT, 0};
        poll(&p, 1, 10);
    }
    bytesOut_ += done;
}

// Lets reads go by the radio's progress: the wait ends only once the radio has served as many
// commands as frames were sent since this object was made. The hook holds radio by reference, so
// radio has to outlive it.
ReadsWaitForRadio::ReadsWaitForRadio(const RadioSim& radio) {
    const uint64_t sentBefore = Link().framesSent;
    bool servedAtLastLook = false;
    previous_ = SetCommReadWait([&radio, sentBefore, servedAtLastLook](int slice) mutable {
        const bool served = radio.commandsServed() >= Link().framesSent - sentBefore;
        // The reply may have been written just after the line was last looked at: the read
        // looks once more before the line counts as silent.
        const bool silent = served && slice > 0 && servedAtLastLook;
        servedAtLastLook = served;
        return !silent;
    });
}

ReadsWaitForRadio::~ReadsWaitForRadio() { SetCommReadWait(std::move(previous_)); }

// An empty result means the radio stays silent. run() passes commands of the full length for their
// lead byte, which keeps the fixed indexes below in range.
std::vector<uint8_t> RadioSim::replyTo(const std::vector<uint8_t>& c) {
    const std::vector<uint8_t> zrAck{'Z', 'R', kAck};
    if (startsWith(c, "PROGRAM")) {
        mode_ = Mode::Programming;
        return zrAck;
    }
    // Before PROGRAM, and again after END or a hang-up, other commands go unanswered.
    if (mode_ == Mode::Idle) return {};
    switch (c[0]) {
    case 0x02: {
        std::vector<uint8_t> r{'I'};
        // Short texts are padded with zeros so that the later fields keep their place; the reply
        // is 16 bytes long in each case.
        for (size_t i = 0; i < 7; ++i) r.push_back(i < options_.model.size() ? options_.model[i] : 0);
        r.push_back(options_.bandCode);
        for (size_t i = 0; i < 4; ++i) r.push_back(i < options_.version.size() ? options_.version[i] : 0);
        r.insert(r.end(), {0, 0, kAck});
        return r;
    }
    case 'R': {
        const uint32_t address = GetBE32(c, 1);
        if (c[5] != kUnitBytes || !CommImage::inRange(address, kUnitBytes)) return {};
        std::array<uint8_t, kUnitBytes> data;
        memory_.read(address, data);
        // A read is answered with a frame of the write form, which is why applyFault() knows unit
        // frames by their leading W.
        return MakeWriteUnitFrame(address, data);
    }
    case 'W': {
        const std::optional<UnitFrame> unit = ParseUnitFrame(c, 0);
        if (!unit || !CommImage::inRange(unit->address, kUnitBytes)) return {};
        memory_.write(unit->address, unit->data);
        return {kAck};
    }
    case 'E':
        // The mode is tested before it is reset, because leaving Play is acknowledged with ZR in
        // front and leaving Programming with kAck alone.
        if (mode_ == Mode::Play) {
            mode_ = Mode::Idle;
            return zrAck;
        }
        mode_ = Mode::Idle;
        return {kAck};
    case 'k': return {'r', options_.recordMode, kAck};
    case 'X': {
        std::vector<uint8_t> r{'X'};
        PutBE32(r, static_cast<uint32_t>(options_.recordings.size()));
        r.push_back(kAck);
        return r;
    }
    case 'h': {
        std::vector<uint8_t> r{'H'};
        for (size_t i = 0; i < 16; ++i) r.push_back(i < options_.radioId.size() ? options_.radioId[i] : 0);
        r.push_back(kAck);
        return r;
    }
    case 'V': {
        const uint32_t position = GetBE32(c, 1);
        // Positions count from 0: with three recordings, 2 is the last that gets a reply.
        if (position >= options_.recordings.size()) return {};
        std::vector<uint8_t> r{'V'};
        PutBE32(r, position);
        r.insert(r.end(), options_.recordings[position].begin(), options_.recordings[position].end());
        r.push_back(kAck);
        return r;
    }
    case 'r': mode_ = Mode::Play; return zrAck;
    case 'Z':
        if (mode_ != Mode::Play) return {};
        // Comes before the busy test, so a frame with a wrong sum or ending gets 0x0A even while
        // busyPlaying is set.
        if (Sum8(c, 0, 5) != c[6] || c[7] != kAck) return {0x0A};
        if (options_.busyPlaying && c[5] == 1) return {0x0B};
        return {kAck};
    default: return {};
    }
}

bool RadioSim::load(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = file.string() + ": " + why;
        return false;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot be opened");
    char magic[8];
    if (!in.read(magic, 8) || !std::equal(magic, magic + 8, kImageMagic)) return fail("not a radio image");
    // Records go into a scratch image first, so a file that fails halfway leaves the radio's
    // memory as it was.
    CommImage scratch;
    uint32_t address, length;
    std::vector<uint8_t> bytes;
    while (getU32LE(in, address)) {
        if (!getU32LE(in, length)) return fail("record header cut short");
        // Checked before the buffer is resized, so a senseless length does not lead to a huge
        // allocation.
        if (!CommImage::inRange(address, length)) return fail("record outside the radio's memory");
        bytes.resize(length);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), length)) return fail("record data cut short");
        scratch.write(address, bytes);
    }
    // Running out of data is the normal end of the records; a real read error also ends the loop
    // but leaves eof unset.
    if (!in.eof()) return fail("read error");
    // Replaces the whole memory, including the model and password that the constructor put there.
    memory_ = std::move(scratch);
    return true;
}

bool RadioSim::dump(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(kImageMagic, 8);
    std::vector<uint8_t> page(CommImage::kPageSize);
    for (uint32_t p = 0; p < CommImage::kPages; ++p) {
        const uint32_t address = p * CommImage::kPageSize;
        // Unallocated pages are left out, which keeps the file small; load() does not need them.
        if (!memory_.pageAllocated(address)) continue;
        memory_.read(address, page);
        putU32LE(out, address);
        putU32LE(out, CommImage::kPageSize);
        out.write(reinterpret_cast<const char*>(page.data()), page.size());
    }
    // Flushed before the state is looked at, so that a write failing late, as on a full disk,
    // still gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace vesparin::sim
