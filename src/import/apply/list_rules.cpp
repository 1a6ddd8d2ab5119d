// The list sections of the Standard tree: each clears its list, then applies its item nodes
// (value = the entry's index) field by field into the record at that index.
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "import/apply/entry_defaults.h"
#include "import/apply/list_undo.h"
#include "import/apply/section_rules.h"
#include "model/conv/number_text.h"
#include "model/dataset.h"
#include "platform/no_coverage.h"

namespace vesparin::import {

namespace {

const RuleTable<CHData>& channelRules() {
    using C = CHData;
    static const RuleTable<C> rules{
        {"ID", Int<&C::ID>}, {"Valid", Int<&C::Valid>}, {"RX_Fre", Double<&C::RX_Fre>}, {"Dup", Int<&C::Dup>},
        {"Offset_Fre", Double<&C::Offset_Fre>}, {"Type", Int<&C::Type>}, {"Power", Int<&C::Power>},
        {"WN", Int<&C::WN>}, {"Invert", Int<&C::Invert>}, {"OVIE", Int<&C::OVIE>},
        {"OacsuSet", Int<&C::OacsuSet>}, {"TalkAround", Int<&C::TalkAround>}, {"Dec_Type", Int<&C::Dec_Type>},
        {"Dec_CTCSS", Int<&C::Dec_CTCSS>}, {"Dec_DCS", Int<&C::Dec_DCS>},
        {"Enc_Type", Int<&C::Enc_Type>}, {"Enc_CTCSS", Int<&C::Enc_CTCSS>},
        {"Enc_DCS", Int<&C::Enc_DCS>}, {"Define_CTCSS", Int<&C::Define_CTCSS>},
        // The contact reference is a 32-bit field, read at its width.
        {"Call_ID", Int<&C::Call_ID>}, {"Own_ID", Int<&C::Own_ID>}, {"Ptt_ID", Int<&C::Ptt_ID>},
        {"RepLock", Int<&C::RepLock>}, {"SQLCON", Int<&C::SQLCON>}, {"ScanList", Int<&C::ScanList>},
        {"GroupID", Int<&C::GroupID>}, {"RPGA", Int<&C::RPGA>}, {"RPGRCODE_2T", Int<&C::RPGRCODE_2T>},
        {"RPGRCODE_5T", Int<&C::RPGRCODE_5T>}, {"DTMFCode", Int<&C::DTMFCode>}, {"CC", Int<&C::CC>},
        {"Slot", Int<&C::Slot>}, {"TDMA", Int<&C::TDMA>}, {"TRUNK", Int<&C::TRUNK>},
        {"BS_Mode", Int<&C::BS_Mode>}, {"EMG_Key", Int<&C::EMG_Key>}, {"Alone", Int<&C::Alone>},
        {"EMG_Kind", Int<&C::EMG_Kind>}, {"Name", Text<&C::Name>}, {"R2ToneDecGroup", Int<&C::R2ToneDecGroup>},
        {"link_measure", Int<&C::link_measure>}, {"simplex", Int<&C::simplex>},
    };
    return rules;
}

const RuleTable<PersonData>& personRules() {
    using P = PersonData;
    static const RuleTable<P> rules{
        {"ID", Int<&P::ID>}, {"Valid", Int<&P::Valid>}, {"Code", Int<&P::Code>},
        {"CC", Int<&P::CC>}, {"Name", Text<&P::Name>},
    };
    return rules;
}

void zoneMembers(ZoneData& z, NodeRef n) {
    z.CHs = static_cast<int16_t>(ApplyMemberList(n, kZoneMemberSlots, {{"CH_Index", z.CH_Index, {}, INT16_MIN, INT16_MAX}}));
}

const RuleTable<ZoneData>& zoneRules() {
    using Z = ZoneData;
    static const RuleTable<Z> rules{
        {"ID", Int<&Z::ID>}, {"Valid", Int<&Z::Valid>}, {"CHs", zoneMembers},
        {"CurWorkCH", Int<&Z::CurWorkCH>}, {"CurWorkCH_Sub", Int<&Z::CurWorkCH_Sub>},
        {"ZoneName", Text<&Z::ZoneName>},
    };
    return rules;
}

const RuleTable<ScanSetData>& scanSetRules() {
    using S = ScanSetData;
    static const RuleTable<S> rules{
        {"Scn_Mode", Int<&S::Scn_Mode>}, {"Scn_PriorityCh", Int<&S::Scn_PriorityCh>},
        {"Scn_PriorityCH1", Int<&S::Scn_PriorityCH1>}, {"Scn_PriorityCH2", Int<&S::Scn_PriorityCH2>},
        {"Scn_RevertCh", Int<&S::Scn_RevertCh>}, {"Scn_LookBackTimeA", Int<&S::Scn_LookBackTimeA>},
        {"Scn_LookBackTimeB", Int<&S::Scn_LookBackTimeB>}, {"Scn_DropoutDelay", Int<&S::Scn_DropoutDelay>},
        {"Scn_DwellTime", Int<&S::Scn_DwellTime>},
    };
    return rules;
}

void scanMembers(ScanData& s, NodeRef n) {
    s.CHs = static_cast<int16_t>(ApplyMemberList(n, kScanMemberSlots,
                                                 {{"CH_Index", s.CH_Index, {}, INT16_MIN, INT16_MAX},
                                                  {"Zone_Index", s.Zone_Index, {}, INT16_MIN, INT16_MAX}}));
}

const RuleTable<ScanData>& scanRules() {
    using S = ScanData;
    static const RuleTable<S> rules{
        {"ID", Int<&S::ID>}, {"Valid", Int<&S::Valid>}, {"Name", Text<&S::Name>},
        {"ScanSet", [](S& s, NodeRef n) { scanSetRules().ApplyChildren(s.ScanSet, n); }},
        {"CHs", scanMembers},
    };
    return rules;
}

const RuleTable<CBData>& callBookRules() {
    using B = CBData;
    static const RuleTable<B> rules{
        {"ID", Int<&B::ID>}, {"Valid", Int<&B::Valid>}, {"CallID", Text<&B::CallID>},
        {"Num", Int<&B::Num, 0, FixedText<14>::width>}, {"CBName", Text<&B::CBName>},
    };
    return rules;
}

const RuleTable<ContactData>& contactRules() {
    using K = ContactData;
    static const RuleTable<K> rules{
        {"ID", Int<&K::ID>}, {"Valid", Int<&K::Valid>}, {"Call_Type", Int<&K::Call_Type>},
        {"Name", Text<&K::Name>}, {"City", Text<&K::City>}, {"Code", Int<&K::Code>}, {"Ring", Int<&K::Ring>},
        {"CallSign", Text<&K::CallSign>}, {"Prov", Text<&K::Prov>}, {"Country", Text<&K::Country>},
        {"Remarks", Text<&K::Remarks>}, {"MyFriend", Int<&K::MyFriend>},
    };
    return rules;
}

const RuleTable<PreSMSData>& messageRules() {
    using M = PreSMSData;
    static const RuleTable<M> rules{
        {"ID", Int<&M::ID>}, {"Valid", Int<&M::Valid>}, {"Context", Text<&M::Context>},
    };
    return rules;
}

const RuleTable<FMData>& fmRules() {
    using F = FMData;
    static const RuleTable<F> rules{
        {"ID", Int<&F::ID>}, {"Valid", Int<&F::Valid>}, {"Scan", Int<&F::Scan>}, {"RxFre", Double<&F::RxFre>},
    };
    return rules;
}

void groupMembers(GCallData& g, NodeRef n) {
    g.G_Count = static_cast<int16_t>(
        ApplyMemberList(n, kGroupMemberSlots, {{"ContactID", {}, g.ContactID, INT32_MIN, INT32_MAX}}));
}

const RuleTable<GCallData>& groupRules() {
    using G = GCallData;
    static const RuleTable<G> rules{
        {"ID", Int<&G::ID>}, {"Valid", Int<&G::Valid>}, {"G_Name", Text<&G::G_Name>}, {"G_Count", groupMembers},
    };
    return rules;
}

const RuleTable<EMGCode1Data>& encryptCodeRules() {
    using E = EMGCode1Data;
    static const RuleTable<E> rules{{"Code_N", Int<&E::Code_N>}, {"Code_E", Int<&E::Code_E>}};
    return rules;
}

const RuleTable<TwoToneDecodeData>& twoToneDecodeRules() {
    using T = TwoToneDecodeData;
    static const RuleTable<T> rules{
        {"ID", Int<&T::ID>}, {"Valid", Int<&T::Valid>}, {"FirstTone", Double<&T::FirstTone>},
        {"SecondTone", Double<&T::SecondTone>}, {"Decode_ACK", Int<&T::Decode_ACK>}, {"ToneShow", Text<&T::ToneShow>},
    };
    return rules;
}

const RuleTable<WanderCHData>& roamChannelRules() {
    using W = WanderCHData;
    static const RuleTable<W> rules{
        {"Valid", Int<&W::Valid>}, {"RX_Freq", Double<&W::RX_Freq>}, {"TX_Freq", Double<&W::TX_Freq>},
        {"CC", Int<&W::CC>}, {"Slot", Int<&W::Slot>}, {"WCName", Text<&W::WCName>},
    };
    return rules;
}

void roamZoneMembers(RomaZoneData& z, NodeRef n) {
    z.RomaCH_Count = static_cast<int16_t>(ApplyMemberList(
        n, kRoamZoneMemberSlots, {{"RomaCH_Index", z.RomaCH_Index, {}, INT16_MIN, INT16_MAX}}));
}

const RuleTable<RomaZoneData>& roamZoneRules() {
    using R = RomaZoneData;
    static const RuleTable<R> rules{
        {"ID", Int<&R::ID>}, {"Valid", Int<&R::Valid>}, {"Name", Text<&R::Name>},
        {"RomaCH_Count", roamZoneMembers},
    };
    return rules;
}

// The items of a list section: every child whose tag is the list's item tag and whose index
// lies in the list, given to f with that index.
template <class F>
void forEachItem(std::string_view itemTag, std::size_t size, NodeRef section, F f) {
    const TagId item = InternTag(itemTag);
    section.forEachChild([&](NodeRef child) {
        if (child.tag() != item) return;
        if (const std::optional<std::size_t> slot = IndexedSlot(child, 0, size)) f(*slot, child);
    });
}

// What applyList knows of each entry. kNoted: the undo holds the entry (or there is none);
// kWatched: it held something else, unchanged so far.
enum EntryState : uint8_t { kUntouched, kNoted, kWatched };

// Every entry that state marks untouched cleared, noted in the undo when there is one. An
// entry that is clear already is not written: most of a large list is, and the walk then only
// reads it.
template <class R, std::size_t N, class Clear>
VESPARIN_NO_COVERAGE void clearUntouched(std::array<R, N>& list, const std::vector<uint8_t>& state,
                                         ListUndo<R, N, Clear>* undo) {
    const auto cleared = ClearedValue<R, Clear>();
    for (std::size_t i = 0; i < N; ++i) {
        // The walk waits on memory, one entry every few cache lines: asking for the entries
        // ahead keeps several loads in flight.
        if (i + 16 < N) __builtin_prefetch(&list[i + 16]);
        if (state[i] != kUntouched || Clear::overwritten(list[i]) == cleared) continue;
        if (undo) {
            undo->clear(list[i], i);
        } else {
            Clear::clear(list[i]);
        }
    }
}

// A list section: the items into their records, and every entry no item names cleared. The
// first item of an entry starts it from a fresh record (the whole record, so clearing it first
// would change nothing); a later item of the same index overwrites the fields it names.
// With an undo, what the list held is noted as it is written.
template <class R, std::size_t N, class Clear>
void applyList(std::array<R, N>& list, std::string_view itemTag, NodeRef section, const RuleTable<R>& rules,
               ListUndo<R, N, Clear>* undo) {
    std::vector<uint8_t> state(N, kUntouched);
    forEachItem(itemTag, N, section, [&](std::size_t i, NodeRef item) {
        R& entry = list[i];
        bool start = false;  // an entry that held other data, to be started from a fresh record
        if (state[i] == kUntouched) {
            if (!undo) {
                FreshEntry(entry, i);
                state[i] = kNoted;
            } else if (undo->noteIfFresh(entry, i)) {
                state[i] = kNoted;  // what FreshEntry would make of it
            } else {
                state[i] = kWatched;
                start = true;
            }
        }
        if (state[i] == kNoted) {
            rules.ApplyChildren(entry, item);
            return;
        }
        // Kept aside until it is known whether the item changes the entry.
        R before;
        std::memcpy(static_cast<void*>(&before), static_cast<const void*>(&entry), sizeof(R));
        if (start) FreshEntry(entry, i);
        try {
            rules.ApplyChildren(entry, item);
        } catch (...) {
            undo->keep(i, before);
            throw;
        }
        if (std::memcmp(static_cast<const void*>(&before), static_cast<const void*>(&entry), sizeof(R)) != 0) {
            state[i] = kNoted;
            undo->keep(i, before);
        }
    });
    clearUntouched(list, state, undo);
}

// The section after its check: nothing can fail, nothing is noted.
template <auto Member, class Clear, class R>
void applyListUnrecorded(DataSet& d, std::string_view itemTag, NodeRef section, const RuleTable<R>& rules) {
    applyList<R, std::tuple_size_v<std::remove_cvref_t<decltype(d.*Member)>>, Clear>(d.*Member, itemTag, section,
                                                                                     rules, nullptr);
}

// The section in one pass, its undo in the rollback; false when the undo outgrew its bound,
// the list then put back as it was.
template <auto Member, class Clear, class R>
bool applyListOnce(DataSet& d, std::string_view itemTag, NodeRef section, const RuleTable<R>& rules,
                   Rollback& rollback) {
    using Undo = ListUndo<R, std::tuple_size_v<std::remove_cvref_t<decltype(d.*Member)>>, Clear>;
    auto undo = std::make_shared<Undo>();
    rollback.Add([undo](DataSet& data) { undo->restore(data.*Member); });
    try {
        applyList(d.*Member, itemTag, section, rules, undo.get());
        return true;
    } catch (const ListUndoFull&) {
        undo->restore(d.*Member);
        *undo = Undo{};
        return false;
    }
}

// The same walk into one scratch record: it fails exactly where applyList would, since no
// rule's failure depends on what the record held before.
template <class List, class R>
void checkList(std::string_view itemTag, NodeRef section, const RuleTable<R>& rules) {
    R scratch{};
    forEachItem(itemTag, std::tuple_size_v<List>, section, [&](std::size_t, NodeRef item) { rules.CheckChildren(scratch, item); });
}

template <auto Member>
void save(const DataSet& d, Rollback& r) {
    r.Save<Member>(d);
}

#define VESPARIN_LIST_SECTION_CLEARED(section, member, item, rules, clear)                                      \
    SectionRule {                                                                                               \
        section, nullptr,                                                                                       \
            [](DataSet& d, NodeRef s) { applyListUnrecorded<&DataSet::member, clear>(d, item, s, rules()); },   \
            [](NodeRef s) { checkList<decltype(DataSet::member)>(item, s, rules()); },                          \
            [](DataSet& d, NodeRef s, Rollback& r) {                                                            \
                return applyListOnce<&DataSet::member, clear>(d, item, s, rules(), r);                          \
            }                                                                                                   \
    }
#define VESPARIN_LIST_SECTION(section, member, item, rules) \
    VESPARIN_LIST_SECTION_CLEARED(section, member, item, rules, UsedFlagClear<ElementOf<decltype(DataSet::member)>>)

// The auto-repeater offsets: leaves named by the entry index, the offset in MHz as value.
void applyAutoRepOffsets(DataSet& d, NodeRef section) {
    d.AutoRepFreqs.fill(0.0);
    section.forEachChild([&](NodeRef child) {
        const std::optional<double> index = ParseNumber(child.tree.Name(child.index));
        if (!index || *index < 0 || *index >= kAutoRepFreqCount || *index != std::floor(*index)) return;
        d.AutoRepFreqs[static_cast<std::size_t>(*index)] = ReadDouble(child);
    });
}

const SectionRule kListSections[] = {
    VESPARIN_LIST_SECTION("Channel", Channels, "CH", channelRules),
    VESPARIN_LIST_SECTION("Person", RadioIds, "PC", personRules),
    VESPARIN_LIST_SECTION("Zones", Zones, "Zone", zoneRules),
    VESPARIN_LIST_SECTION("Scans", ScanLists, "Scan", scanRules),
    VESPARIN_LIST_SECTION("CBs", CallBook, "CB", callBookRules),
    VESPARIN_LIST_SECTION("Contacts", Contacts, "Contact", contactRules),
    VESPARIN_LIST_SECTION("RX_Contacts", ContactDb, "RX_Contact", contactRules),
    VESPARIN_LIST_SECTION("PreSMSs", Messages, "PreSMS", messageRules),
    VESPARIN_LIST_SECTION("FMDadas", FM, "FM", fmRules),
    VESPARIN_LIST_SECTION("GCall_List", GroupLists, "GCall", groupRules),
    VESPARIN_LIST_SECTION("Tone2_Decodes", TwoToneDecodes, "Tone2_Decode", twoToneDecodeRules),
    VESPARIN_LIST_SECTION("Wander_CHs", RoamChannels, "Wander_CH", roamChannelRules),
    VESPARIN_LIST_SECTION("RomaZones", RoamZones, "RomaZone", roamZoneRules),
    VESPARIN_LIST_SECTION_CLEARED("EMG_Codes", EncryptCodes, "EMG_Code", encryptCodeRules, EncryptCodeClear),
    {"AutoRepFreqs", save<&DataSet::AutoRepFreqs>, applyAutoRepOffsets},
};

#undef VESPARIN_LIST_SECTION
#undef VESPARIN_LIST_SECTION_CLEARED

}  // namespace

std::span<const SectionRule> ListSectionRules() { return kListSections; }

}  // namespace vesparin::import
