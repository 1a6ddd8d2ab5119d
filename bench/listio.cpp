// List files of the full contact database.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "listio/import/import_run.h"
#include "listio/list_export.h"
#include "model/dataset.h"
#include "model/list_resets.h"
#include "model/utf16.h"
#include "peak_memory.h"
#include "platform/notifier.h"

namespace vesparin::listio {
namespace {

class Silent : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

// The shipped texts next to the program serve. Every database entry in use, with every text filled as a real directory entry would be.
void fillContactDb(DataSet& d) {
    for (int i = 0; i < kContactDbCount; ++i) {
        ContactData& c = d.ContactDb[static_cast<size_t>(i)];
        const std::string n = std::to_string(i);
        c.ID = i + 1, c.Valid = 1, c.Call_Type = static_cast<int16_t>(i % 7 == 0), c.Code = 1000000 + i;
        c.Ring = static_cast<int16_t>(i % 3), c.MyFriend = static_cast<uint8_t>(i % 5 == 0);
        c.Name.assignUtf8WithNul("Operator " + n);
        c.City.assignUtf8WithNul("Springfield");
        c.CallSign.assignUtf8WithNul('K' + n.substr(0, 5));
        c.Prov.assignUtf8WithNul("Province");
        c.Country.assignUtf8WithNul("Country");
        c.Remarks.assignUtf8WithNul("remark " + n);
    }
}

struct ExportFixture {
    ExportFixture() {
        platform::setNotifier(&silent);
        fillContactDb(*data);
    }
    ~ExportFixture() {
        std::filesystem::remove(file);
        platform::setNotifier(nullptr);
    }
    Silent silent;
    std::unique_ptr<DataSet> data = makeDataSet();
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vesparin_bench_db_" + std::to_string(getpid()) + ".csv");
};

void BM_ExportContactDb(benchmark::State& state) {
    ExportFixture f;
    double peakMb = 0;
    for (auto _ : state) {
        const bench::PeakAbove peak;
        ExportRun run;
        if (!ExportToFile(*f.data, kPortContactDb, f.file, run)) {
            state.SkipWithError("export failed");
            break;
        }
        peakMb = std::max(peakMb, peak.mb());
    }
    state.counters["peak_mb"] = peakMb;
    const double bytes = static_cast<double>(std::filesystem::file_size(f.file));
    state.counters["bytes"] = bytes;
    state.counters["mb_per_s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExportContactDb)->Unit(benchmark::kMillisecond);

// The file the export writes, read back into a second working copy: the staging, the commit
// and the re-pointing of every reference to the lists.
void BM_ImportContactDb(benchmark::State& state) {
    ExportFixture f;
    ExportRun exported;
    if (!ExportToFile(*f.data, kPortContactDb, f.file, exported)) {
        state.SkipWithError("export failed");
        return;
    }
    // One working copy for the process, as the program has. The program has written all over
    // it long before a user imports: here its contact lists are as new data leaves them, so
    // that no import pays for faulting the working copy in.
    static const std::unique_ptr<DataSet> working = makeDataSet();
    InitContactData(*working);
    const auto importOnce = [&] {
        ImportRun run;
        if (run.importFile(kPortContactDb, f.file) != FileResult::Read) return false;
        run.commit(*working);
        return true;
    };
    // The staging lists live as long as the program: the first import of a session allocates
    // and faults them in, later ones reuse them. The first import in this process is timed on
    // its own and reported beside the figure, which is that of the imports after it
    // (first_import_ms, first_mb_per_s); its peak counts in peak_mb.
    static double firstMs = -1;
    static double firstPeakMb = 0;
    if (firstMs < 0) {
        const bench::PeakAbove peak;
        const auto start = std::chrono::steady_clock::now();
        if (!importOnce()) state.SkipWithError("import failed");
        firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        firstPeakMb = peak.mb();
    }
    double peakMb = 0;
    for (auto _ : state) {
        const bench::PeakAbove peak;
        if (!importOnce()) {
            state.SkipWithError("import failed");
            break;
        }
        peakMb = std::max(peakMb, peak.mb());
    }
    // Above the data set: the file and the staging of the run.
    state.counters["peak_mb"] = std::max(peakMb, firstPeakMb);
    state.counters["first_import_ms"] = firstMs;
    if (!state.error_occurred() && working->ContactDb[kContactDbCount - 1].Valid != 1)
        state.SkipWithError("the last entry was not imported");
    const double bytes = static_cast<double>(std::filesystem::file_size(f.file));
    state.counters["bytes"] = bytes;
    state.counters["mb_per_s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["first_mb_per_s"] = firstMs > 0 ? bytes / 1e6 / (firstMs / 1e3) : 0;
}
BENCHMARK(BM_ImportContactDb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesparin::listio
