// The fields of every list but the channels.
#include <algorithm>
#include <tuple>
#include <utility>

#include "listio/columns/tone_standards.h"
#include "listio/import/field_store.h"
#include "listio/import/field_values.h"
#include "model/maint/lookups/list_lookups.h"

namespace vesparin::listio {
namespace {

// A field without a number stores 0, so a caller cannot tell it from a written "0". Use it only
// where 0 is an acceptable value for a blank field.
int16_t numberOrZero16(std::u16string_view field) {
    const auto n = ReadWholeNumber(field);
    return n ? WholeInt16(*n) : int16_t{0};
}

// Names at positions 0.. of a reference array; the count kept.
template <class Array>
size_t storeNames(Array& names, std::u16string_view asRead) {
    // Slots past the last name read are set to empty strings, so a shorter list read over a longer
    // one leaves no old names behind.
    const auto kept = MemberNames(asRead, names.size());
    for (size_t i = 0; i < names.size(); ++i) names[i] = i < kept.size() ? kept[i] : std::u16string();
    return kept.size();
}

// The names of a member field at positions 0.., each with the part it came from; the count kept.
template <size_t N, class Name>
size_t storePlacedNames(MemberPlaces<N>& at, std::u16string_view asRead, Name name) {
    // Empty parts are dropped and the names close up, but each remembers the part it came from.
    // Parts "A", "", "C" give names 0 and 1, parts {0, 2}, kept 2 and total 3. Without those part
    // numbers, "C" would be matched with the second frequency instead of the third.
    const auto parts = MemberParts(asRead, N);
    at.kept = 0;
    at.total = parts.size();
    for (size_t p = 0; p < parts.size(); ++p)
        if (!parts[p].empty()) name(at.kept) = parts[p], at.parts[at.kept++] = p;
    // The unused tail is cleared, as the same entry may have held more names before.
    for (size_t m = at.kept; m < N; ++m) name(m).clear();
    return at.kept;
}

// Each member name with the frequencies at its part of the frequency fields, whichever
// columns came first.
template <size_t N>
void pairFrequencies(std::array<ChannelRef, N>& members, const MemberPlaces<N>& at, const PartFrequencies& f) {
    // Both directions are worked out again for every member on each call, so calling this after
    // either the names or the frequencies have changed gives the same end result.
    const auto rx = at.paired(f.rx, -1.0), tx = at.paired(f.tx, -1.0);
    for (size_t m = 0; m < N; ++m) members[m].rx = rx[m], members[m].tx = tx[m];
}

// Works for zones and scan lists alike, as both keep members, names and frequencies under the same
// field names. The lambda writes each name straight into its member, then the frequencies are
// paired again in case their columns were read first.
template <class Refs>
int16_t storeChannelNames(Refs& r, std::u16string_view asRead) {
    const size_t kept = storePlacedNames(r.names, asRead, [&](size_t m) -> std::u16string& { return r.members[m].name; });
    pairFrequencies(r.members, r.names, r.frequencies);
    return static_cast<int16_t>(kept);
}

// The pointer to member picks the rx or the tx side. The numbers are kept by part, not by member,
// because the names may still be unread; storeChannelNames pairs them again once they arrive.
template <class Refs>
void storeFrequencies(Refs& r, PartValues<double> PartFrequencies::*which, std::u16string_view field) {
    r.frequencies.*which = MemberNumbers(field, r.members.size());
    pairFrequencies(r.members, r.names, r.frequencies);
}

// A field that holds no number leaves the frequency as it was, so a blank column does not
// overwrite it with 0.
void storeChannelNumber(ChannelRef& ref, double ChannelRef::*which, std::u16string_view field) {
    if (auto n = ReadNumber(field)) ref.*which = *n;
}

// Texts naming entries of other lists are stored as read (ReferenceText), the others trimmed.
void storeZone(ImportStaging& s, size_t i, int16_t column, std::u16string_view asRead, std::u16string_view field) {
    ZoneData& z = s.lists->Zones[i];
    ZoneRefs& r = s.zones[i];
    switch (column) {
        // Validity follows the name alone: a zone whose name field is empty is marked unused,
        // whatever its other columns hold.
        case 1: StoreText(z.ZoneName, field), z.Valid = field.empty() ? 0 : 1; break;
        // The untrimmed text goes in because these names are matched against entries of another
        // list; the count comes back from the same call, so names and count stay in step.
        case 2: z.CHs = storeChannelNames(r, asRead); break;
        case 3: r.a.name = ReferenceText(asRead); break;
        case 4: r.b.name = ReferenceText(asRead); break;
        case 5: storeFrequencies(r, &PartFrequencies::rx, field); break;
        case 6: storeFrequencies(r, &PartFrequencies::tx, field); break;
        case 7: storeChannelNumber(r.a, &ChannelRef::rx, field); break;
        case 8: storeChannelNumber(r.a, &ChannelRef::tx, field); break;
        case 9: storeChannelNumber(r.b, &ChannelRef::rx, field); break;
        case 10: storeChannelNumber(r.b, &ChannelRef::tx, field); break;
        default: break;
    }
}

// The stored unit is a tenth of the written one: "2" is stored as 20. The product goes through a
// 16-bit step before the byte, so "26" reaches WholeByte as 260, above what a byte holds. Without
// a number the current setting stays.
uint8_t tenths(std::u16string_view field, uint8_t current) {
    const auto n = ReadWholeNumber(field);
    return n ? WholeByte(WholeInt16(*n * 10)) : current;
}

// The forms are built from one localized text plus a digit and compared whole. If that text were
// "P", then "P1" gives 1, "P2" gives 2 and "P1 + P2" gives 3; different spacing around the plus
// gives 0.
uint8_t priorityChannels(std::u16string_view field, ListTexts& texts) {
    const std::u16string p1 = texts.get(2403) + u"1", p2 = texts.get(2403) + u"2";
    if (field == p1) return 1;
    if (field == p2) return 2;
    if (field == p1 + u" + " + p2) return 3;
    return 0;
}

// The stored value is the position in forms plus one, so the order of that array is part of the
// data format: inserting or moving a form changes what existing texts are stored as. The first
// form gives 1, p2 + plus gives 7, and an unmatched text gives 0.
uint8_t revertChannel(std::u16string_view field, ListTexts& texts) {
    const std::u16string plus = u" + " + texts.get(2433), p1 = texts.get(2403) + u"1", p2 = texts.get(2403) + u"2";
    const std::u16string forms[] = {texts.get(2432) + plus, p1, p2, texts.get(2434), texts.get(2435), p1 + plus, p2 + plus};
    for (size_t i = 0; i < std::size(forms); ++i)
        if (field == forms[i]) return static_cast<uint8_t>(i + 1);
    return 0;
}

// The member and frequency columns go through the same helpers as a zone's. The two priority
// channels keep their name and frequencies in the staging's ScanRefs, not in the scan list itself.
void storeScan(ImportStaging& s, size_t i, int16_t column, std::u16string_view asRead, std::u16string_view field,
               ListTexts& texts) {
    ScanData& sc = s.lists->ScanLists[i];
    ScanSetData& set = sc.ScanSet;
    ScanRefs& r = s.scans[i];
    switch (column) {
        case 1: StoreText(sc.Name, field), sc.Valid = field.empty() ? 0 : 1; break;
        case 2: sc.CHs = storeChannelNames(r, asRead); break;
        case 3: set.Scn_Mode = static_cast<uint8_t>(ChooseByText(field, {{2431, 1}}, 0, texts)); break;
        case 4: set.Scn_PriorityCh = priorityChannels(field, texts); break;
        case 5: r.priority1.name = ReferenceText(asRead); break;
        case 6: r.priority2.name = ReferenceText(asRead); break;
        case 7: set.Scn_RevertCh = revertChannel(field, texts); break;
        // The current value is passed in as the fallback, so an unreadable time keeps the setting
        // the entry already had.
        case 8: set.Scn_LookBackTimeA = tenths(field, set.Scn_LookBackTimeA); break;
        case 9: set.Scn_LookBackTimeB = tenths(field, set.Scn_LookBackTimeB); break;
        case 10: set.Scn_DropoutDelay = tenths(field, set.Scn_DropoutDelay); break;
        case 11: set.Scn_DwellTime = tenths(field, set.Scn_DwellTime); break;
        case 12: storeFrequencies(r, &PartFrequencies::rx, field); break;
        case 13: storeFrequencies(r, &PartFrequencies::tx, field); break;
        case 14: storeChannelNumber(r.priority1, &ChannelRef::rx, field); break;
        case 15: storeChannelNumber(r.priority1, &ChannelRef::tx, field); break;
        case 16: storeChannelNumber(r.priority2, &ChannelRef::rx, field); break;
        case 17: storeChannelNumber(r.priority2, &ChannelRef::tx, field); break;
        default: break;
    }
}

// An alert text of older files, read as the online alert.
constexpr std::u16string_view kOnlineTips = u"Online Tips";

// Group call, all call; ring, friend alert, online alert (StoreOptions::contactChoiceTexts).
constexpr std::array<int, 5> kContactChoiceTexts = {20551, 20552, 20554, 20557, 20558};

// The first look-up of a choice text in a file, kept out of the line of every record's.
[[gnu::noinline]] const std::u16string* lookUpContactChoice(size_t choice, const StoreOptions& o,
                                                            ListTexts& texts) {
    // The slot is written through a const StoreOptions, so the cache belongs to the options
    // object. Options that have been used with one ListTexts must not be used with another, or
    // outlive it, as they hold pointers into it.
    const std::u16string*& text = o.contactChoiceTexts[choice];
    text = &texts.get(kContactChoiceTexts[choice]);  // a cached text stays where it is
    return text;
}

// A null slot means the text has not been looked up yet. After the first record that needs it, a
// comparison costs one pointer read instead of a look-up by text number, which matters over a
// whole contact database.
template <class Char>
[[gnu::always_inline]] inline bool isContactChoice(std::basic_string_view<Char> field, size_t choice,
                                                   const StoreOptions& o, ListTexts& texts) {
    const std::u16string* text = o.contactChoiceTexts[choice];
    if (!text) [[unlikely]]
        text = lookUpContactChoice(choice, o, texts);
    return SameText(field, *text);
}

// The columns of a contact record that store a field, 1 to this.
constexpr int16_t kContactStoredColumns = 9;
// The texts of columns 2 to 7.
constexpr std::tuple kContactTextColumns = {&ContactData::CallSign, &ContactData::Name,
                                            &ContactData::City,     &ContactData::Prov,
                                            &ContactData::Country,  &ContactData::Remarks};

// A radio ID that is not plain digits: a number rounded into 32 bits, or no ID. Out of the
// line of the usual IDs; a failure names the column, which the record's store does not know.
template <class Char>
[[gnu::noinline]] void storeContactIdOtherwise(ContactData& c, std::basic_string_view<Char> field) {
    // The record path for contacts does not pass through the catch in ImportStoreField, so the
    // column has to be named here before the failure travels on.
    try {
        const auto n = ReadWholeNumber(field);
        // Code and Valid are set together: a field with no number clears the ID and marks the
        // entry unused, even if the entry was valid before.
        c.Code = n ? WholeInt32(*n) : 0;
        c.Valid = n ? 1 : 0;
    } catch (ImportFailure& f) {
        NameFailedField(f, 1, field);
        throw;
    }
}

// Column is a template argument, so each instance contains only its own branch. Char lets the same
// code serve UTF-16 fields and the bytes of ASCII lines.
template <int16_t Column, class Char>
void storeContactColumn(ContactData& c, std::basic_string_view<Char> field, const StoreOptions& o,
                        ListTexts& texts) {
    if constexpr (Column == 1) {
        // Plain digits are tried first because nearly every ID has that form; anything else takes
        // the slower reading.
        if (int32_t id; ReadPlainDigits(field, id)) {
            c.Code = id, c.Valid = 1;
            return;
        }
        storeContactIdOtherwise(c, field);
    } else if constexpr (Column >= 2 && Column <= 7) {
        // The tuple starts at column 2, hence the offset: column 2 takes element 0 (CallSign) and
        // column 7 takes element 5 (Remarks). Reordering the tuple would put texts into the wrong
        // fields.
        StoreTextWithEnd(c.*std::get<Column - 2>(kContactTextColumns), field);
    } else if constexpr (Column == 8) {
        // Any text that is neither of the two choices, an empty one included, is stored as 0.
        if (isContactChoice(field, 0, o, texts))
            c.Call_Type = 1;
        else if (isContactChoice(field, 1, o, texts))
            c.Call_Type = 2;
        else
            c.Call_Type = 0;
    } else {
        // Raising kContactStoredColumns without adding a branch for the new column stops the build
        // here, instead of storing that column as a ring choice.
        static_assert(Column == kContactStoredColumns);
        // The fixed text is compared first and needs no look-up. It gives 2, the same value as the
        // two alert choices below.
        if (SameText(field, kOnlineTips))
            c.Ring = 2;
        else if (isContactChoice(field, 2, o, texts))
            c.Ring = 1;
        else if (isContactChoice(field, 3, o, texts) || isContactChoice(field, 4, o, texts))
            c.Ring = 2;
        else
            c.Ring = 0;
    }
}

// The fold compares the column with 1 to 9 in turn and runs the one store that matches. A column
// outside that range matches nothing and is ignored.
template <class Char>
void storeContact(ContactData& c, int16_t column, std::basic_string_view<Char> field, const StoreOptions& o,
                  ListTexts& texts) {
    // One case a column, each the store known at compile time.
    [&]<int16_t... K>(std::integer_sequence<int16_t, K...>) {
        ((column == K + 1 ? storeContactColumn<K + 1>(c, field, o, texts) : void()), ...);
    }
    (std::make_integer_sequence<int16_t, kContactStoredColumns>{});
}

// Each name read from a member field with the ID at its part of the ID field, whichever of the
// two columns came first.
void pairGroupIds(GroupRefs& r) { r.ids = r.nameParts.paired(r.partIds, int32_t{-1}); }

// Handles two layouts. The new header has one column for each member name and each ID; the other
// packs all names into column 2 and all IDs into column 3. IDs are taken only with sameName, and
// in that mode G_Count is not set here.
void storeGroup(ImportStaging& s, size_t i, int16_t column, std::u16string_view asRead, std::u16string_view field,
                const StoreOptions& o) {
    GCallData& g = s.lists->GroupLists[i];
    GroupRefs& r = s.groups[i];
    if (column == 1) {
        StoreText(g.G_Name, field);
        return;
    }
    if (o.newGroupHeader) {
        // Columns 2 to 15 fill names 0 to 13 and columns 16 to 29 fill ids 0 to 13, so column 3
        // and column 17 describe the same member. An empty name leaves its slot untouched, and
        // later members do not move up.
        if (column >= 2 && column <= 15 && !field.empty()) {
            r.names[static_cast<size_t>(column - 2)] = ReferenceText(asRead);
            g.Valid = 1;
            // Counted up one filled column at a time, so the result is right only if the entry's
            // count was 0 before its record began.
            if (!o.sameName) ++g.G_Count;
        } else if (column >= 16 && column <= 29 && o.sameName) {
            if (auto n = ReadWholeNumber(field))
                r.ids[static_cast<size_t>(column - 16)] = WholeInt32(*n), g.Valid = 1;
        }
        return;
    }
    // An empty member field is not handled here: without sameName the next branch sets the count
    // to 0, and with it names and IDs stay as they are. Valid is not cleared in either case.
    if (column == 2 && !field.empty()) {
        g.Valid = 1;
        const size_t kept = storePlacedNames(r.nameParts, asRead, [&](size_t m) -> std::u16string& { return r.names[m]; });
        if (!o.sameName) g.G_Count = static_cast<int16_t>(kept);
        else pairGroupIds(r);
    } else if (column == 2 && !o.sameName) {
        g.G_Count = 0;
    } else if (column == 3 && o.sameName) {
        const auto parts = MemberParts(field, r.ids.size());
        // The old IDs are dropped before reading, or a shorter field would leave IDs of an earlier
        // one at its end.
        r.partIds = {};
        bool any = false;
        // Every part gets a slot, empty ones too, so an ID keeps the position of its part. For "",
        // "5" the number lands in slot 1 and is paired with the name from the second part.
        for (const std::u16string& part : parts) {
            r.partIds.byPart.emplace_back();
            if (!part.empty()) r.partIds.byPart.back() = WholeInt32(NumberNoTest(ImportTrimmed(part))), any = true;
        }
        // A field made only of empty parts does not make the group valid.
        if (any) g.Valid = 1;
        pairGroupIds(r);
    }
}

// Texts that name a choice are compared trimmed, while the contact name is kept as read. That
// name, its ID and its call type go to the staged ContactRef, the rest into the key itself.
void storeKey(ImportStaging& s, size_t i, int16_t column, std::u16string_view asRead, std::u16string_view field,
              ListTexts& texts) {
    OneKeyEntry& k = s.lists->Header.OneKey.OneKeys[i];
    ContactRef& r = s.keys[i];
    switch (column) {
        // Only an exact match gives 0; every other text, an empty one included, gives 1.
        case 1: k.Kind = field == texts.get(30354) ? 0 : 1; break;
        case 2: {
            // Menu 0 means no text matched. The loop covers texts 30370 to 30382; the next number,
            // 30383, is a choice of column 5, so the range cannot simply be extended.
            k.MenuType = 0;
            for (int16_t m = 1; m <= 13; ++m)
                if (field == texts.get(30370 + m - 1)) {
                    k.MenuType = m;
                    break;
                }
            break;
        }
        case 3: k.CallAttr = ChooseByText(field, {{30356, 1}, {30357, 2}}, 0, texts); break;
        case 4: r.name = ReferenceText(asRead); break;
        case 5:
            k.CallKind = ChooseByText(field, {{30358, 1}, {30359, 2}, {30383, 3}, {30360, 4}, {30361, 5}, {30362, 6}}, 0, texts);
            break;
        // A blank content number becomes 0, unlike the ID in column 7, which keeps its earlier
        // value when no number can be read.
        case 6: k.Content_ID = numberOrZero16(field); break;
        case 7:
            if (auto n = ReadWholeNumber(field)) r.id = WholeInt32(*n);
            break;
        case 8: r.callType = GetCallTypeByText(field); break;
        default: break;
    }
}

// "600.00 KHz" or "5.00000 MHz"; a field without either unit cannot be read.
void storeOffset(double& offset, std::u16string_view field) {
    // Everything is stored in MHz: "600.00 KHz" becomes 600 / 1000 = 0.6 and "5.00000 MHz" stays
    // 5.0. The unit is matched with its exact case, so "kHz" is not recognised.
    for (auto [unit, scale] : {std::pair{std::u16string_view(u"KHz"), 1000.0}, {std::u16string_view(u"MHz"), 1.0}}) {
        const size_t at = field.find(unit);
        if (at == std::u16string_view::npos) continue;
        // With a unit but no number before it, the offset keeps its value and no failure is
        // raised.
        if (auto n = ReadNumber(ImportTrim(field.substr(0, at)))) offset = *n / scale;
        return;
    }
    // An empty field ends up here too, since it contains neither unit.
    throw ImportFailure{"an offset needs its unit (KHz or MHz)"};
}

// The 0-based index of a 1-based entry of the list; outside it: ImportFailure.
size_t entryIndex(PortListType type, int32_t entry) {
    // Checked before the subtraction, so 0 and negative entries fail instead of wrapping round to
    // a huge size_t.
    if (entry < 1 || entry > GetListCapacity(type)) throw ImportFailure{"entry number outside the list"};
    return static_cast<size_t>(entry - 1);
}

// The staged record of a contact list's entry, ready for the store of a record of that
// many fields (0: one field).
ContactData& contactEntry(ImportStaging& s, PortListType type, size_t index, size_t fields,
                          const StoreOptions& o) {
    // Entries of the contact list are used as they stand; entries of the contact database must be
    // prepared before any field is written.
    if (type == kPortContacts) return s.lists->Contacts[index];
    // The flag says that the record is long enough to reach every stored column. With
    // fieldsOfWholeContact at 10, a record of 10 fields qualifies and one of 9 does not; at 0 the
    // header lacks a column and no record qualifies.
    ImportPrepareContactDbEntry(s, index, o.fieldsOfWholeContact > 0 && fields >= o.fieldsOfWholeContact);
    return s.lists->ContactDb[index];
}

}  // namespace

namespace {

// A record of a contact list: the entry is found once for the record, not once for each field.
template <class Char>
void storeContactRecord(ImportStaging& s, PortListType type, int32_t entry, std::span<const int16_t> columns,
                        std::span<const std::basic_string_view<Char>> fields, const StoreOptions& o,
                        ListTexts& texts) {
    // A record may be shorter than the header or longer; only positions present in both are
    // stored.
    const size_t count = std::min(columns.size(), fields.size());
    ContactData* c = nullptr;
    size_t k = 0;
    // Columns in the usual order (the row number, then 1 to 9, as the export writes them):
    // every field's store is known at compile time, so no jump is made by column.
    if (o.contactColumnsInOrder && count > static_cast<size_t>(kContactStoredColumns)) {
        // This path reads field K + 1 for column K + 1, which is right only while
        // contactColumnsInOrder matches the columns given. The count test before it guarantees
        // that fields 1 to 9 exist.
        c = &contactEntry(s, type, entryIndex(type, entry), count, o);
        [&]<int16_t... K>(std::integer_sequence<int16_t, K...>) {
            (storeContactColumn<K + 1>(*c, ImportTrimmed(fields[K + 1], o.fieldsMayHoldNul), o, texts), ...);
        }
        (std::make_integer_sequence<int16_t, kContactStoredColumns>{});
        // Continues at position 10, so the loop below does not store the first nine columns again.
        k = kContactStoredColumns + 1;
    }
    for (; k < count; ++k) {
        // Column 0 is the row number, and no value of 0 or below names a stored field.
        if (columns[k] <= 0) continue;
        // The entry is fetched at the first column that is stored, so a record without one neither
        // prepares an entry nor checks its number.
        if (!c) c = &contactEntry(s, type, entryIndex(type, entry), count, o);
        storeContact(*c, columns[k], ImportTrimmed(fields[k], o.fieldsMayHoldNul), o, texts);
    }
}

}  // namespace

// Both contact lists take the path that looks up the entry once. All other lists go field by field
// through ImportStoreField, which also names the column in a failure.
void ImportStoreRecord(ImportStaging& s, PortListType type, int32_t entry, std::span<const int16_t> columns,
                       std::span<const std::u16string_view> fields, const StoreOptions& o, ListTexts& texts) {
    if (type == kPortContacts || type == kPortContactDb)
        return storeContactRecord(s, type, entry, columns, fields, o, texts);
    const size_t count = std::min(columns.size(), fields.size());
    for (size_t k = 0; k < count; ++k)
        if (columns[k] > 0) ImportStoreField(s, type, entry, columns[k], fields[k], o, texts);
}

// Takes the bytes of an ASCII line directly, so no UTF-16 copy of each field is needed; the
// storing code is the same template as for UTF-16 fields.
void ImportStoreContactRecord(ImportStaging& s, PortListType type, int32_t entry,
                              std::span<const int16_t> columns, std::span<const std::string_view> asciiFields,
                              const StoreOptions& o, ListTexts& texts) {
    storeContactRecord(s, type, entry, columns, asciiFields, o, texts);
}

// True when position 0 holds column 0 and positions 1 to 9 hold columns 1 to 9. Further columns
// may follow. This is the condition the fast path of storeContactRecord relies on.
bool ContactColumnsInOrder(std::span<const int16_t> columns) {
    for (int16_t id = 0; id <= kContactStoredColumns; ++id)
        if (static_cast<size_t>(id) >= columns.size() || columns[static_cast<size_t>(id)] != id) return false;
    return true;
}

// Gives how many fields a record needs to reach all nine stored columns. Columns 0 to 9 in order
// give 10; if the last of them stood at position 12, the result would be 13. A missing column
// gives 0, which contactEntry reads as "no record is whole".
size_t FieldsOfWholeContact(std::span<const int16_t> columns) {
    size_t fields = 0;
    for (int16_t id = 1; id <= kContactStoredColumns; ++id) {
        const auto at = std::find(columns.begin(), columns.end(), id);
        if (at == columns.end()) return 0;
        fields = std::max(fields, static_cast<size_t>(at - columns.begin()) + 1);
    }
    return fields;
}

// The comparison is exact and the first match wins, so if two choices share the same translated
// text, the earlier one decides.
int16_t ChooseByText(std::u16string_view field, std::initializer_list<Choice> choices, int16_t fallback, ListTexts& texts) {
    for (const Choice& c : choices)
        if (field == texts.get(c.textId)) return c.value;
    return fallback;
}

namespace {

// Gets both the 0-based index i and the 1-based entry, because two lists are indexed by entry. It
// works on the trimmed field, and passes asRead on where the untrimmed text is needed.
void storeField(ImportStaging& s, PortListType type, size_t i, int32_t entry, int16_t column,
                std::u16string_view asRead, const StoreOptions& o, ListTexts& texts) {
    const std::u16string_view field = ImportTrimmed(asRead, o.fieldsMayHoldNul);
    DataSet& d = *s.lists;
    switch (type) {
        case kPortChannels: StoreChannelField(s, i, column, asRead, field, texts); break;
        case kPortRadioIds: {
            PersonData& p = d.RadioIds[i];
            if (column == 1) {
                const auto n = ReadWholeNumber(field);
                p.Code = n ? WholeInt32(*n) : 0;
                p.Valid = n ? 1 : 0;
            } else if (column == 2) {
                StoreText(p.Name, field);
            }
            break;
        }
        case kPortZones: storeZone(s, i, column, asRead, field); break;
        case kPortScanLists: storeScan(s, i, column, asRead, field, texts); break;
        case kPortCallBook: {
            CBData& cb = d.CallBook[i];
            if (column == 1) {
                StoreTextWithEnd(cb.CallID, field);
                // The count never exceeds what the field holds, so no reader goes past it.
                cb.Num = static_cast<int16_t>(std::min(field.size(), cb.CallID.width));
                cb.Valid = field.empty() ? 0 : 1;
            } else if (column == 2) {
                StoreTextWithEnd(cb.CBName, field);
            }
            break;
        }
        case kPortContacts:
        case kPortContactDb:
            // Passing 0 fields keeps the entry from being treated as a whole record: only one
            // field is about to be written, and the others must keep their values.
            storeContact(contactEntry(s, type, i, 0, o), column, field, o, texts);
            break;
        case kPortMessages:
            if (column == 1) StoreTextWithEnd(d.Messages[i].Context, field), d.Messages[i].Valid = field.empty() ? 0 : 1;
            break;
        case kPortFM:
            if (column == 1) {
                const auto n = ReadNumber(field);
                // Without a number the old frequency stays in place, but the entry is marked
                // unused.
                if (n) d.FM[i].RxFre = *n;
                d.FM[i].Valid = n ? 1 : 0;
            } else if (column == 2) {
                d.FM[i].Scan = field == texts.get(21350) ? 0 : 1;
            }
            break;
        case kPortGroupLists: storeGroup(s, i, column, asRead, field, o); break;
        case kPortFiveTone: {
            // Info is indexed by the 1-based entry itself, not by i.
            FiveToneCodeData& c = d.Header.FiveTone.Info[entry];
            if (column == 1) {
                StoreText(c.Tones, field);
                // The count is limited to the width of the field, so a longer text does not give a
                // count beyond the tones that can be stored.
                c.ToneCount = static_cast<uint8_t>(std::min(field.size(), c.Tones.width));
                c.Valid = field.empty() ? 0 : 1;
            } else if (column == 2) {
                c.ToneSet = static_cast<uint8_t>(GetFiveToneStdIndex(field));
            } else if (column == 3) {
                const auto n = ReadNumber(field);
                // A length is forced into 30 to 100: "20" gives 30 and "150" gives 100. A field
                // without a number gives 70.
                c.ToneLong = n ? WholeByte(std::clamp(*n, 30.0, 100.0)) : uint8_t{70};
            } else if (column == 4) {
                StoreText(c.ToneShow, field);
            }
            break;
        }
        case kPortTwoTone: {
            TwoToneCodeData& c = d.Header.TwoTone.Inf[entry];
            const auto n = ReadNumber(field);
            if (column == 1) {
                // Tones are limited to 288.0 to 3106.0, so "100" is stored as 288. Only the first
                // tone decides Valid.
                if (n) c.FirstTone = std::clamp(*n, 288.0, 3106.0);
                c.Valid = n ? 1 : 0;
            } else if (column == 2) {
                // A missing second tone is stored as 0.0, which the clamp could not produce, so it
                // stays distinct from a real tone.
                c.SecondTone = n ? std::clamp(*n, 288.0, 3106.0) : 0.0;
            } else if (column == 3) {
                StoreText(c.ToneShow, field);
            }
            break;
        }
        case kPortDtmf:
            if (column == 1) {
                DTMFCodeData& c = d.Header.DTMF.EncInfo[i];
                StoreText(c.Code, field);
                c.Length = static_cast<int16_t>(std::min(field.size(), c.Code.width));
            }
            break;
        case kPortQuickCalls: {
            QuickCallData& q = d.Header.OneKey.Q_Call[i];
            if (column == 1) q.Kind = ChooseByText(field, {{30351, 1}, {30352, 2}, {30353, 3}}, 0, texts);
            else if (column == 2) q.Call_ID = numberOrZero16(field);
            break;
        }
        case kPortStatusTexts:
            if (column == 1) {
                StatusTextData& t = d.Header.OneKey.S_Content[i];
                StoreText(t.Content, field);
                t.Valid = field.empty() ? 0 : 1;
            }
            break;
        case kPortOneTouch: storeKey(s, i, column, asRead, field, texts); break;
        case kPortAutoRepFreqs:
            if (column == 1) storeOffset(d.AutoRepFreqs[i], field);
            break;
        case kPortRoamChannels: {
            WanderCHData& w = d.RoamChannels[i];
            if (column == 1) {
                // Valid is only ever set here, not cleared: an unreadable receive frequency leaves
                // both the frequency and the flag alone.
                if (auto n = ReadNumber(asRead)) w.RX_Freq = *n, w.Valid = 1;
            } else if (column == 2) {
                if (auto n = ReadNumber(asRead)) w.TX_Freq = *n;
            } else if (column == 3) {
                // The text choice is tried before the number and is stored as 16.
                if (field == texts.get(11912)) w.CC = 16;
                else if (auto n = ReadWholeNumber(field)) w.CC = WholeByte(*n);
            } else if (column == 4) {
                // The fallback is -1 because 0 is itself a valid slot; an unknown text therefore
                // leaves the slot unchanged.
                const int16_t slot = ChooseByText(field, {{11910, 0}, {11911, 1}, {11912, 2}}, -1, texts);
                if (slot >= 0) w.Slot = static_cast<uint8_t>(slot);
            } else if (column == 5) {
                StoreText(w.WCName, asRead);
            }
            break;
        }
        case kPortRoamZones: {
            RomaZoneData& z = d.RoamZones[i];
            if (column == 1) {
                StoreText(z.Name, field);
            } else if (column == 2) {
                // The names close up without remembering their parts, as a roaming zone has no
                // second column to pair them with.
                const size_t kept = storeNames(s.roamZones[i].names, asRead);
                z.RomaCH_Count = static_cast<int16_t>(kept);
                if (!field.empty()) z.Valid = 1;
            }
            break;
        }
        default: break;  // APRS: the header is known, no field is stored
    }
}

}  // namespace

void ImportStoreField(ImportStaging& s, PortListType type, int32_t entry, int16_t column,
                      std::u16string_view asRead, const StoreOptions& o, ListTexts& texts) {
    // Done outside the try, so an entry number out of range is reported as such and not blamed on
    // the column being stored.
    const size_t i = entryIndex(type, entry);
    try {
        storeField(s, type, i, entry, column, asRead, o, texts);
    } catch (ImportFailure& f) {
        // The failure is caught by reference and thrown on with a bare throw, so the column and
        // text added here reach the caller in the same object.
        NameFailedField(f, column, ImportTrimmed(asRead, o.fieldsMayHoldNul));
        throw;
    }
}

}  // namespace vesparin::listio
