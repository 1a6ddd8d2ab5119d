#include "datafile/data_copies.h"

#include <cstring>
#include <type_traits>

#include "datafile/data_set_members.h"
#include "datafile/identity_sync.h"
#include "model/dataset.h"
#include "model/member_cleanup.h"
#include "model/new_data.h"

namespace vesparin::datafile {

namespace {

// Byte-wise: exact for every field (doubles included) and for reserved members. Both copies
// are made by whole assignment, so equal data compares equal.
template <class T> bool sameBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void GetCurAllData(DataSet& working, DataSet& image, int16_t bandSet) { TakeFileSnapshot(working, image, bandSet); }

void SetCurAllData(const DataSet& image, DataSet& working) { working = image; }

void SetCurAllDataButContactDb(const DataSet& image, DataSet& working) {
    AllMembersButContactDb(working, image, [](auto& to, const auto& from) {
        to = from;
        return true;
    });
}

bool IsDataChanged(const DataSet& w, const DataSet& i) {
    const bool same = AllMembersButContactDb(w, i, [](const auto& a, const auto& b) {
        if constexpr (std::is_trivially_copyable_v<std::remove_cvref_t<decltype(a)>>) return sameBytes(a, b);
        else return a == b;
    }) && sameBytes(w.ContactDb, i.ContactDb);  // the contact database last: the biggest by far
    return !same;
}

void NormaliseOpenedData(DataSet& data) {
    OptionData& o = data.Header.Option;
    o.MsgRing = static_cast<int16_t>(o.MsgRing % 2);  // C++ keeps the sign, as the rule wants
    o.CallRing = static_cast<int16_t>(o.CallRing % 2);
    RemoveDuplicateMembers(data);
}

void GetCurAllData() { GetCurAllData(workingCopy(), fileImage(), CurrentBandSet()); }

void SetCurAllData() {
    SetCurAllData(fileImage(), workingCopy());
    ApplyHeaderIdentity(workingCopy().Header.Info);
}

bool IsDataChanged() { return IsDataChanged(workingCopy(), fileImage()); }

}  // namespace vesparin::datafile
