// Packed contact blocks come from data files: unpacking any bytes must stay inside the block
// and end in a record or a clean refusal.
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/packed_contact.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> block(data, size);
    int32_t pos = 0;
    for (int records = 0; records < 1000 && pos < static_cast<int32_t>(size); ++records) {
        const int32_t before = pos;
        if (!vesparin::GetContacts_Compression(block, pos) || pos <= before) break;
    }
    return 0;
}
