/*
 * Encodes a data set into the older file layout in memory, then writes it to disk in one atomic
 * step. MakeExportFile emits the header, the entry counts, the lists in a fixed order and some
 * closing values through one PayloadWriter. The current place is updated along the way, so that a
 * text the code page cannot hold can be reported with its list and entry. ExportFile asks the user
 * about such texts between encoding and writing.
 */
#include "datafile/export/export_file.h"

#include "datafile/export/old_records.h"
#include "datafile/legacy/legacy_layout.h"
#include "datafile/legacy/record_forms.h"
#include "datafile/lost_texts.h"
#include "datafile/packed_blocks.h"
#include "datafile/place_titles.h"
#include "model/dataset.h"
#include "model/list_counts.h"
#include "model/list_types.h"
#include "model/packed_contact.h"
#include "platform/atomic_file.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

namespace {

using legacy::WriteForm;

// Valid is compared with <= and >, so negative values count as unused too.
constexpr int16_t kUnused = 0;
constexpr int kTextExportAnyway = 70304;

// Where the texts written next lie, for the question about texts the code page cannot hold.
void inList(ListType type) { SetPlace(titles::List(type)); }
void block(SectionTitle title) { SetPlace(title); }

// Only the entries in use, in slot order.
template <class Rec> void writeUsed(PayloadWriter& w, std::span<const Rec> list) {
    // Skipped slots leave no gap in the output, but the place keeps the slot index: with slots 0
    // and 3 in use, two records are written back to back and the second is noted as entry 3.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Valid <= kUnused) continue;
        SetPlaceEntry(static_cast<int32_t>(i));
        WriteForm(w, list[i]);
    }
}
// Unused slots are written as well, so the number of records is the size of the list.
template <class Rec> void writeAll(PayloadWriter& w, std::span<const Rec> list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        SetPlaceEntry(static_cast<int32_t>(i));
        WriteForm(w, list[i]);
    }
}

void writeHeader(PayloadWriter& w, const DataSet& d, const ExportSettings& s) {
    InfoData info{};
    info.Model.assign(u"K240RBE");
    info.Band = s.bandSet;
    info.Version.assign(u"V102");
    // A copy, because the format flags set below belong to the exported file and the data set is
    // const.
    OptionData option = d.Header.Option;
    const uint8_t packed = s.englishEdition ? 1 : 0;
    // Has to precede ConvertSettings2ToOld, which takes this copy. The packed flags come from the
    // same setting that selects the packed form in writeContacts, so the two must change together.
    legacy::SetFormatFlags(option, {1, 1, packed, packed, 1});
    WriteForm(w, info);
    block(titles::kFiveTone);
    WriteForm(w, d.Header.FiveTone);
    block(titles::kDtmf);
    WriteForm(w, d.Header.DTMF);
    block(titles::kTwoTone);
    WriteForm(w, d.Header.TwoTone);
    block(titles::kGeneralSettings);
    w.File_Set_Bytes(exporter::ConvertSettings2ToOld(option));
    block(titles::kAlarm);
    WriteForm(w, d.Header.Alert);  // the older alarm record has the same layout
    block(titles::kOneTouchKeys);
    WriteForm(w, d.Header.OneKey);
}

// False only when packing fails; the unpacked form goes through writeUsed and gives true.
bool writeContacts(PayloadWriter& w, const DataSet& d, bool database, bool packed) {
    inList(database ? kListContactDb : kListContacts);
    if (!packed) {
        if (database) writeUsed<ContactData>(w, d.ContactDb);
        else writeUsed<ContactData>(w, d.Contacts);
        return true;
    }
    const std::span<const ContactData> list = database ? std::span<const ContactData>(d.ContactDb) : d.Contacts;
    std::vector<uint8_t> block;
    std::vector<uint32_t> lost;
    if (!AppendCompressedContacts(list, block, &lost)) return false;
    // The packer handles the whole list in one call, with no place set per entry, so the texts it
    // could not keep are collected and noted afterwards.
    NoteLostContactTexts(list, lost);
    // The packed block is preceded by its length in 4 bytes; the unpacked records have no such
    // prefix.
    w.File_Set_Long(static_cast<int64_t>(block.size()), 4);
    w.File_Set_Bytes(block);
    return true;
}

// Private calls of the contact database that carry the friend mark: a count, then slots.
void writeFriendMarks(PayloadWriter& w, const DataSet& d) {
    // The numbers are slots in the whole database, not positions among the written contacts. If
    // slots 0, 2 and 5 are in use and 2 and 5 are marked, the output is 2, 2, 5: the count, then
    // the two slots.
    std::vector<int32_t> slots;
    for (std::size_t i = 0; i < d.ContactDb.size(); ++i) {
        const ContactData& c = d.ContactDb[i];
        if (c.Valid > kUnused && c.Call_Type == 0 && c.MyFriend != 0) slots.push_back(static_cast<int32_t>(i));
    }
    w.File_Set_Long(static_cast<int64_t>(slots.size()), 4);
    for (int32_t s : slots) w.File_Set_Long(s, 4);
}

}  // namespace

std::optional<std::vector<uint8_t>> MakeExportFile(const DataSet& d, const ExportSettings& s) {
    PayloadWriter w;
    writeHeader(w, d, s);
    // Written ahead of the lists because writeUsed drops unused slots and puts no count of its own
    // before the records.
    for (int32_t c : CountUsedListEntries(d)) w.File_Set_Long(c, 4);
    // The counterpart of writeUsed for records whose older form comes from a converter.
    const auto convertUsed = [&w](ListType type, const auto& entries, auto convert) {
        inList(type);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Valid <= kUnused) continue;
            SetPlaceEntry(static_cast<int32_t>(i));
            w.File_Set_Bytes(convert(entries[i]));
        }
    };
    convertUsed(kListChannels, d.Channels, exporter::ConvertChannelToOld);
    convertUsed(kListRadioIds, d.RadioIds, exporter::ConvertRadioIDToOld);
    inList(kListZones);
    writeUsed<ZoneData>(w, d.Zones);
    inList(kListScanLists);
    writeUsed<ScanData>(w, d.ScanLists);
    inList(kListCallBook);
    writeUsed<CBData>(w, d.CallBook);
    if (!writeContacts(w, d, false, s.englishEdition) || !writeContacts(w, d, true, s.englishEdition))
        return std::nullopt;
    SetPlaceList(0);  // lists without a node of their own
    for (const auto& l : d.CallRecords) writeUsed<CallRecordData>(w, l);
    // Relies on the message lists having consecutive list types from kListMessages1 on, in the
    // order of MessageLists.
    ListType messages = kListMessages1;
    for (const auto& l : d.MessageLists) {
        SetPlaceList(0, static_cast<int8_t>(messages++));
        writeUsed<PreSMSData>(w, l);
    }
    inList(kListPreSMS);
    writeUsed<PreSMSData>(w, d.Messages);
    inList(kListFM);
    writeUsed<FMData>(w, d.FM);
    SetPlaceList(0);
    writeUsed<LegacyEntryData>(w, d.LegacyListA);
    for (std::size_t i = 0; i < d.LegacyListA.size(); ++i) {
        // List A's Valid decides which slots are written; list B's own Valid is only copied into
        // the record. LegacyListB must therefore be at least as long as list A, while a shorter
        // LegacyBytesB is allowed for below.
        if (d.LegacyListA[i].Valid <= kUnused) continue;  // list B follows list A's slots
        legacy::LegacyBytesEntry e;
        e.Valid = d.LegacyListB[i].Valid;
        if (i < d.LegacyBytesB.size()) e.Bytes = d.LegacyBytesB[i];
        legacy::WriteLegacyBytesEntry(w, e);
    }
    inList(kListGroupLists);
    writeUsed<GCallData>(w, d.GroupLists);
    inList(kListEncryptCodes);
    writeAll<EMGCode1Data>(w, d.EncryptCodes);
    for (double f : d.AutoRepFreqs) legacy::form::put(w, f);
    block(titles::kTwoTone);
    writeAll<TwoToneDecodeData>(w, d.TwoToneDecodes);
    block(titles::kGeneralSettings);
    WriteForm(w, d.ToneTip);
    legacy::form::put(w, d.GpsExampleText);
    writeFriendMarks(w, d);
    for (double limit : s.rxLimits) legacy::form::put(w, limit);
    // The first three frequencies go out a second time here, after the whole array was written
    // above.
    for (std::size_t i = 0; i < 3; ++i) legacy::form::put(w, d.AutoRepFreqs[i]);
    w.File_Set_Bytes(exporter::ConvertRecord148ToOld(d.APRS));
    w.File_Set_Bytes(exporter::ConvertRecord106ToOld(d.Option2));
    return w.take();
}

bool ExportFile(const std::filesystem::path& path, const DataSet& working, const ExportSettings& settings) {
    // Must exist before the encoding starts, since texts are noted while they are written.
    LostTexts lost;
    const auto file = MakeExportFile(working, settings);
    // The older layout stores its texts in the code page as well: the user decides before
    // the file is written whether texts may change.
    if (file && !ConfirmLostTexts(lost, kTextExportAnyway)) return false;
    // Failed packing arrives here with file empty, having skipped the question; the first test
    // then keeps *file from being read. A failed write shows the same message.
    if (!file || !platform::WriteFileAtomically(path, *file)) {
        platform::notify(GetLangText(99113, "OTHER"));
        return false;
    }
    platform::notify("Export File OK");
    return true;
}

}  // namespace vesparin::datafile
