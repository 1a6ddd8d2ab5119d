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

// Entries of a list by name, in the order they were added. A text finds the entries whose name
// is the text exactly (trailing blanks and NUL cut, as the list's own look-ups compare) first;
// only when none of them will do, those of the same member form (MemberForm): " Base" and
// "Base" are two entries, while a text whose blanks a file or a cut changed still finds its
// entry when it has no twin. Names holding "|" are also found under the form a member list
// writes them in (the stand-in), after their own form of the same kind.
class NameIndex {
public:
    // suffix: the rest of the key (a channel's frequencies), the same for add and find.
    void add(std::u16string_view name, int32_t index, std::u16string_view suffix = {});
    // The first entry that ok accepts, -1 for none; the stand-in forms only when standIns.
    template <class Ok>
    int32_t find(std::u16string_view text, std::u16string_view suffix, bool standIns, Ok ok) const {
        for (size_t tier = 0; tier < kTiers; ++tier) {
            if (isStandIn(tier) && !standIns) continue;
            const auto it = tiers_[tier].find(keyOf(tier, text, suffix));
            if (it == tiers_[tier].end()) continue;
            for (int32_t i : it->second)
                if (ok(i)) return i;
        }
        return -1;
    }
    int32_t find(std::u16string_view text, std::u16string_view suffix = {}, bool standIns = false) const {
        return find(text, suffix, standIns, [](int32_t) { return true; });
    }

private:
    // Exact, stand-in exact, member form, stand-in member form.
    static constexpr size_t kTiers = 4;
    static bool isStandIn(size_t tier) { return tier % 2 == 1; }
    static std::u16string keyOf(size_t tier, std::u16string_view text, std::u16string_view suffix);
    std::array<std::unordered_map<std::u16string, std::vector<int32_t>>, kTiers> tiers_;
};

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
    struct NamedEntries {
        NameIndex index;
        std::vector<std::u16string> names;  // by entry index
    };

    const DataSet& data_;
    NameIndex contacts_, groupContacts_, channels_, channelsFre_, roamChannels_;
    std::array<NamedEntries, static_cast<size_t>(NamedList::Count)> named_;
    int32_t firstContact_ = -1;
    int32_t firstChannel_ = -1;
    int32_t firstDigitalChannel_ = -1;
};

// The form in which a name is compared when no entry has it exactly: a field or a member
// list's part as the import keeps it (trimmed at both ends, cut before a NUL), and a stored
// name the same way.
std::u16string MemberForm(std::u16string_view text);

}  // namespace vesparin::listio
