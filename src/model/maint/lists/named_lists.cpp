/*
 * Describes each named list by its size and three plain function pointers, so one loop can serve
 * lists with different record types. The accessors index the array directly: a caller keeps the
 * index from 0 to count - 1.
 */
#include "model/maint/lists/named_lists.h"

#include <array>
#include <tuple>

#include "model/dataset.h"

namespace vesparin {
namespace {

// List and Field are template arguments because a lambda that captures nothing is needed to
// convert to a function pointer; the capacity comes from the array's type.
template <auto List, auto Field>
constexpr NamedList named(ListType type, bool defaultNamed) {
    using Array = std::remove_cvref_t<decltype(std::declval<DataSet&>().*List)>;
    return {type, static_cast<int32_t>(std::tuple_size_v<Array>), defaultNamed,
            [](const DataSet& d, int32_t i) { return (d.*List)[static_cast<size_t>(i)].Valid > 0; },
            [](const DataSet& d, int32_t i) { return ((d.*List)[static_cast<size_t>(i)].*Field).value(); },
            [](DataSet& d, int32_t i, std::u16string_view n) { ((d.*List)[static_cast<size_t>(i)].*Field).assignWithNul(n); }};
}

const std::array<NamedList, 10> kNamedLists = {
    named<&DataSet::Channels, &CHData::Name>(kListChannels, true),
    named<&DataSet::RadioIds, &PersonData::Name>(kListRadioIds, true),
    named<&DataSet::Zones, &ZoneData::ZoneName>(kListZones, true),
    named<&DataSet::ScanLists, &ScanData::Name>(kListScanLists, true),
    named<&DataSet::CallBook, &CBData::CBName>(kListCallBook, false),
    named<&DataSet::Contacts, &ContactData::Name>(kListContacts, true),
    named<&DataSet::RoamZones, &RomaZoneData::Name>(kListRoamZones, true),
    named<&DataSet::GroupLists, &GCallData::G_Name>(kListGroupLists, true),
    named<&DataSet::ContactDb, &ContactData::Name>(kListContactDb, true),
    named<&DataSet::RoamChannels, &WanderCHData::WCName>(kListRoamChannels, true),
};

}  // namespace

// Searches by type, so the table's order carries no meaning. The pointer stays good for the whole
// run.
const NamedList* FindNamedList(ListType type) {
    for (const NamedList& list : kNamedLists)
        if (list.type == type) return &list;
    return nullptr;
}

}  // namespace vesparin
