// Building the default data set and copying the working copy into the file image.
#include <benchmark/benchmark.h>

#include "data_set_reference.h"
#include "model/dataset.h"
#include "model/new_data.h"

namespace {

using namespace vesparin;

void BM_InitNewData(benchmark::State& state) {
    auto working = makeDataSet();
    auto image = makeDataSet();
    const NewDataInputs in = bench::ReferenceNewDataInputs();
    // Both sets are made once and reused, so allocation stays out of the timing and later rounds
    // run InitNewData over sets that are already filled.
    for (auto _ : state) {
        InitNewData(*working, *image, in);
        benchmark::DoNotOptimize(image->Contacts[0].Valid);
    }
    state.counters["dataset_mb"] = static_cast<double>(sizeof(DataSet)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_InitNewData)->Unit(benchmark::kMillisecond);

void BM_CopyDataSet(benchmark::State& state) {
    auto working = makeDataSet();
    auto image = makeDataSet();
    InitNewData(*working, *image, bench::ReferenceNewDataInputs());
    for (auto _ : state) {
        *image = *working;
        // Forces the copy to count as visible writes; otherwise the compiler could drop stores
        // that nothing reads.
        benchmark::ClobberMemory();
    }
    // The rate counts sizeof(DataSet) once per iteration, so it covers the object itself and no
    // heap memory.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof(DataSet)));
}
BENCHMARK(BM_CopyDataSet)->Unit(benchmark::kMillisecond);

}  // namespace
