// Opening a TG950 data file whose contact database is full: time, the time as a ratio to
// building a fresh data set (init_ratio), and the memory the import takes on top of what was
// there before it (peak_mb).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

#include "import/sibling/k520_tg950_importer.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "support/k520_tg950_writer.h"

namespace vesparin::import {
namespace {

class SilentNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

// Resident and peak resident memory of the process in kB (Linux /proc).
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return 0;
}
// Free heap memory is handed back first, so the import cannot hide its peak in memory an
// earlier step left resident.
void resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }
double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_OpenTG950Contacts(benchmark::State& state) {
    std::vector<uint8_t> body;
    {
        auto d = testing::SampleV10xxData(V10xxModel::TG950);
        for (std::size_t i = 0; i < d->RxContacts.size(); ++i) {
            ContactData& c = d->RxContacts[i];
            c.ID = static_cast<int32_t>(i + 1), c.Valid = 1, c.Code = static_cast<int32_t>(1000000 + i);
            c.Name.assignUtf8("Contact " + std::to_string(i));
            c.City.assignUtf8("City"), c.CallSign.assignUtf8("CS" + std::to_string(i % 10000));
            c.Country.assignUtf8("Country");
        }
        body = testing::WriteV10xxBody(V10xxModel::TG950, 1028, *d);
    }
    SilentNotifier silent;
    platform::setNotifier(&silent);
    auto image = makeDataSet();
    // The reference: a fresh data set built beside every import, so the ratio holds on a busy
    // machine (BM_InitNewData measures the same thing on its own).
    auto working = makeDataSet();
    NewDataInputs fresh;
    fresh.Limits.RxLow = {400.0, 136.0, -299.0};
    fresh.Limits.RxHigh = {480.0, 174.0, -299.0};
    std::vector<double> imports, references;
    double peakMb = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = statusKb("VmRSS");
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ImportV10xxBody(V10xxModel::TG950, body, 1028, *image));
        imports.push_back(secondsSince(start));
        peakMb = std::max(peakMb, static_cast<double>(statusKb("VmHWM") - before) / 1024.0);
        state.PauseTiming();
        const auto reference = Clock::now();
        InitNewData(*working, *image, fresh);
        references.push_back(secondsSince(reference));
        state.ResumeTiming();
    }
    platform::setNotifier(nullptr);
    state.counters["peak_mb"] = peakMb;
    state.counters["init_ratio"] = median(imports) / median(references);
    state.counters["rx_contacts"] = static_cast<double>(kTG950RxCapacity);
    state.counters["body_mb"] = static_cast<double>(body.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenTG950Contacts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vesparin::import
