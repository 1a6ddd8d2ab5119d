/*
 * Reads older K240RB data files, which come in a counted and a fixed form, and registers the
 * loader for them. Field tables give the byte order of the records; readHeader takes the common
 * front part and five layout flags, and CountedLists then picks the form. The counted form stores
 * records in file order and moves them to their numbered positions at the end, while the fixed
 * form reads full lists in place and puts some of them straight into the image. The loader
 * converts the filled SiblingData to a StandardTree and applies it. Damage travels as a
 * PayloadError, and SetPlace has to run before a part is read so that the refusal can name it.
 */
#include "import/sibling/old_k240rb.h"

#include <algorithm>

#include "datafile/damage_detail.h"
#include "datafile/data_place.h"
#include "datafile/file_refusal.h"
#include "datafile/place_titles.h"
#include "datafile/legacy/legacy_loader.h"
#include "datafile/legacy/record_forms.h"
#include "import/data_from_standard.h"
#include "import/sibling/sibling_importer.h"
#include "model/conv/old_group_list.h"
#include "model/packed_contact.h"
#include "platform/notifier.h"

namespace vesparin::import {

namespace {

using namespace datafile;
using legacy::Bin;
using legacy::Pad;
using SD = SiblingData;

template <class Rec>
void readRecord(PayloadReader& r, Rec& rec, std::span<const Field<Rec>> fields) {
    // The version passed is a constant: the layout is chosen by the table handed in, not by a
    // version found in the file.
    ReadFields<Rec>(r, rec, fields, kCurrentFileVersion);
}

// ---- records whose older form differs from the data model's file form ----

using CH = CHData;
// The order of entries is the order of bytes in the file, and Pad stands for bytes without a
// member. Adding, dropping or swapping an entry shifts the fields after it and, if the length
// changes, the records that follow as well.
constexpr Field<CH> kChannel[] = {
    Bin<&CH::ID>(), Bin<&CH::Valid>(), Bin<&CH::RX_Fre>(), Bin<&CH::Dup>(), Bin<&CH::Offset_Fre>(),
    Bin<&CH::Type>(), Bin<&CH::Power>(), Bin<&CH::WN>(), Bin<&CH::Invert>(), Bin<&CH::OVIE>(),
    Bin<&CH::OacsuSet>(), Bin<&CH::TalkAround>(), Bin<&CH::Dec_Type>(), Bin<&CH::Dec_CTCSS>(),
    Bin<&CH::Dec_DCS>(), Bin<&CH::Enc_Type>(), Bin<&CH::Enc_CTCSS>(), Bin<&CH::Enc_DCS>(),
    Bin<&CH::Define_CTCSS>(), Bin<&CH::Call_ID>(), Bin<&CH::Own_ID>(), Bin<&CH::Ptt_ID>(),
    Bin<&CH::RepLock>(), Bin<&CH::SQLCON>(), Bin<&CH::ScanList>(), Bin<&CH::GroupID>(), Bin<&CH::RPGA>(),
    Bin<&CH::RPGRCODE_2T>(), Bin<&CH::RPGRCODE_5T>(), Bin<&CH::DTMFCode>(), Bin<&CH::CC>(), Bin<&CH::Slot>(),
    Bin<&CH::TDMA>(), Bin<&CH::TRUNK>(), Bin<&CH::BS_Mode>(), Bin<&CH::EMG_Key>(), Bin<&CH::Alone>(),
    Bin<&CH::Reserved38>(), Bin<&CH::EMG_Kind>(), Bin<&CH::Name>(), Bin<&CH::Call_ID_Raw>(),
    Bin<&CH::Spare_Link>(), Bin<&CH::R2ToneDecGroup>(), Bin<&CH::link_measure>(), Bin<&CH::simplex>(),
    Bin<&CH::DigiAprsUpDate>(), Bin<&CH::DigiAprsUpNum>(), Bin<&CH::rec_only>(), Pad<CH, 93>(),
};

// Both pads count toward the record's length: the 10 bytes keep ZoneName at its place and the 75
// bring the reader to the next zone.
constexpr Field<ZoneData> kZone[] = {
    Bin<&ZoneData::ID>(), Bin<&ZoneData::Valid>(), Bin<&ZoneData::CHs>(), Bin<&ZoneData::CH_Index>(),
    Bin<&ZoneData::CurWorkCH>(), Bin<&ZoneData::CurWorkCH_Sub>(), Pad<ZoneData, 10>(), Bin<&ZoneData::ZoneName>(),
    Pad<ZoneData, 75>(),
};

using K = ContactData;
// Serves the contact list, the unpacked contact database and the alarm's own contact in
// readHeader, so a change here moves the bytes of all three.
constexpr Field<K> kContact[] = {
    Bin<&K::ID>(), Bin<&K::Valid>(), Bin<&K::Call_Type>(), Bin<&K::Name>(), Bin<&K::Reserved5>(),
    Bin<&K::City>(), Bin<&K::Reserved7>(), Bin<&K::Code>(), Bin<&K::Ring>(), Bin<&K::CallSign>(),
    Bin<&K::Reserved11>(), Bin<&K::Prov>(), Bin<&K::Reserved13>(), Bin<&K::Country>(), Bin<&K::Reserved15>(),
    Bin<&K::Remarks>(), Bin<&K::Reserved17>(), Bin<&K::MyFriend>(),
};

// Used for the prepared messages of both forms and for the image's message lists in the fixed
// form.
constexpr Field<PreSMSData> kMessage[] = {
    Bin<&PreSMSData::ID>(), Bin<&PreSMSData::Valid>(), Pad<PreSMSData, 46>(), Bin<&PreSMSData::Context>(),
    Pad<PreSMSData, 56>(),
};

using AP = SiblingAprsData;
constexpr Field<AP> kAprs[] = {
    Bin<&AP::AprsTxSpace>(), Bin<&AP::AprsFixTime>(), Bin<&AP::FixPoinsion>(), Bin<&AP::LatiDegree>(),
    Bin<&AP::LatiMinInt>(), Bin<&AP::LatiMinMark>(), Bin<&AP::LatiKind>(), Bin<&AP::LongtiDegree>(),
    Bin<&AP::LongtiMinInt>(), Bin<&AP::LongtiMinMark>(), Bin<&AP::LongtiKind>(), Bin<&AP::AprsTxPower>(),
    Bin<&AP::DigiUpChan>(), Bin<&AP::DigiUpId>(), Bin<&AP::DigiUpAttr>(), Bin<&AP::DigiAprsSlot>(), Pad<AP, 100>(),
};

using X = SiblingExtras;
// The two member pointers lead through SiblingData::Extra to a field inside it, which lets one
// table fill a nested record. It is read near the end of the counted form; the fixed form leaves
// these fields untouched.
constexpr Field<SD> kStartChannel[] = {
    Bin<&SD::Extra, &X::StartChUse>(), Bin<&SD::Extra, &X::StartZone1>(), Bin<&SD::Extra, &X::StartZone2>(),
    Bin<&SD::Extra, &X::StartCurChan1>(), Bin<&SD::Extra, &X::StartCurChan2>(),
    Bin<&SD::Extra, &X::LastHeardChanSet>(), Pad<SD, 100>(),
};

// The settings part: the data model's file form up to CallModeDisKind (byte 220), then the
// K240RB whole-byte switches and the five layout flags.
using O = OptionData;
// Filled by position from five consecutive bytes, so the member order is the file order.
// ScanPriorityNew is compared with 0 and the others with 1; a CountedLists byte of 2 therefore
// selects the fixed form. The other four matter in the counted form alone.
struct OldLayoutFlags {
    uint8_t ScanPriorityNew, GroupListNewLayout, ContactsPacked, RxPacked, CountedLists;
};
#define VESPARIN_O(f) Bin<&SD::Option, &O::f>()
#define VESPARIN_X(f) Bin<&SD::Extra, &X::f>()
// One table fills two records, Option and Extra, because the file mixes their fields in a single
// run of bytes.
constexpr Field<SD> kOption[] = {
    VESPARIN_O(Beep), VESPARIN_O(DSP), VESPARIN_O(KeyLock), VESPARIN_O(AutoPowerOff), VESPARIN_O(TOT),
    VESPARIN_O(Language), VESPARIN_O(StartDspSet), VESPARIN_O(Password), VESPARIN_O(Step), VESPARIN_O(SQL1),
    VESPARIN_O(SQL2), VESPARIN_O(PowerSave), VESPARIN_O(VOX), VESPARIN_O(VOX_Delay), VESPARIN_O(ScanType),
    VESPARIN_O(MicLevel), VESPARIN_O(KeyFunction), VESPARIN_O(RMV1), VESPARIN_O(RMV2), VESPARIN_O(STE_Type),
    VESPARIN_O(STE_Freq), VESPARIN_O(GroupTalkHold), VESPARIN_O(PersonTalkHold), VESPARIN_O(PreWave),
    VESPARIN_O(Preamble), VESPARIN_O(Work_FMCH), VESPARIN_O(FM_VFO), VESPARIN_O(Work_Zone1), VESPARIN_O(Work_Zone2),
    VESPARIN_O(FM_En), VESPARIN_O(Record_En), VESPARIN_O(FailAlarm), VESPARIN_O(MonType), VESPARIN_O(Lightness),
    VESPARIN_O(AutoBKLightTime), VESPARIN_O(Gps), VESPARIN_O(MsgRing), VESPARIN_O(FreqDis), VESPARIN_O(FmMon),
    VESPARIN_O(MainState), VESPARIN_O(SubMode), VESPARIN_O(TBST), VESPARIN_O(CallRing), VESPARIN_O(TmZone),
    VESPARIN_O(TalkTips), VESPARIN_O(OverVoice), VESPARIN_O(VoxHeadset), VESPARIN_O(Start_Char),
    VESPARIN_O(Reserved58), VESPARIN_O(Password_Char), VESPARIN_O(Reserved60), VESPARIN_O(Voice_Note),
    VESPARIN_O(SqOnVoice), VESPARIN_O(IdleWait), VESPARIN_O(MissCallFilter), VESPARIN_O(Boot_Sound),
    VESPARIN_O(TalkOverPoint), VESPARIN_O(MaxVol), VESPARIN_O(DigiStunKillEn), VESPARIN_O(Reserved69),
    VESPARIN_O(RemoteMoniEn), VESPARIN_O(GpsReplyEn), VESPARIN_O(ContactOutSetEn), VESPARIN_O(Start_Char2),
    VESPARIN_O(Reserved74), VESPARIN_O(PfLongTime), VESPARIN_O(VolNoteEn), VESPARIN_O(AutoRepeater),
    VESPARIN_O(DigiMoni), VESPARIN_O(AprsUpDate), VESPARIN_O(AprsTxFreq), VESPARIN_O(ManDownWait),
    VESPARIN_O(AnaHoldTime), VESPARIN_O(DateDisKind), VESPARIN_O(VfoScanFreq), VESPARIN_O(UhfAutoRep),
    VESPARIN_O(VhfAutoRep), VESPARIN_O(CurTalkPathHold), VESPARIN_O(PriZoneA), VESPARIN_O(PriZoneB),
    VESPARIN_O(EnSoundEffect), VESPARIN_O(MsgOacsuSet), VESPARIN_O(DigiMoniCc), VESPARIN_O(DigiMoniId),
    VESPARIN_O(DigiMoniSlot), VESPARIN_O(LastCallDis), VESPARIN_O(EarMaxVol), VESPARIN_O(GpsTextUsed),
    VESPARIN_O(RecordDelay), VESPARIN_O(CallModeDisKind), VESPARIN_X(CallSignRedDis), VESPARIN_O(MeasurePeriod),
    VESPARIN_O(MenuDisWorkContact), VESPARIN_X(KeyVoiceSet), VESPARIN_X(DisUnitSet), VESPARIN_X(Knob_Lock),
    VESPARIN_X(Keyboard_Lock), VESPARIN_X(SideKey_Lock), VESPARIN_X(TxLastCallDis), VESPARIN_X(ForcedLock),
    VESPARIN_X(SmsFormat), VESPARIN_X(AutoRepeaterB), VESPARIN_X(BookOwnId), Pad<SD, 2>(),
};
#undef VESPARIN_O
#undef VESPARIN_X
// The five flag bytes at 235 to 239 close the part, which gives its 240 bytes.
constexpr std::size_t kOptionPartBytes = 240;
constexpr std::size_t kLayoutFlagsAt = 235;

using A = AlertData;
// Covers the plain alarm values. The alarm contact and the alarm texts follow in the file and are
// read separately by readHeader.
constexpr Field<A> kAlert[] = {
    Bin<&A::AnaKind>(), Bin<&A::ToneType>(), Bin<&A::Tone_ID>(), Bin<&A::Time>(), Bin<&A::Tx_Time>(),
    Bin<&A::Rx_Time>(), Bin<&A::AnaChan>(), Bin<&A::Set>(), Bin<&A::Cycle>(), Bin<&A::DigiKind>(),
    Bin<&A::DigiChan>(), Bin<&A::Digi_Time>(), Bin<&A::Digi_Tx_Time>(), Bin<&A::Digi_Rx_Time>(),
    Bin<&A::Digi_Set>(), Bin<&A::Digi_Cycle>(), Bin<&A::AloneTime>(), Bin<&A::AloneProTime>(),
    Bin<&A::AloneAck>(), Bin<&A::DigiAlarmRevEn>(),
};

OldLayoutFlags readHeader(PayloadReader& r, bool wholeFile, SD& d) {
    SetPlace(titles::kModelInformation);
    legacy::ReadForm(r, d.Header);
    // A file of the whole-file size has extra bytes after the model information; without this step
    // the 5-tone settings would be read from them.
    if (wholeFile) r.Skip(kOldK240WholeHeaderExtra);
    SetPlace(titles::kFiveTone);
    legacy::ReadForm(r, d.FiveTone);
    SetPlace(titles::kDtmf);
    legacy::ReadForm(r, d.DTMF);
    SetPlace(titles::kTwoTone);
    legacy::ReadForm(r, d.TwoTone);
    SetPlace(titles::kGeneralSettings);
    const std::size_t optionAt = r.pos();
    readRecord<SD>(r, d, kOption);
    // The position is worked out from the start of the part, not from where the table stopped.
    // With the part at 1000, the flags are bytes 1235 to 1239, and the Skip below leaves the
    // reader at 1240, where the alarm settings begin.
    r.setPos(optionAt + kLayoutFlagsAt);
    const auto f = r.bytes().subspan(r.pos(), 5);
    r.Skip(kOptionPartBytes - kLayoutFlagsAt);
    SetPlace(titles::kAlarm);
    readRecord<A>(r, d.Alert, kAlert);
    readRecord<K>(r, d.Alert.AlertContact, kContact);
    for (auto& text : d.Alert.AlertText) legacy::form::get(r, text);
    SetPlace(titles::kOneTouchKeys);
    legacy::ReadForm(r, d.OneKey);
    return {f[0], f[1], f[2], f[3], f[4]};
}

// ---- lists ----

// A list of n records from its start; a refusal inside it names the list and the record.
template <class Rec, class ReadOne>
void readEach(SectionTitle title, std::span<Rec> list, std::size_t n, ReadOne&& readOne) {
    SetPlace(title);
    // Checked before any record is read and after the place is set, so the refusal names this
    // list. A count equal to the list's size passes, and zero reads nothing.
    if (n > list.size()) throw PayloadError("count above the list");
    for (std::size_t k = 0; k < n; ++k) {
        SetPlaceEntry(static_cast<int32_t>(k));
        readOne(list[k]);
    }
}
template <class Rec>
void readRecords(PayloadReader& r, SectionTitle title, std::span<Rec> list, std::size_t n,
                 std::span<const Field<Rec>> fields) {
    readEach(title, list, n, [&](Rec& e) { readRecord<Rec>(r, e, fields); });
}
// For records whose layout legacy::ReadForm finds from the type, so no field table is needed.
template <class Rec>
void readOwnForms(PayloadReader& r, SectionTitle title, std::span<Rec> list, std::size_t n) {
    readEach(title, list, n, [&](Rec& e) { legacy::ReadForm(r, e); });
}

// A radio ID's name is 16 characters in these files; the rest of the model's 26 is reserved.
void cutRadioIdNames(std::span<PersonData> ids) {
    // A name of 20 characters keeps its first 16, and one of 5 stays as it is. The entries are
    // visited whether they are in use or not.
    for (PersonData& p : ids) p.Name.assign(p.Name.value().substr(0, std::min<std::size_t>(p.Name.value().size(), 16)));
}

// The digit counts of the call book, as the versioned files keep them.
void cutCallBookCounts(std::span<CBData> book) {
    for (CBData& c : book) c.Num = CallBookDigitCount(c.Num);
}

void readOldGroups(PayloadReader& r, std::span<GCallData> list, std::size_t n) {
    readEach(titles::List(kListGroupLists), list, n, [&](GCallData& e) {
        OldGCallData old;
        legacy::ReadForm(r, old);
        // The count comes from the file and is checked before ConvertOldGroupList works with the
        // record.
        if (old.G_Count > kOldGroupMemberSlots) throw PayloadError("older group record with more than 14 members");
        e = ConvertOldGroupList(old);
    });
}

// A packed block (32-bit length, records, closing byte) read into positions 0, 1, 2 ...
void readPackedList(PayloadReader& r, std::span<K> list, std::size_t n) {
    const int64_t length = r.File_Get_Long(4);
    // A negative length is refused first, because the cast to unsigned would turn it into a huge
    // one. Comparing with the remaining bytes keeps the subspan below inside the file.
    if (length < 0 || length > kPackedContactBufferSize || static_cast<uint64_t>(length) > r.remaining())
        throw PayloadError("packed block longer than its buffer or the file");
    if (n > list.size()) throw PayloadError("count above the list");
    const auto block = r.bytes().subspan(r.pos(), static_cast<std::size_t>(length));
    // The reader moves past the whole block at once, so the next part starts at the right byte
    // however many records can be unpacked.
    r.Skip(static_cast<std::size_t>(length));
    int32_t pos = 0;
    std::size_t read = 0;
    // Ends at n records, at the first record that cannot be unpacked, or when pos reaches the end
    // of the block. The last test comes after the store, so a record that ends exactly with the
    // block still counts.
    while (read < n) {
        std::optional<K> c = GetContacts_Compression(block, pos);
        if (!c) break;
        list[read++] = *c;
        if (static_cast<std::size_t>(pos) >= block.size()) break;
    }
    // A short block is reported but not refused. If 5 records are announced and 3 unpacked,
    // positions 3 and 4 are marked unused, the message appears and reading goes on behind the
    // block.
    if (read == n) return;
    for (std::size_t k = read; k < n; ++k) list[k].Valid = 0;
    platform::notify("Open file RX_Contact Error!");
}

void readContacts(PayloadReader& r, SectionTitle title, std::span<K> list, std::size_t n, bool packed) {
    if (packed) {
        // The packed block is one unit, so the list is set as the place without a record number.
        SetPlace(title);
        readPackedList(r, list, n);
    } else {
        readRecords<K>(r, title, list, n, kContact);
    }
}

// Counted lists hold the used records in file order; each goes to the position its number
// names. The records are taken first and placed after, so numbers out of order or repeated
// cannot overwrite a record not yet placed (a repeated number: the later record wins).
template <class Rec>
void placeByNumber(SectionTitle title, std::span<Rec> list, std::size_t count) {
    SetPlace(title);
    // Needs count to be no larger than the list. The callers pass the counts with which the same
    // lists were read, and larger ones were refused there.
    std::vector<Rec> stored(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    // Clearing Valid everywhere makes positions that receive no record count as unused, including
    // those the records occupied in file order.
    for (Rec& e : list) e.Valid = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const int64_t number = stored[i].ID;
        // Numbers start at 1, so a record numbered 7 goes to index 6. A number of 0 or below names
        // no position, and the record stays at its place in file order.
        const std::size_t at = number > 0 ? static_cast<std::size_t>(number - 1) : i;
        // Set before the range check so that the refusal names the offending position; the cap
        // keeps a very large number within the 32-bit entry.
        SetPlaceEntry(static_cast<int32_t>(std::min<std::size_t>(at, INT32_MAX)));
        if (at >= list.size()) throw PayloadError("record number outside its list");
        list[at] = stored[i];
    }
    // Unused positions are numbered too, so afterwards the ID is the index plus 1 throughout the
    // list, also for records that came without a number.
    for (std::size_t p = 0; p < list.size(); ++p) list[p].ID = static_cast<decltype(list[p].ID)>(p + 1);
}

using Counts = std::array<int32_t, 100>;
std::size_t countOf(const Counts& c, int entry) {
    // Without this test a count of -1 would become an enormous unsigned number in the cast below.
    if (c[static_cast<std::size_t>(entry)] < 0) throw PayloadError("negative count");
    return static_cast<std::size_t>(c[static_cast<std::size_t>(entry)]);
}

// The lists both forms end with: encryption codes, auto-repeater offsets, 2-tone decodes.
void readEncryptToDecodes(PayloadReader& r, SD& d) {
    // These lists have no count in either form: they are stored at full length, so their sizes in
    // SiblingData are part of the file layout.
    readOwnForms<EMGCode1Data>(r, titles::List(kListEncryptCodes), d.EncryptCodes, d.EncryptCodes.size());
    // The file holds just the offset of an entry; its other fields keep what the SiblingData had
    // before.
    readEach(titles::List(kListAutoRepFreqs), std::span<AutoRepEntry>(d.AutoRepFreqs), d.AutoRepFreqs.size(),
             [&](AutoRepEntry& e) { legacy::form::get(r, e.Offset); });
    readOwnForms<TwoToneDecodeData>(r, titles::kTwoTone, d.TwoToneDecodes, d.TwoToneDecodes.size());
}

// The counted form's lists after the group lists, then the prompt tones and the GPS text.
void readListsAfterGroups(PayloadReader& r, SD& d) {
    readEncryptToDecodes(r, d);
    SetPlace(titles::kGeneralSettings);
    legacy::ReadForm(r, d.ToneTip);
    legacy::form::get(r, d.GpsExampleText);
}

void readCountedForm(PayloadReader& r, const OldLayoutFlags& flags, SD& d) {
    using titles::List;
    SetPlace(titles::kModelInformation);  // the counts open the lists part of the file
    Counts counts{};
    // All 100 counts are read, 400 bytes in total, although the code below uses entries 0 to 6,
    // 13, 14 and 16. Stopping earlier would leave the reader in front of the wrong bytes for the
    // channels.
    for (int32_t& c : counts) c = static_cast<int32_t>(r.File_Get_Long(4));
    readRecords<CH>(r, List(kListChannels), d.Channels, countOf(counts, 0), kChannel);
    readOwnForms<PersonData>(r, List(kListRadioIds), d.RadioIds, countOf(counts, 1));
    readRecords<ZoneData>(r, List(kListZones), d.Zones, countOf(counts, 2), kZone);
    readOwnForms<ScanData>(r, List(kListScanLists), d.ScanLists, countOf(counts, 3));
    if (flags.ScanPriorityNew == 0) {
        // The older numbering had no entry for "the selected channel".
        for (std::size_t i = 0; i < countOf(counts, 3); ++i) {
            ScanSetData& s = d.ScanLists[i].ScanSet;
            // Positive values move up by one, which leaves 1 free for the selected channel: 1
            // becomes 2 and 5 becomes 6, while 0 stays 0. This runs while the scan lists still lie
            // in file order, so the first countOf entries are the ones just read.
            if (s.Scn_PriorityCH1 > 0) ++s.Scn_PriorityCH1;
            if (s.Scn_PriorityCH2 > 0) ++s.Scn_PriorityCH2;
        }
    }
    readOwnForms<CBData>(r, List(kListCallBook), d.CallBook, countOf(counts, 4));
    readContacts(r, List(kListContacts), d.Contacts, countOf(counts, 5), flags.ContactsPacked == 1);
    readContacts(r, List(kListContactDb), d.RxContacts, countOf(counts, 6), flags.RxPacked == 1);
    readRecords<PreSMSData>(r, List(kListPreSMS), d.Messages, countOf(counts, 13), kMessage);
    readOwnForms<FMData>(r, List(kListFM), d.FM, countOf(counts, 14));
    if (flags.GroupListNewLayout == 1) {
        readOwnForms<GCallData>(r, List(kListGroupLists), d.GroupLists, countOf(counts, 16));
    } else {
        readOldGroups(r, d.GroupLists, countOf(counts, 16));
    }
    readListsAfterGroups(r, d);
    SetPlace(titles::kFriendList);
    // The marks are zero-based positions in the contact database as it was read. They have to be
    // applied before placeByNumber moves the records; after that, a mark could land on another
    // contact. A count of 0 or below marks nothing.
    const int64_t marks = r.File_Get_Long(4);
    for (int64_t k = 0; k < marks; ++k) {
        const int64_t at = r.File_Get_Long(4);
        if (at < 0 || at >= static_cast<int64_t>(d.RxContacts.size())) throw PayloadError("friend mark outside the list");
        d.RxContacts[static_cast<std::size_t>(at)].MyFriend = 1;
    }
    // A second tone text that the file supplied is kept; the first text is the fallback.
    if (d.FiveTone.UncodeTones2.empty()) d.FiveTone.UncodeTones2.assignWithNul(d.FiveTone.UncodeTones.value());
    SetPlace(titles::kGeneralSettings);
    for (double& f : d.AutoRepFreq) legacy::form::get(r, f);
    SetPlace(titles::kAprs);
    readRecord<AP>(r, d.Aprs2, kAprs);
    SetPlace(titles::kGeneralSettings);
    readRecord<SD>(r, d, kStartChannel);

    // Placement comes last because the scan priority shift and the friend marks above address
    // records by file order. It does not touch the reader, and a number outside its list still
    // refuses the file.
    placeByNumber<CH>(List(kListChannels), d.Channels, countOf(counts, 0));
    placeByNumber<PersonData>(List(kListRadioIds), d.RadioIds, countOf(counts, 1));
    placeByNumber<ZoneData>(List(kListZones), d.Zones, countOf(counts, 2));
    placeByNumber<ScanData>(List(kListScanLists), d.ScanLists, countOf(counts, 3));
    placeByNumber<CBData>(List(kListCallBook), d.CallBook, countOf(counts, 4));
    placeByNumber<K>(List(kListContacts), d.Contacts, countOf(counts, 5));
    placeByNumber<K>(List(kListContactDb), d.RxContacts, countOf(counts, 6));
    placeByNumber<PreSMSData>(List(kListPreSMS), d.Messages, countOf(counts, 13));
    placeByNumber<FMData>(List(kListFM), d.FM, countOf(counts, 14));
    placeByNumber<GCallData>(List(kListGroupLists), d.GroupLists, countOf(counts, 16));
}

// An entry of the own model's second legacy list: its used flag and a byte list of at most
// one dimension (no further bytes when it has none).
void readLegacyBytes(PayloadReader& r, DataSet& image, std::size_t i) {
    // An entry is a 2-byte used flag and a 2-byte dimension count, then for one dimension a 4-byte
    // length, a 4-byte lower bound and the bytes. With 10 bytes of content it takes 22 bytes, and
    // without a dimension it takes 4.
    image.LegacyListB[i].Valid = static_cast<int16_t>(r.File_Get_Long(2));
    const int64_t dims = r.File_Get_Long(2);
    if (dims == 0) return;
    if (dims != 1) throw PayloadError("byte list of more than one dimension");
    const int64_t n = r.File_Get_Long(4);
    r.File_Get_Long(4);  // lower bound: the bytes are kept from index 0
    // The lower bound has been consumed by now, so what remains is exactly what the content can
    // come from.
    if (n < 0 || static_cast<uint64_t>(n) > r.remaining()) throw PayloadError("byte list past the end");
    const auto bytes = r.bytes().subspan(r.pos(), static_cast<std::size_t>(n));
    r.Skip(static_cast<std::size_t>(n));
    image.LegacyBytesB[i].assign(bytes.begin(), bytes.end());
}

void readFixedForm(PayloadReader& r, SD& d, DataSet& image) {
    using titles::List;
    // No counts are stored here: the lists have their full length, used or not, and records
    // already lie at their positions, so placeByNumber is not needed. The list sizes thus fix
    // where the following parts begin.
    readRecords<CH>(r, List(kListChannels), d.Channels, d.Channels.size(), kChannel);
    readOwnForms<PersonData>(r, List(kListRadioIds), d.RadioIds, d.RadioIds.size());
    readRecords<ZoneData>(r, List(kListZones), d.Zones, d.Zones.size(), kZone);
    readOwnForms<ScanData>(r, List(kListScanLists), d.ScanLists, d.ScanLists.size());
    readOwnForms<CBData>(r, List(kListCallBook), d.CallBook, d.CallBook.size());
    readRecords<K>(r, List(kListContacts), d.Contacts, d.Contacts.size(), kContact);
    readRecords<K>(r, List(kListContactDb), d.RxContacts, d.RxContacts.size(), kContact);
    // The program shows the third call-record list only; the first two are named after it.
    for (auto& list : image.CallRecords) readOwnForms<CallRecordData>(r, List(kListCallRecords), list, list.size());
    for (std::size_t m = 0; m < image.MessageLists.size(); ++m) {
        auto& list = image.MessageLists[m];
        // The title is found by adding m to kListMessages1, which relies on the message list types
        // being consecutive in ListType.
        readRecords<PreSMSData>(r, List(static_cast<ListType>(kListMessages1 + m)), list, list.size(), kMessage);
    }
    readRecords<PreSMSData>(r, List(kListPreSMS), d.Messages, d.Messages.size(), kMessage);
    readOwnForms<FMData>(r, List(kListFM), d.FM, d.FM.size());
    readOwnForms<LegacyEntryData>(r, List(kListLegacyA), image.LegacyListA, image.LegacyListA.size());
    // There must be an empty byte list per entry before the read, because readLegacyBytes assigns
    // by index. The lambda below gets that index from the entry's address within LegacyListB.
    image.LegacyBytesB.assign(image.LegacyListB.size(), {});
    // The second legacy list is shown nowhere; it is named with the first.
    readEach(List(kListLegacyA), std::span<LegacyEntryData>(image.LegacyListB), image.LegacyListB.size(),
             [&](LegacyEntryData& e) { readLegacyBytes(r, image, static_cast<std::size_t>(&e - image.LegacyListB.data())); });
    // This form has the older group records whatever GroupListNewLayout says; the flags are not
    // passed in.
    readOldGroups(r, d.GroupLists, d.GroupLists.size());
    readEncryptToDecodes(r, d);
    // Replaces the value that readHeader took from the settings part. The counted form keeps the
    // file's value.
    d.Option.ContactOutSetEn = 1;
}

}  // namespace

bool LoadOldK240RBFile(std::span<const uint8_t> file, SiblingData& data, DataSet& image) {
    SetPlaceList(0);  // each part names itself as it is read
    try {
        PayloadReader r(file);
        // The file's exact size tells the whole-file variant from the other one; readHeader then
        // knows whether to skip the extra bytes.
        const OldLayoutFlags flags = readHeader(r, file.size() == kOldK240WholeFileBytes, data);
        // Model and version stand in the header, so it is read before they can be checked. Nothing
        // has been written to image at this point.
        if (CheckSiblingModel(K240RBFiles(), data.Header.Model.utf8(), data.Header.Version.utf8()) != 0) {
            datafile::ShowFileRefusal(datafile::FileRefusal::NotADataFile);
            return false;
        }
        if (flags.CountedLists == 1) {
            readCountedForm(r, flags, data);
        } else {
            readFixedForm(r, data, image);
        }
        // Both forms deliver names and digit counts in the older manner, so the two cuts are made
        // here once, after the lists are complete.
        cutRadioIdNames(data.RadioIds);
        cutCallBookCounts(data.CallBook);
        return true;
    } catch (const PayloadError& e) {
        // Joins the error with the place set last. By then data and, in the fixed form, image may
        // be partly filled, so the caller must not use them after false.
        datafile::ShowFileRefusal(datafile::FileRefusal::CutShort, datafile::FaultAtPlace(e));
        return false;
    }
}

void RegisterOldK240RBFormat() {
    // accepts repeats the model check that the loader makes on the header, so both rest on the
    // K240RBFiles table.
    datafile::RegisterOldK240RBFormat({
        .accepts = [](std::string_view model, std::string_view version) {
            return CheckSiblingModel(K240RBFiles(), model, version) == 0;
        },
        .load = [](const std::filesystem::path&, std::span<const uint8_t> file, DataSet& image) {
            // image is the legacy loader's scratch copy, discarded on failure.
            auto data = MakeSiblingData(K240RBFiles().body.rxCapacity);
            if (!LoadOldK240RBFile(file, *data, image)) return false;
            StandardTree tree;
            // The tree is applied after a successful conversion, over an image that may already
            // hold call records and message lists from the fixed form.
            if (!ConvertToStandard(*data, OldK240RBConversion(), tree) || !ApplyStandardTree(tree, image)) return false;
            // The file's band set becomes current with the data, only now that it opened.
            image.Header.Info.Band = data->Header.Band;
            return true;
        },
    });
}

}  // namespace vesparin::import
