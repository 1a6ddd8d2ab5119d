// Friend marks carried across a replacement of the contact database, as the list import
// runs it: a snapshot of 1000 friends of the old database, then the restore over the
// imported one, where every entry has moved.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/dataset.h"
#include "model/maint/friends/friend_marks.h"

namespace vesparin {
namespace {

constexpr size_t kBenchFriends = 1000;

void fillDatabase(DataSet& data, size_t count, size_t shift) {
    const size_t every = count / kBenchFriends;
    for (size_t i = 0; i < count; ++i) {
        ContactData& c = data.ContactDb[(i + shift) % data.ContactDb.size()];
        c.Valid = 1;
        c.Call_Type = 0;
        c.Name.assignWithNul(u"Contact " + std::u16string(utf8ToUtf16(std::to_string(i))));
        c.Code = static_cast<int32_t>(i + 1);
        c.CallSign.assignWithNul(u"CS");
        c.MyFriend = shift == 0 && i % every == 0 ? 1 : 0;
    }
}

void BM_FriendRestore(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    auto before = makeDataSet();
    auto imported = makeDataSet();
    fillDatabase(*before, count, 0);
    fillDatabase(*imported, count, 7);
    for (auto _ : state) {
        SaveFriendList(*before);
        RestoreFriendList(*imported);
    }
    state.counters["friends"] = static_cast<double>(GetFriendCount(*imported));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
    FriendList().clear();
}
BENCHMARK(BM_FriendRestore)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesparin
