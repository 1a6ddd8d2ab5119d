#include "listio/import/conflicts.h"

#include "listio/import/field_values.h"
#include "model/conv/radio_text.h"
#include "model/dataset.h"
#include "model/conv/number_text.h"
#include "model/utf16.h"

namespace vesparin::listio {
namespace {

constexpr int kTextConflictBase = 99006;
constexpr int kTextEntry = 99012;

// The name as an entry of the type stores it (cut to its field) and every reader sees it.
std::u16string storedName(PortListType type, std::u16string_view name) {
    const size_t width = type == kPortRadioIds ? 26 : 16;
    return std::u16string(rtrimNul(CutToWidth(name, width)));
}

// The staged name and ID of an entry in use; false when it is not in use or has neither.
bool stagedKeys(const ImportStaging& s, PortListType type, int32_t i, std::u16string& name, int32_t& id, bool& hasId) {
    const DataSet& d = *s.lists;
    const size_t k = static_cast<size_t>(i);
    hasId = false;
    switch (type) {
        case kPortChannels:
            if (d.Channels[k].Valid <= 0) return false;
            name = d.Channels[k].Name.value();
            return true;
        case kPortRadioIds:
            if (d.RadioIds[k].Valid <= 0) return false;
            name = d.RadioIds[k].Name.value(), id = d.RadioIds[k].Code, hasId = true;
            return true;
        case kPortZones:
            if (d.Zones[k].Valid <= 0) return false;
            name = d.Zones[k].ZoneName.value();
            return true;
        case kPortScanLists:
            if (d.ScanLists[k].Valid <= 0) return false;
            name = d.ScanLists[k].Name.value();
            return true;
        case kPortContacts:
            if (d.Contacts[k].Valid <= 0) return false;
            name = d.Contacts[k].Name.value(), id = d.Contacts[k].Code, hasId = true;
            return true;
        default: return false;
    }
}

bool checked(PortListType type) {
    return type == kPortChannels || type == kPortRadioIds || type == kPortZones || type == kPortScanLists ||
           type == kPortContacts;
}

size_t byteLength(std::u16string_view text) { return RadioTextEncode(text).size(); }

bool endsInNumber(std::u16string_view name, size_t digits) {
    if (name.size() < digits) return false;
    return ReadNumber(name.substr(name.size() - digits)).has_value();
}

}  // namespace

int GetListNameWidth(PortListType type) {
    switch (type) {
        case kPortChannels:
        case kPortRadioIds:
        case kPortZones:
        case kPortScanLists:
        case kPortContacts:
        case kPortContactDb: return 16;
        default: return 0;
    }
}

std::u16string GetConflictMessage(int code, ListTexts& texts) {
    switch (code) {
        case kConflictId: return texts.get(99007);
        case kConflictName: return texts.get(99008) + u"\r\n" + texts.get(99010);
        case kConflictNameKeep: return texts.get(99008) + u"\r\n" + texts.get(99009);
        default: return texts.get(kTextConflictBase + code);
    }
}

void ConflictIndex::clear(PortListType type) {
    keys_.erase(type);
    forgetRenames(type);
}

void ConflictIndex::forgetRenames(PortListType type) {
    std::erase_if(renames_, [type](const auto& r) { return r.first.first == type; });
}

void ConflictIndex::remove(const ImportStaging& s, PortListType type, int32_t index) {
    update(s, type, index, false);
}

void ConflictIndex::add(const ImportStaging& s, PortListType type, int32_t index) { update(s, type, index, true); }

void ConflictIndex::update(const ImportStaging& s, PortListType type, int32_t index, bool add) {
    if (!checked(type)) return;
    std::u16string name;
    int32_t id = 0;
    bool hasId = false;
    if (!stagedKeys(s, type, index, name, id, hasId)) return;
    Keys& k = keys_[type];
    // True when the key is no longer held by any entry.
    const auto change = [&](auto& map, const auto& key) {
        if (add) {
            map[key].insert(index);
        } else if (auto it = map.find(key); it != map.end() && it->second.erase(index) && it->second.empty()) {
            map.erase(it);
            return true;
        }
        return false;
    };
    // A freed name may be a counter a rename passed over: the next rename searches from 1.
    if (change(k.names, name)) forgetRenames(type);
    if (hasId) change(k.ids, id);
}

int ConflictIndex::check(PortListType type, int16_t column, std::u16string_view field, bool sameName,
                         int32_t& other) const {
    const auto it = keys_.find(type);
    if (it == keys_.end()) return kConflictNone;
    const Keys& k = it->second;
    const std::u16string text = ImportTrim(field);
    const bool idColumn = (type == kPortRadioIds || type == kPortContacts) && column == 1;
    const bool nameColumn = (type == kPortChannels && column == 1 && !sameName) ||
                            (type == kPortRadioIds && column == 2) || (type == kPortZones && column == 1) ||
                            (type == kPortScanLists && column == 1) || (type == kPortContacts && column == 3 && !sameName);
    if (idColumn) {
        const auto n = ReadNumber(text);
        if (!n) return kConflictNone;
        const double r = RoundHalfEven(*n);
        if (r < INT32_MIN || r > INT32_MAX) return kConflictNone;
        const auto found = k.ids.find(static_cast<int32_t>(r));
        if (found == k.ids.end()) return kConflictNone;
        other = *found->second.begin();
        return kConflictId;
    }
    if (nameColumn) {
        const auto found = k.names.find(storedName(type, text));
        if (found == k.names.end()) return kConflictNone;
        other = *found->second.begin();
        return kConflictName;
    }
    return kConflictNone;
}

bool ConflictIndex::isNameFree(PortListType type, std::u16string_view name) const {
    const auto it = keys_.find(type);
    return it == keys_.end() || !it->second.names.count(storedName(type, name));
}

std::u16string ConflictIndex::makeUniqueName(PortListType type, std::u16string_view start) const {
    const size_t width = static_cast<size_t>(GetListNameWidth(type));
    const std::u16string from = storedName(type, start);
    auto [it, fresh] = renames_.try_emplace({type, from});
    RenameState& st = it->second;
    if (fresh) st.name = from;
    for (;; ++st.counter) {
        std::u16string name(rtrimNul(st.name));
        const char16_t pad = st.digits == 1 ? u'1' : u'0';
        if (name.size() < st.digits || !endsInNumber(name, st.digits)) name += pad;
        // Leading characters give way until the name fits; a double-byte character can need two.
        while (width > 0 && name.size() > st.digits && byteLength(name) > width) name.erase(0, 1);
        const std::u16string number = utf8ToUtf16(std::to_string(st.counter));
        st.name = name.substr(0, name.size() - std::min(st.digits, name.size())) + number;
        if (std::to_string(st.counter + 1).size() > st.digits) ++st.digits;
        if (isNameFree(type, st.name) || st.counter == INT32_MAX) {
            ++st.counter;
            return storedName(type, st.name);
        }
    }
}

std::string FormatConflictLine(int code, PortListType type, int32_t entry, int32_t other, std::u16string_view field,
                               ListTexts& texts) {
    const std::u16string entryText = texts.get(kTextEntry);
    const std::u16string line = texts.get(kTextConflictBase + code) + u"," + texts.get(kTextListCaptionBase + type) +
                                u":" + std::u16string(field) + u"(" + entryText + utf8ToUtf16(std::to_string(entry)) +
                                u"," + entryText + utf8ToUtf16(std::to_string(other + 1)) + u")";
    return utf16ToUtf8(line);
}

}  // namespace vesparin::listio
