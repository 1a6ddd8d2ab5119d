// List maintenance at full list sizes: default names after a radio read, and deleting every
// channel (Ctrl+A, Delete) with the reference repair each deletion runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/dataset.h"
#include "model/maint/clipboard/row_clipboard.h"
#include "model/maint/names/default_names.h"

namespace vesparin {
namespace {

// N channels in use without names, as a radio read leaves them.
void BM_DefaultNames(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    auto data = makeDataSet();
    for (size_t i = 0; i < count; ++i) {
        data->Channels[i].Valid = 1;
        data->Channels[i].Name.setNulEmpty();
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < count; ++i) data->Channels[i].Name.setNulEmpty();
        state.ResumeTiming();
        benchmark::DoNotOptimize(GiveDefaultNames(*data, kListChannels));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_DefaultNames)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

// All 4000 channels in use, members of zones and scan lists; every row deleted in order.
void BM_DeleteAllChannels(benchmark::State& state) {
    auto data = makeDataSet();
    for (int i = 0; i < kChannelCount; ++i) {
        CHData& ch = data->Channels[static_cast<size_t>(i)];
        ch.ID = static_cast<int16_t>(i + 1);
        ch.Valid = 1;
        ch.Type = static_cast<int16_t>(i % 2);
    }
    for (int z = 0; z < kZoneCount; ++z) {
        ZoneData& zone = data->Zones[static_cast<size_t>(z)];
        zone.Valid = 1;
        zone.CHs = 16;
        for (int j = 0; j < zone.CHs; ++j) zone.CH_Index[static_cast<size_t>(j)] = static_cast<int16_t>(z * 16 + j);
    }
    for (int s = 0; s < kScanListCount; ++s) {
        ScanData& scan = data->ScanLists[static_cast<size_t>(s)];
        scan.Valid = 1;
        scan.CHs = 16;
        for (int j = 0; j < scan.CHs; ++j) scan.CH_Index[static_cast<size_t>(j)] = static_cast<int16_t>(s * 16 + j);
        scan.ScanSet.Scn_PriorityCH1 = static_cast<int16_t>(s * 16 + 2);
    }
    const auto channels = data->Channels;
    const auto zones = data->Zones;
    const auto scans = data->ScanLists;
    for (auto _ : state) {
        state.PauseTiming();
        data->Channels = channels;
        data->Zones = zones;
        data->ScanLists = scans;
        state.ResumeTiming();
        for (int32_t row = 1; row <= kChannelCount; ++row) DeleteEntry(*data, kListChannels, row);
        benchmark::DoNotOptimize(data->Zones[0].Valid);
    }
}
BENCHMARK(BM_DeleteAllChannels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesparin
