/*
 * Builds the column tables of all list types on first use and keeps them for the program's life. A
 * file's columns come from GetListColumnSet, then ActiveColumns, which drops those that are
 * import-only or switched off. HeaderText then makes each header, with ListTexts caching the
 * language texts. The switches are passed in, so one set read at the start can serve a whole file.
 */
#include "listio/columns/column_set.h"

#include <array>

#include "model/app_options.h"
#include "model/utf16.h"
#include "platform/lang_text.h"

namespace vesparin::listio {
namespace {

bool isOn(const ColumnSwitches& s, ColumnGate gate) {
    switch (gate) {
        case ColumnGate::Always: return true;
        case ColumnGate::SameName: return s.sameName;
        case ColumnGate::ExtCity: return s.extFlags[0];
        case ColumnGate::ExtCallsign: return s.extFlags[1];
        case ColumnGate::ExtState: return s.extFlags[2];
        case ColumnGate::ExtCountry: return s.extFlags[3];
        case ColumnGate::ExtRemarks: return s.extFlags[4];
    }
    return false;
}

ListColumnSet buildSet(PortListType type) {
    switch (type) {
        case kPortChannels: return ChannelColumns();
        case kPortContacts:
        case kPortContactDb: return ContactColumns(type);
        case kPortRadioIds:
        case kPortZones:
        case kPortScanLists:
        case kPortCallBook: return NamedListColumns(type);
        case kPortFiveTone:
        case kPortTwoTone:
        case kPortDtmf:
        case kPortQuickCalls:
        case kPortStatusTexts:
        case kPortOneTouch: return SignallingColumns(type);
        case kPortAprs: return AprsColumns();
        // Any type not named above lands here, so a new list type with a table of its own needs
        // its own case.
        default: return SimpleListColumns(type);
    }
}

}  // namespace

ColumnSwitches CurrentColumnSwitches() {
    const AppOptionsData& o = AppOptions();
    ColumnSwitches s;
    s.sameName = o.SameName > 0;
    for (size_t i = 0; i < 5; ++i) s.extFlags[i] = o.ExtFlags[i] != 0;
    return s;
}

const std::u16string& ListTexts::get(int id, std::string_view section) {
    const bool option = section == "OPTION";
    // Ids 64 apart share a slot and displace each other, as 20050 and 20114 do in slot 18; the
    // maps below still hold both.
    Recent& recent = recent_[static_cast<size_t>(id) % recent_.size()];
    // The pointer is tested first because an unused slot has id 0 and would otherwise match a
    // request for id 0.
    if (recent.text && recent.id == id && recent.option == option) return *recent.text;
    auto& cache = option ? option_ : other_;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.emplace(id, utf8ToUtf16(GetLangText(id, section))).first;
    recent = {id, option, &it->second};  // a map's elements stay where they are
    return it->second;
}

const ListColumnSet& GetListColumnSet(PortListType type) {
    static const std::array<ListColumnSet, kPortListTypeCount> sets = [] {
        std::array<ListColumnSet, kPortListTypeCount> all;
        for (PortListType t = 0; t < kPortListTypeCount; ++t) all[static_cast<size_t>(t)] = buildSet(t);
        return all;
    }();
    // An unknown type gets this empty set: no columns and no data lines.
    static const ListColumnSet none;
    return IsPortListType(type) ? sets[static_cast<size_t>(type)] : none;
}

// The pointers lead into set.columns, so the set must outlive the result and stay unchanged.
std::vector<const ListColumn*> ActiveColumns(const ListColumnSet& set, const ColumnSwitches& switches) {
    std::vector<const ListColumn*> active;
    for (const ListColumn& c : set.columns)
        if ((c.value || c.write) && isOn(switches, c.gate)) active.push_back(&c);
    return active;
}

std::u16string HeaderText(const HeaderSpec& header, std::string_view section, ListTexts& texts) {
    if (!header.literal.empty()) return std::u16string(header.literal);
    // A copy, so that appending the joiner and text B leaves the cached text as it was.
    std::u16string text = texts.get(header.textA, section);
    if (header.textB) text += std::u16string(header.joiner) + texts.get(header.textB, section);
    return text;
}

}  // namespace vesparin::listio
