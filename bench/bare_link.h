#pragma once
// The fastest any program can talk to the simulated radio: the given commands sent one at a
// time through a plain raw descriptor, each reply awaited by a blocking poll, no processing.
// Paced sessions measure against it to tell the link's own cost from the pseudo-terminal's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vesparin {

struct BareRun {
    double seconds = 0;
    uint64_t wireBytes = 0;  // command and reply bytes moved
    bool ok = false;
    std::string failure;  // where and why it stopped, when not ok
};

// Sends each command and waits for its reply (its length known by the command's lead byte).
BareRun ReplayCommands(const std::string& devicePath, const std::vector<std::vector<uint8_t>>& commands);

// The two figures of a paced benchmark: wire_ratio, the sessions' time over the time their
// bytes need on the wire, and floor_ratio, the same for a bare client replaying each
// session's frames over the same simulated link.
class PacedRatios {
public:
    explicit PacedRatios(double baud) : baud_(baud) {}
    void addSession(double seconds, uint64_t wireBytes);
    // Replays the frames with the benchmark's clock stopped. A failed replay marks the run
    // failed and gives false: the caller leaves its loop, as the clock may not be touched again.
    bool addBareReplay(benchmark::State& state, const std::string& devicePath,
                       const std::vector<std::vector<uint8_t>>& commands);
    void report(benchmark::State& state) const;

private:
    double wireSeconds(uint64_t bytes) const { return static_cast<double>(bytes) * 10.0 / baud_; }

    double baud_;
    double seconds_ = 0, wireSeconds_ = 0, bareSeconds_ = 0, bareWireSeconds_ = 0;
};

}  // namespace vesparin
