// Opening the contact-database grid and reading one screen of rows costs the same for a
// database of 1000 entries as for one of 500000.
#include <benchmark/benchmark.h>

#include "model/dataset.h"
#include "model/list_types.h"
#include "ui/main/list_grid_model.h"
#include "ui/main/program_grid_texts.h"

namespace {

constexpr int kScreenRows = 40;

void BM_GridModelRows(benchmark::State& state) {
    using namespace vesparin;
    const int used = static_cast<int>(state.range(0));
    DataSet& data = workingCopy();
    // Writes 0 as well as 1, so the number of valid entries does not depend on what the working
    // copy held before this run.
    for (int i = 0; i < kContactDbCount; ++i) data.ContactDb[static_cast<size_t>(i)].Valid = i < used ? 1 : 0;
    const ui::ProgramGridTexts texts;
    const std::array<uint8_t, 100> flags{};
    // Pages count from 0. Taking 1 off first keeps an exactly full last page from giving one page
    // too many: with P rows a page, P entries give page 0 and P + 1 give page 1.
    const int lastPage = (used - 1) / ui::ListGridModel::kPageRowsOfDb;

    for (auto _ : state) {
        // Built anew each round, so the time includes opening the grid.
        ui::ListGridModel model(kListContactDb, texts, flags);
        model.setPage(lastPage);
        for (int r = 0; r < kScreenRows; ++r) {
            benchmark::DoNotOptimize(model.headerData(r, Qt::Vertical, Qt::DisplayRole));
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
        }
    }
    state.counters["rows"] = kScreenRows;
}
BENCHMARK(BM_GridModelRows)->Arg(1000)->Arg(500000);

}  // namespace
