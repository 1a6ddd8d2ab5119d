// Saving and opening data files with the contact database filled.
#include <benchmark/benchmark.h>

#include "../tests/datafile/populated_data.h"
#include "datafile/data_file.h"
#include "model/dataset.h"
#include "platform/notifier.h"
#include <unistd.h>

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

void BM_SaveFull(benchmark::State& state) {
    Fixture f(kContactDbCount);
    for (auto _ : state) benchmark::DoNotOptimize(SaveCurAllData(f.file, *f.working, *f.image, {}));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(f.file));
}
BENCHMARK(BM_SaveFull)->Unit(benchmark::kMillisecond);

void BM_OpenFull(benchmark::State& state) {
    Fixture f(kContactDbCount);
    for (auto _ : state) benchmark::DoNotOptimize(OpenDataFile(f.file, true, *f.working, *f.image));
}
BENCHMARK(BM_OpenFull)->Unit(benchmark::kMillisecond);

void BM_OpenContacts(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(OpenDataFile(f.file, true, *f.working, *f.image));
}
BENCHMARK(BM_OpenContacts)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesparin::datafile
