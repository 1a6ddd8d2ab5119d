#pragma once
// Look-ups of the working copy that re-point references after a commit, built once per
// commit: hash indexes over the long lists instead of a scan per reference.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vesparin {
class DataSet;
}

namespace vesparin::listio {

// The lists whose entries a single name refers to, looked up by the list's own look-up.
enum class NamedList { RadioIds, ScanLists, GroupLists, Zones, RoamZones, Count };

// Every name here, a reference text and a stored name alike, is compared in its member form
// (MemberForm): a list file's fields are trimmed at both ends, while a stored name may keep a
// leading blank.
class RefIndex {
public:
    explicit RefIndex(const DataSet& data);

    // The first used contact with that name (and call type when >= 0, ID when > 0); none:
    // the first used contact when fallBack, else def.
    int32_t findContact(std::u16string_view name, int32_t def, bool fallBack, int32_t id, int16_t callType) const;
    // The first used group-call contact with that name (and ID), a member text as below; -1
    // when none.
    int32_t findGroupContact(std::u16string_view name) const;
    int32_t findGroupContact(std::u16string_view name, int32_t id) const;
    // The first used channel with that name and RX and TX texts; -1 when none.
    int32_t channelByNameFre(std::u16string_view name, double rx, double tx) const;
    // The first used channel that a member text of a zone or scan list names (and with those
    // RX and TX texts); -1 when none. A member list writes a "|" inside a name as a stand-in,
    // so a text no channel has is tried as that stand-in.
    int32_t memberChannel(std::u16string_view name) const;
    int32_t memberChannel(std::u16string_view name, double rx, double tx) const;
    // Among used channels passing the filter (<= 0 all, 1 digital): the first with that name
    // (and frequencies); none: the first passing the filter; none at all: def.
    int32_t findChannel(std::u16string_view name, int32_t def, int16_t filter) const;
    int32_t findChannelFre(std::u16string_view name, double rx, double tx, int32_t def, int16_t filter) const;
    // A roaming-zone member, a member text as above.
    int32_t roamChannelByName(std::u16string_view name) const;
    // The stored name of the entry of the list that the text names (the entry its look-up
    // would take), for that look-up, which compares stored names exactly; the text itself
    // when no entry has it.
    std::u16string storedName(NamedList list, std::u16string_view text) const;

private:
    // Names holding "|", under the form a member list writes them in: stand-in form to the
    // name's member form.
    using StandIns = std::unordered_map<std::u16string, std::u16string>;
    template <class Map>
    static std::u16string memberKey(std::u16string_view text, const Map& names, const StandIns& standIns);
    static void addStandIn(StandIns& standIns, std::u16string_view name);

    const DataSet& data_;
    std::unordered_map<std::u16string, std::vector<int32_t>> contacts_;
    std::unordered_map<std::u16string, std::vector<int32_t>> groupContacts_;
    std::unordered_map<std::u16string, std::vector<int32_t>> channels_;
    std::unordered_map<std::u16string, std::vector<int32_t>> channelsFre_;
    std::unordered_map<std::u16string, int32_t> roamChannels_;
    // Member form to stored name, per NamedList.
    std::array<std::unordered_map<std::u16string, std::u16string>, static_cast<size_t>(NamedList::Count)> storedNames_;
    StandIns channelStandIns_, groupContactStandIns_, roamChannelStandIns_;
    int32_t firstContact_ = -1;
    int32_t firstChannel_ = -1;
    int32_t firstDigitalChannel_ = -1;
};

// The key of a channel by name and frequencies ("#0.00000").
std::u16string ChannelFreKey(std::u16string_view name, double rx, double tx);

// The form in which a reference text and a stored name are compared: a field or a member
// list's part as the import keeps it (trimmed at both ends, cut before a NUL), and a stored
// name the same way.
std::u16string MemberForm(std::u16string_view text);

}  // namespace vesparin::listio
