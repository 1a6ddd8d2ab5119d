#include "model/list_counts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/dataset.h"

namespace vesparin {

namespace {

constexpr int kCountedListCount = 18;  // table indexes 0..17
constexpr int kLegacyListSlot = 15;

// Calls f with the list of count-table index `index` (0..17).
template <class Data, class F>
void visitCountedList(Data& d, int index, F&& f) {
    switch (index) {
        case 0: f(d.Channels); break;
        case 1: f(d.RadioIds); break;
        case 2: f(d.Zones); break;
        case 3: f(d.ScanLists); break;
        case 4: f(d.CallBook); break;
        case 5: f(d.Contacts); break;
        case 6: f(d.ContactDb); break;
        case 7: case 8: case 9: f(d.CallRecords[static_cast<size_t>(index - 7)]); break;
        case 10: case 11: case 12: f(d.MessageLists[static_cast<size_t>(index - 10)]); break;
        case 13: f(d.Messages); break;
        case 14: f(d.FM); break;
        case 15: f(d.LegacyListA); break;
        case 16: f(d.GroupLists); break;
        case 17: f(d.TwoToneDecodes); break;
        default: break;
    }
}

// One step of moving records between slots without overwriting a record still to move.
struct MoveStep {
    enum Kind { Copy, SaveTemp, LoadTemp } kind;
    int32_t from;
    int32_t to;
};

struct RestorePlan {
    std::vector<MoveStep> steps;
    std::vector<bool> filled;  // slots that hold a kept record afterwards
};

// Where each of the n stored records goes: the slot its number names when that is free,
// else its own slot when that is free, else nowhere (-1). Numbers of 0 or less stay put.
// Claims go from the last record down, as the records were written in ascending order.
std::vector<int32_t> chooseTargets(const std::vector<int64_t>& ids, int32_t capacity) {
    const auto n = static_cast<int32_t>(ids.size());
    std::vector<int32_t> target(ids.size(), -1);
    std::vector<bool> claimed(static_cast<size_t>(capacity), false);
    for (int32_t i = n - 1; i >= 0; --i) {
        const int64_t id = ids[static_cast<size_t>(i)];
        const int64_t wanted = id <= 0 ? i : id - 1;
        if (wanted < capacity && !claimed[static_cast<size_t>(wanted)]) {
            target[static_cast<size_t>(i)] = static_cast<int32_t>(wanted);
            claimed[static_cast<size_t>(wanted)] = true;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        if (target[static_cast<size_t>(i)] < 0 && !claimed[static_cast<size_t>(i)]) {
            target[static_cast<size_t>(i)] = i;
            claimed[static_cast<size_t>(i)] = true;
        }
    }
    return target;
}

// Orders the moves so that no record is overwritten before it has moved: chains are walked
// from their free end, cycles rotate through one temporary record.
RestorePlan planMoves(const std::vector<int32_t>& target, int32_t capacity) {
    RestorePlan plan;
    plan.filled.assign(static_cast<size_t>(capacity), false);
    std::vector<int32_t> sourceOf(static_cast<size_t>(capacity), -1);
    const auto n = static_cast<int32_t>(target.size());
    const auto moves = [&](int32_t i) { return i < n && target[i] >= 0 && target[i] != i; };
    for (int32_t i = 0; i < n; ++i) {
        if (target[i] < 0) continue;
        plan.filled[static_cast<size_t>(target[i])] = true;
        if (target[i] != i) sourceOf[static_cast<size_t>(target[i])] = i;
    }
    std::vector<bool> done(target.size(), false);
    // Chains: start at a destination that no pending record occupies.
    for (int32_t d = 0; d < capacity; ++d) {
        if (sourceOf[static_cast<size_t>(d)] < 0 || moves(d)) continue;
        for (int32_t to = d, from = sourceOf[static_cast<size_t>(d)]; from >= 0;
             to = from, from = sourceOf[static_cast<size_t>(from)]) {
            plan.steps.push_back({MoveStep::Copy, from, to});
            done[static_cast<size_t>(from)] = true;
        }
    }
    // What is left moves in cycles.
    for (int32_t start = 0; start < n; ++start) {
        if (!moves(start) || done[static_cast<size_t>(start)]) continue;
        plan.steps.push_back({MoveStep::SaveTemp, start, -1});
        done[static_cast<size_t>(start)] = true;
        int32_t to = start;
        for (int32_t from = sourceOf[static_cast<size_t>(to)]; from != start;
             to = from, from = sourceOf[static_cast<size_t>(to)]) {
            plan.steps.push_back({MoveStep::Copy, from, to});
            done[static_cast<size_t>(from)] = true;
        }
        plan.steps.push_back({MoveStep::LoadTemp, -1, to});
    }
    return plan;
}

template <class List>
void applyMoves(List& list, const RestorePlan& plan) {
    typename List::value_type temp{};
    for (const MoveStep& s : plan.steps) {
        switch (s.kind) {
            case MoveStep::Copy: list[static_cast<size_t>(s.to)] = std::move(list[static_cast<size_t>(s.from)]); break;
            case MoveStep::SaveTemp: temp = std::move(list[static_cast<size_t>(s.from)]); break;
            case MoveStep::LoadTemp: list[static_cast<size_t>(s.to)] = std::move(temp); break;
        }
    }
}

template <class List>
RestorePlan planRestore(const List& list, int32_t count) {
    const auto capacity = static_cast<int32_t>(list.size());
    const int32_t n = std::clamp(count, int32_t{0}, capacity);
    std::vector<int64_t> ids(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) ids[static_cast<size_t>(i)] = list[static_cast<size_t>(i)].ID;
    return planMoves(chooseTargets(ids, capacity), capacity);
}

template <class List>
void finishRestore(List& list, const RestorePlan& plan) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!plan.filled[i]) list[i].Valid = 0;
        list[i].ID = static_cast<decltype(list[i].ID)>(i + 1);
    }
}

}  // namespace

ListCountTable& listCounts() {
    static ListCountTable table{};
    return table;
}

ListCountTable CountUsedListEntries(const DataSet& data) {
    ListCountTable counts{};
    for (int k = 0; k < kCountedListCount; ++k) {
        visitCountedList(data, k, [&](const auto& list) {
            counts[static_cast<size_t>(k)] = static_cast<int32_t>(
                std::count_if(list.begin(), list.end(), [](const auto& e) { return e.Valid > 0; }));
        });
    }
    return counts;
}

void RestoreCompactedLists(DataSet& data, const ListCountTable& counts) {
    for (int k = 0; k < kRestoredListCount; ++k) {
        visitCountedList(data, k, [&](auto& list) {
            const RestorePlan plan = planRestore(list, counts[static_cast<size_t>(k)]);
            applyMoves(list, plan);
            if (k == kLegacyListSlot) {
                applyMoves(data.LegacyListB, plan);
                if (data.LegacyBytesB.size() == data.LegacyListB.size()) applyMoves(data.LegacyBytesB, plan);
                // List B has no numbers of its own; its slots empty out with list A's.
                for (size_t i = 0; i < data.LegacyListB.size(); ++i) {
                    if (!plan.filled[i]) data.LegacyListB[i].Valid = 0;
                }
            }
            finishRestore(list, plan);
        });
    }
}

void CountUsedListEntries() { listCounts() = CountUsedListEntries(fileImage()); }
void RestoreCompactedLists() { RestoreCompactedLists(fileImage(), listCounts()); }

}  // namespace vesparin
