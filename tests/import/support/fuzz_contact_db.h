#pragma once
// The contact database of the sibling fuzz targets' copy: 8192 entries instead of the model's
// 200000 to 500000, which every run would otherwise clear and walk. A 64 KB input holds at
// most about 5400 packed records, so no count is cut; positions past 8192 are refused as
// positions past the model's capacity are. The seed writer moves its samples' entries below it.
#include <cstddef>

#include "import/sibling/sibling_data.h"

namespace vesparin::import::testing {

inline constexpr std::size_t kFuzzContactDbEntries = 8192;

// Cuts d's contact database to the fuzz copy's size; the last entry in use past it moves to
// the new last position, so the seeds keep a contact at the end of the list.
inline void FitContactDbForFuzzing(SiblingData& d) {
    if (d.RxContacts.size() <= kFuzzContactDbEntries) return;
    const ContactData* last = nullptr;
    for (std::size_t i = kFuzzContactDbEntries; i < d.RxContacts.size(); ++i)
        if (d.RxContacts[i].Valid > 0) last = &d.RxContacts[i];
    const ContactData moved = last ? *last : ContactData{};
    d.RxContacts.resize(kFuzzContactDbEntries);
    if (last) {
        d.RxContacts.back() = moved;
        d.RxContacts.back().ID = static_cast<int32_t>(kFuzzContactDbEntries);
    }
}

}  // namespace vesparin::import::testing
