// Sections 15 to 28 of the payload: channels and every list except the roaming lists.
#include <algorithm>
#include <array>

#include "datafile/field_table.h"
#include "datafile/layouts/list_layouts.h"
#include "datafile/packed_blocks.h"
#include "datafile/payload_sections.h"
#include "model/maint/group_tidy.h"
#include "model/dataset.h"
#include "model/packed_contact.h"

namespace vesparin::datafile {
namespace {

namespace gate = versions;

using namespace layouts;
using CH = CHData;
using CD = ContactData;

// The data file's resets leave a cleared text blank throughout.
constexpr ClearedText kCleared = ClearedText::Blanks;

// Section 15: the shared record, then the fields of later versions.
constexpr Field<CH> kChannelAfterR2ToneDecGroup[] = {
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
constexpr auto kChannelFields = JoinFields(kChannelToR2ToneDecGroup, kChannelAfterR2ToneDecGroup);
constexpr ListSection<CH> kChannels = ChannelList(kChannelFields, [](CH& e) {
    e.DigiAprsUpDate = std::min<uint8_t>(e.DigiAprsUpDate, 1);
});

// Section 18.
constexpr auto kScanListFields = JoinFields(kScanListSettings, kScanListMembers);
constexpr ListSection<ScanData> kScanLists = ScanList<kCleared>(kScanListFields);

// Section 19: the number takes exactly Num bytes. A Num of 0 is stored with one zero byte
// in place of the number (what a zero-width field has always taken), never the digits,
// which the reader could not tell from the next field.
constexpr Field<CBData> CallBookNumber() {
    Field<CBData> f;
    f.write = [](PayloadWriter& w, const CBData& e, const Field<CBData>&) {
        const uint8_t num = PayloadWriter::GetByteValue(e.Num);
        w.File_Set_Byte(num);
        SetPlaceColumn(1);  // the grid's number column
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
constexpr auto kCallBookFields = CallBookFields(CallBookNumber());
constexpr ListSection<CBData> kCallBook = CallBookList(kCallBookFields);

// Section 20, unpacked form: the index takes two bytes up to 65535.
constexpr ListSection<CD> kUnpackedContacts = UnpackedContactList(kLong2);

// Section 22: the friend marks of private entries of the contact database.
constexpr int64_t kMaxFriendMarks = 65535;  // what the 2-byte count can say

void writeFriendMarks(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    // One pass: the count is filled in after the indexes. More marks than the count can say
    // would leave indexes the reader takes for the next section; store as many as it holds.
    const std::size_t countAt = w.size();
    w.File_Set_Long(0, 2);
    int64_t written = 0;
    const auto mark = [&](std::size_t i) {
        if (written == kMaxFriendMarks) return;
        w.File_Set_Long(static_cast<int64_t>(i), 3);
        ++written;
    };
    // The entries section 21 noted while packing, else those a pass over every entry finds.
    if (c.contactDbFriendMarks)
        for (const uint32_t i : *c.contactDbFriendMarks) mark(i);
    else
        for (std::size_t i = 0; i < d.ContactDb.size() && written < kMaxFriendMarks; ++i)
            if (CarriesFriendMark(d.ContactDb[i])) mark(i);
    w.File_Set_Long_At(countAt, written, 2);
}
void writeContactDb(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    WritePackedContacts(w, d, ContactList::ContactDb, &c.contactDbFriendMarks.emplace());
}
// Cleared entries and unpacked records have no mark; neither has any entry of a file too
// old to hold the section. A deferred database is filled without marks.
void clearFriendMarks(DataSet& d, PayloadContext& c) {
    if (!c.contactDbCleared && !c.deferredContactDb)
        for (CD& e : d.ContactDb) e.MyFriend = 0;
}
void readFriendMarks(PayloadReader& r, DataSet& d, PayloadContext& c) {
    const std::span<const uint8_t> marks = ReadFriendMarkIndexes(r);
    if (c.deferredContactDb) {
        c.deferredContactDb->friendMarks = marks;
        return;
    }
    clearFriendMarks(d, c);
    MarkFriends(marks, d.ContactDb);
}

void readContactDb(PayloadReader& r, DataSet& d, PayloadContext& c) {
    if (c.deferredContactDb) DeferPackedContactDb(r, *c.deferredContactDb);
    else ReadPackedContacts(r, d, ContactList::ContactDb, c.contactDbCleared);
}

// Section 27: the record is the offset alone.
constexpr Field<double> kAutoRepFields[] = {SelfField<double>({Enc::Dec, 3, 5})};
constexpr ListSection<double> kAutoRepFreqs{
    .stored = [](const double& v, int) { return v >= kAutoRepFreqMin; },
    .clear = [](double& v, int) { v = 0.0; },  // SetAutoRepFreqDefault
    .fields = kAutoRepFields,
};

// The group lists are stored as the tidy rule leaves them (count cut at the first negative
// member, empty lists unused), computed on a copy so that saving leaves the data unchanged.
void writeGroupLists(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    std::array<GCallData, kGroupListCount> tidy = d.GroupLists;
    for (GCallData& g : tidy) CheckRxGroupMember(g);
    WriteList<GCallData>(w, tidy, kGroupLists<kCleared>, c.version);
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
    listSection<PersonData, kRadioIdCount, kRadioIds<gate::kRadioIdName26.presentFrom>, &DataSet::RadioIds>(
        16, "radio IDs"),
    listSection<ZoneData, kZoneCount, kZones<kCleared>, &DataSet::Zones>(17, "zones"),
    listSection<ScanData, kScanListCount, kScanLists, &DataSet::ScanLists>(18, "scan lists"),
    listSection<CBData, kCallBookCount, kCallBook, &DataSet::CallBook>(19, "call book"),
    {20, "contacts", writeContacts, readContacts},
    {21, "contact database", writeContactDb, readContactDb},
    {22, "friend marks", writeFriendMarks, readFriendMarks, &gate::kFriendMarks, clearFriendMarks},
    listSection<PreSMSData, kMessageCount, kMessages, &DataSet::Messages>(23, "prefabricated messages"),
    listSection<FMData, kFmEntries, kFmChannels, &DataSet::FM>(24, "FM channels"),
    {25, "receive group lists", writeGroupLists,
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<GCallData>(r, d.GroupLists, kGroupLists<kCleared>, c.version);
     }},
    listSection<EMGCode1Data, kEncryptCodeCount, kEncryptCodes, &DataSet::EncryptCodes>(26, "encryption codes"),
    listSection<double, kAutoRepFreqCount, kAutoRepFreqs, &DataSet::AutoRepFreqs>(27, "auto-repeater offsets"),
    listSection<TwoToneDecodeData, kTwoToneDecodeCount, kTwoToneDecodes<kCleared>, &DataSet::TwoToneDecodes>(
        28, "two-tone decode codes"),
};

}  // namespace

std::span<const PayloadSection> ListSections() { return kSections; }

}  // namespace vesparin::datafile
