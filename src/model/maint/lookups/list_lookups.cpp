/*
 * Turns list positions into display texts and texts back into positions, for the seven list types
 * with used entries addressed here and for the uniqueness tests of the editors. Getters go through
 * usedEntry, which treats an index outside the list like an unused entry, so each needs just one
 * fallback. Finds compare trimmed names exactly, case included. Positions count from 0, except
 * that receive group lists are numbered from 1 and roaming zones depend on an argument. Nothing
 * here changes the data set.
 */
#include "model/maint/lookups/list_lookups.h"

#include <cstdio>

#include "model/conv/number_text.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/lists/named_lists.h"
#include "model/maint/render/value_text.h"

namespace vesparin {
namespace {

constexpr int kTextNone = 20089;
constexpr int kTextPriorityNone = 2430;
constexpr int kTextSelectedChannel = 10320;
// First of three consecutive texts, 20550 to 20552, for call types 0 to 2.
constexpr int kTextCallTypes = 20550;
// First of six consecutive texts, 30069 to 30074, for keys 1 to 6.
constexpr int kTextKeys = 30069;
constexpr int kTextNumberKey = 30304;

// Null for an index outside the list or an entry not in use. The pointer leads into the list
// itself, so it is good only while that list stays in place.
template <class Array>
const auto* usedEntry(const Array& list, int64_t index) {
    using Entry = typename Array::value_type;
    if (index < 0 || index >= static_cast<int64_t>(list.size())) return static_cast<const Entry*>(nullptr);
    const Entry& e = list[static_cast<size_t>(index)];
    return e.Valid > 0 ? &e : nullptr;
}

// The lowest index wins among duplicates. Only the searched name is trimmed here, as nameOf
// already yields the trimmed one.
template <class Array, class Name>
int32_t firstNamed(const Array& list, std::u16string_view name, Name nameOf) {
    name = rtrimNul(name);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Valid > 0 && nameOf(list[i]) == name) return static_cast<int32_t>(i);
    return -1;
}

std::string narrow(std::u16string_view text) { return utf16ToUtf8(text); }

// The trimmed text as a 32-bit number when it is numeric.
bool numberOf(std::u16string_view text, int32_t& value) {
    const auto parsed = ParseNumber(narrow(TrimNul(text)));
    // The range is tested before the cast, because converting a double that does not fit an
    // int32_t is undefined. On failure value keeps what it had.
    if (!parsed || *parsed < INT32_MIN || *parsed > INT32_MAX) return false;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    value = static_cast<int32_t>(RoundHalfEven(*parsed));
    return true;
}

}  // namespace

std::u16string GetChannelName(const DataSet& d, int32_t index, std::u16string_view def) {
    const CHData* ch = usedEntry(d.Channels, index);
    return ch ? std::u16string(ch->Name.value()) : std::u16string(def);
}

// Values 0 and 1 are fixed choices, so channels start at 2: priority 5 names the channel at index
// 3.
std::u16string GetScanChText(const DataSet& d, int16_t priority, std::u16string_view def) {
    if (priority == 0) return LangText16(kTextPriorityNone);
    if (priority == 1) return LangText16(kTextSelectedChannel);
    return GetChannelName(d, priority - 2, def);
}

std::u16string GetZoneName(const DataSet& d, int32_t index) {
    const ZoneData* z = usedEntry(d.Zones, index);
    return z ? std::u16string(z->ZoneName.value()) : std::u16string();
}

std::u16string GetScanListName(const DataSet& d, int32_t index) {
    const ScanData* s = usedEntry(d.ScanLists, index);
    return s ? std::u16string(s->Name.value()) : LangText16(kTextNone);
}

std::u16string GetRxGroupListName(const DataSet& d, int32_t number) {
    // Number 1 is entry 0, and number 0 becomes -1 and so yields the "none" text. Widening before
    // the subtraction keeps the lowest int32_t from overflowing.
    const GCallData* g = usedEntry(d.GroupLists, int64_t{number} - 1);
    return g ? std::u16string(g->G_Name.value()) : LangText16(kTextNone);
}

std::u16string GetRadioIdName(const DataSet& d, int32_t index) {
    const PersonData* p = usedEntry(d.RadioIds, index);
    return p ? std::u16string(p->Name.value()) : std::u16string();
}

std::u16string GetContactName(const DataSet& d, int32_t index) {
    const ContactData* c = usedEntry(d.Contacts, index);
    return c ? std::u16string(c->Name.value()) : std::u16string();
}

std::u16string GetRoamChannelName(const DataSet& d, int32_t index) {
    const WanderCHData* w = usedEntry(d.RoamChannels, index);
    return w ? std::u16string(w->WCName.value()) : std::u16string();
}

// The none text also selects the numbering. Without it zone is an index from 0; with it zone
// counts from 1 and 0 means none, so zone 3 reads entry 3 in the first case and entry 2 in the
// second.
std::u16string GetRoamZoneNameText(const DataSet& d, uint8_t zone, std::u16string_view noneText) {
    const int32_t index = noneText.empty() ? zone : zone - 1;
    const RomaZoneData* z = usedEntry(d.RoamZones, index);
    return z ? std::u16string(z->Name.value()) : std::u16string(noneText);
}

// Trims before cutting, so n counts characters of the trimmed text; an n beyond its end returns
// all of it.
std::u16string GetFixedTextLeft(std::u16string_view fixedText, int16_t n) {
    const std::u16string_view t = rtrimNul(fixedText);
    if (n <= 0) return {};
    return std::u16string(t.substr(0, static_cast<size_t>(n)));
}

double GetChannelRxFre(const DataSet& d, int32_t index) {
    const CHData* ch = usedEntry(d.Channels, index);
    return ch ? ch->RX_Fre : -1;
}

double GetChannelTxFre(const DataSet& d, int32_t index) {
    const CHData* ch = usedEntry(d.Channels, index);
    if (!ch) return -1;
    // The transmit frequency is not a stored field: it is derived as text from receive frequency,
    // Dup and offset, then read back as a number. A text that is not numeric gives -1, like a
    // channel not in use.
    return ParseNumber(narrow(GetTxFreText(ch->RX_Fre, ch->Dup, ch->Offset_Fre))).value_or(-1);
}

// The test for more than 0 covers both the -1 of a missing channel and a frequency of 0.
std::u16string GetChannelRxFreText(const DataSet& d, int32_t index) {
    const double f = GetChannelRxFre(d, index);
    return f > 0 ? GetFreText(f) : std::u16string();
}

std::u16string GetChannelTxFreText(const DataSet& d, int32_t index) {
    const double f = GetChannelTxFre(d, index);
    return f > 0 ? GetFreText(f) : std::u16string();
}

int32_t GetContactId(const DataSet& d, int32_t index) {
    const ContactData* c = usedEntry(d.Contacts, index);
    return c ? c->Code : -1;
}

int16_t GetContactCallType(const DataSet& d, int32_t index) {
    const ContactData* c = usedEntry(d.Contacts, index);
    return c ? c->Call_Type : -1;
}

std::u16string GetContactCallTypeText(const DataSet& d, int32_t index) {
    const ContactData* c = usedEntry(d.Contacts, index);
    return c ? GetCallTypeText(c->Call_Type) : std::u16string();
}

std::u16string GetCallTypeText(int16_t callType) { return LangTextOf(kTextCallTypes, callType, 3); }

// Inverse of GetCallTypeText for types 0 to 2: the trimmed text must equal the language text
// exactly, otherwise the result is -1.
int16_t GetCallTypeByText(std::u16string_view text) {
    const std::u16string t = TrimNul(text);
    for (int16_t k = 0; k < 3; ++k)
        if (t == LangText16(kTextCallTypes + k)) return k;
    return -1;
}

std::u16string GetKeyNameText(int32_t key) {
    if (key >= 1 && key <= 6) return LangText16(kTextKeys + key - 1);
    // Keys 7 to 16 are the digits 0 to 9, so key 9 appends "2".
    if (key >= 7 && key <= 16) return LangText16(kTextNumberKey) + static_cast<char16_t>(u'0' + (key - 7));
    if (key == 17) return LangText16(kTextNumberKey) + u"*";
    if (key == 18) return LangText16(kTextNumberKey) + u"#";
    return {};
}

std::u16string LongToText(int32_t n) { return utf8ToUtf16(std::to_string(n)); }

// Pads with zeros to at least the given digits: "12" with 4 gives "0012", while a longer number is
// not cut. A minus sign takes up one of the places. Text that is not numeric gives an empty
// result.
std::u16string FormatIdText(std::u16string_view text, int16_t digits) {
    int32_t value = 0;
    if (!numberOf(text, value)) return {};
    if (digits <= 0) return LongToText(value);
    char b[32];
    std::snprintf(b, sizeof b, "%0*d", static_cast<int>(digits), value);
    return utf8ToUtf16(b);
}

int16_t GetChannelIndexByName(const DataSet& d, std::u16string_view name) {
    return static_cast<int16_t>(firstNamed(d.Channels, name, [](const CHData& c) { return c.Name.value(); }));
}

// Frequencies are compared as formatted texts, so two doubles that differ only below the shown
// precision still count as the same channel.
int16_t GetChannelIndexByNameFre(const DataSet& d, std::u16string_view name, double rx, double tx) {
    name = rtrimNul(name);
    const std::u16string rxText = GetFreText(rx), txText = GetFreText(tx);
    for (size_t i = 0; i < d.Channels.size(); ++i) {
        const CHData& ch = d.Channels[i];
        if (ch.Valid > 0 && ch.Name.value() == name && GetFreText(ch.RX_Fre) == rxText && GetTxFreTextVar(ch) == txText)
            return static_cast<int16_t>(i);
    }
    return -1;
}

int32_t FindScanListByName(const DataSet& d, std::u16string_view name, int32_t def) {
    const int32_t i = firstNamed(d.ScanLists, name, [](const ScanData& s) { return s.Name.value(); });
    return i >= 0 ? i : def;
}

int32_t FindZoneByName(const DataSet& d, std::u16string_view name, int32_t def) {
    const int32_t i = firstNamed(d.Zones, name, [](const ZoneData& z) { return z.ZoneName.value(); });
    return i >= 0 ? i : def;
}

// An unknown name falls back to the first radio ID in use; def is returned only when none is in
// use.
int32_t FindRadioIdByName(const DataSet& d, std::u16string_view name, int32_t def) {
    const int32_t i = firstNamed(d.RadioIds, name, [](const PersonData& p) { return p.Name.value(); });
    if (i >= 0) return i;
    for (size_t k = 0; k < d.RadioIds.size(); ++k)
        if (d.RadioIds[k].Valid > 0) return static_cast<int32_t>(k);
    return def;
}

// Returns the number counted from 1, which GetRxGroupListName takes back; def is passed through
// unchanged.
int32_t FindRxGroupListByName(const DataSet& d, std::u16string_view name, int32_t def) {
    const int32_t i = firstNamed(d.GroupLists, name, [](const GCallData& g) { return g.G_Name.value(); });
    return i >= 0 ? i + 1 : def;
}

int32_t FindRoamZoneByName(const DataSet& d, std::u16string_view name, int16_t offset) {
    name = rtrimNul(name);
    if (name.empty()) return 0;
    // Walks from the end, so the highest index wins among equal names, unlike the other finds. The
    // unsigned counter is tested before it is lowered, which ends the loop after entry 0.
    for (size_t i = d.RoamZones.size(); i-- > 0;)
        if (d.RoamZones[i].Valid > 0 && d.RoamZones[i].Name.value() == name) return static_cast<int32_t>(i) + offset;
    return 0;
}

int32_t FindGroupContactById(const DataSet& d, int32_t id) {
    for (size_t i = 0; i < d.Contacts.size(); ++i) {
        const ContactData& c = d.Contacts[i];
        if (c.Valid > 0 && c.Code == id && c.Call_Type == 1) return static_cast<int32_t>(i);
    }
    return -1;
}

// A contact must have the name; callType narrows the match when it is 0 or more, id when it is
// above 0. If nothing fits, useFirst decides between def and the first contact in use, whatever
// its name or type.
int32_t FindContactIndex(const DataSet& d, std::u16string_view name, int32_t def, int16_t useFirst, int32_t id,
                         int16_t callType) {
    name = rtrimNul(name);
    int32_t firstInUse = -1;
    for (size_t i = 0; i < d.Contacts.size(); ++i) {
        const ContactData& c = d.Contacts[i];
        if (c.Valid <= 0) continue;
        if (firstInUse < 0) firstInUse = static_cast<int32_t>(i);
        if (c.Name.value() != name) continue;
        if (callType >= 0 && c.Call_Type != callType) continue;
        if (id <= 0 || c.Code == id) return static_cast<int32_t>(i);
    }
    // With no contact in use firstInUse is still -1, and def is returned even when useFirst is
    // set.
    return useFirst == 0 || firstInUse < 0 ? def : firstInUse;
}

// Splits at the first blank only: "1234 Group Call" gives 1234 and "Group Call". Without a blank,
// "1234" gives 1234 and an empty rest, and "Group" gives -1 and "Group".
void SplitIdText(std::u16string_view text, int32_t& id, std::u16string& rest) {
    const std::u16string t = TrimNul(text);
    const size_t blank = t.find(u' ');
    int32_t value = 0;
    if (blank != std::u16string::npos && blank > 0) {
        // A head that is not numeric is dropped: "AB Group Call" gives -1 and "Group Call".
        id = numberOf(std::u16string_view(t).substr(0, blank), value) ? value : -1;
        rest = t.substr(blank + 1);
    } else if (numberOf(t, value)) {
        id = value;
        rest.clear();
    } else {
        id = -1;
        rest = t;
    }
}

// The rest after the ID must be a call type text, so a tip with the number alone gives callType
// -1.
void ParseContactTip(std::u16string_view tip, int32_t& id, int16_t& callType) {
    std::u16string rest;
    SplitIdText(tip, id, rest);
    callType = GetCallTypeByText(rest);
}

// ID and call type must both agree, since contacts of different type may share an ID.
int32_t FindContactByTip(const DataSet& d, std::u16string_view tip) {
    int32_t id = -1;
    int16_t callType = -1;
    ParseContactTip(tip, id, callType);
    for (size_t i = 0; i < d.Contacts.size(); ++i) {
        const ContactData& c = d.Contacts[i];
        if (c.Valid > 0 && c.Code == id && c.Call_Type == callType) return static_cast<int32_t>(i);
    }
    return -1;
}

// The entry at ownIndex is passed over, so a record can keep its own name; a negative ownIndex
// tests against the whole list. List types without a name field count as unique.
bool IsNameUnique(const DataSet& d, int32_t ownIndex, ListType type, std::u16string_view name) {
    const NamedList* list = FindNamedList(type);
    if (!list) return true;
    name = rtrimNul(name);
    for (int32_t i = 0; i < list->count; ++i)
        if (i != ownIndex && list->inUse(d, i) && list->name(d, i) == name) return false;
    return true;
}

bool IsIdUnique(const DataSet& d, int32_t ownIndex, ListType type, std::u16string_view idText, int16_t callType) {
    const std::u16string t = TrimNul(idText);
    int32_t a = 0;
    if (!numberOf(t, a)) {
        // Only the call book accepts an ID that is not numeric, as it compares text; for other
        // types such a text is reported as not unique.
        if (type != kListCallBook) return false;
        a = 0;
    }
    // Shared scan over differing record types: true unless another entry in use satisfies clash.
    auto others = [&](const auto& list, auto clash) {
        for (size_t i = 0; i < list.size(); ++i)
            if (static_cast<int32_t>(i) != ownIndex && list[i].Valid > 0 && clash(list[i])) return false;
        return true;
    };
    switch (type) {
        case kListRadioIds: return others(d.RadioIds, [&](const PersonData& p) { return p.Code == a; });
        case kListCallBook:
            // Compared as text, so "007" and "7" are different call book IDs. Num limits how much
            // of the stored field takes part.
            return others(d.CallBook, [&](const CBData& c) { return GetFixedTextLeft(c.CallID.raw(), c.Num) == t; });
        case kListContacts:
        case kListContactDb: {
            // The same code is allowed once per call type, so a group and a private call may both
            // use 1234.
            auto clash = [&](const ContactData& c) { return c.Call_Type == callType && c.Code == a; };
            return type == kListContacts ? others(d.Contacts, clash) : others(d.ContactDb, clash);
        }
        default: return true;
    }
}

// A repeated name is accepted as long as the receive or the transmit frequency differs; a clash
// needs all three to agree.
bool IsChannelUnique(const DataSet& d, int32_t ownIndex, std::u16string_view name, const CHData& record) {
    const std::u16string_view trimmed = rtrimNul(name);
    const std::u16string rx = GetFreText(record.RX_Fre), tx = GetTxFreTextVar(record);
    for (size_t i = 0; i < d.Channels.size(); ++i) {
        const CHData& ch = d.Channels[i];
        // The name is tested first, so frequency texts are built only for channels that share it.
        if (static_cast<int32_t>(i) == ownIndex || ch.Valid <= 0 || ch.Name.value() != trimmed) continue;
        if (GetTxFreTextVar(ch) == tx && GetFreText(ch.RX_Fre) == rx) return false;
    }
    return true;
}

}  // namespace vesparin
