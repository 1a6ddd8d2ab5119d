/*
 * Makes names unique within one list and hands out default names. The New...Name functions find a
 * base text and byte limit by list type and pass both to MakeUniqueName, which gathers the names
 * in use and lets FirstFreeName run the counter. GiveDefaultNames does this for a whole list in
 * one pass, with one candidate sequence shared by its entries. Only GiveDefaultNames changes
 * records; the forms without a DataSet argument read the working copy.
 */
#include "model/maint/names/default_names.h"

#include <unordered_map>
#include <unordered_set>

#include "model/conv/text_bytes.h"
#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "model/maint/lists/named_lists.h"
#include "model/maint/names/unique_name.h"

namespace vesparin {
namespace {

// A negative limit counts as 0, because casting it straight to size_t would wrap it to a huge
// limit.
bool tooLong(std::u16string_view text, int limit) {
    return IsTextTooLong(text, static_cast<size_t>(limit < 0 ? 0 : limit));
}

// Folds "no such named list" and "a list without default names" into one null, on which callers
// accept the name as it is or do nothing.
const NamedList* defaultNamedList(ListType type) {
    const NamedList* list = FindNamedList(type);
    return list && list->defaultNamed ? list : nullptr;
}

struct DefaultName {
    ListType type;
    std::u16string_view base;
    int16_t limit;
};

// Each base ends in the digit 1, which the counter overwrites; a base ending in a letter would get
// a digit appended instead.
constexpr DefaultName kDefaults[] = {
    {kListChannels, u"Channel 1", 16},     {kListRadioIds, u"Radio 1", 26},
    {kListZones, u"Zone 1", 16},           {kListScanLists, u"Scan List 1", 16},
    {kListContacts, u"Contact 1", 16},     {kListContactDb, u"Contact 1", 16},
    {kListRoamZones, u"Roam Zone 1", 16},  {kListGroupLists, u"Group List 1", 16},  // the field holds 35
    {kListRoamChannels, u"Roam Channel 1", 16},
};

const DefaultName* defaultFor(ListType type) {
    for (const DefaultName& d : kDefaults)
        if (d.type == type) return &d;
    return nullptr;
}

// Precondition: type has a row in kDefaults, since its base and limit are read directly. The
// New...Name functions below pass only such types.
std::u16string newName(const DataSet& data, ListType type, int32_t index) {
    const DefaultName* d = defaultFor(type);
    return MakeUniqueName(data, type, index, d->base, d->limit);
}

}  // namespace

// An entry under edit passes its own index, or its own name would count as taken; a negative index
// leaves no entry out.
bool IsBatchNameUnique(const DataSet& data, ListType type, std::u16string_view name, int32_t exceptIndex) {
    const NamedList* list = defaultNamedList(type);
    if (!list) return true;
    name = rtrimNul(name);
    for (int32_t i = 0; i < list->count; ++i)
        if (i != exceptIndex && list->inUse(data, i) && list->name(data, i) == name) return false;
    return true;
}

// A name that is already free comes back trimmed but not shortened; the byte limit takes effect
// only once the counter runs.
std::u16string MakeUniqueName(const DataSet& data, ListType type, int32_t index, std::u16string_view name,
                              int16_t byteLimit) {
    const NamedList* list = defaultNamedList(type);
    if (!list) return std::u16string(rtrimNul(name));
    // The names in use are gathered once, so the counter's passes are lookups, not list walks.
    std::unordered_set<std::u16string_view> used;
    used.reserve(static_cast<size_t>(list->count));
    for (int32_t i = 0; i < list->count; ++i)
        if (i != index && list->inUse(data, i)) used.insert(list->name(data, i));
    return FirstFreeName(name, byteLimit, tooLong, [&](std::u16string_view n) { return used.count(n) > 0; });
}

void SetUniqueName(const DataSet& data, ListType type, std::u16string& name, int32_t index, int16_t byteLimit) {
    name = MakeUniqueName(data, type, index, rtrimNul(name), byteLimit);
}

std::u16string NewChannelName(const DataSet& data, int32_t index) { return newName(data, kListChannels, index); }
std::u16string NewRadioIdName(const DataSet& data, int32_t index) { return newName(data, kListRadioIds, index); }
std::u16string NewZoneName(const DataSet& data, int32_t index) { return newName(data, kListZones, index); }
std::u16string NewScanListName(const DataSet& data, int32_t index) { return newName(data, kListScanLists, index); }
// Any type other than kListContactDb falls back to kListContacts, so the working-copy form can
// pass CurListType whatever grid is shown.
std::u16string NewContactName(const DataSet& data, ListType contactList, int32_t index) {
    return newName(data, contactList == kListContactDb ? kListContactDb : kListContacts, index);
}
std::u16string NewRoamZoneName(const DataSet& data, int32_t index) { return newName(data, kListRoamZones, index); }
std::u16string NewGroupListName(const DataSet& data, int32_t index) { return newName(data, kListGroupLists, index); }
std::u16string NewRoamChannelName(const DataSet& data, int32_t index) {
    return newName(data, kListRoamChannels, index);
}

std::u16string NewChannelName(int32_t index) { return NewChannelName(workingCopy(), index); }
std::u16string NewRadioIdName(int32_t index) { return NewRadioIdName(workingCopy(), index); }
std::u16string NewZoneName(int32_t index) { return NewZoneName(workingCopy(), index); }
std::u16string NewScanListName(int32_t index) { return NewScanListName(workingCopy(), index); }
std::u16string NewContactName(int32_t index) {
    return NewContactName(workingCopy(), listState().CurListType, index);
}
std::u16string NewRoamZoneName(int32_t index) { return NewRoamZoneName(workingCopy(), index); }
std::u16string NewGroupListName(int32_t index) { return NewGroupListName(workingCopy(), index); }
std::u16string NewRoamChannelName(int32_t index) { return NewRoamChannelName(workingCopy(), index); }

int32_t GiveDefaultNames(DataSet& data, ListType type) {
    const NamedList* list = defaultNamedList(type);
    const DefaultName* d = defaultFor(type);
    if (!list || !d) return 0;
    // The keys are copies, since setName rewrites names of the list while the map is in use.
    std::unordered_map<std::u16string, int32_t> used;
    for (int32_t i = 0; i < list->count; ++i)
        if (list->inUse(data, i)) ++used[std::u16string(list->name(data, i))];
    // Names are only added during the pass, so a candidate found taken stays taken: the
    // counter resumes where the previous entry's name was found instead of starting at 1.
    UniqueNameCandidates candidates(d->base, d->limit, tooLong);
    int32_t named = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        if (!list->inUse(data, i) || !list->name(data, i).empty()) continue;
        while (used.count(candidates.current()) > 0) candidates.next();
        list->setName(data, i, candidates.current());
        // Recording the name just given makes the next entry's search step past it: with Channel 1
        // taken, two unnamed channels get Channel 2 and Channel 3.
        ++used[candidates.current()];
        ++named;
    }
    return named;
}

}  // namespace vesparin
