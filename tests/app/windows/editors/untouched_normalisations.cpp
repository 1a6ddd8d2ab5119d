/*
 * Predicts, without running an editor, how an untouched record looks after it was opened and
 * stored, and compares that prediction with the real result. Each normalisation pairs a text with
 * a captureless lambda that changes one entry, or repairs references across the whole data set.
 * Steps run in the caller's order on the same data, and later ones read the Valid flags that
 * earlier ones may have cleared. InUse steers which rows are visited, PutValuesOutsideTheLists
 * prepares hard input, and DifferingEntries with Joined turns the byte comparison into readable
 * lines.
 */
#include "untouched_normalisations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <unordered_set>

#include "app/windows/common/member_list.h"
#include "model/conv/frequency_text.h"
#include "model/conv/text_trim.h"
#include "model/grid_labels.h"
#include "model/identity/band_check.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/repair/member_removal.h"
#include "model/maint/repair/ref_checks.h"
#include "model/maint/repair/update_refs.h"
#include "app/windows/common/box_number.h"
#include "model/maint/values/ctcss_table.h"
#include "model/utf16.h"

namespace vesparin::test {
namespace {

using windows::UniqueMemberIndexes;
using windows::WriteMemberSlots;

// The value is copied into its own string first, because the assignment overwrites the storage it
// was read from.
template <size_t N>
void rewrite(FixedText<N>& text) {
    const std::u16string value(text.value());
    text.assignWithNul(value);
}

// A used entry's name rewritten; one without a name is deleted.
template <size_t N>
void rewriteOrDelete(int16_t& valid, FixedText<N>& name) {
    // Valid below 1 means out of use, and such a record keeps its bytes untouched.
    if (valid < 1) return;
    if (name.empty()) valid = 0;
    else rewrite(name);
}

// A used entry's name written back blank-padded, with no 0 character.
template <size_t N>
void rewriteBlankPadded(int16_t valid, FixedText<N>& name) {
    if (valid < 1) return;
    const std::u16string value(name.value());
    name.assign(value);
}

// The members an editor shows: each once, in stored order, those whose entry is in use.
template <class Slot>
std::vector<int32_t> shownMembers(int32_t count, std::span<const Slot> slots, auto inUse) {
    // Repeats go first, then entries out of use: 7, 7, 9 with 9 deleted gives 7. Callers name Slot
    // explicitly, since it cannot be deduced from a std::array passed as a span.
    std::vector<int32_t> shown;
    for (int32_t m : UniqueMemberIndexes<Slot>(count, slots))
        if (inUse(m)) shown.push_back(m);
    return shown;
}

// The members as shown written back; a record left without one is deleted. Returns them.
template <class Slot, size_t N>
std::vector<int32_t> keepShownMembers(int16_t& valid, int16_t& count, std::array<Slot, N>& slots, auto inUse) {
    const auto members = shownMembers<Slot>(count, slots, inUse);
    // A record that loses its last member only has Valid cleared; its count and slots stay as
    // loaded. Otherwise the slots are rewritten and the count follows from them.
    if (members.empty()) valid = 0;
    else count = WriteMemberSlots<Slot>(members, slots);
    return members;
}

constexpr int kDcsCodes = 512;  // the DCS list: 512 normal codes, then 512 inverted

bool channelInUse(const DataSet& d, int32_t c) { return IsChannelInUse(d, c); }

}  // namespace

// A const object at namespace scope is local to its source unless declared extern before, so a new
// step needs its declaration in the header too.
const Normalisation kChannelNameRewritten{"channel name rewritten", [](DataSet& d, ListType, int32_t e) {
    CHData& ch = d.Channels[static_cast<size_t>(e)];
    if (ch.Valid < 1) return;
    // From kChannelCount upwards an empty name is replaced by the label of its grid row, which
    // counts from 1 and so is e + 1. Below that an empty name stays empty.
    if (ch.Name.empty() && e >= kChannelCount) ch.Name.assignWithNul(utf8ToUtf16(GetRowLabel(kListChannels, e + 1, 0)));
    else rewrite(ch.Name);
}};

const Normalisation kRadioIdNameRewritten{"radio ID name rewritten", [](DataSet& d, ListType, int32_t e) {
    if (d.RadioIds[static_cast<size_t>(e)].Valid > 0) rewrite(d.RadioIds[static_cast<size_t>(e)].Name);
}};

const Normalisation kZoneNameRewritten{"zone name rewritten, a zone without one deleted", [](DataSet& d, ListType, int32_t e) {
    ZoneData& z = d.Zones[static_cast<size_t>(e)];
    rewriteOrDelete(z.Valid, z.ZoneName);
}};

const Normalisation kScanListNameRewritten{"scan list name rewritten, a list without one deleted", [](DataSet& d, ListType, int32_t e) {
    ScanData& s = d.ScanLists[static_cast<size_t>(e)];
    rewriteOrDelete(s.Valid, s.Name);
}};

const Normalisation kCallBookTextsRewritten{"call book number and name rewritten", [](DataSet& d, ListType, int32_t e) {
    CBData& c = d.CallBook[static_cast<size_t>(e)];
    if (c.Valid < 1) return;
    // The loaded Num decides how many characters are taken, so the digits must be read before Num
    // is set to their new count.
    const std::u16string digits = GetFixedTextLeft(c.CallID.raw(), c.Num);
    c.CallID.assignWithNul(digits);
    c.Num = static_cast<int16_t>(digits.size());
    rewrite(c.CBName);
}};

const Normalisation kContactTextsRewritten{"contact texts rewritten", [](DataSet& d, ListType list, int32_t e) {
    // One step serves both contact lists, so the list argument picks the array; the other steps
    // have a fixed one.
    ContactData& c = list == kListContactDb ? d.ContactDb[static_cast<size_t>(e)] : d.Contacts[static_cast<size_t>(e)];
    if (c.Valid < 1) return;
    rewrite(c.Name);
    rewrite(c.City);
    rewrite(c.CallSign);
    rewrite(c.Prov);
    rewrite(c.Country);
    rewrite(c.Remarks);
    // Only call type 0 keeps the friend mark; a value outside the list, such as 7, clears it as
    // well.
    if (c.Call_Type != 0) c.MyFriend = 0;
}};

const Normalisation kRoamZoneNameRewritten{"roaming zone name rewritten, a zone without one deleted", [](DataSet& d, ListType, int32_t e) {
    RomaZoneData& z = d.RoamZones[static_cast<size_t>(e)];
    rewriteOrDelete(z.Valid, z.Name);
}};

const Normalisation kMessageTextRewritten{"message text rewritten", [](DataSet& d, ListType, int32_t e) {
    PreSMSData& m = d.Messages[static_cast<size_t>(e)];
    if (m.Valid > 0) rewrite(m.Context);
}};

const Normalisation kGroupListNameRewritten{"group list name rewritten blank-padded", [](DataSet& d, ListType, int32_t e) {
    GCallData& g = d.GroupLists[static_cast<size_t>(e)];
    rewriteBlankPadded(g.Valid, g.G_Name);
}};

const Normalisation kRoamChannelNameRewritten{"roaming channel name blank-padded", [](DataSet& d, ListType, int32_t e) {
    WanderCHData& w = d.RoamChannels[static_cast<size_t>(e)];
    rewriteBlankPadded(w.Valid, w.WCName);
}};

const Normalisation kRoamChannelFrequenciesSnapped{
    "frequencies as shown, snapped to 50 Hz inside a band", [](DataSet& d, ListType, int32_t e) {
        WanderCHData& w = d.RoamChannels[static_cast<size_t>(e)];
        // Formats the number and parses the text again, so digits the display drops are lost here
        // too; text that does not parse gives 0.
        const auto asShown = [](double mhz) { return windows::BoxNumber(utf8ToUtf16(FormatFreValue(mhz))).value_or(0); };
        const auto stored = [&asShown](double mhz, bool isRx) {
            const double shown = asShown(mhz);
            // The band check works on the shown value, not the stored one. A snapped frequency
            // passes through the text once more, so the result is again what the box would return.
            return IsFreInBand(ModelIdentity(), shown, isRx) ? asShown(RoundFreTo50Hz(shown)) : shown;
        };
        w.RX_Freq = stored(w.RX_Freq, true);
        w.TX_Freq = stored(w.TX_Freq, false);
    }};

const Normalisation kKeyTextRewritten{"key text trimmed, its length counted", [](DataSet& d, ListType, int32_t e) {
    EMGCodeData& k = d.EncryptKeys[static_cast<size_t>(e)];
    // The length is counted after trimming, which keeps Key_Len in step with Key_Text.
    const std::u16string key = TrimNul(k.Key_Text.raw());
    k.Key_Text.assign(key);
    k.Key_Len = static_cast<uint8_t>(key.size());
}};

const Normalisation kChannelTonesAndSwitchesAsShown{"tones and switches as shown", [](DataSet& d, ListType, int32_t e) {
    CHData& ch = d.Channels[static_cast<size_t>(e)];
    if (ch.Valid < 1) return;
    // The CTCSS list has one entry more than the tone table, so kCtcssToneCount itself is still a
    // valid value.
    const int16_t ctcssCount = static_cast<int16_t>(kCtcssToneCount + 1);
    // Valid DCS values run from 0 to 1023; 2000 becomes 0.
    const int16_t dcsCount = static_cast<int16_t>(2 * kDcsCodes);
    for (int16_t* tone : {&ch.Dec_CTCSS, &ch.Enc_CTCSS})
        if (*tone < 0 || *tone >= ctcssCount) *tone = 0;
    for (int16_t* tone : {&ch.Dec_DCS, &ch.Enc_DCS})
        if (*tone < 0 || *tone >= dcsCount) *tone = 0;
    // Any positive value becomes 1 and everything else 0, so 5 is on and a negative value is off.
    const auto flag = [](auto& f) { f = f > 0 ? 1 : 0; };
    flag(ch.OVIE), flag(ch.Invert), flag(ch.TRUNK), flag(ch.BS_Mode), flag(ch.OacsuSet), flag(ch.TalkAround);
    flag(ch.Alone), flag(ch.link_measure), flag(ch.Response), flag(ch.rec_only);
    // Has to follow the flags above: a negative Invert is 0 by now and must not clear TalkAround.
    if (ch.Invert) ch.TalkAround = 0;
}};

const Normalisation kChannelContactResolved{"a contact out of use becomes the first in use", [](DataSet& d, ListType, int32_t e) {
    CHData& ch = d.Channels[static_cast<size_t>(e)];
    if (ch.Valid < 1) return;
    // The range is tested before the array is indexed, and a contact that is in use ends the step
    // without a change.
    if (ch.Call_ID >= 0 && ch.Call_ID < kContactCount && d.Contacts[static_cast<size_t>(ch.Call_ID)].Valid > 0) return;
    const auto used = std::find_if(d.Contacts.begin(), d.Contacts.end(), [](const ContactData& c) { return c.Valid > 0; });
    ch.Call_ID = used == d.Contacts.end() ? 0 : static_cast<int32_t>(used - d.Contacts.begin());
}};

const Normalisation kZoneMembersAsShown{"zone members as shown", [](DataSet& d, ListType, int32_t e) {
    ZoneData& z = d.Zones[static_cast<size_t>(e)];
    if (z.Valid < 1) return;
    const auto inUse = [&](int32_t c) { return channelInUse(d, c); };
    const auto members = keepShownMembers(z.Valid, z.CHs, z.CH_Index, inUse);
    // A zone just deleted for want of members keeps its working channels as loaded, and there
    // would be no first member to fall back to.
    if (members.empty()) return;
    const auto isMember = [&](int32_t c) { return std::find(members.begin(), members.end(), c) != members.end(); };
    // The working channels hold channel indexes, not positions in the member list, so they are
    // looked up by value and replaced by the value of the first member.
    if (!isMember(z.CurWorkCH)) z.CurWorkCH = static_cast<int16_t>(members[0]);
    if (!isMember(z.CurWorkCH_Sub)) z.CurWorkCH_Sub = static_cast<int16_t>(members[0]);
}};

const Normalisation kScanListMembersAsShown{"scan list members as shown", [](DataSet& d, ListType, int32_t e) {
    ScanData& s = d.ScanLists[static_cast<size_t>(e)];
    // The returned members are not needed, as no other field of a scan list step depends on them.
    if (s.Valid > 0) keepShownMembers(s.Valid, s.CHs, s.CH_Index, [&](int32_t c) { return channelInUse(d, c); });
}};

const Normalisation kRoamZoneMembersAsShown{"roaming zone members as shown", [](DataSet& d, ListType, int32_t e) {
    RomaZoneData& z = d.RoamZones[static_cast<size_t>(e)];
    const auto inUse = [&](int32_t k) { return d.RoamChannels[static_cast<size_t>(k)].Valid > 0; };
    if (z.Valid > 0) keepShownMembers(z.Valid, z.RomaCH_Count, z.RomaCH_Index, inUse);
}};

const Normalisation kGroupListMembersAsShown{"group list members re-resolved by ID", [](DataSet& d, ListType, int32_t e) {
    GCallData& g = d.GroupLists[static_cast<size_t>(e)];
    if (g.Valid < 1) return;
    const auto members = shownMembers<int32_t>(GroupMemberCount(g), g.ContactID, [&](int32_t k) {
        return k >= 0 && k < kContactCount && d.Contacts[static_cast<size_t>(k)].Valid > 0;
    });
    std::vector<int32_t> resolved;
    std::unordered_set<int32_t> seen;
    for (int32_t k : members) {
        const ContactData& c = d.Contacts[static_cast<size_t>(k)];
        // A contact with call type 1 stands for itself. Any other type is replaced by the contact
        // found for its code, and a negative result drops the member.
        const int32_t now = c.Call_Type == 1 ? k : FindGroupContactById(d, c.Code);
        // Repeats are removed a second time because two different members can resolve to one
        // contact: if 4 stands for itself and 9 resolves to 4, only the first is kept.
        if (now >= 0 && seen.insert(now).second) resolved.push_back(now);
    }
    if (resolved.empty()) {
        g.G_Name.setBlank();
        g.Valid = 0;
        g.G_Count = 0;
    } else {
        // Only the resolved members are written, never more than were shown; slots behind them
        // keep their loaded values, and G_Count marks where the list ends.
        for (size_t i = 0; i < resolved.size(); ++i) g.ContactID[i] = resolved[i];
        g.G_Count = static_cast<int16_t>(resolved.size());
    }
    // Runs in both cases and last, when Valid has its final value for the channels that refer to
    // the list.
    Update_ChannelGroupListRef(d, 0);
}};

const Normalisation kScanListRevertSettled{"revert channel settled by the mode", [](DataSet& d, ListType, int32_t e) {
    ScanSetData& set = d.ScanLists[static_cast<size_t>(e)].ScanSet;
    if (d.ScanLists[static_cast<size_t>(e)].Valid < 1) return;
    // The revert entries each priority mode offers; a mode outside the list shows mode 0.
    constexpr uint8_t kOffered[4] = {0b00110011, 0b01110111, 0b10111011, 0b11111111};
    // Bit n of a mask stands for revert value n, so 0b00110011 offers 0, 1, 4 and 5 in mode 0.
    // Priority mode 9 is judged as mode 0, but Scn_PriorityCh itself is not changed.
    const int mode = set.Scn_PriorityCh < 4 ? set.Scn_PriorityCh : 0;
    // Testing for values above 7 first keeps the shift within the mask. Bit 0 is set in all four
    // masks, so the fallback 0 is offered in each mode.
    if (set.Scn_RevertCh > 7 || !(kOffered[mode] & (1u << set.Scn_RevertCh))) set.Scn_RevertCh = 0;
}};

const Normalisation kChannelRefsRepaired{"alarm channels re-validated", [](DataSet& d, ListType, int32_t e) {
    // The repair takes the one-based row and the channel's current Valid, so it belongs after the
    // steps that change the channel.
    Update_ChannelRefs(d, e + 1, d.Channels[static_cast<size_t>(e)].Valid);
}};

// Covers the whole data set and ignores the entry; it must come after the name and member steps,
// either of which can delete the zone.
const Normalisation kZoneRefsRepaired{"zone references repaired", [](DataSet& d, ListType, int32_t) { Update_ZoneRefs(d); }};

const Normalisation kChannelScanRefsRepaired{"channels naming an unused scan list get none",
                                             [](DataSet& d, ListType, int32_t) { Update_ChannelScanRef(d); }};

const Normalisation kRoamZoneRefsRepaired{"references to a deleted roaming zone repaired", [](DataSet& d, ListType, int32_t e) {
    // Nothing is repaired while the zone is in use, so this depends on the name and member steps
    // having settled Valid before.
    if (d.RoamZones[static_cast<size_t>(e)].Valid < 1) Update_RoamZoneRefs(d);
}};

const Normalisation kOffsetAsShown{"offset as shown with five decimals, held to 0.001 .. 90 (texts 99023, 99024)", [](DataSet& d, ListType, int32_t e) {
    double& offset = d.AutoRepFreqs[static_cast<size_t>(e)];
    // Rounds through the box text with five decimals and drops the sign; text that does not parse
    // counts as 0.
    const double shown = std::fabs(windows::BoxNumber(windows::FormatBoxFixed(offset, 5)).value_or(0));
    // The two ends differ: a value under the minimum becomes 0, not the minimum, while one above
    // the maximum is held at it, so 120 becomes 90.
    offset = shown < kAutoRepFreqMin ? 0 : std::min(shown, 90.0);
}};

const Normalisation kPositionNumberInRange{"number held to 10 .. 100000", [](DataSet& d, ListType, int32_t e) {
    int32_t& n = d.ZoneBars[static_cast<size_t>(e)].ZB_Number;
    // A number of 3 becomes 10, and one inside the range is unchanged.
    n = std::clamp(n, 10, 100000);
}};

bool InUse(const DataSet& d, ListType list, int32_t e) {
    // The bounds are checked before Valid is read, so a caller may ask about the row after the
    // last one, or about -1, and gets false.
    const auto at = [e](const auto& entries) {
        return e >= 0 && e < static_cast<int32_t>(entries.size()) && entries[static_cast<size_t>(e)].Valid > 0;
    };
    switch (list) {
        case kListChannels: return at(d.Channels);
        case kListRadioIds: return at(d.RadioIds);
        case kListZones: return at(d.Zones);
        case kListScanLists: return at(d.ScanLists);
        case kListCallBook: return at(d.CallBook);
        case kListContacts: return at(d.Contacts);
        case kListContactDb: return at(d.ContactDb);
        case kListRoamZones: return at(d.RoamZones);
        case kListMessages1: return at(d.MessageLists[0]);
        case kListPreSMS: return at(d.Messages);
        case kListFM: return at(d.FM);
        case kListGroupLists: return at(d.GroupLists);
        case kListRoamChannels: return at(d.RoamChannels);
        // Here only a negative entry is refused and no upper end is known, so a walk through such
        // a list needs another way to find its last row.
        default: return e >= 0;
    }
}

// Fills entries in use and out of use alike but leaves Valid, names and members alone, so the same
// rows can be visited as before.
void PutValuesOutsideTheLists(DataSet& d) {
    for (CHData& ch : d.Channels) {
        ch.Type = 7, ch.Power = 9, ch.WN = 7, ch.RepLock = 9, ch.Dec_Type = 9, ch.Enc_Type = 9, ch.Ptt_ID = 9, ch.CC = 40;
        ch.Slot = 9, ch.RPGA = 9, ch.EMG_Kind = 9, ch.SQLCON = 99, ch.NormalEmgCode = 200, ch.EMG_Key = 300;
        ch.AprsUpDate = 90, ch.DigiAprsUpDate = 90, ch.AprsUpKind = 90, ch.DigiAprsUpNum = 90, ch.roam_forbid = 9;
        // These reach the tone and switch step: a DCS value of 2000 falls back to 0, and Invert 5
        // and Alone 3 become 1.
        ch.Dec_CTCSS = 999, ch.Enc_DCS = 2000, ch.Invert = 5, ch.Alone = 3;
    }
    for (PersonData& p : d.RadioIds) p.CC = 40;
    // Call type 7 is neither 0 nor 1, so an untouched store clears the friend mark, and group list
    // members have to be looked up by code.
    for (ContactData& c : d.Contacts) c.Ring = 9, c.Call_Type = 7;
    for (ContactData& c : d.ContactDb) c.Ring = 9, c.Call_Type = 7;
    for (PreSMSData& m : d.Messages) m.SMS_Choice1 = 5, m.SMS_Choice2 = 9;
    for (FMData& f : d.FM) f.Scan = 5;
    for (ScanData& s : d.ScanLists) {
        // Beyond the four priority modes, so the revert channel is settled by the entries of mode
        // 0.
        s.ScanSet.Scn_PriorityCh = 9;
        s.ScanSet.Scn_LookBackTimeA = 99, s.ScanSet.Scn_LookBackTimeB = 1;
        s.ScanSet.Scn_DropoutDelay = 0, s.ScanSet.Scn_DwellTime = 200;
    }
    for (WanderCHData& w : d.RoamChannels) w.CC = 40, w.Slot = 9;
    for (ZoneBarsData& z : d.ZoneBars) {
        z.ZB_On = 5, z.ZB_LatiKind = 3, z.ZB_LongtiKind = 4;
        z.ZB_LatiDegree = 200, z.ZB_LongtiDegree = 300;
    }
}

namespace {

// Compares the raw bytes of the object, so padding and characters behind a text's end count as
// well, and doubles match by bit pattern: 0.0 and -0.0 differ.
template <class T>
std::optional<size_t> firstDifference(const T& a, const T& b) {
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    for (size_t i = 0; i < sizeof(T); ++i)
        if (x[i] != y[i]) return i;
    return std::nullopt;
}

template <class T, size_t N>
void differing(const char* name, const std::array<T, N>& expected, const std::array<T, N>& actual,
               std::vector<std::string>& out) {
    // Reports at most one line for each entry, with the first byte that differs counted from the
    // start of that entry.
    for (size_t i = 0; i < N; ++i)
        if (const auto at = firstDifference(expected[i], actual[i]))
            out.push_back(std::string(name) + " entry " + std::to_string(i) + " from byte " + std::to_string(*at));
}

template <class T>
void differingBlock(const char* name, const T& expected, const T& actual, std::vector<std::string>& out) {
    if (const auto at = firstDifference(expected, actual)) out.push_back(std::string(name) + " from byte " + std::to_string(*at));
}

}  // namespace

// The first argument is the expected data. An empty result means that all the blocks and lists
// compared here are equal byte for byte; a new list goes unnoticed until it gets a line of its
// own.
std::vector<std::string> DifferingEntries(const DataSet& e, const DataSet& a) {
    std::vector<std::string> out;
    differingBlock("settings header", e.Header, a.Header, out);
    differingBlock("second settings", e.Option2, a.Option2, out);
    differing("channels", e.Channels, a.Channels, out);
    differing("radio IDs", e.RadioIds, a.RadioIds, out);
    differing("zones", e.Zones, a.Zones, out);
    differing("scan lists", e.ScanLists, a.ScanLists, out);
    differing("call book", e.CallBook, a.CallBook, out);
    differing("contacts", e.Contacts, a.Contacts, out);
    differing("contact database", e.ContactDb, a.ContactDb, out);
    // The message lists share one label, and the entry number starts again at 0 in each of them.
    for (size_t l = 0; l < e.MessageLists.size(); ++l) differing("message list", e.MessageLists[l], a.MessageLists[l], out);
    differing("messages", e.Messages, a.Messages, out);
    differing("FM", e.FM, a.FM, out);
    differing("group lists", e.GroupLists, a.GroupLists, out);
    differing("encryption codes", e.EncryptCodes, a.EncryptCodes, out);
    differing("auto-repeater offsets", e.AutoRepFreqs, a.AutoRepFreqs, out);
    differing("roaming channels", e.RoamChannels, a.RoamChannels, out);
    differing("roaming zones", e.RoamZones, a.RoamZones, out);
    differing("encryption keys", e.EncryptKeys, a.EncryptKeys, out);
    differing("position zones", e.ZoneBars, a.ZoneBars, out);
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    // At most 12 lines are printed to keep a failure readable: 15 differences give 12 lines and
    // "... 3 more", exactly 12 give no closing line, and none give an empty string.
    for (size_t i = 0; i < lines.size() && i < 12; ++i) s += lines[i] + "\n";
    if (lines.size() > 12) s += "... " + std::to_string(lines.size() - 12) + " more\n";
    return s;
}

}  // namespace vesparin::test
