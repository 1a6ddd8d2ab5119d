#include "import/apply/entry_defaults.h"

namespace vesparin::import {

namespace {

// A blank record numbered index + 1, as most list resets number their entries.
template <class R>
R& numbered(R& r, std::size_t index) {
    r = R{};
    r.ID = static_cast<decltype(r.ID)>(index + 1);
    return r;
}

}  // namespace

void FreshEntry(CHData& ch, std::size_t index) {
    numbered(ch, index);
    ch.Call_ID_Raw = -1;
    ch.Spare_Link = -1;
}

void FreshEntry(PersonData& p, std::size_t index) { numbered(p, index); }

void FreshEntry(ZoneData& z, std::size_t index) {
    numbered(z, index);
    z.CH_Index.fill(-1);
    z.CurWorkCH_Sub = 1;
    z.ZoneName.setBlank();
}

void FreshEntry(ScanData& s, std::size_t index) {
    numbered(s, index);
    s.CH_Index.fill(-1);
    s.Name.setBlank();
    s.ScanSet.Scn_LookBackTimeA = 20;
    s.ScanSet.Scn_LookBackTimeB = 30;
    s.ScanSet.Scn_DropoutDelay = 31;
    s.ScanSet.Scn_DwellTime = 31;
}

void FreshEntry(CBData& c, std::size_t index) {
    numbered(c, index);
    c.CallID.setNulEmpty();
    c.CBName.setNulEmpty();
}

void FreshEntry(ContactData& c, std::size_t index) {
    numbered(c, index);
    c.Code = c.ID;
    for (auto* text : {&c.Name, &c.Prov, &c.Country, &c.Remarks}) text->setNulEmpty();
    c.City.setNulEmpty();
    c.CallSign.setNulEmpty();
}

void FreshEntry(PreSMSData& m, std::size_t index) { numbered(m, index); }

void FreshEntry(FMData& f, std::size_t index) { numbered(f, index); }

void FreshEntry(GCallData& g, std::size_t index) {
    numbered(g, index);
    g.G_Name.setBlank();
    g.ContactID.fill(-1);
}

void FreshEntry(EMGCode1Data& e, std::size_t) { e = {65535, 65535}; }

// The 2-tone decode entries are numbered from 0.
void FreshEntry(TwoToneDecodeData& d, std::size_t index) {
    d = TwoToneDecodeData{};
    d.ID = static_cast<int16_t>(index);
    d.ToneShow.setBlank();
}

void FreshEntry(WanderCHData& w, std::size_t) { w = WanderCHData{}; }

void FreshEntry(RomaZoneData& z, std::size_t index) { numbered(z, index); }

}  // namespace vesparin::import
