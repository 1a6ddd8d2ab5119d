#pragma once
// What a list section's apply needs to put its list back as it was, kept while it writes the
// list in one pass instead of checking the whole section first. It stays small for the lists
// an import meets: an entry that was fresh and out of use before (as in a new data set) is
// noted by its index, an entry that is only cleared by what clearing overwrites, an entry the
// items leave as it was not at all; only an entry that held something else and changes is
// kept whole. Past a bound on those copies the apply gives up, and the caller checks the
// section before writing it instead.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "import/apply/entry_defaults.h"
#include "platform/no_coverage.h"

namespace vesparin::import {

// The used flag an entry no item names is cleared to.
template <class R>
struct UsedFlagClear {
    static void clear(R& entry) { entry.Valid = 0; }
    static auto overwritten(const R& entry) { return entry.Valid; }
    static void putBack(R& entry, decltype(R::Valid) valid) { entry.Valid = valid; }
};

// Encryption codes have no used flag: clearing gives a code its empty value.
struct EncryptCodeClear {
    static void clear(EMGCode1Data& code) { code.Code_N = code.Code_E = 65535; }
    static std::pair<int32_t, int32_t> overwritten(const EMGCode1Data& code) { return {code.Code_N, code.Code_E}; }
    static void putBack(EMGCode1Data& code, std::pair<int32_t, int32_t> codes) {
        std::tie(code.Code_N, code.Code_E) = codes;
    }
};

// Thrown by an undo whose copies outgrew their bound.
struct ListUndoFull {};

// The bound on an undo's whole copies, in bytes. Every list but the contact database fits
// whole; giving up on that one early wastes little. Tests and the fuzz target lower it to reach
// what lies past it with small trees; the set returns the bound it replaces.
inline constexpr std::size_t kListUndoCopyBound = std::size_t{4} << 20;
std::size_t ListUndoCopyBound();
std::size_t SetListUndoCopyBound(std::size_t bytes);

// What clearing leaves of an entry, in the form Clear::overwritten gives it.
template <class R, class Clear>
auto ClearedValue() {
    R cleared;
    std::memset(static_cast<void*>(&cleared), 0, sizeof(R));
    Clear::clear(cleared);
    return Clear::overwritten(cleared);
}

template <class R, std::size_t N, class Clear>
class ListUndo {
public:
    // What clearing an entry overwrites.
    using Overwritten = decltype(Clear::overwritten(std::declval<const R&>()));

    ListUndo() { std::memset(static_cast<void*>(&freshEntry_), 0, sizeof(R)); }

    // True, and noted, when entry i is byte for byte what FreshEntry makes of it.
    bool noteIfFresh(const R& entry, std::size_t i) {
        // FreshEntry rewrites every field; what padding the record has stays zero, so it need
        // not be zeroed again for each entry.
        FreshEntry(freshEntry_, i);
        if (std::memcmp(static_cast<const void*>(&entry), static_cast<const void*>(&freshEntry_), sizeof(R)) != 0)
            return false;
        fresh_.push_back(static_cast<uint32_t>(i));
        return true;
    }
    // Entry i held before; throws ListUndoFull once the copies pass their bound.
    void keep(std::size_t i, const R& before) {
        const std::size_t bound = ListUndoCopyBound();
        if (copies_.empty()) copies_.reserve(bound / sizeof(R) + 1);  // never moved while it grows
        copies_.emplace_back(static_cast<uint32_t>(i), before);
        if (copies_.size() * sizeof(R) > bound) throw ListUndoFull{};
    }
    // Clears entry i, which is not clear, noting what the clearing overwrote.
    VESPARIN_NO_COVERAGE void clear(R& entry, std::size_t i) {
        cleared_.emplace_back(static_cast<uint32_t>(i), Clear::overwritten(entry));
        Clear::clear(entry);
    }

    void restore(std::array<R, N>& list) const {
        for (const auto& [i, before] : cleared_) Clear::putBack(list[i], before);
        for (uint32_t i : fresh_) freshFromZero(list[i], i);
        for (const auto& [i, before] : copies_)
            std::memcpy(static_cast<void*>(&list[i]), static_cast<const void*>(&before), sizeof(R));
    }

private:
    // From zeroed bytes, so that what padding a record has is the same every time.
    static void freshFromZero(R& entry, std::size_t i) {
        std::memset(static_cast<void*>(&entry), 0, sizeof(R));
        FreshEntry(entry, i);
    }

    R freshEntry_;
    std::vector<uint32_t> fresh_;
    std::vector<std::pair<uint32_t, Overwritten>> cleared_;
    std::vector<std::pair<uint32_t, R>> copies_;
};

}  // namespace vesparin::import
