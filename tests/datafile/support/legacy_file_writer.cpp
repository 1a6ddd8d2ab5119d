/*
 * Turns a data set into the bytes of an older file form, chosen by the flags in LegacyFileForm.
 * The header records come first, then an optional table of counts, then the lists in a fixed
 * order. The counted flag steers the rest: without it lists are written whole, with it only used
 * slots are written and the packed and newer layouts become possible. Since the records carry no
 * names or markers here, the order of the calls is itself the format.
 */
#include "legacy_file_writer.h"

#include <algorithm>

#include "datafile/legacy/record_forms.h"
#include "model/dataset.h"
#include "model/list_counts.h"
#include "model/packed_contact.h"

namespace vesparin::test {

using datafile::PayloadWriter;
using namespace datafile::legacy;

namespace {

struct Writer {
    PayloadWriter& w;
    bool counted;

    // Whole lists: every slot; counted lists: the slots in use, in slot order.
    template <class Rec> void list(std::span<const Rec> entries) {
        // A slot counts as used only when Valid is above 0. The count table has to follow the same
        // rule, or a reader would lose its place in the lists after it.
        for (const Rec& e : entries)
            if (!counted || e.Valid > 0) WriteForm(w, e);
    }
    // Ignores the counted flag, for tables stored with every slot in either form.
    template <class Rec> void all(std::span<const Rec> entries) {
        for (const Rec& e : entries) WriteForm(w, e);
    }
};

void writePacked(PayloadWriter& w, const DataSet& d, bool database) {
    PackedContactBuffer buffer;
    if (database) WriteCompressedContactDb(d, buffer);
    else WriteCompressedContacts(d, buffer);
    // The length goes first because it tells a reader where the packed block ends.
    w.File_Set_Long(buffer.Length, 4);
    w.File_Set_Bytes(buffer.block());
}

OldGCallData olderGroupList(const GCallData& g) {
    OldGCallData old;
    old.ID = g.ID;
    old.Valid = g.Valid;
    old.G_Name.assign(g.G_Name.value());
    // A negative count becomes 0, and one beyond the older slots is cut to their number.
    old.G_Count = static_cast<int16_t>(std::clamp<int>(g.G_Count, 0, kOldGroupMemberSlots));
    // Copies every older slot whatever the count, so values behind the count are kept as well.
    for (int i = 0; i < kOldGroupMemberSlots; ++i) old.ContactID[i] = g.ContactID[i];
    return old;
}

}  // namespace

// Must change together with WriteLegacyFile, which puts the extra bytes right after Info and so
// moves everything behind them.
std::size_t LegacyCountTableOffset(const LegacyFileForm& form) {
    return kHeaderRecordBytes + (form.olderHeader ? kOlderHeaderExtraBytes : 0);
}

std::vector<uint8_t> WriteLegacyFile(const DataSet& d, const LegacyFileForm& form) {
    PayloadWriter w;
    // A copy, so that setting the format flags leaves the caller's data set unchanged.
    SettingsHeader h = d.Header;
    SetFormatFlags(h.Option, form.flags);
    WriteForm(w, h.Info);
    if (form.olderHeader)
        for (std::size_t i = 0; i < kOlderHeaderExtraBytes; ++i) w.File_Set_Byte(form.olderHeaderFill);
    WriteForm(w, h.FiveTone);
    WriteForm(w, h.DTMF);
    WriteForm(w, h.TwoTone);
    WriteForm(w, h.Option);
    WriteForm(w, h.Alert);
    WriteForm(w, h.OneKey);

    const bool counted = form.flags.CountedLists == 1;
    if (counted)
        for (int32_t c : CountUsedListEntries(d)) w.File_Set_Long(c, 4);
    Writer out{w, counted};
    out.list<CHData>(d.Channels);
    out.list<PersonData>(d.RadioIds);
    out.list<ZoneData>(d.Zones);
    out.list<ScanData>(d.ScanLists);
    out.list<CBData>(d.CallBook);
    // The packed form needs both flags; in an uncounted file the contacts are written whole even
    // if ContactsPacked is 1.
    if (counted && form.flags.ContactsPacked == 1) writePacked(w, d, false);
    else out.list<ContactData>(d.Contacts);
    if (counted && form.flags.ContactDbPacked == 1) writePacked(w, d, true);
    else out.list<ContactData>(d.ContactDb);
    for (const auto& l : d.CallRecords) out.list<CallRecordData>(l);
    for (const auto& l : d.MessageLists) out.list<PreSMSData>(l);
    out.list<PreSMSData>(d.Messages);
    out.list<FMData>(d.FM);
    out.list<LegacyEntryData>(d.LegacyListA);
    for (std::size_t i = 0; i < d.LegacyListB.size(); ++i) {
        // List A decides for both lists: with A[4].Valid at 0, entry 4 of B is skipped even if its
        // own Valid is 1. List A must be at least as long as B.
        if (counted && d.LegacyListA[i].Valid <= 0) continue;
        LegacyBytesEntry e;
        e.Valid = d.LegacyListB[i].Valid;
        // Entries past the end of LegacyBytesB keep the bytes a new LegacyBytesEntry starts with.
        if (i < d.LegacyBytesB.size()) e.Bytes = d.LegacyBytesB[i];
        WriteLegacyBytesEntry(w, e);
    }
    if (counted && form.flags.GroupListNewLayout == 1) {
        out.list<GCallData>(d.GroupLists);
    } else {
        for (const GCallData& g : d.GroupLists)
            if (!counted || g.Valid > 0) WriteForm(w, olderGroupList(g));
    }
    if (counted) out.all<EMGCode1Data>(d.EncryptCodes);
    for (double f : d.AutoRepFreqs) form::put(w, f);
    out.all<TwoToneDecodeData>(d.TwoToneDecodes);
    // These closing records exist only in the counted form; an uncounted file ends with the
    // two-tone decodes.
    if (counted) {
        WriteForm(w, d.ToneTip);
        form::put(w, d.GpsExampleText);
        WriteForm(w, d.Option2);
    }
    return w.take();
}

}  // namespace vesparin::test
