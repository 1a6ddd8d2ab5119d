#include "listio/import/ref_index.h"

#include "listio/columns/export_values.h"
#include "listio/import/field_values.h"
#include "model/dataset.h"
#include "model/maint/render/value_text.h"

namespace vesparin::listio {
namespace {

bool passes(const CHData& ch, int16_t filter) { return filter <= 0 || ch.Type % 2 == 1; }

}  // namespace

std::u16string ChannelFreKey(std::u16string_view name, double rx, double tx) {
    return std::u16string(name) + u'\0' + GetFreText(rx) + u'\0' + GetFreText(tx);
}

std::u16string MemberForm(std::u16string_view text) {
    return ImportTrim(text);
}

void RefIndex::addStandIn(StandIns& standIns, std::u16string_view name) {
    if (name.find(u'|') != std::u16string_view::npos)
        standIns.emplace(MemberForm(WithMemberStandIn(name)), MemberForm(name));
}

template <class Map>
std::u16string RefIndex::memberKey(std::u16string_view text, const Map& names, const StandIns& standIns) {
    std::u16string key = MemberForm(text);
    if (names.count(key)) return key;
    const auto it = standIns.find(key);
    return it == standIns.end() ? key : it->second;
}

RefIndex::RefIndex(const DataSet& d) : data_(d) {
    for (size_t i = 0; i < d.Contacts.size(); ++i) {
        const ContactData& c = d.Contacts[i];
        if (c.Valid <= 0) continue;
        const auto index = static_cast<int32_t>(i);
        if (firstContact_ < 0) firstContact_ = index;
        contacts_[MemberForm(c.Name.value())].push_back(index);
        if (c.Call_Type == 1) {
            groupContacts_[MemberForm(c.Name.value())].push_back(index);
            addStandIn(groupContactStandIns_, c.Name.value());
        }
    }
    for (size_t i = 0; i < d.Channels.size(); ++i) {
        const CHData& ch = d.Channels[i];
        if (ch.Valid <= 0) continue;
        const auto index = static_cast<int32_t>(i);
        if (firstChannel_ < 0) firstChannel_ = index;
        if (firstDigitalChannel_ < 0 && passes(ch, 1)) firstDigitalChannel_ = index;
        addStandIn(channelStandIns_, ch.Name.value());
        const double tx = ch.Dup == 1 ? ch.RX_Fre + ch.Offset_Fre : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre : ch.RX_Fre;
        const std::u16string name = MemberForm(ch.Name.value());
        channelsFre_[ChannelFreKey(name, ch.RX_Fre, tx)].push_back(index);
        channels_[name].push_back(index);
    }
    const auto addNames = [this](NamedList list, const auto& entries, auto nameOf, bool lastWins) {
        auto& names = storedNames_[static_cast<size_t>(list)];
        for (const auto& e : entries) {
            if (e.Valid <= 0) continue;
            const std::u16string_view stored = nameOf(e);
            if (lastWins) names.insert_or_assign(MemberForm(stored), std::u16string(stored));
            else names.emplace(MemberForm(stored), std::u16string(stored));
        }
    };
    addNames(NamedList::RadioIds, d.RadioIds, [](const PersonData& p) { return p.Name.value(); }, false);
    addNames(NamedList::ScanLists, d.ScanLists, [](const ScanData& sc) { return sc.Name.value(); }, false);
    addNames(NamedList::GroupLists, d.GroupLists, [](const GCallData& g) { return g.G_Name.value(); }, false);
    addNames(NamedList::Zones, d.Zones, [](const ZoneData& z) { return z.ZoneName.value(); }, false);
    // The roaming-zone look-up takes the last zone of a name.
    addNames(NamedList::RoamZones, d.RoamZones, [](const RomaZoneData& z) { return z.Name.value(); }, true);
    for (size_t i = 0; i < d.RoamChannels.size(); ++i) {
        if (d.RoamChannels[i].Valid <= 0) continue;
        roamChannels_.emplace(MemberForm(d.RoamChannels[i].WCName.value()), static_cast<int32_t>(i));
        addStandIn(roamChannelStandIns_, d.RoamChannels[i].WCName.value());
    }
}

int32_t RefIndex::findContact(std::u16string_view name, int32_t def, bool fallBack, int32_t id, int16_t callType) const {
    if (auto it = contacts_.find(MemberForm(name)); it != contacts_.end())
        for (int32_t i : it->second) {
            const ContactData& c = data_.Contacts[static_cast<size_t>(i)];
            if ((callType < 0 || c.Call_Type == callType) && (id <= 0 || c.Code == id)) return i;
        }
    return fallBack && firstContact_ >= 0 ? firstContact_ : def;
}

int32_t RefIndex::findGroupContact(std::u16string_view name) const {
    const auto it = groupContacts_.find(memberKey(name, groupContacts_, groupContactStandIns_));
    return it == groupContacts_.end() ? -1 : it->second.front();
}

int32_t RefIndex::findGroupContact(std::u16string_view name, int32_t id) const {
    if (auto it = groupContacts_.find(memberKey(name, groupContacts_, groupContactStandIns_)); it != groupContacts_.end())
        for (int32_t i : it->second)
            if (data_.Contacts[static_cast<size_t>(i)].Code == id) return i;
    return -1;
}


int32_t RefIndex::channelByNameFre(std::u16string_view name, double rx, double tx) const {
    const auto it = channelsFre_.find(ChannelFreKey(MemberForm(name), rx, tx));
    return it == channelsFre_.end() ? -1 : it->second.front();
}

int32_t RefIndex::memberChannel(std::u16string_view name) const {
    const auto it = channels_.find(memberKey(name, channels_, channelStandIns_));
    return it == channels_.end() ? -1 : it->second.front();
}

int32_t RefIndex::memberChannel(std::u16string_view name, double rx, double tx) const {
    const auto it = channelsFre_.find(ChannelFreKey(memberKey(name, channels_, channelStandIns_), rx, tx));
    return it == channelsFre_.end() ? -1 : it->second.front();
}

int32_t RefIndex::findChannel(std::u16string_view name, int32_t def, int16_t filter) const {
    if (auto it = channels_.find(MemberForm(name)); it != channels_.end())
        for (int32_t i : it->second)
            if (passes(data_.Channels[static_cast<size_t>(i)], filter)) return i;
    const int32_t first = filter <= 0 ? firstChannel_ : firstDigitalChannel_;
    return first >= 0 ? first : def;
}

int32_t RefIndex::findChannelFre(std::u16string_view name, double rx, double tx, int32_t def, int16_t filter) const {
    if (auto it = channelsFre_.find(ChannelFreKey(MemberForm(name), rx, tx)); it != channelsFre_.end())
        for (int32_t i : it->second)
            if (passes(data_.Channels[static_cast<size_t>(i)], filter)) return i;
    const int32_t first = filter <= 0 ? firstChannel_ : firstDigitalChannel_;
    return first >= 0 ? first : def;
}

std::u16string RefIndex::storedName(NamedList list, std::u16string_view text) const {
    const auto& names = storedNames_[static_cast<size_t>(list)];
    const auto it = names.find(MemberForm(text));
    return it == names.end() ? std::u16string(text) : it->second;
}

int32_t RefIndex::roamChannelByName(std::u16string_view name) const {
    const auto it = roamChannels_.find(memberKey(name, roamChannels_, roamChannelStandIns_));
    return it == roamChannels_.end() ? -1 : it->second;
}

}  // namespace vesparin::listio
