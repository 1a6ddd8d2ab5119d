/*
 * Reads the list part of a legacy file by walking one table of blocks, each a function that takes
 * records from the shared reader at its cursor and stores them in the DataSet. The cursor is the
 * only position kept, so a block that reads one byte too many or too few shifts all that follow.
 * With a count table a list holds as many records as its entry says; without one it holds its full
 * capacity. Bad counts, lengths and record numbers leave as PayloadError, with the DataSet partly
 * filled.
 */
#include "datafile/legacy/legacy_lists.h"

#include "datafile/legacy/record_forms.h"
#include "model/dataset.h"
#include "model/packed_contact.h"
#include "platform/show_progress.h"

namespace vesparin::datafile::legacy {

namespace {

void refuse(const char* what) { throw PayloadError(what); }

// Member counts that index arrays elsewhere must fit their arrays.
void checkMembers(const ZoneData& z) {
    // Both 0 and a completely full zone pass.
    if (z.CHs < 0 || z.CHs > kZoneMemberSlots) refuse("zone member count");
}
void checkMembers(const ScanData& s) {
    if (s.CHs < 0 || s.CHs > kScanMemberSlots) refuse("scan list member count");
}
void checkMembers(const GCallData& g) {
    if (g.G_Count < 0 || g.G_Count > kGroupMemberSlots) refuse("group list member count");
}
void checkMembers(const OldGCallData& g) {
    if (g.G_Count < 0 || g.G_Count > kOldGroupMemberSlots) refuse("group list member count");
}
void checkMembers(const CBData& c) {
    // The limit comes from the declared width of CallID, so it follows that field if its width
    // changes.
    if (c.Num < 0 || c.Num > static_cast<int16_t>(decltype(c.CallID)::width)) refuse("call book digit count");
}
// The exact overloads above win over this template, so it takes the records without a checked
// count. A new type with a member count needs its overload above readRecords, or it may fall to
// this empty one unnoticed.
template <class Rec> void checkMembers(const Rec&) {}

// Counted lists are put back into place by their record numbers.
template <class Rec> concept Numbered = requires(Rec r) { r.ID; };

// Record numbers start at 1: in a list of 250 slots, 1 and 250 pass while 0 and 251 are refused.
// Types without an ID compile to an empty check.
template <class Rec> void checkNumber(const Rec& rec, std::size_t capacity) {
    if constexpr (Numbered<Rec>)
        if (rec.ID < 1 || static_cast<std::size_t>(rec.ID) > capacity) refuse("record number names no slot");
}

// How many records of a list the file holds: the whole list, or its count in the table.
std::size_t storedRecords(const ListReadContext& ctx, int countIndex, std::size_t capacity) {
    // A negative index marks a list without an entry in the count table, which is stored whole
    // even in counted files.
    if (!ctx.counted() || countIndex < 0) return capacity;
    const int32_t n = (*ctx.counts)[static_cast<std::size_t>(countIndex)];
    // The sign is tested first, because -1 cast to size_t would be a huge number. A count equal to
    // the capacity is valid.
    if (n < 0 || static_cast<std::size_t>(n) > capacity) refuse("list count outside the list");
    return static_cast<std::size_t>(n);
}

void nextItem(const ListReadContext& ctx) {
    // The loader opens the progress display for counted files only, so whole-list reads must not
    // step it.
    if (ctx.counted()) platform::Next_Show_Progress_Item();
}

// Fills slots in order of arrival, not by record number; the loader calls RestoreCompactedLists
// once all lists are in.
template <class Rec>
void readRecords(PayloadReader& r, std::span<Rec> list, int countIndex, const ListReadContext& ctx) {
    const std::size_t n = storedRecords(ctx, countIndex, list.size());
    for (std::size_t i = 0; i < n; ++i) {
        ReadForm(r, list[i]);
        checkMembers(list[i]);
        // Runs only where the file gave a count, since those records are placed by number later.
        // In a whole list the position in the file is already the slot.
        if (ctx.counted() && countIndex >= 0) checkNumber(list[i], list.size());
        nextItem(ctx);
    }
}

// A signed 32-bit length, then that many bytes of packed contact records.
void readPackedContacts(PayloadReader& r, DataSet& d, bool database, int countIndex, const ListReadContext& ctx) {
    const std::span<ContactData> list = database ? std::span<ContactData>(d.ContactDb) : std::span<ContactData>(d.Contacts);
    const auto count = static_cast<int32_t>(storedRecords(ctx, countIndex, list.size()));
    const int64_t length = r.File_Get_Long(4);
    // Tested before the skip and the casts below: a length of -1 would turn into a huge size
    // there. A length equal to the remaining bytes is accepted.
    if (length < 0 || length > kPackedContactBufferSize || static_cast<uint64_t>(length) > r.remaining())
        refuse("packed contact block length");
    // The position must be noted before Skip moves the cursor, as the block is then cut out of the
    // reader's full byte range.
    const std::size_t at = r.pos();
    r.Skip(static_cast<std::size_t>(length));
    PackedContactBuffer buffer;
    const auto bytes = r.bytes().subspan(at, static_cast<std::size_t>(length));
    buffer.Bytes.assign(bytes.begin(), bytes.end());
    buffer.Length = static_cast<int32_t>(length);
    // The number of contacts comes from the count table, not from the block itself.
    const bool ok = database ? ReadCompressedContactDb(d, buffer, count) : ReadCompressedContacts(d, buffer, count);
    if (!ok) refuse("damaged packed contact block");
    // Record numbers can be checked only now, after unpacking has put the contacts into the list.
    for (int32_t i = 0; i < count; ++i) checkNumber(list[static_cast<std::size_t>(i)], list.size());
}

void readContacts(PayloadReader& r, DataSet& d, bool database, const ListReadContext& ctx) {
    const int countIndex = database ? 6 : 5;
    // The packing flags count only together with a count table; a whole-list file is read as plain
    // records whatever its flags hold.
    const bool packed = ctx.counted() && (database ? ctx.flags.ContactDbPacked : ctx.flags.ContactsPacked) == 1;
    if (packed) readPackedContacts(r, d, database, countIndex, ctx);
    else if (database) readRecords<ContactData>(r, d.ContactDb, countIndex, ctx);
    else readRecords<ContactData>(r, d.Contacts, countIndex, ctx);
}

// List B holds as many entries as list A (count 15); its bytes live beside the list.
void readLegacyListB(PayloadReader& r, DataSet& d, const ListReadContext& ctx) {
    const std::size_t n = storedRecords(ctx, 15, d.LegacyListB.size());
    // Sized to the whole list, not to n, so that index i names the same entry in both lists;
    // entries from n on stay empty.
    d.LegacyBytesB.assign(d.LegacyListB.size(), {});
    for (std::size_t i = 0; i < n; ++i) {
        // Entries differ in length, so the start of the next one is known only after this one has
        // been read.
        LegacyBytesEntry e = ReadLegacyBytesEntry(r);
        d.LegacyListB[i].Valid = e.Valid;
        d.LegacyBytesB[i] = std::move(e.Bytes);
        nextItem(ctx);
    }
}

void readGroupLists(PayloadReader& r, DataSet& d, const ListReadContext& ctx) {
    if (ctx.counted() && ctx.flags.GroupListNewLayout == 1) {
        readRecords<GCallData>(r, d.GroupLists, 16, ctx);
        return;
    }
    // The older records go through a temporary of their own type, with member count and number
    // checked there before the conversion.
    const std::size_t n = storedRecords(ctx, 16, d.GroupLists.size());
    for (std::size_t i = 0; i < n; ++i) {
        OldGCallData old;
        ReadForm(r, old);
        checkMembers(old);
        if (ctx.counted()) checkNumber(old, d.GroupLists.size());
        d.GroupLists[i] = ConvertOldGroupList(old);
        nextItem(ctx);
    }
}

void readScanLists(PayloadReader& r, DataSet& d, const ListReadContext& ctx) {
    // Works from the count table alone and does not move the cursor, so it gives the same n that
    // readRecords uses next.
    const std::size_t n = storedRecords(ctx, 3, d.ScanLists.size());
    readRecords<ScanData>(r, d.ScanLists, 3, ctx);
    if (!ctx.counted() || ctx.flags.ScanPriorityNew != 0) return;
    // The older numbering had no entry for "the selected channel".
    for (std::size_t i = 0; i < n; ++i) {
        auto& s = d.ScanLists[i].ScanSet;
        // A stored 1 becomes 2 and a 7 becomes 8, which leaves 1 free for the selected channel; 0
        // stays 0.
        if (s.Scn_PriorityCH1 > 0) ++s.Scn_PriorityCH1;
        if (s.Scn_PriorityCH2 > 0) ++s.Scn_PriorityCH2;
    }
}

// Makes a plain function for the block table from a list member and its count entry; -1 as
// CountIndex means no entry.
template <auto List, int CountIndex> void records(PayloadReader& r, DataSet& d, const ListReadContext& ctx) {
    using Rec = typename std::remove_reference_t<decltype(d.*List)>::value_type;
    readRecords<Rec>(r, d.*List, CountIndex, ctx);
}
// Lists 0, 1 and 2 use count entries 7, 8 and 9.
template <int Which> void callRecords(PayloadReader& r, DataSet& d, const ListReadContext& ctx) {
    readRecords<CallRecordData>(r, d.CallRecords[Which], 7 + Which, ctx);
}
// Lists 0, 1 and 2 use count entries 10, 11 and 12.
template <int Which> void messageList(PayloadReader& r, DataSet& d, const ListReadContext& ctx) {
    readRecords<PreSMSData>(r, d.MessageLists[Which], 10 + Which, ctx);
}
template <auto Member> void single(PayloadReader& r, DataSet& d, const ListReadContext&) {
    ReadForm(r, d.*Member);
}

void autoRepeaterOffsets(PayloadReader& r, DataSet& d, const ListReadContext&) {
    // The array is read to its full size in both file forms, without a count.
    for (auto& f : d.AutoRepFreqs) form::get(r, f);
}
void gpsExampleText(PayloadReader& r, DataSet& d, const ListReadContext&) { form::get(r, d.GpsExampleText); }

enum class InFiles { Both, CountedOnly };

struct ListBlock {
    InFiles form;
    void (*read)(PayloadReader&, DataSet&, const ListReadContext&);
};

// File order. Counted files end with four blocks that whole-list files do not have, and
// hold the encryption codes between the group lists and the auto-repeater offsets.
constexpr ListBlock kListBlocks[] = {
    {InFiles::Both, records<&DataSet::Channels, 0>},
    {InFiles::Both, records<&DataSet::RadioIds, 1>},
    {InFiles::Both, records<&DataSet::Zones, 2>},
    {InFiles::Both, readScanLists},
    {InFiles::Both, records<&DataSet::CallBook, 4>},
    {InFiles::Both, [](PayloadReader& r, DataSet& d, const ListReadContext& c) { readContacts(r, d, false, c); }},
    {InFiles::Both, [](PayloadReader& r, DataSet& d, const ListReadContext& c) { readContacts(r, d, true, c); }},
    {InFiles::Both, callRecords<0>},
    {InFiles::Both, callRecords<1>},
    {InFiles::Both, callRecords<2>},
    {InFiles::Both, messageList<0>},
    {InFiles::Both, messageList<1>},
    {InFiles::Both, messageList<2>},
    {InFiles::Both, records<&DataSet::Messages, 13>},
    {InFiles::Both, records<&DataSet::FM, 14>},
    {InFiles::Both, records<&DataSet::LegacyListA, 15>},
    {InFiles::Both, readLegacyListB},
    {InFiles::Both, readGroupLists},
    {InFiles::CountedOnly, records<&DataSet::EncryptCodes, -1>},
    {InFiles::Both, autoRepeaterOffsets},
    {InFiles::Both, records<&DataSet::TwoToneDecodes, -1>},
    {InFiles::CountedOnly, single<&DataSet::ToneTip>},
    {InFiles::CountedOnly, gpsExampleText},
    {InFiles::CountedOnly, single<&DataSet::Option2>},
};

}  // namespace

void ReadLegacyLists(PayloadReader& r, DataSet& out, const ListReadContext& ctx) {
    // A CountedOnly block is passed over without moving the cursor, since a whole-list file has no
    // bytes for it.
    for (const ListBlock& block : kListBlocks)
        if (block.form == InFiles::Both || ctx.counted()) block.read(r, out, ctx);
}

}  // namespace vesparin::datafile::legacy
