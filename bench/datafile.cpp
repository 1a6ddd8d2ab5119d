// Saving and opening data files with the contact database filled. The full save and open
// print their time as a ratio to a reference run beside them (a copy of the data set, a fresh
// data set) and the memory they take above the data sets already there.
#include <benchmark/benchmark.h>

#include "../tests/datafile/populated_data.h"
#include "data_set_reference.h"
#include "datafile/data_file.h"
#include "model/dataset.h"
#include "peak_memory.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/notifier.h"
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vesparin::datafile {
namespace {

class Silent : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

struct Fixture {
    explicit Fixture(int dbEntries) {
        platform::setNotifier(&silent);
        *working = *test::PopulatedDataSet(dbEntries);
        if (!SaveCurAllData(file, *working, *image, {})) throw std::runtime_error("fixture save failed");
    }
    ~Fixture() {
        std::filesystem::remove(file);
        platform::setNotifier(nullptr);
    }
    Silent silent;
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vesparin_bench_" + std::to_string(getpid()) + ".rdt");
    std::unique_ptr<DataSet> working = makeDataSet(), image = makeDataSet();
};

// Reference: the file image becomes a copy of the working copy (what every save ends with).
// "write_ms" is the disk's share on its own: the saved bytes written, flushed and renamed into
// place again (untimed), so that a ratio held up by the flush shows as such.
void BM_SaveFull(benchmark::State& state) {
    Fixture f(kContactDbCount);
    bench::RatioToReference ratio([&] { *f.image = *f.working; });
    const std::optional<std::string> saved = platform::ReadWholeFile(f.file);
    std::vector<double> writeMs;
    double peakMb = 0;
    for (auto _ : state) {
        const bench::PeakAbove peak;
        ratio.Time(state, [&] { benchmark::DoNotOptimize(SaveCurAllData(f.file, *f.working, *f.image, {})); });
        peakMb = std::max(peakMb, peak.mb());
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(platform::WriteFileAtomically(f.file, *saved));
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        writeMs.push_back(took.count());
        state.ResumeTiming();
    }
    ratio.Report(state);
    const auto middle = writeMs.begin() + static_cast<std::ptrdiff_t>(writeMs.size() / 2);
    std::nth_element(writeMs.begin(), middle, writeMs.end());
    const double diskMs = writeMs.empty() ? 0.0 : writeMs[writeMs.size() / 2];
    state.counters["write_ms"] = diskMs;
    const double refMs = state.counters["ref_ms"];
    state.counters["write_ratio"] = refMs > 0 ? diskMs / refMs : 0.0;
    state.counters["peak_mb"] = peakMb;
    state.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(f.file)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SaveFull)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reference: a fresh data set in both copies (BM_InitNewData).
void BM_OpenFull(benchmark::State& state) {
    Fixture f(kContactDbCount);
    const NewDataInputs fresh = bench::ReferenceNewDataInputs();
    bench::RatioToReference ratio([&] { InitNewData(*f.working, *f.image, fresh); });
    double peakMb = 0;
    for (auto _ : state) {
        const bench::PeakAbove peak;
        ratio.Time(state, [&] { benchmark::DoNotOptimize(OpenDataFile(f.file, true, *f.working, *f.image)); });
        peakMb = std::max(peakMb, peak.mb());
    }
    ratio.Report(state);
    state.counters["peak_mb"] = peakMb;
    state.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(f.file)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenFull)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenContacts(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(OpenDataFile(f.file, true, *f.working, *f.image));
}
BENCHMARK(BM_OpenContacts)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesparin::datafile
