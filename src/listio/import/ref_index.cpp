/*
 * Builds hash look-ups over a data set's lists and tells which entry a name refers to, optionally
 * narrowed by frequencies, ID or type. The constructor goes through the lists once and files used
 * entries under up to four keys per NameIndex; the find methods then walk the keys from strictest
 * to loosest and take the first acceptable entry in the order of adding. Results are 0-based list
 * positions. The keys are a snapshot, so a later rename isn't seen, while contact and channel
 * filters read the referenced data set at look-up time.
 */
#include "listio/import/ref_index.h"

#include "listio/columns/export_values.h"
#include "listio/import/field_values.h"
#include "model/dataset.h"
#include "model/maint/render/value_text.h"

namespace vesparin::listio {
namespace {

// A filter of 0 or below accepts any channel; above that only an odd Type passes, so 1 and 3 do
// while 0 and 2 don't.
bool passes(const CHData& ch, int16_t filter) { return filter <= 0 || ch.Type % 2 == 1; }

// The frequencies part of a channel's key ("#0.00000").
std::u16string frequencies(double rx, double tx) {
    // The NULs fence off name, RX text and TX text, so digits can't shift from one part of the key
    // to the next. With texts as keys, two doubles that round to the same text still match.
    return u'\0' + GetFreText(rx) + u'\0' + GetFreText(tx);
}

}  // namespace

std::u16string MemberForm(std::u16string_view text) {
    return ImportTrim(text);
}

std::u16string NameIndex::keyOf(size_t tier, std::u16string_view text, std::u16string_view suffix) {
    // " Base " becomes " Base" in tiers 0 and 1 but "Base" in tiers 2 and 3. The suffix must go on
    // after this step: MemberForm cuts at a NUL and would drop the frequencies.
    std::u16string key = tier < 2 ? std::u16string(rtrimNul(text)) : MemberForm(text);
    return key += suffix;
}

void NameIndex::add(std::u16string_view name, int32_t index, std::u16string_view suffix) {
    const bool bar = name.find(u'|') != std::u16string_view::npos;
    const std::u16string standIn = bar ? WithMemberStandIn(name) : std::u16string();
    for (size_t tier = 0; tier < kTiers; ++tier)
        if (!isStandIn(tier)) tiers_[tier][keyOf(tier, name, suffix)].push_back(index);
        else if (bar) tiers_[tier][keyOf(tier, standIn, suffix)].push_back(index);
}

// The data set is kept by reference and must outlive the index. Entries with Valid at 0 or below
// are skipped without shifting the positions of the others.
RefIndex::RefIndex(const DataSet& d) : data_(d) {
    for (size_t i = 0; i < d.Contacts.size(); ++i) {
        const ContactData& c = d.Contacts[i];
        if (c.Valid <= 0) continue;
        const auto index = static_cast<int32_t>(i);
        if (firstContact_ < 0) firstContact_ = index;
        contacts_.add(c.Name.value(), index);
        if (c.Call_Type == 1) groupContacts_.add(c.Name.value(), index);
    }
    for (size_t i = 0; i < d.Channels.size(); ++i) {
        const CHData& ch = d.Channels[i];
        if (ch.Valid <= 0) continue;
        const auto index = static_cast<int32_t>(i);
        if (firstChannel_ < 0) firstChannel_ = index;
        if (firstDigitalChannel_ < 0 && passes(ch, 1)) firstDigitalChannel_ = index;
        // TX is derived from RX: with RX 430 and offset 5, Dup 1 gives 435, Dup 2 gives 425,
        // anything else 430.
        const double tx = ch.Dup == 1 ? ch.RX_Fre + ch.Offset_Fre : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre : ch.RX_Fre;
        channelsFre_.add(ch.Name.value(), index, frequencies(ch.RX_Fre, tx));
        channels_.add(ch.Name.value(), index);
    }
    const auto addNames = [this](NamedList list, const auto& entries, auto nameOf, bool lastWins) {
        NamedEntries& named = named_[static_cast<size_t>(list)];
        // Sized for the whole list, so an index that was found can be used on names directly;
        // unused entries leave an empty string.
        named.names.resize(entries.size());
        for (size_t k = 0; k < entries.size(); ++k) {
            // With three entries, lastWins visits 2, 1, 0: if 0 and 2 share a name, 2 is added
            // first and is the one found.
            const size_t i = lastWins ? entries.size() - 1 - k : k;
            if (entries[i].Valid <= 0) continue;
            named.names[i] = nameOf(entries[i]);
            named.index.add(named.names[i], static_cast<int32_t>(i));
        }
    };
    addNames(NamedList::RadioIds, d.RadioIds, [](const PersonData& p) { return p.Name.value(); }, false);
    addNames(NamedList::ScanLists, d.ScanLists, [](const ScanData& sc) { return sc.Name.value(); }, false);
    addNames(NamedList::GroupLists, d.GroupLists, [](const GCallData& g) { return g.G_Name.value(); }, false);
    addNames(NamedList::Zones, d.Zones, [](const ZoneData& z) { return z.ZoneName.value(); }, false);
    // The roaming-zone look-up takes the last zone of a name: its entries go in from the end.
    addNames(NamedList::RoamZones, d.RoamZones, [](const RomaZoneData& z) { return z.Name.value(); }, true);
    for (size_t i = 0; i < d.RoamChannels.size(); ++i)
        if (d.RoamChannels[i].Valid > 0) roamChannels_.add(d.RoamChannels[i].WCName.value(), static_cast<int32_t>(i));
}

int32_t RefIndex::findContact(std::u16string_view name, int32_t def, bool fallBack, int32_t id, int16_t callType) const {
    // Type and ID are tested inside the search, so a contact of that name with the wrong type
    // doesn't end it: later entries and the member form still get their turn.
    const int32_t found = contacts_.find(name, {}, false, [&](int32_t i) {
        const ContactData& c = data_.Contacts[static_cast<size_t>(i)];
        return (callType < 0 || c.Call_Type == callType) && (id <= 0 || c.Code == id);
    });
    if (found >= 0) return found;
    // The fallback contact is not held to the requested call type or ID.
    return fallBack && firstContact_ >= 0 ? firstContact_ : def;
}

int32_t RefIndex::findGroupContact(std::u16string_view name) const { return groupContacts_.find(name, {}, true); }

int32_t RefIndex::findGroupContact(std::u16string_view name, int32_t id) const {
    // Unlike in findContact, an id of 0 or below is compared as it stands and doesn't switch the
    // test off.
    return groupContacts_.find(name, {}, true, [&](int32_t i) { return data_.Contacts[static_cast<size_t>(i)].Code == id; });
}

int32_t RefIndex::channelByNameFre(std::u16string_view name, double rx, double tx) const {
    return channelsFre_.find(name, frequencies(rx, tx));
}

int32_t RefIndex::memberChannel(std::u16string_view name) const { return channels_.find(name, {}, true); }

int32_t RefIndex::memberChannel(std::u16string_view name, double rx, double tx) const {
    return channelsFre_.find(name, frequencies(rx, tx), true);
}

int32_t RefIndex::findChannel(std::u16string_view name, int32_t def, int16_t filter) const {
    const auto ok = [&](int32_t i) { return passes(data_.Channels[static_cast<size_t>(i)], filter); };
    if (const int32_t found = channels_.find(name, {}, false, ok); found >= 0) return found;
    const int32_t first = filter <= 0 ? firstChannel_ : firstDigitalChannel_;
    return first >= 0 ? first : def;
}

int32_t RefIndex::findChannelFre(std::u16string_view name, double rx, double tx, int32_t def, int16_t filter) const {
    const auto ok = [&](int32_t i) { return passes(data_.Channels[static_cast<size_t>(i)], filter); };
    if (const int32_t found = channelsFre_.find(name, frequencies(rx, tx), false, ok); found >= 0) return found;
    // A name that exists only at other frequencies counts as not found, so this may return a
    // channel with a different name.
    const int32_t first = filter <= 0 ? firstChannel_ : firstDigitalChannel_;
    return first >= 0 ? first : def;
}

std::u16string RefIndex::storedName(NamedList list, std::u16string_view text) const {
    const NamedEntries& named = named_[static_cast<size_t>(list)];
    const int32_t found = named.index.find(text);
    return found < 0 ? std::u16string(text) : named.names[static_cast<size_t>(found)];
}

int32_t RefIndex::roamChannelByName(std::u16string_view name) const { return roamChannels_.find(name, {}, true); }

}  // namespace vesparin::listio
