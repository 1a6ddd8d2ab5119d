#pragma once
// The lists and settings blocks the simple record editors touch, as stored bytes, for
// "nothing changed, byte for byte" checks.
#include <cstdint>
#include <vector>

#include "model/dataset.h"

namespace vesparin::test {

inline std::vector<uint8_t> EditedListBytes(const DataSet& d) {
    std::vector<uint8_t> out;
    const auto append = [&out](const auto& value) {
        const auto* p = reinterpret_cast<const uint8_t*>(&value);
        out.insert(out.end(), p, p + sizeof(value));
    };
    append(d.Header);
    append(d.Channels);
    append(d.RadioIds);
    append(d.CallBook);
    append(d.MessageLists);
    append(d.Messages);
    append(d.FM);
    append(d.EncryptCodes);
    append(d.AutoRepFreqs);
    append(d.Option2);
    append(d.EncryptKeys);
    return out;
}

}  // namespace vesparin::test
