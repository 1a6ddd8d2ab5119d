// The settings sections of the Standard tree: signalling, alarm, one-touch, APRS, prompt
// tones, the GPS example text and the auto-repeater ranges. Each child of a section is a
// field of its block, or an item of one of the block's tables (value = entry index).
#include <string>

#include "import/apply/option_rules.h"
#include "import/apply/section_rules.h"
#include "model/conv/number_text.h"
#include "model/dataset.h"

namespace vesparin::import {

namespace {

// Rules for the alarm settings. CallCode and CallType belong to the contact nested in the record
// as AlertContact, so their lambdas step into it and run the Int rule of the contact's own field
// there.
const RuleTable<AlertData>& alertRules() {
    using A = AlertData;
    static const RuleTable<A> rules{
        {"AnaKind", Int<&A::AnaKind>}, {"ToneType", Int<&A::ToneType>}, {"Tone_ID", Int<&A::Tone_ID>},
        {"Time", Int<&A::Time>}, {"Tx_Time", Int<&A::Tx_Time>}, {"Rx_Time", Int<&A::Rx_Time>},
        {"AnaChan", Int<&A::AnaChan>}, {"Set", Int<&A::Set>}, {"Cycle", Int<&A::Cycle>},
        {"DigiKind", Int<&A::DigiKind>}, {"DigiChan", Int<&A::DigiChan>}, {"Digi_Time", Int<&A::Digi_Time>},
        {"Digi_Tx_Time", Int<&A::Digi_Tx_Time>}, {"Digi_Rx_Time", Int<&A::Digi_Rx_Time>},
        {"Digi_Set", Int<&A::Digi_Set>}, {"Digi_Cycle", Int<&A::Digi_Cycle>}, {"AloneTime", Int<&A::AloneTime>},
        {"AloneProTime", Int<&A::AloneProTime>}, {"AloneAck", Int<&A::AloneAck>},
        {"DigiAlarmRevEn", Int<&A::DigiAlarmRevEn>},
        {"CallCode", [](A& a, NodeRef n) { Int<&ContactData::Code>(a.AlertContact, n); }},
        {"CallType", [](A& a, NodeRef n) { Int<&ContactData::Call_Type>(a.AlertContact, n); }},
    };
    return rules;
}

// Fields of one Q_Call entry; oneKeyRules picks the entry and these rules fill it.
const RuleTable<QuickCallData>& quickCallRules() {
    static const RuleTable<QuickCallData> rules{
        {"Kind", Int<&QuickCallData::Kind>}, {"Call_ID", Int<&QuickCallData::Call_ID>}};
    return rules;
}

const RuleTable<StatusTextData>& statusTextRules() {
    using S = StatusTextData;
    static const RuleTable<S> rules{{"Valid", Int<&S::Valid>}, {"ID", Int<&S::ID>}, {"Content", Text<&S::Content>}};
    return rules;
}

const RuleTable<OneKeyEntry>& hotKeyRules() {
    using K = OneKeyEntry;
    static const RuleTable<K> rules{
        {"Kind", Int<&K::Kind>}, {"MenuType", Int<&K::MenuType>}, {"CallAttr", Int<&K::CallAttr>},
        // The contact reference is a 32-bit field, read at its width.
        {"CallList", Int<&K::CallList>}, {"CallKind", Int<&K::CallKind>}, {"Content_ID", Int<&K::Content_ID>},
    };
    return rules;
}

// This record has no plain fields: each of its three tags names a table, the child's value picks
// the entry, and the child's own children are the entry's fields. A Q_Call child holding Kind and
// Call_ID thus changes one QuickCallData and leaves the others alone.
const RuleTable<OneKeyData>& oneKeyRules() {
    using O = OneKeyData;
    static const RuleTable<O> rules{
        {"Q_Call", [](O& o, NodeRef n) { ApplyIndexedItem(o.Q_Call, 0, n, quickCallRules()); }},
        {"S_Content", [](O& o, NodeRef n) { ApplyIndexedItem(o.S_Content, 0, n, statusTextRules()); }},
        {"OneKeys", [](O& o, NodeRef n) { ApplyIndexedItem(o.OneKeys, 0, n, hotKeyRules()); }},
    };
    return rules;
}

// Fields of an InfoCode entry. Its type differs from that of the Info entries, so the two rule
// tables stay apart although CodeType, ToneCount, Tones and ToneShow occur in both.
const RuleTable<FiveToneInfoData>& fiveToneDecodeRules() {
    using I = FiveToneInfoData;
    static const RuleTable<I> rules{
        {"CodeType", Int<&I::CodeType>}, {"UncodeAck", Int<&I::UncodeAck>}, {"ToneCount", Int<&I::ToneCount>},
        {"Tones", Text<&I::Tones>}, {"ToneShow", Text<&I::ToneShow>},
    };
    return rules;
}

// Shared by three targets of fiveToneRules: the entries of the Info table and the single records
// InfoStart and InfoEnd. A tag added here is accepted in all three.
const RuleTable<FiveToneCodeData>& fiveToneCodeRules() {
    using C = FiveToneCodeData;
    static const RuleTable<C> rules{
        {"ID", Int<&C::ID>}, {"Valid", Int<&C::Valid>}, {"CodeType", Int<&C::CodeType>},
        {"ToneSet", Int<&C::ToneSet>}, {"ToneCount", Int<&C::ToneCount>}, {"ToneLong", Int<&C::ToneLong>},
        {"Tones", Text<&C::Tones>}, {"ToneShow", Text<&C::ToneShow>},
    };
    return rules;
}

// The user-defined tone standard: "Code" children fill the 16 slots in order; other children
// and any beyond the sixteenth are passed over.
void defineTones(FiveToneData& f, NodeRef node) {
    // Tags are compared as interned ids, so the name is looked up once for the node and not again
    // for each child.
    const TagId code = InternTag("Code");
    std::size_t slot = 0;
    node.forEachChild([&](NodeRef child) {
        // The slot moves on only for a stored Code, so other children leave no gap: Code 5, Name,
        // Code 7 gives DefineTS[0] = 5 and DefineTS[1] = 7, and the slots after them keep their
        // old values. The test comes before the read, so a seventeenth Code is passed over even
        // when its value is not a number.
        if (child.tag() != code || slot >= f.DefineTS.size()) return;
        // The limits handed to ReadInteger are those of the 16-bit slot, so the cast drops
        // nothing.
        f.DefineTS[slot++] = static_cast<int16_t>(ReadInteger(child, INT16_MIN, INT16_MAX));
    });
}

// InfoCode and Info are tables, so the child's value picks an entry; InfoStart and InfoEnd are one
// record each and take their children directly. DefineTS has its own function because its children
// are placed by position, not by tag or index.
const RuleTable<FiveToneData>& fiveToneRules() {
    using F = FiveToneData;
    static const RuleTable<F> rules{
        {"UncodeAck", Int<&F::UncodeAck>}, {"UncodeToneSet", Int<&F::UncodeToneSet>},
        {"UncodeToneCount", Int<&F::UncodeToneCount>}, {"EncodeDelay", Int<&F::EncodeDelay>},
        {"EndTM", Int<&F::EndTM>}, {"LockOutTM", Int<&F::LockOutTM>}, {"UncodeResetTime", Int<&F::UncodeResetTime>},
        {"FirstDelay", Int<&F::FirstDelay>}, {"Beep", Int<&F::Beep>}, {"ANI_InterChar", Int<&F::ANI_InterChar>},
        {"StopTimeCode", Int<&F::StopTimeCode>}, {"StopTime", Int<&F::StopTime>},
        {"DecodeTime", Int<&F::DecodeTime>}, {"FirstDelayAfterStop", Int<&F::FirstDelayAfterStop>},
        {"InfoCode", [](F& f, NodeRef n) { ApplyIndexedItem(f.InfoCode, 1, n, fiveToneDecodeRules()); }},
        {"InfoStart", [](F& f, NodeRef n) { fiveToneCodeRules().ApplyChildren(f.InfoStart, n); }},
        {"InfoEnd", [](F& f, NodeRef n) { fiveToneCodeRules().ApplyChildren(f.InfoEnd, n); }},
        {"Info", [](F& f, NodeRef n) { ApplyIndexedItem(f.Info, 1, n, fiveToneCodeRules()); }},
        {"DefineTS", defineTones},
    };
    return rules;
}

// Serves five targets of dtmfRules: the entries of EncInfo and the single records EncStart,
// EncEnd, Kill and Stun.
const RuleTable<DTMFCodeData>& dtmfCodeRules() {
    static const RuleTable<DTMFCodeData> rules{
        {"Length", Int<&DTMFCodeData::Length>}, {"Code", Text<&DTMFCodeData::Code>}};
    return rules;
}

const RuleTable<DTMFData>& dtmfRules() {
    using D = DTMFData;
    static const RuleTable<D> rules{
        {"EncInfo", [](D& d, NodeRef n) { ApplyIndexedItem(d.EncInfo, 0, n, dtmfCodeRules()); }},
        {"EncStart", [](D& d, NodeRef n) { dtmfCodeRules().ApplyChildren(d.EncStart, n); }},
        {"EncEnd", [](D& d, NodeRef n) { dtmfCodeRules().ApplyChildren(d.EncEnd, n); }},
        {"Kill", [](D& d, NodeRef n) { dtmfCodeRules().ApplyChildren(d.Kill, n); }},
        {"Stun", [](D& d, NodeRef n) { dtmfCodeRules().ApplyChildren(d.Stun, n); }},
        {"InterCode", Int<&D::InterCode>}, {"GroupCode", Int<&D::GroupCode>}, {"UncodeAck", Int<&D::UncodeAck>},
        {"TM", Int<&D::TM>}, {"EncodeDelay", Int<&D::EncodeDelay>}, {"DECTM", Int<&D::DECTM>},
        {"ID", Text<&D::ID>}, {"Beep", Int<&D::Beep>}, {"ENDTM", Int<&D::ENDTM>},
        {"LOCKOUTTM", Int<&D::LOCKOUTTM>}, {"Speed", Int<&D::Speed>}, {"PTTID", Int<&D::PTTID>},
        {"D_Code", Int<&D::D_Code>},
    };
    return rules;
}

// Fields of an Inf entry. The two tones go through Double, where the five-tone records hold their
// Tones as text.
const RuleTable<TwoToneCodeData>& twoToneCodeRules() {
    using C = TwoToneCodeData;
    static const RuleTable<C> rules{
        {"ID", Int<&C::ID>}, {"Valid", Int<&C::Valid>}, {"FirstTone", Double<&C::FirstTone>},
        {"SecondTone", Double<&C::SecondTone>}, {"ToneShow", Text<&C::ToneShow>},
    };
    return rules;
}

const RuleTable<TwoToneData>& twoToneRules() {
    using T = TwoToneData;
    static const RuleTable<T> rules{
        {"Decode_FirstTone", Double<&T::Decode_FirstTone>}, {"Decode_SecondTone", Double<&T::Decode_SecondTone>},
        {"Decode_ACK", Int<&T::Decode_ACK>}, {"Tone1", Int<&T::Tone1>}, {"Tone2", Int<&T::Tone2>},
        {"LongTone", Int<&T::LongTone>}, {"Interval", Int<&T::Interval>}, {"ResetTime", Int<&T::ResetTime>},
        {"Beep", Int<&T::Beep>}, {"DecodeType", Int<&T::DecodeType>},
        {"Inf", [](T& t, NodeRef n) { ApplyIndexedItem(t.Inf, 1, n, twoToneCodeRules()); }},
    };
    return rules;
}

// A flat record: each tag writes one field of its own, with no tables or nested records. It lies
// beside the header in the data set, so its section saves APRS and not the header.
const RuleTable<APRSData>& aprsRules() {
    using A = APRSData;
    static const RuleTable<A> rules{
        {"AprsUpDate", Int<&A::AprsUpDate>}, {"AprsTxFreq", Double<&A::AprsTxFreq>},
        {"AprsTxDelay", Int<&A::AprsTxDelay>}, {"AprsTxCdt", Int<&A::AprsTxCdt>},
        {"AprsCtc", Int<&A::AprsCtc>}, {"AprsDcs", Int<&A::AprsDcs>}, {"AprsTxSpace", Int<&A::AprsTxSpace>},
        {"AprsFixTime", Int<&A::AprsFixTime>}, {"AprsBeep", Int<&A::AprsBeep>},
        {"FixPoinsion", Int<&A::FixPoinsion>}, {"LatiDegree", Int<&A::LatiDegree>},
        {"LatiMinInt", Int<&A::LatiMinInt>}, {"LatiMinMark", Int<&A::LatiMinMark>}, {"LatiKind", Int<&A::LatiKind>},
        {"LongtiDegree", Int<&A::LongtiDegree>}, {"LongtiMinInt", Int<&A::LongtiMinInt>},
        {"LongtiMinMark", Int<&A::LongtiMinMark>}, {"LongtiKind", Int<&A::LongtiKind>},
        {"DestAdd", Text<&A::DestAdd>}, {"DestId", Int<&A::DestId>}, {"SourceAdd", Text<&A::SourceAdd>},
        {"SourceId", Int<&A::SourceId>}, {"GateAdd", Text<&A::GateAdd>}, {"GpsTable", Text<&A::GpsTable>},
        {"GpsIcon", Text<&A::GpsIcon>}, {"AprsTxText", Text<&A::AprsTxText>},
        {"AprsTxPower", Int<&A::AprsTxPower>}, {"AprsPrewave", Int<&A::AprsPrewave>},
    };
    return rules;
}

// Fields of a single step of a prompt tone; applyToneTip chooses the tone and the step before it
// hands the node over.
const RuleTable<ToneStep>& toneStepRules() {
    static const RuleTable<ToneStep> rules{{"Freq", Int<&ToneStep::Freq>}, {"Time", Int<&ToneStep::Time>}};
    return rules;
}

// Prompt tones: children "S", "E", "O" (the three tones) with the step 0..4 as value. Every
// child's value must be a number; other names pass over after that check.
void applyToneTip(DataSet& d, NodeRef section) {
    // The order matters: a tag's place here is the first index into ToneTip.Tone, with S as 0, E
    // as 1 and O as 2. The array is static, so the names are interned on the first call only.
    static const TagId tones[] = {InternTag("S"), InternTag("E"), InternTag("O")};
    section.forEachChild([&](NodeRef child) {
        // Read with the full 32-bit range because the name has not been looked at yet, and the
        // limit of 0..4 belongs only to the three tones. A child X = 9 is passed over, while S = 9
        // fails below.
        const int64_t step = ReadInteger(child, INT32_MIN, INT32_MAX);
        for (std::size_t t = 0; t < 3; ++t) {
            if (child.tag() != tones[t]) continue;
            // The next statement indexes with step and has no check of its own, so it relies on
            // FailNode not returning.
            if (step < 0 || step > 4) FailNode(child, "prompt-tone step outside 0..4");
            // E = 3 with Freq and Time children fills Tone[1][3]; a step that no child names keeps
            // its old values.
            toneStepRules().ApplyChildren(d.ToneTip.Tone[t][static_cast<std::size_t>(step)], child);
        }
    });
}

// The four auto-repeater ranges: leaves named "0".."3" (VHF low, VHF high, UHF low, UHF
// high) into the second settings. A name that reads as a number must fit 32 bits.
void applyAutoRepRanges(DataSet& d, NodeRef section) {
    section.forEachChild([&](NodeRef child) {
        // Here the child's name, not its value, is the index, and the value is what gets stored. A
        // name that does not read as a number passes the child over.
        const std::optional<double> name = ParseNumber(child.tree.Name(child.index));
        if (!name) return;
        // Rounded before the limits are tested, so they apply to the entry finally used: a name
        // reading as 3.2 writes entry 3, while one reading as 3.8 becomes 4 and is passed over.
        const double index = RoundHalfEven(*name);
        // Compared as a double, since converting one that does not fit the integer type is
        // undefined in C++. This test must come before the next one: 7 merely has no entry and is
        // passed over, but 3000000000 is a failure.
        if (index < INT32_MIN || index > INT32_MAX) FailNode(child, "entry number outside 32 bits");
        // Leaves before ReadDouble, so the value of a child without an entry is not read and
        // cannot fail the section.
        if (index < 0 || index >= static_cast<double>(d.Option2.AutoRepFreq.size())) return;
        d.Option2.AutoRepFreq[static_cast<std::size_t>(index)] = ReadDouble(child);
    });
}

// Shared by the five sections that write only into the header. Rollback::Save skips a part it
// already holds, so the header is copied once however many of them a tree has. The copy is good
// only if save runs before the first of them is applied.
void saveHeader(const DataSet& d, Rollback& r) { r.Save<&DataSet::Header>(d); }

// Each row's save must cover all that its apply writes, as a failed import puts back only what was
// saved. The check and applyOnce members stay null, since these sections are undone from whole
// copies. GpsExampleText has no rule table because the section node itself carries the text.
const SectionRule kSettingsSections[] = {
    {"5Tone", saveHeader, [](DataSet& d, NodeRef s) { fiveToneRules().ApplyChildren(d.Header.FiveTone, s); }},
    {"DTMF", saveHeader, [](DataSet& d, NodeRef s) { dtmfRules().ApplyChildren(d.Header.DTMF, s); }},
    {"2Tone", saveHeader, [](DataSet& d, NodeRef s) { twoToneRules().ApplyChildren(d.Header.TwoTone, s); }},
    {"Alert", saveHeader, [](DataSet& d, NodeRef s) { alertRules().ApplyChildren(d.Header.Alert, s); }},
    {"OneKey", saveHeader, [](DataSet& d, NodeRef s) { oneKeyRules().ApplyChildren(d.Header.OneKey, s); }},
    {"Option",
     [](const DataSet& d, Rollback& r) {
         // Children of Option may land in any of three records, and which ones is not known before
         // the apply, so all three are saved.
         r.Save<&DataSet::Header>(d);
         // The AutoRepFreq section saves Option2 as well; when a tree has both, the later Save
         // finds it already held and adds nothing.
         r.Save<&DataSet::Option2>(d);
         r.Save<&DataSet::TxAlias>(d);
     },
     ApplyOptionSection},
    {"APRS", [](const DataSet& d, Rollback& r) { r.Save<&DataSet::APRS>(d); },
     [](DataSet& d, NodeRef s) { aprsRules().ApplyChildren(d.APRS, s); }},
    {"Opt_ToneTip", [](const DataSet& d, Rollback& r) { r.Save<&DataSet::ToneTip>(d); }, applyToneTip},
    {"GpsExampleText", [](const DataSet& d, Rollback& r) { r.Save<&DataSet::GpsExampleText>(d); },
     [](DataSet& d, NodeRef s) { StoreText(d.GpsExampleText.chars, s); }},
    {"AutoRepFreq", [](const DataSet& d, Rollback& r) { r.Save<&DataSet::Option2>(d); }, applyAutoRepRanges},
};

}  // namespace

// The rows are a static array, so the span stays valid for the whole run.
std::span<const SectionRule> SettingsSectionRules() { return kSettingsSections; }

}  // namespace vesparin::import
