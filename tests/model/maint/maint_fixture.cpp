/*
 * Builds the data that the list-maintenance tests work on, and a language file whose texts name
 * their own numbers. The constructor gives empty entries the values that mean no reference, and
 * the helpers then put single entries in use and return them for further changes. Helpers write
 * straight into the data set without running any reference repair, so a test can set up states
 * that the repair code must then handle. The language class switches a process-wide setting and
 * puts the shipped file back when it is destroyed.
 */
#include "maint_fixture.h"

#include <fstream>

#include "platform/folders.h"
#include "platform/lang_text.h"

namespace vesparin::test {

// Zero is a real channel, contact, zone or scan list index, so empty member slots need -1, and
// unset scan lists and zone bars need 255. Numbers start at index + 1.
MaintData::MaintData() : data_(makeDataSet()) {
    DataSet& d = *data_;
    for (size_t i = 0; i < d.Channels.size(); ++i) d.Channels[i].ID = static_cast<int16_t>(i + 1), d.Channels[i].ScanList = 255;
    for (size_t i = 0; i < d.Zones.size(); ++i) d.Zones[i].ID = static_cast<int16_t>(i + 1), d.Zones[i].CH_Index.fill(-1);
    for (size_t i = 0; i < d.ScanLists.size(); ++i)
        d.ScanLists[i].ID = static_cast<int16_t>(i + 1), d.ScanLists[i].CH_Index.fill(-1);
    for (size_t i = 0; i < d.GroupLists.size(); ++i)
        d.GroupLists[i].ID = static_cast<int16_t>(i + 1), d.GroupLists[i].ContactID.fill(-1);
    for (auto& bar : d.ZoneBars) bar.ZB_Zone = 255;
}

// Writes only the flag, type and name. Number, scan list and other settings keep their values, so
// a second call renames an entry without resetting it.
CHData& MaintData::channel(int index, std::u16string_view name, int16_t type) {
    CHData& ch = d().Channels[static_cast<size_t>(index)];
    ch.Valid = 1;
    ch.Type = type;
    ch.Name.assignWithNul(name);
    return ch;
}

// Fills from slot 0 without a bounds check, so the list must fit the slots. Slots behind the last
// member keep what they held, and readers must go by the stored count.
template <class Slots, class Init>
static void setMembers(Slots& slots, Init members) {
    size_t j = 0;
    for (auto m : members) slots[j++] = m;
}

ZoneData& MaintData::zone(int index, std::u16string_view name, std::initializer_list<int16_t> members) {
    ZoneData& z = d().Zones[static_cast<size_t>(index)];
    z.Valid = 1;
    z.ZoneName.assignWithNul(name);
    setMembers(z.CH_Index, members);
    z.CHs = static_cast<int16_t>(members.size());
    // Both current channels start on the first member. An empty list has no first element to read,
    // so they are then left unchanged.
    if (members.size() > 0) z.CurWorkCH = z.CurWorkCH_Sub = *members.begin();
    return z;
}

ScanData& MaintData::scan(int index, std::u16string_view name, std::initializer_list<int16_t> members) {
    ScanData& s = d().ScanLists[static_cast<size_t>(index)];
    s.Valid = 1;
    s.Name.assignWithNul(name);
    setMembers(s.CH_Index, members);
    s.CHs = static_cast<int16_t>(members.size());
    return s;
}

ContactData& MaintData::contact(int index, std::u16string_view name, int16_t callType, int32_t code) {
    ContactData& c = d().Contacts[static_cast<size_t>(index)];
    c.ID = index + 1;
    c.Valid = 1;
    c.Call_Type = callType;
    // Code 0 asks for a default of index + 1, which keeps contacts distinct: index 0 gets 1, index
    // 5 gets 6.
    c.Code = code ? code : index + 1;
    c.Name.assignWithNul(name);
    return c;
}

GCallData& MaintData::group(int index, std::u16string_view name, std::initializer_list<int32_t> members) {
    GCallData& g = d().GroupLists[static_cast<size_t>(index)];
    g.Valid = 1;
    g.G_Name.assign(name);
    setMembers(g.ContactID, members);
    g.G_Count = static_cast<int16_t>(members.size());
    return g;
}

RomaZoneData& MaintData::roamZone(int index, std::u16string_view name, std::initializer_list<int16_t> members) {
    RomaZoneData& z = d().RoamZones[static_cast<size_t>(index)];
    // The constructor does not number roam zones, so the number is set here.
    z.ID = static_cast<int16_t>(index + 1);
    z.Valid = 1;
    z.Name.assignWithNul(name);
    setMembers(z.RomaCH_Index, members);
    z.RomaCH_Count = static_cast<int16_t>(members.size());
    return z;
}

WanderCHData& MaintData::roamChannel(int index, std::u16string_view name) {
    WanderCHData& w = d().RoamChannels[static_cast<size_t>(index)];
    w.Valid = 1;
    w.WCName.assign(name);
    return w;
}

PersonData& MaintData::radioId(int index, std::u16string_view name, int32_t code) {
    PersonData& p = d().RadioIds[static_cast<size_t>(index)];
    p.ID = static_cast<int16_t>(index + 1);
    p.Valid = 1;
    p.Code = code;
    p.Name.assignWithNul(name);
    return p;
}

}  // namespace vesparin::test

namespace vesparin::test {

NumberedLanguage::NumberedLanguage() {
    const auto file = dir_ / "numbered.ini";
    std::ofstream out(file);
    out << "[OTHER]\n";
    // Both ends of a range are written, so {2430, 2440} gives 11 lines from 2430=T2430 on. A test
    // that needs a text outside these ranges must add its number here.
    const int ranges[][2] = {{2430, 2440},   {10050, 10070}, {10320, 10320}, {10550, 10560}, {10950, 10960},
                             {11050, 11060}, {11150, 11160}, {11250, 11260}, {11350, 11352}, {11910, 11912},
                             {20050, 20050}, {20089, 20089}, {20550, 20558}, {22040, 22043}, {30069, 30074},
                             {30304, 30304}, {39006, 39006}, {99006, 99006}, {99030, 99030}, {299978, 299979}};
    for (const auto& r : ranges)
        for (int n = r[0]; n <= r[1]; ++n) out << n << "=T" << n << "\n";
    // Output is buffered, so the file must be closed before the language code reads it.
    out.close();
    platform::setLanguageFiles(file, file);
}

// The body runs before the directory member is destroyed, so the language has already left the
// temporary file by then.
NumberedLanguage::~NumberedLanguage() {
    const auto shipped = platform::ShippedFilesFolder() / "language" / "english.ini";
    platform::setLanguageFiles(shipped, shipped);
}

}  // namespace vesparin::test
