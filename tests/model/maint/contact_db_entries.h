#pragma once
// Contact-database entries for the friend-mark tests: one put in use, and the marked ones.
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/dataset.h"

namespace vesparin::test {

inline ContactData& PutDatabaseEntry(DataSet& data, size_t index, std::u16string_view name, int32_t code,
                                     std::u16string_view callSign = {}, int16_t callType = 0,
                                     uint8_t friendMark = 0) {
    ContactData& c = data.ContactDb[index];
    c.Valid = 1;
    c.Call_Type = callType;
    c.Name.assignWithNul(name);
    c.Code = code;
    c.CallSign.assignWithNul(callSign);
    c.MyFriend = friendMark;
    return c;
}

// Indexes of the entries whose friend mark is set, used or not.
inline std::vector<size_t> MarkedDatabaseEntries(const DataSet& data) {
    std::vector<size_t> out;
    for (size_t i = 0; i < data.ContactDb.size(); ++i)
        if (data.ContactDb[i].MyFriend != 0) out.push_back(i);
    return out;
}

}  // namespace vesparin::test
