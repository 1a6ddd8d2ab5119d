// The whole codec on a fully populated data set (every list full, 500000 database entries),
// and the contact database encoder alone at two sizes: its time must grow about linearly.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/app_options.h"
#include "model/dataset.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/contacts/contact_codec.h"
#include "radio/codec/driver.h"

// The data set filler of the codec tests, so the benchmark encodes what the tests check.
#include "fixtures/full_data.h"

namespace vesparin {
namespace {

std::unique_ptr<DataSet> fullDataSet(size_t dbCount) {
    auto data = makeDataSet();
    test::FillFullDataSet(*data, 2024, dbCount);
    return data;
}

void selectEverything() {
    AppOptions().CommObjSel = {1, 1};
    AppOptions().ExtFlags[5] = 1;
}

void BM_EncodeAll(benchmark::State& state) {
    selectEverything();
    auto data = fullDataSet(kContactDbCount);
    CommImage image;
    for (auto _ : state) {
        image.clear();
        image.clearMarks();
        if (!SetAllCommData(std::as_const(*data), image)) {
            state.SkipWithError("encoding failed");
            break;
        }
    }
    state.counters["db_entries"] = kContactDbCount;
}
BENCHMARK(BM_EncodeAll)->Unit(benchmark::kMillisecond);

void BM_DecodeAll(benchmark::State& state) {
    selectEverything();
    auto data = fullDataSet(kContactDbCount);
    CommImage image;
    if (!SetAllCommData(std::as_const(*data), image)) state.SkipWithError("encoding failed");
    auto scratch = makeDataSet();
    for (auto _ : state) {
        CodecState().CommDecodeOk = true;
        if (!GetAllCommData(image, *scratch)) {
            state.SkipWithError("decoding failed");
            break;
        }
    }
    state.counters["db_entries"] = kContactDbCount;
}
BENCHMARK(BM_DecodeAll)->Unit(benchmark::kMillisecond);

// Keys, records, header and the sorted table of the database alone.
void BM_EncodeContactDb(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    constexpr std::array<int16_t, 2> kDbOnly{1, 0};
    auto data = fullDataSet(count);
    CommImage image;
    for (auto _ : state) {
        image.clear();
        const ContactSortTables tables = BuildContactSortTables(*data, kDbOnly);
        if (!SetCommDataByContact(*data, tables, image, kDbOnly)) {
            state.SkipWithError("encoding failed");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
    state.counters["entries"] = static_cast<double>(count);
}
BENCHMARK(BM_EncodeContactDb)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesparin
