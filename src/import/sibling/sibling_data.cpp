#include "import/sibling/sibling_data.h"

namespace vesparin::import {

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

}  // namespace vesparin::import
