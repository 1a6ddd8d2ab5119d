// Body of WriteSortedTable (included by contact_codec.h).
#include "radio/codec/block_marks.h"
#include "radio/codec/contacts/contact_order.h"

namespace vesparin::contacts {

template <class EntryAddr>
void WriteSortedTable(CommImage& image, std::span<const uint64_t> keys, std::span<const uint32_t> companion,
                      EntryAddr entryAddr, bool mark, const std::function<void(size_t)>& onStep) {
    const std::vector<uint32_t> order = selectionSortOrder(keys, onStep);
    const size_t count = keys.size() + keys.size() % 2;
    for (size_t m = 0; m < count; ++m) {
        const uint32_t at = entryAddr(static_cast<uint32_t>(m));
        if (m < keys.size()) {
            image.setU32(at, static_cast<uint32_t>(keys[order[m]]));
            image.setU32(at + 4, companion[order[m]]);
        } else {
            image.fill(at, 8, 0xFF);
        }
        if (mark) MarkChangedBlocks(image, at, 8);
    }
}

}  // namespace vesparin::contacts
