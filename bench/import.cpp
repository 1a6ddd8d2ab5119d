// Applying a Standard tree that holds a filled contact database.
#include <benchmark/benchmark.h>

#include <string>

#include "import/data_from_standard.h"
#include "import/standard/standard_tree.h"
#include "model/dataset.h"

namespace vesparin::import {
namespace {

// The item and the twelve fields a converter writes per contact-database entry.
void buildContactTree(StandardTree& tree, int entries) {
    tree.Init();
    tree.AddStandardNode("Model", "K240RBE", "", 0);
    const int32_t section = tree.AddStandardNode("RX_Contacts", "", "", 0);
    for (int i = 0; i < entries; ++i) {
        const std::string index = std::to_string(i);
        const int32_t item = tree.AddStandardNode("RX_Contact", index, "Child", section);
        // The first field hangs under the item as its child; each later one is added with "Last"
        // from the node the previous call returned, so the order of these calls matters.
        int32_t last = tree.AddStandardNode("ID", std::to_string(i + 1), "Child", item);
        // Entry 12345 gets ID 12346, Code 1012345 and City "City 123". Names and call signs differ
        // in every entry, while the three-digit cut leaves at most 1000 different cities.
        const std::string fields[][2] = {
            {"Valid", "1"}, {"Call_Type", "0"}, {"Name", "Contact " + index}, {"City", "City " + index.substr(0, 3)},
            {"Code", std::to_string(1000000 + i)}, {"Ring", "0"}, {"CallSign", "CS" + index},
            {"Prov", "Province"}, {"Country", "Country"}, {"Remarks", ""}, {"MyFriend", "0"},
        };
        for (const auto& [tag, value] : fields) last = tree.AddStandardNode(tag, value, "Last", last);
    }
}

void BM_ApplyTree(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    StandardTree tree;
    buildContactTree(tree, entries);
    auto target = makeDataSet();
    // The tree and the target are built before the loop, so only the apply is timed. The target is
    // not reset: from the second iteration on, the tree is applied over the result of the one
    // before.
    for (auto _ : state) benchmark::DoNotOptimize(DataFromStandard(tree, kOwnModelText, *target));
    state.counters["nodes"] = tree.Count();
    state.counters["tree_mb"] = static_cast<double>(tree.MemoryBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ApplyTree)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesparin::import
