// The contact editor on a new row of a full contact database: the default name among all
// used names, then the store's ID and name checks over the whole database.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/windows/editors/contact_editor.h"
#include "model/dataset.h"
#include "model/maint/lists/list_state.h"

namespace vesparin {
namespace {

void BM_ContactDbEditorStore(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    auto data = makeDataSet();
    // Named like the default names, so the free one is found only after every used name.
    for (size_t i = 0; i < count; ++i) {
        ContactData& c = data->ContactDb[i];
        c.Valid = 1;
        c.Code = static_cast<int32_t>(i + 1);
        c.Name.assignWithNul(utf8ToUtf16("Contact " + std::to_string(i + 1)));
    }
    const size_t target = data->ContactDb.size() - 1;  // unused in both sizes
    ListState list;
    list.CurListType = kListContactDb;
    list.ContactDbPage = kContactDbPages - 1;
    list.CurRow[kListContactDb] = kContactDbPageRows;
    bool stored = true;
    for (auto _ : state) {
        state.PauseTiming();
        data->ContactDb[target].Valid = 0;
        state.ResumeTiming();
        windows::ContactEditor editor(*data, list);
        editor.load();
        editor.id.set(u"16000000");
        stored = stored && editor.ok().stored();
    }
    state.counters["stored"] = stored && data->ContactDb[target].Valid == 1 ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_ContactDbEditorStore)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesparin
