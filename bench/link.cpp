// Speed of the radio link against the simulated radio on a pseudo-terminal: unit reads as
// fast as the link goes, and unit reads with the radio pacing its wire at 921600 baud,
// where the link should add next to nothing to the wire time (wire_ratio). floor_ratio is
// the same figure for a bare client sending the same frames over the same simulated link:
// what the pseudo-terminal itself costs on this machine, which no client can go below.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bare_link.h"
#include "radio/link/comm_log.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio_sim.h"
#include "scripted_session.h"

namespace vesparin {
namespace {

// Runs one session of `units` unit reads; the elapsed seconds, the wire bytes and the frames
// the radio took in.
struct SessionRun {
    double seconds = 0;
    uint64_t wireBytes = 0;
    bool ok = false;
    std::vector<std::vector<uint8_t>> commands;
};

SessionRun runReads(sim::RadioSim& radio, int units) {
    ResetLinkState();
    SetCommLogOn(false);
    LinkConfig().comPort = radio.devicePath();
    sim::ScriptedSession session;
    for (int i = 0; i < units; ++i) session.readUnits.push_back(0x800000u + 16u * static_cast<uint32_t>(i));
    const uint64_t before = radio.bytesIn() + radio.bytesOut();
    const size_t commandsBefore = radio.commandCount();
    const auto start = std::chrono::steady_clock::now();
    session.run();
    const auto end = std::chrono::steady_clock::now();
    SessionRun run{std::chrono::duration<double>(end - start).count(), radio.bytesIn() + radio.bytesOut() - before,
                   session.endedOk.value_or(false), radio.commands()};
    run.commands.erase(run.commands.begin(), run.commands.begin() + static_cast<ptrdiff_t>(commandsBefore));
    return run;
}

void BM_LinkRoundTrip(benchmark::State& state) {
    constexpr int kUnits = 2000;
    sim::RadioSim radio;
    radio.start();
    int64_t blocks = 0;
    for (auto _ : state) {
        SessionRun run = runReads(radio, kUnits);
        if (!run.ok) {
            state.SkipWithError("session failed");
            break;
        }
        blocks += kUnits;
    }
    state.counters["blocks_per_s"] = benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinkRoundTrip)->Unit(benchmark::kMillisecond);

void BM_LinkPaced(benchmark::State& state) {
    constexpr int kUnits = 3000;
    constexpr double kBaud = 921600;
    sim::RadioSimOptions options;
    options.baudRate = static_cast<uint32_t>(kBaud);
    sim::RadioSim radio(options);
    radio.start();
    PacedRatios ratios(kBaud);
    for (auto _ : state) {
        SessionRun run = runReads(radio, kUnits);
        if (!run.ok) {
            state.SkipWithError("session failed");
            break;
        }
        ratios.addSession(run.seconds, run.wireBytes);
        if (!ratios.addBareReplay(state, radio.devicePath(), run.commands)) break;
    }
    ratios.report(state);
}
BENCHMARK(BM_LinkPaced)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vesparin
