#include "datafile/export/export_file.h"

#include "datafile/export/old_records.h"
#include "datafile/legacy/legacy_layout.h"
#include "datafile/legacy/record_forms.h"
#include "model/list_counts.h"
#include "model/packed_contact.h"
#include "platform/atomic_file.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

namespace {

using legacy::WriteForm;

constexpr int16_t kUnused = 0;

// Only the entries in use, in slot order.
template <class Rec> void writeUsed(PayloadWriter& w, std::span<const Rec> list) {
    for (const Rec& e : list)
        if (e.Valid > kUnused) WriteForm(w, e);
}
template <class Rec> void writeAll(PayloadWriter& w, std::span<const Rec> list) {
    for (const Rec& e : list) WriteForm(w, e);
}

void writeHeader(PayloadWriter& w, const DataSet& d, const ExportSettings& s) {
    InfoData info{};
    info.Model.assign(u"K240RBE");
    info.Band = s.bandSet;
    info.Version.assign(u"V102");
    OptionData option = d.Header.Option;
    const uint8_t packed = s.englishEdition ? 1 : 0;
    legacy::SetFormatFlags(option, {1, 1, packed, packed, 1});
    WriteForm(w, info);
    WriteForm(w, d.Header.FiveTone);
    WriteForm(w, d.Header.DTMF);
    WriteForm(w, d.Header.TwoTone);
    w.File_Set_Bytes(exporter::ConvertSettings2ToOld(option));
    WriteForm(w, d.Header.Alert);  // the older alarm record has the same layout
    WriteForm(w, d.Header.OneKey);
}

bool writeContacts(PayloadWriter& w, const DataSet& d, bool database, bool packed) {
    if (!packed) {
        if (database) writeUsed<ContactData>(w, d.ContactDb);
        else writeUsed<ContactData>(w, d.Contacts);
        return true;
    }
    PackedContactBuffer buffer;
    if (!(database ? WriteCompressedContactDb(d, buffer) : WriteCompressedContacts(d, buffer))) return false;
    w.File_Set_Long(buffer.Length, 4);
    w.File_Set_Bytes(buffer.block());
    return true;
}

// Private calls of the contact database that carry the friend mark: a count, then slots.
void writeFriendMarks(PayloadWriter& w, const DataSet& d) {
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
    for (int32_t c : CountUsedListEntries(d)) w.File_Set_Long(c, 4);
    for (const CHData& c : d.Channels)
        if (c.Valid > kUnused) w.File_Set_Bytes(exporter::ConvertChannelToOld(c));
    for (const PersonData& p : d.RadioIds)
        if (p.Valid > kUnused) w.File_Set_Bytes(exporter::ConvertRadioIDToOld(p));
    writeUsed<ZoneData>(w, d.Zones);
    writeUsed<ScanData>(w, d.ScanLists);
    writeUsed<CBData>(w, d.CallBook);
    if (!writeContacts(w, d, false, s.englishEdition) || !writeContacts(w, d, true, s.englishEdition))
        return std::nullopt;
    for (const auto& l : d.CallRecords) writeUsed<CallRecordData>(w, l);
    for (const auto& l : d.MessageLists) writeUsed<PreSMSData>(w, l);
    writeUsed<PreSMSData>(w, d.Messages);
    writeUsed<FMData>(w, d.FM);
    writeUsed<LegacyEntryData>(w, d.LegacyListA);
    for (std::size_t i = 0; i < d.LegacyListA.size(); ++i) {
        if (d.LegacyListA[i].Valid <= kUnused) continue;  // list B follows list A's slots
        legacy::LegacyBytesEntry e;
        e.Valid = d.LegacyListB[i].Valid;
        if (i < d.LegacyBytesB.size()) e.Bytes = d.LegacyBytesB[i];
        legacy::WriteLegacyBytesEntry(w, e);
    }
    writeUsed<GCallData>(w, d.GroupLists);
    writeAll<EMGCode1Data>(w, d.EncryptCodes);
    for (double f : d.AutoRepFreqs) legacy::form::put(w, f);
    writeAll<TwoToneDecodeData>(w, d.TwoToneDecodes);
    WriteForm(w, d.ToneTip);
    legacy::form::put(w, d.GpsExampleText);
    writeFriendMarks(w, d);
    for (double limit : s.rxLimits) legacy::form::put(w, limit);
    for (std::size_t i = 0; i < 3; ++i) legacy::form::put(w, d.AutoRepFreqs[i]);
    w.File_Set_Bytes(exporter::ConvertRecord148ToOld(d.APRS));
    w.File_Set_Bytes(exporter::ConvertRecord106ToOld(d.Option2));
    return w.take();
}

bool ExportFile(const std::filesystem::path& path, const DataSet& working, const ExportSettings& settings) {
    const auto file = MakeExportFile(working, settings);
    if (!file || !platform::WriteFileAtomically(path, *file)) {
        platform::notify(GetLangText(99113, "OTHER"));
        return false;
    }
    platform::notify("Export File OK");
    return true;
}

}  // namespace vesparin::datafile
