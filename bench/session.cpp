// Whole programming sessions against the simulated radio: the real plan, step machine, pump
// and port, about 5000 units a session. Paced at 921600 baud the session should take hardly
// longer than its bytes need on the wire (wire_ratio); unpaced it shows the units a second.
// floor_ratio is the same figure for a bare client replaying the session's commands over the
// same simulated link: what the pseudo-terminal itself costs on this machine, which no
// client can go below. The link's own cost is the distance between the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

#include "bare_link.h"
#include "fixtures/full_data.h"
#include "model/app_options.h"
#include "radio/codec/driver.h"
#include "radio/link/comm_log.h"
#include "radio/link/link_settings.h"
#include "radio/link/link_state.h"
#include "radio/link/session/session_runner.h"
#include "radio_sim.h"

namespace vesparin {
namespace {

constexpr double kBaud = 921600;

// Times the transfer itself: from the first command to the session's end (the decode that
// follows a read is the codec's, measured by its own benchmarks).
class TimedView final : public SessionView {
public:
    void run(const std::function<void()>& start) override {
        begin = std::chrono::steady_clock::now();
        start();
    }
    void SetProgressValue(int) override {}
    void sessionEnded(SessionEnd) override { end = std::chrono::steady_clock::now(); }
    double seconds() const { return std::chrono::duration<double>(end - begin).count(); }
    std::chrono::steady_clock::time_point begin, end;
};

// A data set whose read or write moves about 5000 units: every settings block, 150 channels
// and short lists (a write also sends the contact tables, which fill whatever is used).
void fillBenchSet(DataSet& data) {
    test::FillFullDataSet(data, 5, 0);
    for (int i = 150; i < kChannelCount; ++i) data.Channels[i].Valid = 0;
    for (int j = 0; j < kContactCount; ++j) data.Contacts[j].Valid = 0;
    for (int z = 20; z < kZoneCount; ++z) data.Zones[z].Valid = 0;
    for (int s = 20; s < kScanListCount; ++s) data.ScanLists[s].Valid = 0;
    for (int g = 0; g < kGroupListCount; ++g) data.GroupLists[g].Valid = 0;
}

std::string sessionFailure(SessionEnd end) {
    return "session failed: it ended as SessionEnd " + std::to_string(static_cast<int>(end));
}

struct Bench {
    explicit Bench(uint32_t baud) : radio(options(baud)) {
        AppOptions().CommObjSel = {0, 1};
        fillBenchSet(*data);
        SetAllCommData(std::as_const(*data), radio.memory());
        radio.start();
        SetCommLogOn(false);
        LinkConfig() = LinkSettings{};
        LinkConfig().comPort = radio.devicePath();
    }
    static sim::RadioSimOptions options(uint32_t baud) {
        sim::RadioSimOptions o;
        o.baudRate = baud;
        return o;
    }
    // One session; how it ended.
    SessionEnd run(int operation) {
        ResetLinkState();
        radio.setFaults({});
        InitModelIdentity(identity);
        *working = *data;
        before = radio.bytesIn() + radio.bytesOut();
        const uint64_t commandsBefore = radio.commandCount();
        const SessionEnd end = RunProgrammingSession(
            operation, SessionContext{image, *working, *file, identity, info, nullptr, nullptr, {}}, &view);
        units = radio.commandCount() - commandsBefore;
        sessionCommands = radio.commands();
        sessionCommands.erase(sessionCommands.begin(),
                              sessionCommands.begin() + static_cast<ptrdiff_t>(commandsBefore));
        return end;
    }
    uint64_t wireBytes() const { return radio.bytesIn() + radio.bytesOut() - before; }

    sim::RadioSim radio;
    std::unique_ptr<DataSet> data = makeDataSet(), working = makeDataSet(), file = makeDataSet();
    CommImage image;
    ModelIdentityData identity;
    RadioInfoData info{};
    TimedView view;
    uint64_t before = 0;
    uint64_t units = 0;
    std::vector<std::vector<uint8_t>> sessionCommands;
};

void BM_TransferPaced(benchmark::State& state, int operation) {
    Bench bench(static_cast<uint32_t>(kBaud));
    PacedRatios ratios(kBaud);
    uint64_t units = 0;
    for (auto _ : state) {
        if (const SessionEnd end = bench.run(operation); end != SessionEnd::Completed) {
            state.SkipWithError(sessionFailure(end).c_str());
            break;
        }
        ratios.addSession(bench.view.seconds(), bench.wireBytes());
        units = bench.units;
        if (!ratios.addBareReplay(state, bench.radio.devicePath(), bench.sessionCommands)) break;
    }
    ratios.report(state);
    state.counters["blocks"] = static_cast<double>(units);
}
BENCHMARK_CAPTURE(BM_TransferPaced, read, op::Read)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_TransferPaced, write, op::Write)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TransferUnpaced(benchmark::State& state, int operation) {
    Bench bench(0);
    double seconds = 0;
    uint64_t units = 0;
    for (auto _ : state) {
        if (const SessionEnd end = bench.run(operation); end != SessionEnd::Completed) {
            state.SkipWithError(sessionFailure(end).c_str());
            break;
        }
        seconds += bench.view.seconds();
        units += bench.units;
    }
    state.counters["blocks_per_s"] = seconds > 0 ? static_cast<double>(units) / seconds : 0;
}
BENCHMARK_CAPTURE(BM_TransferUnpaced, read, op::Read)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vesparin
