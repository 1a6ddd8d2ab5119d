#include "import/apply/entry_defaults.h"

#include <cstring>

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

// A contact-database import starts up to 500000 entries: each is a copy of one fresh record
// with its own number.
void FreshEntry(ContactData& c, std::size_t index) {
    static const ContactData fresh = [] {
        ContactData r;
        std::memset(static_cast<void*>(&r), 0, sizeof r);  // padding included, for byte compares
        numbered(r, 0);
        for (auto* text : {&r.Name, &r.Prov, &r.Country, &r.Remarks}) text->setNulEmpty();
        r.City.setNulEmpty();
        r.CallSign.setNulEmpty();
        return r;
    }();
    std::memcpy(static_cast<void*>(&c), static_cast<const void*>(&fresh), sizeof c);
    c.ID = static_cast<decltype(c.ID)>(index + 1);
    c.Code = c.ID;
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
