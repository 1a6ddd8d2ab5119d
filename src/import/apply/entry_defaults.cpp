#include "import/apply/entry_defaults.h"

namespace vesparin::import {

namespace {

// A blank record numbered index + 1, as most list resets number their entries.
template <class R>
R numbered(std::size_t index) {
    R r{};
    r.ID = static_cast<decltype(r.ID)>(index + 1);
    return r;
}

}  // namespace

CHData FreshEntry(const CHData*, std::size_t index) {
    auto ch = numbered<CHData>(index);
    ch.Call_ID_Raw = -1;
    ch.Spare_Link = -1;
    return ch;
}

PersonData FreshEntry(const PersonData*, std::size_t index) { return numbered<PersonData>(index); }

ZoneData FreshEntry(const ZoneData*, std::size_t index) {
    auto z = numbered<ZoneData>(index);
    z.CH_Index.fill(-1);
    z.CurWorkCH_Sub = 1;
    z.ZoneName.setBlank();
    return z;
}

ScanData FreshEntry(const ScanData*, std::size_t index) {
    auto s = numbered<ScanData>(index);
    s.CH_Index.fill(-1);
    s.Name.setBlank();
    s.ScanSet.Scn_LookBackTimeA = 20;
    s.ScanSet.Scn_LookBackTimeB = 30;
    s.ScanSet.Scn_DropoutDelay = 31;
    s.ScanSet.Scn_DwellTime = 31;
    return s;
}

CBData FreshEntry(const CBData*, std::size_t index) {
    auto c = numbered<CBData>(index);
    c.CallID.setNulEmpty();
    c.CBName.setNulEmpty();
    return c;
}

ContactData FreshEntry(const ContactData*, std::size_t index) {
    auto c = numbered<ContactData>(index);
    c.Code = c.ID;
    for (auto* text : {&c.Name, &c.Prov, &c.Country, &c.Remarks}) text->setNulEmpty();
    c.City.setNulEmpty();
    c.CallSign.setNulEmpty();
    return c;
}

PreSMSData FreshEntry(const PreSMSData*, std::size_t index) { return numbered<PreSMSData>(index); }

FMData FreshEntry(const FMData*, std::size_t index) { return numbered<FMData>(index); }

GCallData FreshEntry(const GCallData*, std::size_t index) {
    auto g = numbered<GCallData>(index);
    g.G_Name.setBlank();
    g.ContactID.fill(-1);
    return g;
}

EMGCode1Data FreshEntry(const EMGCode1Data*, std::size_t) { return {65535, 65535}; }

// The 2-tone decode entries are numbered from 0.
TwoToneDecodeData FreshEntry(const TwoToneDecodeData*, std::size_t index) {
    TwoToneDecodeData d{};
    d.ID = static_cast<int16_t>(index);
    d.ToneShow.setBlank();
    return d;
}

WanderCHData FreshEntry(const WanderCHData*, std::size_t) { return WanderCHData{}; }

RomaZoneData FreshEntry(const RomaZoneData*, std::size_t index) { return numbered<RomaZoneData>(index); }

}  // namespace vesparin::import
