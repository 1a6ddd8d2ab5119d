/*
 * Creates a zeroed sibling configuration, with its contact database either as a full list or as an
 * empty packed index, and counts the database entries in use in either form.
 */
#include "import/sibling/sibling_data.h"

#include "platform/large_block.h"

namespace vesparin::import {

void* SiblingData::operator new(std::size_t bytes) { return platform::AllocateLargeBlock(bytes); }
// The size must match the allocation, which the sized form of delete provides.
void SiblingData::operator delete(void* block, std::size_t bytes) noexcept { platform::FreeLargeBlock(block, bytes); }

std::unique_ptr<SiblingData> MakeSiblingData(std::size_t rxCapacity) {
    auto data = std::make_unique<SiblingData>();  // value-initialised: every field zero
    data->RxContacts.resize(rxCapacity);  // value-initialised as well
    return data;
}

std::unique_ptr<SiblingData> MakeSiblingDataKeepingRxPacked(std::size_t rxCapacity) {
    auto data = std::make_unique<SiblingData>();
    data->RxPacked = PackedContactDb(rxCapacity);
    return data;
}

std::size_t RxContactsInUseFrom(const SiblingData& d, std::size_t first) {
    std::size_t n = 0;
    // The two makers fill only one of the forms, so the other loop adds nothing.
    for (std::size_t i = first; i < d.RxContacts.size(); ++i) n += d.RxContacts[i].Valid > 0;
    for (std::size_t i = first; i < d.RxPacked.size(); ++i) n += d.RxPacked.InUse(i);
    return n;
}

}  // namespace vesparin::import
