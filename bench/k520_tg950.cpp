// Opening a TG950 data file whose contact database is full: time, the time as a ratio to
// building a fresh data set (ratio, cpu_ratio), the memory the import takes on top of what
// was there before it (peak_mb), and what the process still holds once the imports are over,
// above what it held before the first (kept_mb: the tree blocks kept for the next open and
// whatever else an import leaves behind). The first open in this process is timed on its own
// (first_import_ms); its peak counts in peak_mb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data_set_reference.h"
#include "import/sibling/k520_tg950_importer.h"
#include "model/new_data.h"
#include "peak_memory.h"
#include "platform/notifier.h"
#include "support/k520_tg950_writer.h"

namespace vesparin::import {
namespace {

class SilentNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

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
    bench::RatioToReference ratio([&] { InitNewData(*working, *image, bench::ReferenceNewDataInputs()); });
    const auto importOnce = [&] {
        if (!ImportV10xxBody(V10xxModel::TG950, body, 1028, *image)) state.SkipWithError("import failed");
    };
    static double firstMs = -1;
    static double firstPeakMb = 0;
    static long residentBeforeKb = 0;
    if (firstMs < 0) {
        InitNewData(*working, *image, bench::ReferenceNewDataInputs());  // a session starts with new data
        const bench::PeakAbove peak;
        residentBeforeKb = peak.beforeKb();
        const auto start = std::chrono::steady_clock::now();
        importOnce();
        firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        firstPeakMb = peak.mb();
    }
    double peakMb = 0;
    for (auto _ : state) {
        const bench::PeakAbove peak;
        ratio.Time(state, importOnce);
        if (state.error_occurred()) break;  // the clock may not be touched again
        peakMb = std::max(peakMb, peak.mb());
    }
    platform::setNotifier(nullptr);
    ratio.Report(state);
    state.counters["peak_mb"] = std::max(peakMb, firstPeakMb);
    state.counters["first_import_ms"] = firstMs;
    state.counters["kept_mb"] = static_cast<double>(bench::ResidentKbAfterTrim() - residentBeforeKb) / 1024.0;
    state.counters["rx_contacts"] = static_cast<double>(kTG950RxCapacity);
    state.counters["body_mb"] = static_cast<double>(body.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenTG950Contacts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vesparin::import
