/*
 * Builds the cell texts of a grid row straight from the data set. ShowGridRowByData checks the row
 * against GridRowCount, turns it into a 0-based index and hands it to the row function of the list
 * type. Those functions read one record, resolve references to other lists through name lookups
 * and take choice texts from the language table. Where Valid is tested, an unused record yields a
 * full row of empty cells, so the count in Cells(n) must match the number of cells in the filled
 * row.
 */
#include "model/maint/render/row_texts.h"

#include <algorithm>

#include "model/conv/number_text.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/member_removal.h"
#include "model/maint/values/derived_code.h"
#include "model/maint/values/value_helpers.h"

namespace vesparin {
namespace {

using Cells = std::vector<std::u16string>;

std::u16string num(int64_t v) { return utf8ToUtf16(std::to_string(v)); }
// The value counts tenths, so a stored 15 shows as 1.5.
std::u16string tenths(int32_t v) { return utf8ToUtf16(FormatFixed(v * 0.1, 1)); }
std::u16string text(std::u16string_view v) { return std::u16string(v); }

Cells channelRow(const DataSet& d, int32_t i) {
    const CHData& ch = d.Channels[static_cast<size_t>(i)];
    if (ch.Valid < 1) return Cells(12);
    // The counts given to LangTextOf keep neighbouring text runs apart: Type uses 10053 to 10056,
    // and a Type of 4 gives an empty cell instead of 10057, the first Power text. Both tone cells
    // pass the same Define_CTCSS.
    return {{},
            GetFreText(ch.RX_Fre),
            GetTxFreText(ch.RX_Fre, ch.Dup, ch.Offset_Fre),
            LangTextOf(10053, ch.Type, 4),
            LangTextOf(10057, ch.Power, 4),
            LangTextOf(10061, ch.WN, 2),
            GetCTCSSDCSText(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS),
            GetCTCSSDCSText(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS),
            text(ch.Name.value()),
            GetContactName(d, ch.Call_ID),
            GetRadioIdName(d, ch.Own_ID),
            GetOptSignalText(ch.RPGA, ch.DTMFCode, ch.RPGRCODE_2T, ch.RPGRCODE_5T)};
}

Cells radioIdRow(const DataSet& d, int32_t i) {
    const PersonData& p = d.RadioIds[static_cast<size_t>(i)];
    if (p.Valid < 1) return Cells(4);
    return {{}, num(p.Code), {}, text(p.Name.value())};
}

Cells zoneRow(const DataSet& d, int32_t i) {
    const ZoneData& z = d.Zones[static_cast<size_t>(i)];
    if (z.Valid < 1) return Cells(7);
    Cells c = {{}, {}, {}, text(z.ZoneName.value()), num(z.CHs), {}, {}};
    // A zone without channels keeps both cells empty, as its stored indexes could still name a
    // channel of the list.
    if (z.CHs > 0) {
        c[5] = GetChannelName(d, z.CurWorkCH);
        c[6] = GetChannelName(d, z.CurWorkCH_Sub);
    }
    return c;
}

Cells scanRow(const DataSet& d, int32_t i) {
    const ScanData& s = d.ScanLists[static_cast<size_t>(i)];
    if (s.Valid < 1) return Cells(10);
    const ScanSetData& set = s.ScanSet;
    return {{},
            text(s.Name.value()),
            num(s.CHs),
            LangText16(2430 + set.Scn_Mode),
            GetScanChText(d, set.Scn_PriorityCH1),
            GetScanChText(d, set.Scn_PriorityCH2),
            tenths(set.Scn_LookBackTimeA),
            tenths(set.Scn_LookBackTimeB),
            tenths(set.Scn_DropoutDelay),
            tenths(set.Scn_DwellTime)};
}

Cells callBookRow(const DataSet& d, int32_t i) {
    const CBData& c = d.CallBook[static_cast<size_t>(i)];
    if (c.Valid < 1) return Cells(3);
    return {{}, GetFixedTextLeft(c.CallID.raw(), c.Num), text(c.CBName.value())};
}

// Takes the record instead of an index because both the contact list and the paged contact
// database feed it.
Cells contactRow(const ContactData& c) {
    if (c.Valid < 1) return Cells(10);
    std::u16string ring;
    // Values other than 1 and 2 share text 10553, and MyFriend matters only for 2.
    if (c.Ring == 1)
        ring = LangText16(10554);
    else if (c.Ring == 2)
        ring = LangText16(c.MyFriend != 0 ? 20558 : 20557);
    else
        ring = LangText16(10553);
    return {{},
            num(c.Code),
            ring,
            text(c.Name.value()),
            text(c.City.value()),
            LangTextOf(10550, c.Call_Type, 3),
            text(c.CallSign.value()),
            text(c.Prov.value()),
            text(c.Country.value()),
            text(c.Remarks.value())};
}

Cells roamZoneRow(const DataSet& d, int32_t i) {
    const RomaZoneData& z = d.RoamZones[static_cast<size_t>(i)];
    if (z.Valid < 1) return Cells(3);
    return {{}, text(z.Name.value()), num(z.RomaCH_Count)};
}

Cells encryptCodeRow(const DataSet& d, int32_t i) {
    const EMGCode1Data& e = d.EncryptCodes[static_cast<size_t>(i)];
    // No in-use flag is tested here, so every row shows its stored code.
    return {{}, HexStrL(e.Code_N, 4), MakeDefaultCode(e.Code_E)};
}

Cells callRecordRow(const DataSet& d, int32_t i) {
    // This grid shows only the list at index 2 of CallRecords.
    const CallRecordData& r = d.CallRecords[2][static_cast<size_t>(i)];
    if (r.Valid < 1) return Cells(4);
    return {{}, num(r.CR_Number),
            GetDateTimeText(r.CR_Year, r.CR_Month, r.CR_Day, r.CR_Hour, r.CR_Minute, r.CR_Second),
            GetDurationText(r.CR_Duration)};
}

Cells messageRow(const PreSMSData& m, ListType type) {
    if (m.Valid < 1) return Cells(5);
    // Choice texts per message list: first choice (0 none), second choice.
    struct Bases {
        int first, second;
    };
    static constexpr Bases kBases[] = {{10950, 10952}, {11050, 11052}, {0, 11150}, {0, 11250}};
    // The type's distance from kListMessages1 picks the row, so the four message types must be
    // consecutive in the order of kBases, with kListPreSMS last. For example, kListMessages2 with
    // an SMS_Choice1 of 1 reads text 11051.
    const Bases b = kBases[type - kListMessages1];
    return {{}, num(m.SMS_Number), b.first ? LangText16(b.first + m.SMS_Choice1) : std::u16string(),
            LangText16(b.second + m.SMS_Choice2), GetOneLineText(m.Context.raw())};
}

Cells fmRow(const DataSet& d, int32_t i) {
    const FMData& f = d.FM[static_cast<size_t>(i)];
    if (f.Valid < 1) return Cells(3);
    return {{}, GetFmFreText(f.RxFre), LangTextOf(11350, f.Scan, 2)};
}

Cells groupListRow(const DataSet& d, int32_t i) {
    const GCallData& g = d.GroupLists[static_cast<size_t>(i)];
    if (g.Valid < 1) return Cells(4);
    std::u16string members;
    // The loop is bounded by GroupMemberCount, while the count cell shows G_Count as stored.
    const int32_t count = GroupMemberCount(g);
    for (int32_t j = 0; j < count; ++j) {
        members += GetContactName(d, g.ContactID[static_cast<size_t>(j)]);
        // The separator goes between members only; a member whose name comes back empty still
        // keeps its place, as in A||C.
        if (j < count - 1) members += u"|";
    }
    return {{}, text(g.G_Name.value()), num(g.G_Count), members};
}

// The key text is masked, one mark per digit: the key editor's reveal is the one place that
// shows a key.
Cells encryptKeyRow(const DataSet& d, int32_t i) {
    const EMGCodeData& k = d.EncryptKeys[static_cast<size_t>(i)];
    // The NUL filling is cut before measuring, so the marks give the length of the key and not of
    // the field.
    return {{}, num(k.Key_ID), std::u16string(TrimNul(k.Key_Text.raw()).size(), u'*')};
}

Cells roamChannelRow(const DataSet& d, int32_t i) {
    const WanderCHData& w = d.RoamChannels[static_cast<size_t>(i)];
    if (w.Valid < 1) return Cells(6);
    // Both frequencies are stored outright here, unlike a channel's transmit frequency, which is
    // worked out from an offset.
    return {{}, GetFreText(w.RX_Freq), GetFreText(w.TX_Freq), GetRoamColorCodeText(w.CC), GetRoamSlotText(w.Slot),
            text(w.WCName.value())};
}

Cells zoneBarRow(const DataSet& d, int32_t i) {
    const ZoneBarsData& z = d.ZoneBars[static_cast<size_t>(i)];
    // These rows are shown without an in-use test; ZB_On only chooses the text of the first cell
    // after the label.
    return {{},
            LangTextOf(299978, z.ZB_On, 2),
            ZoneBarZoneText(d, z.ZB_Zone),
            num(z.ZB_LatiDegree),
            num(z.ZB_LatiMinInt),
            num(z.ZB_LatiMinMark),
            LangTextOf(22040, z.ZB_LatiKind, 2),
            num(z.ZB_LongtiDegree),
            num(z.ZB_LongtiMinInt),
            num(z.ZB_LongtiMinMark),
            LangTextOf(22042, z.ZB_LongtiKind, 2),
            num(z.ZB_Number)};
}

}  // namespace

int32_t GridRowCount(ListType type) {
    // Indexed by the ListType value, so the order must follow the enum; an entry left off at the
    // end would silently count 0 rows. The literal 0 belongs to the legacy list.
    static constexpr int32_t kRows[kListTypeCount] = {
        kChannelEntries, kRadioIdCount,  kZoneCount,      kScanListCount,    kCallBookCount,  kContactCount,
        kRoamZoneCount,  kEncryptCodeCount, kCallRecordCount, kMessageCount, kMessageCount,   kMessageCount,
        kMessageCount,   kFmEntries,     0,               kGroupListCount,   kEncryptKeyCount, kContactDbPageRows,
        kAutoRepFreqCount, kRoamChannelCount, kZoneBarCount};
    if (type < 0 || type >= kListTypeCount) return 0;
    return kRows[type];
}

std::u16string ZoneBarZoneText(const DataSet& d, uint8_t zone) {
    if (zone == 255) return u"Off";
    // Values from kZoneCount to 254 name no zone and would index past the array; 255 has to be
    // handled before this test.
    if (zone >= kZoneCount) return {};
    return std::u16string(d.Zones[zone].ZoneName.value());
}

std::vector<std::u16string> ShowGridRowByData(const DataSet& d, ListType type, int32_t row, int16_t contactDbPage) {
    // Row 0 is the header. This test also guards the array accesses in the row functions, which do
    // not check the index themselves.
    if (row < 1 || row > GridRowCount(type)) return {};
    const int32_t i = row - 1;
    switch (type) {
        case kListChannels: return channelRow(d, i);
        case kListRadioIds: return radioIdRow(d, i);
        case kListZones: return zoneRow(d, i);
        case kListScanLists: return scanRow(d, i);
        case kListCallBook: return callBookRow(d, i);
        case kListContacts: return contactRow(d.Contacts[static_cast<size_t>(i)]);
        case kListRoamZones: return roamZoneRow(d, i);
        case kListEncryptCodes: return encryptCodeRow(d, i);
        case kListCallRecords: return callRecordRow(d, i);
        case kListMessages1:
        case kListMessages2:
        case kListMessages3: return messageRow(d.MessageLists[static_cast<size_t>(type - kListMessages1)][static_cast<size_t>(i)], type);
        case kListPreSMS: return messageRow(d.Messages[static_cast<size_t>(i)], type);
        case kListFM: return fmRow(d, i);
        case kListGroupLists: return groupListRow(d, i);
        case kListEncryptKeys: return encryptKeyRow(d, i);
        case kListContactDb: {
            // Pages count from 0 and hold kContactDbPageRows entries, so page 2, row 1 is entry 2
            // * kContactDbPageRows. A page may reach past the end of the database; its surplus
            // rows give an empty vector.
            const int64_t entry = int64_t{contactDbPage} * kContactDbPageRows + i;
            if (entry < 0 || entry >= kContactDbCount) return {};
            return contactRow(d.ContactDb[static_cast<size_t>(entry)]);
        }
        case kListAutoRepFreqs: return {{}, GetOffsetFreText(d.AutoRepFreqs[static_cast<size_t>(i)])};
        case kListRoamChannels: return roamChannelRow(d, i);
        case kListZoneBars: return zoneBarRow(d, i);
        default: return {};
    }
}

}  // namespace vesparin
