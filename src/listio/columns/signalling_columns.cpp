// The code lists of the signalling settings (5-tone, 2-tone, DTMF) and the one-touch block's
// quick calls, status texts and keys. Quick calls and keys always write every entry.
#include "listio/columns/column_set.h"
#include "listio/columns/export_values.h"
#include "listio/columns/tone_standards.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"

namespace vesparin::listio {
namespace {

using R = const ExportRow&;

constexpr int kTextNone = 30350;

// One-based number of the entry, taken from its position, so entries without a line leave gaps in
// the numbering.
std::u16string entryNumber(R r) { return Digits(r.index + 1); }

// Row 0 stands for Info[1], so the number written equals the array position and Info[0] is never
// exported. The hasLine test of the 5-tone codes adds the same 1; if only one of them changed, the
// test would look at a different entry from the one written.
const FiveToneCodeData& fiveTone(R r) { return r.data.Header.FiveTone.Info[r.index + 1]; }
// Shifted by one like the 5-tone codes: row 0 reads Inf[1].
const TwoToneCodeData& twoTone(R r) { return r.data.Header.TwoTone.Inf[r.index + 1]; }
const OneKeyEntry& key(R r) { return r.data.Header.OneKey.OneKeys[static_cast<size_t>(r.index)]; }

// Stands in for a validity test where an unused entry must still keep its line.
bool always(const DataSet&, int32_t) { return true; }

ListColumnSet fiveToneCodes() {
    ListColumnSet set;
    set.section = "OPTION";
    set.hasLine = [](const DataSet& d, int32_t i) { return d.Header.FiveTone.Info[i + 1].Valid > 0; };
    set.columns = {
        {0, {60053}, ColumnGate::Always, entryNumber},
        {1, {60079}, ColumnGate::Always, [](R r) { return std::u16string(fiveTone(r).Tones.value()); }},
        {2, {60061}, ColumnGate::Always, [](R r) { return GetFiveToneStdName(fiveTone(r).ToneSet); }},
        {3, {60080}, ColumnGate::Always, [](R r) { return Digits(fiveTone(r).ToneLong); }},
        {4, {60305}, ColumnGate::Always, [](R r) { return std::u16string(fiveTone(r).ToneShow.value()); }},
    };
    return set;
}

ListColumnSet twoToneCodes() {
    ListColumnSet set;
    set.section = "OPTION";
    set.hasLine = [](const DataSet& d, int32_t i) { return d.Header.TwoTone.Inf[i + 1].Valid > 0; };
    set.columns = {
        {0, {60053}, ColumnGate::Always, entryNumber},
        {1, {60054}, ColumnGate::Always, [](R r) { return Fixed(twoTone(r).FirstTone, 1); }},
        {2, {60055}, ColumnGate::Always, [](R r) { return Fixed(twoTone(r).SecondTone, 1); }},
        {3, {60304}, ColumnGate::Always, [](R r) { return std::u16string(twoTone(r).ToneShow.value()); }},
    };
    return set;
}

// Length has two uses: a value of 0 or less leaves the entry without a line, and otherwise it is
// passed along with the raw code to say how much of it is text. The entries start at position 0,
// without the shift of the 5-tone and 2-tone codes.
ListColumnSet dtmfCodes() {
    ListColumnSet set;
    set.dataTrailingComma = true;
    set.hasLine = [](const DataSet& d, int32_t i) { return d.Header.DTMF.EncInfo[static_cast<size_t>(i)].Length > 0; };
    set.columns = {
        {0, {20030}, ColumnGate::Always, entryNumber},
        {1, {1602}, ColumnGate::Always,
         [](R r) {
             const DTMFCodeData& c = r.data.Header.DTMF.EncInfo[static_cast<size_t>(r.index)];
             return GetFixedTextLeft(c.Code.raw(), c.Length);
         }},
    };
    return set;
}

ListColumnSet quickCalls() {
    ListColumnSet set;
    set.hasLine = always;
    set.columns = {
        {0, {30310}, ColumnGate::Always, entryNumber},
        {1, {30311}, ColumnGate::Always,
         [](R r) {
             // Kinds 1 to 3 have their own texts; 0 and any other value write the "none" text, so
             // an unused quick call still has a filled column.
             return MapValue(r, r.data.Header.OneKey.Q_Call[static_cast<size_t>(r.index)].Kind,
                             {{1, 30351}, {2, 30352}, {3, 30353}}, kTextNone);
         }},
        {2, {30312}, ColumnGate::Always,
         [](R r) {
             // Only 0 counts as no call; any other number is written as stored.
             const int16_t id = r.data.Header.OneKey.Q_Call[static_cast<size_t>(r.index)].Call_ID;
             return id != 0 ? Digits(id) : r.text(kTextNone);
         }},
    };
    return set;
}

ListColumnSet statusTexts() {
    ListColumnSet set;
    // Unlike the quick calls and keys, a status text without Valid has no line, and the later ones
    // keep their own numbers.
    set.hasLine = [](const DataSet& d, int32_t i) { return d.Header.OneKey.S_Content[static_cast<size_t>(i)].Valid > 0; };
    set.columns = {
        {0, {30320}, ColumnGate::Always, entryNumber},
        {1, {30321}, ColumnGate::Always,
         [](R r) { return std::u16string(r.data.Header.OneKey.S_Content[static_cast<size_t>(r.index)].Content.value()); }},
    };
    return set;
}

// CallList is one-based with 0 for nothing chosen, and CallAttr tells which list it points into: 2
// means contacts.
bool callsContact(const OneKeyEntry& k) { return k.CallList > 0 && k.CallAttr == 2; }

// A quick call is written by its stored number, so CallList 3 with CallAttr 1 gives "QuickCall 3",
// a fixed word that does not come from the language texts. A contact is written by name, and its
// lookup is zero-based, so CallList 5 asks for contact 4. Anything else gives the "none" text.
std::u16string callTarget(R r) {
    const OneKeyEntry& k = key(r);
    if (k.CallList > 0 && k.CallAttr == 1) return u"QuickCall " + Digits(k.CallList);
    if (callsContact(k)) return GetContactName(r.data, k.CallList - 1);
    return r.text(kTextNone);
}

ListColumnSet oneTouchKeys() {
    ListColumnSet set;
    set.hasLine = always;
    // Column 8 uses the same callsContact test as the target column, so a call type appears only
    // beside a contact's name and is otherwise an empty string, not the "none" text.
    set.columns = {
        {0, {30330}, ColumnGate::Always, entryNumber},
        {1, {30331}, ColumnGate::Always, [](R r) { return r.text(key(r).Kind != 0 ? 30355 : 30354); }},
        {2, {30332}, ColumnGate::Always,
         [](R r) {
             // The menu texts follow one another, so the id is computed: 5 gives 30374. The range
             // check keeps 0 and values above 13 from picking an unrelated text.
             const int16_t m = key(r).MenuType;
             return r.text(m >= 1 && m <= 13 ? 30370 + m - 1 : kTextNone);  // 30370..30382
         }},
        {3, {30333}, ColumnGate::Always,
         [](R r) { return MapValue(r, key(r).CallAttr, {{1, 30356}, {2, 30357}}, kTextNone); }},
        {4, {30334}, ColumnGate::Always, callTarget},
        {8, {30334, 20521}, ColumnGate::Always,
         [](R r) { return callsContact(key(r)) ? GetContactCallTypeText(r.data, key(r).CallList - 1) : std::u16string(); }},
        {7, {30334, 20510}, ColumnGate::SameName,
         [](R r) { return key(r).CallAttr == 2 ? Digits(GetContactId(r.data, key(r).CallList - 1)) : std::u16string(); }},
        {5, {30335}, ColumnGate::Always,
         [](R r) {
             // Listed one by one because the ids do not run in order: 3 maps to 30383, between
             // 30359 and 30360.
             return MapValue(r, key(r).CallKind,
                             {{1, 30358}, {2, 30359}, {3, 30383}, {4, 30360}, {5, 30361}, {6, 30362}}, kTextNone);
         }},
        {6, {30336}, ColumnGate::Always, [](R r) { return Digits(key(r).Content_ID); }},
    };
    return set;
}

}  // namespace

// The one-touch keys are the fallback for every type not listed above them.
ListColumnSet SignallingColumns(PortListType type) {
    switch (type) {
        case kPortFiveTone: return fiveToneCodes();
        case kPortTwoTone: return twoToneCodes();
        case kPortDtmf: return dtmfCodes();
        case kPortQuickCalls: return quickCalls();
        case kPortStatusTexts: return statusTexts();
        default: return oneTouchKeys();
    }
}

}  // namespace vesparin::listio
