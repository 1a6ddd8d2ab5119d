// Sections 15 to 28 of the payload: channels and every list except the roaming lists.
#include <algorithm>
#include <array>

#include "datafile/field_table.h"
#include "datafile/packed_blocks.h"
#include "datafile/payload_sections.h"
#include "model/maint/group_tidy.h"
#include "model/dataset.h"

namespace vesparin::datafile {
namespace {

namespace gate = versions;

constexpr Encoding kByte{Enc::Byte, 1, 0};
constexpr Encoding kWord{Enc::Word, 2, 0};
constexpr Encoding kLong2{Enc::Long, 2, 0};

template <class Rec> bool inUse(const Rec& e, int) { return e.Valid > 0; }
template <class Rec> void markUsed(Rec& e, int) { e.Valid = 1; }

// Section 15. ID, Valid, Call_ID_Raw, Spare_Link and the reserved members are not stored.
using CH = CHData;
constexpr Field<CH> kChannelFields[] = {
    Dec<&CH::RX_Fre>(5, 4), Byte<&CH::Dup>(), Dec<&CH::Offset_Fre>(5, 4),
    Byte<&CH::Type>(), Byte<&CH::Power>(), Byte<&CH::WN>(), Byte<&CH::Invert>(), Byte<&CH::OVIE>(),
    Byte<&CH::OacsuSet>(), Byte<&CH::TalkAround>(), Byte<&CH::Dec_Type>(), Byte<&CH::Dec_CTCSS>(),
    Word<&CH::Dec_DCS>(), Byte<&CH::Enc_Type>(), Byte<&CH::Enc_CTCSS>(), Word<&CH::Enc_DCS>(),
    Word<&CH::Define_CTCSS>(), Long<&CH::Call_ID>(2),
    Byte<&CH::Own_ID>(), Byte<&CH::Ptt_ID>(), Byte<&CH::RepLock>(), Byte<&CH::SQLCON>(), Byte<&CH::ScanList>(),
    Byte<&CH::GroupID>(), Byte<&CH::RPGA>(), Byte<&CH::RPGRCODE_2T>(), Byte<&CH::RPGRCODE_5T>(),
    Byte<&CH::DTMFCode>(), Byte<&CH::CC>(), Byte<&CH::Slot>(), Byte<&CH::TDMA>(), Byte<&CH::TRUNK>(),
    Byte<&CH::BS_Mode>(), Byte<&CH::EMG_Key>(), Byte<&CH::Alone>(), Byte<&CH::EMG_Kind>(),
    Text<&CH::Name>(16),
    Byte<&CH::R2ToneDecGroup>(),
    Byte<&CH::link_measure>().gatedBy(gate::kChannelLinkMeasure),
    Byte<&CH::simplex>().gatedBy(gate::kChannelSimplex),
    Byte<&CH::AprsUpDate>().gatedBy(gate::kChannelAprs),
    Byte<&CH::DigiAprsUpDate>().gatedBy(gate::kChannelAprs),
    Byte<&CH::AprsUpKind>().gatedBy(gate::kChannelAprs),
    Byte<&CH::DigiAprsUpNum>().gatedBy(gate::kChannelAprs),
    SWord<&CH::Offset_Fre_Ex>().gatedBy(gate::kChannelOffsetEx),
    Byte<&CH::CurRoamZone>().gatedBy(gate::kChannelRoamZone),
    Byte<&CH::Response>().gatedBy(gate::kChannelResponse),
    Byte<&CH::roam_forbid>().gatedBy(gate::kChannelRoamForbid),
    Byte<&CH::set_tdma_item_en>().gatedBy(gate::kChannelTdmaItem),
    Byte<&CH::NormalEmgCode>().gatedBy(gate::kChannelNormalEmgCode),
    Byte<&CH::rec_only>().gatedBy(gate::kChannelRecOnly),
};
constexpr ListSection<CH> kChannels{
    .count = kLong2,
    .index = kWord,
    .stored = inUse<CH>,
    .clear = [](CH& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.Call_ID_Raw = -1;
        e.Spare_Link = -1;
    },
    .onRead = markUsed<CH>,
    .afterRead = [](CH& e) { e.DigiAprsUpDate = std::min<uint8_t>(e.DigiAprsUpDate, 1); },
    .fields = kChannelFields,
};

// Section 16. CC is not stored.
constexpr Field<PersonData> kRadioIdFields[] = {
    Long<&PersonData::Code>(3),
    Text<&PersonData::Name>(26).gatedBy(gate::kRadioIdName26),
    Text<&PersonData::Name>(16).olderFormOf(gate::kRadioIdName26),
};
constexpr ListSection<PersonData> kRadioIds{
    .stored = inUse<PersonData>,
    .clear = [](PersonData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
    },
    .onRead = markUsed<PersonData>,
    .fields = kRadioIdFields,
};

// Section 17.
constexpr Field<ZoneData> kZoneFields[] = {
    Members<&ZoneData::CHs, &ZoneData::CH_Index>(kWord),
    Word<&ZoneData::CurWorkCH>(), Word<&ZoneData::CurWorkCH_Sub>(), Text<&ZoneData::ZoneName>(16),
};
constexpr ListSection<ZoneData> kZones{
    .stored = inUse<ZoneData>,
    .clear = [](ZoneData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.CHs = 0;
        e.CH_Index.fill(-1);
        e.CurWorkCH = 0;
        e.CurWorkCH_Sub = 1;
        e.ZoneName.setBlank();
    },
    .onRead = markUsed<ZoneData>,
    .fields = kZoneFields,
};

// Section 18: members interleave one Zone_Index byte and one CH_Index word.
using SD = ScanData;
using SS = ScanSetData;
constexpr Field<SD> kScanListFields[] = {
    Text<&SD::Name>(16),
    Byte<&SD::ScanSet, &SS::Scn_Mode>(), Byte<&SD::ScanSet, &SS::Scn_PriorityCh>(),
    Word<&SD::ScanSet, &SS::Scn_PriorityCH1>(), Word<&SD::ScanSet, &SS::Scn_PriorityCH2>(),
    Byte<&SD::ScanSet, &SS::Scn_RevertCh>(), Byte<&SD::ScanSet, &SS::Scn_LookBackTimeA>(),
    Byte<&SD::ScanSet, &SS::Scn_LookBackTimeB>(), Byte<&SD::ScanSet, &SS::Scn_DropoutDelay>(),
    Byte<&SD::ScanSet, &SS::Scn_DwellTime>(),
    MemberPairs<&SD::CHs, &SD::Zone_Index, &SD::CH_Index>(kByte, kWord),
};
constexpr ListSection<SD> kScanLists{
    .stored = inUse<SD>,
    .clear = [](SD& e, int i) {  // Zone_Index is kept
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.CHs = 0;
        e.CH_Index.fill(-1);
        e.Name.setBlank();
        e.ScanSet = SS{0, 0, 0, 0, 0, 20, 30, 31, 31};
    },
    .onRead = markUsed<SD>,
    .fields = kScanListFields,
};

// Section 19: the number takes exactly Num bytes. A Num of 0 is stored with one zero byte
// in place of the number (what a zero-width field has always taken), never the digits,
// which the reader could not tell from the next field.
Field<CBData> CallBookNumber() {
    Field<CBData> f;
    f.write = [](PayloadWriter& w, const CBData& e, const Field<CBData>&) {
        const uint8_t num = PayloadWriter::GetByteValue(e.Num);
        w.File_Set_Byte(num);
        if (num > 0) w.File_Set_Byte_Data_Str(e.CallID.raw(), num, 0);
        else w.File_Set_Byte(0);
    };
    f.read = [](PayloadReader& r, CBData& e, const Field<CBData>&) {
        const uint8_t num = r.File_Get_Byte();
        e.Num = num;
        if (num > 0) {
            DecodeFileText(r.File_Get_Byte_Data_Bytes(num, 0), e.CallID);
        } else {
            r.Skip(1);
            e.CallID.setNulEmpty();
        }
    };
    f.setAbsent = [](CBData& e, const Field<CBData>&) { e.Num = 0; };
    return f;
}
const Field<CBData> kCallBookFields[] = {CallBookNumber(), Text<&CBData::CBName>(15)};
const ListSection<CBData> kCallBook{
    .stored = inUse<CBData>,
    .clear = [](CBData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.Num = 0;
        e.CallID.setNulEmpty();
        e.CBName.setNulEmpty();
    },
    .onRead = markUsed<CBData>,
    .fields = kCallBookFields,
};

// Section 20, unpacked form.
using CD = ContactData;
constexpr Field<CD> kContactFields[] = {
    Byte<&CD::Call_Type>(), Long<&CD::Code>(4), Byte<&CD::Ring>(),
    Text<&CD::Name>(16), Text<&CD::City>(15), Text<&CD::CallSign>(8),
    Text<&CD::Prov>(16), Text<&CD::Country>(16), Text<&CD::Remarks>(16),
};
constexpr ListSection<CD> kUnpackedContacts{
    .count = kLong2,
    .index = kLong2,
    .stored = inUse<CD>,
    .clear = ClearContact,
    .onRead = markUsed<CD>,
    .fields = kContactFields,
};

// Section 22: the friend marks of private entries of the contact database.
constexpr int64_t kMaxFriendMarks = 65535;  // what the 2-byte count can say
bool carriesFriendMark(const CD& e) { return e.Valid > 0 && e.Call_Type == 0 && e.MyFriend != 0; }

void writeFriendMarks(PayloadWriter& w, const DataSet& d, PayloadContext&) {
    // One pass: the count is filled in after the indexes. More marks than the count can say
    // would leave indexes the reader takes for the next section; store as many as it holds.
    const std::size_t countAt = w.size();
    w.File_Set_Long(0, 2);
    int64_t written = 0;
    for (std::size_t i = 0; i < d.ContactDb.size() && written < kMaxFriendMarks; ++i) {
        if (!carriesFriendMark(d.ContactDb[i])) continue;
        w.File_Set_Long(static_cast<int64_t>(i), 3);
        ++written;
    }
    w.File_Set_Long_At(countAt, written, 2);
}
// Cleared entries and unpacked records have no mark; neither has any entry of a file too
// old to hold the section.
void clearFriendMarks(DataSet& d, PayloadContext& c) {
    if (!c.contactDbCleared)
        for (CD& e : d.ContactDb) e.MyFriend = 0;
}
void readFriendMarks(PayloadReader& r, DataSet& d, PayloadContext& c) {
    clearFriendMarks(d, c);
    const int64_t n = r.File_Get_Long(2);
    for (int64_t k = 0; k < n; ++k) {
        const int64_t i = r.File_Get_Long(3);
        if (i >= static_cast<int64_t>(d.ContactDb.size())) throw PayloadError("friend mark index out of range");
        d.ContactDb[static_cast<std::size_t>(i)].MyFriend = 1;
    }
}

// Section 23.
constexpr Field<PreSMSData> kMessageFields[] = {Text<&PreSMSData::Context>(200)};
constexpr ListSection<PreSMSData> kMessages{
    .stored = inUse<PreSMSData>,
    .clear = [](PreSMSData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
    },
    .onRead = markUsed<PreSMSData>,
    .fields = kMessageFields,
};

// Section 24.
constexpr Field<FMData> kFmFields[] = {Byte<&FMData::Scan>(), Dec<&FMData::RxFre>(2, 2)};
constexpr ListSection<FMData> kFmChannels{
    .stored = inUse<FMData>,
    .clear = [](FMData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.Scan = 0;
    },
    .onRead = markUsed<FMData>,
    .fields = kFmFields,
};

// Section 25.
constexpr Field<GCallData> kGroupListFields[] = {
    Text<&GCallData::G_Name>(35),
    Members<&GCallData::G_Count, &GCallData::ContactID>(kLong2),
};
constexpr ListSection<GCallData> kGroupLists{
    .stored = inUse<GCallData>,
    .clear = [](GCallData& e, int i) {
        e.ID = static_cast<int16_t>(i + 1);
        e.Valid = 0;
        e.G_Name.setBlank();
        e.G_Count = 0;
        e.ContactID.fill(-1);
    },
    .onRead = markUsed<GCallData>,
    .fields = kGroupListFields,
};

// Section 26: listed unless both codes hold the unset value.
constexpr Field<EMGCode1Data> kEncryptCodeFields[] = {Long<&EMGCode1Data::Code_N>(2), Long<&EMGCode1Data::Code_E>(2)};
constexpr ListSection<EMGCode1Data> kEncryptCodes{
    .stored = [](const EMGCode1Data& e, int) { return !(e.Code_N == 0xFFFF && e.Code_E == 0xFFFF); },
    .clear = [](EMGCode1Data& e, int) { e.Code_N = e.Code_E = 0xFFFF; },  // SetEncryptCodeDefault
    .fields = kEncryptCodeFields,
};

// Section 27.
constexpr Field<double> kAutoRepFields[] = {SelfField<double>({Enc::Dec, 3, 5})};
constexpr ListSection<double> kAutoRepFreqs{
    .stored = [](const double& v, int) { return v >= kAutoRepFreqMin; },
    .clear = [](double& v, int) { v = 0.0; },  // SetAutoRepFreqDefault
    .fields = kAutoRepFields,
};

// Section 28. Its ID runs 0..15.
using TD = TwoToneDecodeData;
constexpr Field<TD> kTwoToneDecodeFields[] = {
    Dec<&TD::FirstTone>(1, 2), Dec<&TD::SecondTone>(1, 2), Byte<&TD::Decode_ACK>(), Text<&TD::ToneShow>(16),
};
constexpr ListSection<TD> kTwoToneDecodes{
    .stored = inUse<TD>,
    .clear = [](TD& e, int i) {
        e.ID = static_cast<int16_t>(i);
        e.Valid = 0;
        e.FirstTone = e.SecondTone = 0;
        e.Decode_ACK = 0;
        e.ToneShow.setBlank();
    },
    .onRead = markUsed<TD>,
    .fields = kTwoToneDecodeFields,
};

// The group lists are stored as the tidy rule leaves them (count cut at the first negative
// member, empty lists unused), computed on a copy so that saving leaves the data unchanged.
void writeGroupLists(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    std::array<GCallData, kGroupListCount> tidy = d.GroupLists;
    for (GCallData& g : tidy) CheckRxGroupMember(g);
    WriteList<GCallData>(w, tidy, kGroupLists, c.version);
}

void writeContacts(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    if (c.fileEdition == 1) WritePackedContacts(w, d, ContactList::Contacts);
    else WriteList<CD>(w, d.Contacts, kUnpackedContacts, c.version);
}
void readContacts(PayloadReader& r, DataSet& d, PayloadContext& c) {
    if (c.fileEdition == 1) ReadPackedContacts(r, d, ContactList::Contacts);
    else ReadList<CD>(r, d.Contacts, kUnpackedContacts, c.version);
}

template <class Rec, std::size_t N, const ListSection<Rec>& S, std::array<Rec, N> DataSet::*List>
constexpr PayloadSection listSection(int number, std::string_view name) {
    return {number, name,
            [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteList<Rec>(w, d.*List, S, c.version); },
            [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadList<Rec>(r, d.*List, S, c.version); }};
}

const PayloadSection kSections[] = {
    listSection<CH, kChannelEntries, kChannels, &DataSet::Channels>(15, "channels"),
    listSection<PersonData, kRadioIdCount, kRadioIds, &DataSet::RadioIds>(16, "radio IDs"),
    listSection<ZoneData, kZoneCount, kZones, &DataSet::Zones>(17, "zones"),
    listSection<SD, kScanListCount, kScanLists, &DataSet::ScanLists>(18, "scan lists"),
    listSection<CBData, kCallBookCount, kCallBook, &DataSet::CallBook>(19, "call book"),
    {20, "contacts", writeContacts, readContacts},
    {21, "contact database",
     [](PayloadWriter& w, const DataSet& d, PayloadContext&) { WritePackedContacts(w, d, ContactList::ContactDb); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadPackedContacts(r, d, ContactList::ContactDb, c.contactDbCleared);
     }},
    {22, "friend marks", writeFriendMarks, readFriendMarks, &gate::kFriendMarks, clearFriendMarks},
    listSection<PreSMSData, kMessageCount, kMessages, &DataSet::Messages>(23, "prefabricated messages"),
    listSection<FMData, kFmEntries, kFmChannels, &DataSet::FM>(24, "FM channels"),
    {25, "receive group lists", writeGroupLists,
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadList<GCallData>(r, d.GroupLists, kGroupLists, c.version); }},
    listSection<EMGCode1Data, kEncryptCodeCount, kEncryptCodes, &DataSet::EncryptCodes>(26, "encryption codes"),
    listSection<double, kAutoRepFreqCount, kAutoRepFreqs, &DataSet::AutoRepFreqs>(27, "auto-repeater offsets"),
    listSection<TD, kTwoToneDecodeCount, kTwoToneDecodes, &DataSet::TwoToneDecodes>(28, "two-tone decode codes"),
};

}  // namespace

std::span<const PayloadSection> ListSections() { return kSections; }

}  // namespace vesparin::datafile
