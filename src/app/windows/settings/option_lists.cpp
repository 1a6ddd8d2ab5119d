/*
 * Builds the entries that each option list offers, from a static table with one definition per
 * list number. FillOptionList looks up the definition and either expands its segments of texts and
 * number runs or calls a filler that reads the data set or the key functions. OptionListPlaceOf
 * reads the same table for a list's tab and visibility. Many rows in option_catalogue.cpp store
 * the chosen position, so the order of items here decides what a stored value means.
 */
#include "app/windows/settings/option_lists.h"

#include <string>
#include <vector>

#include "model/dataset.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/render/value_text.h"
#include "model/conv/number_text.h"
#include "model/utf16.h"

namespace vesparin::settings {
namespace {

// As the first item it takes position 0, which makes a stored 0 mean off in lists that store their
// position.
constexpr int kOff = 39006;  // the off item, first of many lists
constexpr int kOn = 39007;

// One run of items of a list. Most lists are a few language texts and number runs.
struct Segment {
    // Text, Numbers and Tenths use first and last; Literal uses only the literal pointer.
    enum class Kind { Text, Numbers, Tenths, Literal } kind = Kind::Text;
    int first = 0;           // Text: first text number; Numbers/Tenths: first value
    int last = 0;            // Text: last text number; Numbers/Tenths: last value
    // Read for number runs only. It must be above 0, or the loop in AddSegment would never pass
    // last.
    int step = 1;
    int prefixId = 0;        // text put before each number
    int suffixId = 0;        // text put after each number
    // Kept as a bare pointer in a table that lives as long as the program, so it must point to a
    // string literal or other lasting text. The same holds for literal.
    const char* suffix = ""; // fixed text put after each number
    const char* literal = "";
};

Segment T(int id) { return {Segment::Kind::Text, id, id}; }
Segment TR(int first, int last) { return {Segment::Kind::Text, first, last}; }
// Both ends are included when the step lands on them: N(5, 60, 5) gives the 12 entries 5, 10 and
// so on to 60.
Segment N(int first, int last, int step = 1) { return {Segment::Kind::Numbers, first, last, step}; }
// The suffix is a language text number, looked up when the list is filled and not when the table
// is built.
Segment NT(int first, int last, int step, int suffixId) {
    Segment s = N(first, last, step);
    s.suffixId = suffixId;
    return s;
}
Segment NS(int first, int last, int step, const char* suffix) {
    Segment s = N(first, last, step);
    s.suffix = suffix;
    return s;
}
// Values first*step/10 .. in tenths shown "#0.0", each followed by a text.
Segment Tenths(int first, int last, int step, int suffixId) {
    // Bounds and step all count tenths, and the run starts at first itself: Tenths(5, 30, 1, id)
    // shows 0.5 to 3.0, and Tenths(0, 50, 2, id) shows 0.0, 0.2 and so on to 5.0.
    Segment s{Segment::Kind::Tenths, first, last, step};
    s.suffixId = suffixId;
    return s;
}
Segment L(const char* text) {
    Segment s{Segment::Kind::Literal};
    s.literal = text;
    return s;
}

// Lists filled from the data set or the key catalogue rather than from segments.
enum class Fill { Segments, Keys, Zones, FmChannels, RoamZones, Offsets, ZoneNumbers, Nothing };

// The builders below fill this by position, so the member order must match theirs. The items are
// read only for Fill::Segments; the other fills ignore them.
struct ListDef {
    int tab;
    Fill fill;
    std::vector<Segment> items;
    std::vector<int> excludedKeys;  // Fill::Keys only
    bool neverVisible = false;
};

ListDef Items(int tab, std::vector<Segment> items) { return {tab, Fill::Segments, std::move(items), {}}; }
ListDef OffOn(int tab) { return Items(tab, {T(kOff), T(kOn)}); }
ListDef Keys(int tab, std::vector<int> excluded, bool neverVisible = false) {
    return {tab, Fill::Keys, {}, std::move(excluded), neverVisible};
}
ListDef Filled(int tab, Fill fill) { return {tab, fill, {}, {}}; }
// Takes a copy, sets the flag and returns it, so any definition can be wrapped. The entries are
// still built for a hidden list; only its place reports that it is never visible.
ListDef Hidden(ListDef def) {
    def.neverVisible = true;
    return def;
}

// The position in this vector is the list number; the numbers in the comments are not read by the
// code. Adding or removing an entry in the middle would shift all later lists away from their
// catalogue rows. The table must also hold kOptionListCount entries, since lookups check against
// that count and not against the vector's size.
const std::vector<ListDef>& ListTable() {
    constexpr int X = kOffTabs;
    static const std::vector<ListDef> table = {
        /*0*/ Items(0, {T(39000), T(39002)}),
        /*1*/ Items(0, {T(39003), T(39004)}),
        /*2*/ Filled(0, Fill::Zones),
        /*3*/ Items(1, {T(kOff), N(1, 3)}),
        /*4*/ Items(1, {Tenths(5, 30, 1, 39005)}),
        /*5*/ Items(2, {T(kOff), TR(39008, 39011)}),
        /*6*/ Items(2, {T(kOff), T(39012), T(39013)}),
        /*7*/ OffOn(X),
        /*8*/ Items(3, {T(39003), T(39004)}),
        /*9*/ Filled(3, Fill::FmChannels),
        /*10*/ Items(4, {T(kOff), TR(39014, 39017)}),
        /*11*/ Items(4, {T(kOff), T(39029), T(39030)}),
        /*12*/ OffOn(9),
        /*13*/ Items(5, {T(39025), T(39026)}),
        /*14*/ Keys(5, {}),
        /*15*/ Keys(5, {}),
        /*16*/ Keys(5, {}, true),
        /*17*/ Keys(5, {6, 9}, true),
        /*18*/ Keys(5, {6, 9}, true),
        /*19*/ Keys(5, {9, 12, 18}),
        /*20*/ Keys(5, {9, 12, 18}),
        /*21*/ Keys(5, {9, 12, 18}, true),
        /*22*/ Keys(5, {9, 12, 18}, true),
        /*23*/ Keys(5, {9, 12, 18}, true),
        /*24*/ Items(6, {T(kOff), NT(30, 240, 30, 39005)}),
        /*25*/ Hidden(Items(6, {T(39018), T(39019)})),
        /*26*/ Items(6, {L("2.5K"), L("5K"), L("6.25K"), L("10K"), L("12.5K"), L("20K"), L("25K"), L("30K"), L("50K")}),
        /*27*/ Items(6, {T(kOff), N(1, 5)}),
        /*28*/ Items(12, {T(39020), T(39021), T(39041)}),
        /*29*/ Items(15, {N(1, 5)}),
        /*30*/ Items(7, {NT(1, 30, 1, 39005), T(302012)}),
        /*31*/ Items(7, {NT(0, 1200, 20, 39022)}),
        /*32*/ OffOn(14),
        /*33*/ OffOn(X),
        /*34*/ Items(X, {T(39023), T(39024)}),
        /*35*/ Items(7, {NT(0, 1000, 20, 39022)}),
        /*36*/ Items(10, {N(1, 5)}),
        /*37*/ OffOn(11),
        /*38*/ Items(9, {T(30081), T(30082)}),
        /*39*/ Items(X, {T(30085), T(30086)}),
        /*40*/ OffOn(3),
        /*41*/ Items(0, {T(30087), T(30088)}),
        /*42*/ OffOn(0),
        /*43*/ Items(6, {TR(30089, 30092)}),
        /*44*/ Items(8, {T(39027), T(39028), T(39049)}),
        /*45*/ OffOn(8),
        /*46*/ Items(6, {T(kOff), N(1, 5)}),
        /*47*/ Items(0, {T(39003), T(39004)}),
        /*48*/ Filled(0, Fill::Zones),
        /*49*/ Items(7, {NT(1, 30, 1, 39005), T(302012)}),
        /*50*/ Items(10, {T(39044), NT(5, 30, 5, 39005), NT(1, 5, 1, 39054)}),
        /*51*/ Items(9, {T(30081), T(30082)}),
        /*52*/ Items(11, {[] {
                   // Runs from -12 to 13, 26 entries. The catalogue stores the position, so the
                   // stored value is the shown number plus 12: entry 0 is -12, and entry 12 is 0.
                   Segment s = N(-12, 13);
                   s.prefixId = 39032;
                   return s;
               }()}),
        /*53*/ Items(9, {T(kOff), TR(39038, 39040)}),
        /*54*/ OffOn(9),
        /*55*/ Items(1, {TR(39033, 39035)}),
        /*56*/ Filled(X, Fill::Nothing),
        /*57*/ OffOn(X),
        /*58*/ OffOn(9),
        /*59*/ Items(10, {N(5, 60, 5)}),
        /*60*/ OffOn(7),
        /*61*/ OffOn(9),
        /*62*/ OffOn(10),
        /*63*/ Items(15, {T(39057), N(1, 8)}),
        /*64*/ OffOn(7),
        /*65*/ OffOn(X),
        /*66*/ OffOn(7),
        /*67*/ OffOn(11),
        /*68*/ OffOn(X),
        /*69*/ Items(5, {N(1, 5)}),
        /*70*/ OffOn(9),
        /*71*/ Items(13, {T(kOff), T(39050), T(39051)}),
        /*72*/ Items(7, {T(kOff), T(39045), T(39046)}),
        /*73*/ Items(X, {T(kOff), T(39042), T(39043)}),
        /*74*/ Items(X, {N(0, 255)}),
        /*75*/ Items(6, {N(0, 30)}),
        /*76*/ OffOn(10),
        /*77*/ Filled(13, Fill::Offsets),
        /*78*/ Filled(13, Fill::Offsets),
        /*79*/ OffOn(6),
        /*80*/ Filled(6, Fill::ZoneNumbers),
        /*81*/ Filled(6, Fill::ZoneNumbers),
        /*82*/ OffOn(15),
        /*83*/ OffOn(X),
        /*84*/ Items(7, {T(39052), T(39053)}),
        /*85*/ Items(7, {T(39052), T(39053)}),
        /*86*/ OffOn(7),
        /*87*/ Items(10, {T(kOff), T(39055), T(39056), T(39058)}),
        /*88*/ Items(15, {T(39057), N(1, 8)}),
        /*89*/ OffOn(11),
        /*90*/ Items(14, {Tenths(0, 50, 2, 39005)}),
        /*91*/ Items(10, {T(390601), T(39059), T(39060)}),
        /*92*/ OffOn(1),
        /*93*/ OffOn(1),
        /*94*/ OffOn(1),
        /*95*/ OffOn(9),
        /*96*/ Items(11, {N(5, 255)}),
        /*97*/ Items(1, {N(1, 5)}),
        /*98*/ Items(1, {N(1, 5)}),
        /*99*/ Items(10, {T(39061), T(39062)}),
        /*100*/ OffOn(10),
        /*101*/ Items(13, {N(1, 256)}),
        /*102*/ Items(9, {T(39072), N(1, 15)}),
        /*103*/ Items(10, {TR(302016, 302022)}),
        /*104*/ Items(11, {T(39065), T(39066)}),
        /*105*/ OffOn(5),
        /*106*/ OffOn(5),
        /*107*/ OffOn(5),
        /*108*/ Items(10, {T(39067), T(39063)}),
        /*109*/ Items(10, {T(39068), T(39069)}),
        /*110*/ Items(13, {T(39079), N(1, 30)}),
        /*111*/ OffOn(10),
        /*112*/ Items(7, {T(39070), T(39071), T(39080)}),
        /*113*/ OffOn(5),
        /*114*/ Items(13, {T(kOff), T(39050), T(39051)}),
        /*115*/ OffOn(6),
        /*116*/ OffOn(X),
        /*117*/ OffOn(8),
        /*118*/ Filled(8, Fill::Zones),
        /*119*/ Filled(8, Fill::Nothing),
        /*120*/ Filled(8, Fill::Zones),
        /*121*/ Filled(8, Fill::Nothing),
        /*122*/ OffOn(X),
        /*123*/ OffOn(13),
        /*124*/ Items(13, {N(5, 50, 5)}),
        /*125*/ Items(13, {N(1, 3)}),
        /*126*/ Items(13, {T(39073), T(39074)}),
        /*127*/ Items(10, {T(kOff), N(1, 30)}),
        /*128*/ OffOn(10),
        /*129*/ OffOn(10),
        /*130*/ Items(10, {TR(302016, 302022)}),
        /*131*/ Items(13, {T(kOff), T(39077), T(39078)}),
        /*132*/ Items(10, {T(39044), N(1, 30)}),
        /*133*/ OffOn(13),
        /*134*/ Filled(13, Fill::RoamZones),
        /*135*/ Items(13, {T(302003), T(302004)}),
        /*136*/ Items(6, {NT(1, 256, 1, 302005)}),
        /*137*/ Items(6, {T(302007), T(302008)}),
        /*138*/ Items(13, {N(1, 10)}),
        /*139*/ OffOn(8),
        /*140*/ OffOn(8),
        /*141*/ Items(1, {T(kOff), NS(1, 30, 1, "s"), L("60s"), L("120s"), T(302012)}),
        /*142*/ Items(1, {T(kOff), L("30ms"), L("1s"), L("1.5s"), L("2s"), L("2.5s"), L("3s"), L("3.5s"), L("4s"),
                          L("4.5s"), L("5s")}),
        /*143*/ Items(6, {N(1, 10)}),
        /*144*/ OffOn(1),
        /*145*/ Filled(13, Fill::Offsets),
        /*146*/ Filled(13, Fill::Offsets),
        /*147*/ Items(13, {N(0, 1)}),
        /*148*/ Items(13, {N(0, 1)}),
        /*149*/ Items(1, {T(302012), NS(1, 3, 1, "min")}),
        /*150*/ Items(11, {TR(302013, 302015)}),
        /*151*/ Items(2, {NS(10, 1000, 10, "ms")}),  // the unit as every other list writes it
        /*152*/ OffOn(11),
        /*153*/ OffOn(11),
        /*154*/ Items(6, {T(302023), T(302024)}),
        /*155*/ OffOn(6),
        /*156*/ OffOn(6),
        /*157*/ OffOn(6),
        /*158*/ Items(3, {L("87.5-108MHz "), L("76-108MHz")}),
    };
    return table;
}

std::u16string Ascii(const std::string& text) { return utf8ToUtf16(text); }

// Appends one segment to the end of the list, so the segments of a definition follow each other
// without gaps in position. For list 50, the text takes entry 0, the numbers 5 to 30 take entries
// 1 to 6, and the second run starts at entry 7.
void AddSegment(ComboModel& combo, const Segment& s) {
    switch (s.kind) {
        case Segment::Kind::Text:
            for (int id = s.first; id <= s.last; ++id) combo.add(LangText16(id));
            return;
        case Segment::Kind::Literal:
            combo.add(Ascii(s.literal));
            return;
        case Segment::Kind::Numbers:
        case Segment::Kind::Tenths: {
            const std::u16string prefix = s.prefixId ? LangText16(s.prefixId) : std::u16string();
            std::u16string suffix = s.suffixId ? LangText16(s.suffixId) : std::u16string();
            // Both kinds of suffix may be set; the language text then comes before the fixed one.
            suffix += Ascii(s.suffix);
            for (int v = s.first; v <= s.last; v += s.step) {
                // Dividing by 10.0 keeps the fraction, so 5 becomes "0.5"; an integer division
                // would give 0.
                const std::u16string number =
                    s.kind == Segment::Kind::Numbers ? Ascii(std::to_string(v)) : Ascii(FormatFixed(v / 10.0, 1));
                // The run value goes along as the entry's data, unscaled for tenths: the entry
                // showing 0.5 carries 5.
                combo.add(prefix + number + suffix, v);
            }
            return;
        }
    }
}

// Skipped codes close up the list, so position and code drift apart, and the code is kept beside
// each entry. In list 19, which excludes 9, the off item and codes 1 to 8 fill entries 0 to 8, and
// code 10 lands on entry 9.
void FillKeys(ComboModel& combo, const ListDef& def, std::span<const uint8_t> extFlags) {
    combo.add(LangText16(kOff));
    for (int code = 1; code < kKeyFunctionCount; ++code) {
        bool excluded = false;
        for (int x : def.excludedKeys) excluded = excluded || x == code;
        // Both tests must pass: the exclusion belongs to the single list, while the flag test is
        // the same for all key lists.
        if (!excluded && IsKeyFunctionOffered(code, extFlags)) combo.add(LangText16(GetKeyFunTextId(code)), code);
    }
}

// Offset numbers count from 1, with 0 for off. A slot without a text is left out but keeps its
// number: with slots 0 and 2 filled and slot 1 empty, the entries carry 0, 1 and 3.
void FillOffsets(ComboModel& combo, const DataSet& data) {
    combo.add(LangText16(kOff), 0);
    for (int e = 0; e < kAutoRepFreqCount; ++e) {
        const std::u16string text = GetOffsetFreText(data.AutoRepFreqs[static_cast<size_t>(e)]);
        if (!text.empty()) combo.add(text, e + 1);
    }
}

// Zones are numbered from 1 here, and unused ones are skipped without renumbering. The text is the
// bare number because the catalogue finds the stored value by its decimal text.
void FillZoneNumbers(ComboModel& combo, const DataSet& data) {
    combo.add(LangText16(kOff), 0);
    for (int z = 0; z < kZoneCount; ++z)
        if (data.Zones[static_cast<size_t>(z)].Valid >= 1) combo.add(Ascii(std::to_string(z + 1)), z + 1);
}

// A flag beyond the end of the span counts as off, so a short or empty span needs no check by the
// caller.
bool flagOn(std::span<const uint8_t> flags, size_t i) { return i < flags.size() && flags[i] != 0; }

}  // namespace

// A number outside the table gets a default place instead of reading past the vector.
OptionListPlace OptionListPlaceOf(int list) {
    if (list < 0 || list >= kOptionListCount) return {};
    const ListDef& def = ListTable()[static_cast<size_t>(list)];
    return {def.tab, def.neverVisible};
}

// The text numbers come in two runs: code 30 gives 30079, and code 31 gives 39200. FillKeys does
// not ask for code 0, as it adds the off text itself.
int GetKeyFunTextId(int code) { return code <= 30 ? 30049 + code : 39169 + code; }

bool IsKeyFunctionOffered(int code, std::span<const uint8_t> extFlags) {
    // Byte 5 switches the GPS and APRS functions, byte 8 the channel APRS report.
    if (!flagOn(extFlags, 5) && (code == 17 || code == 35 || code == 37)) return false;
    // The two flags act independently. With an empty span both count as off, and codes 17, 35, 37,
    // 40 and 43 are all withheld; any other code is offered.
    if (!flagOn(extFlags, 8) && (code == 40 || code == 43)) return false;
    return true;
}

// Returns a new list by value, built from the sources as they are at the call; later changes to
// the zones or channels show up only after another call.
ComboModel FillOptionList(int list, const OptionListSources& sources) {
    ComboModel combo;
    if (list < 0 || list >= kOptionListCount) return combo;
    const ListDef& def = ListTable()[static_cast<size_t>(list)];
    switch (def.fill) {
        case Fill::Segments:
            for (const Segment& s : def.items) AddSegment(combo, s);
            break;
        case Fill::Keys: FillKeys(combo, def, sources.extFlags); break;
        case Fill::Zones: FillZoneCombo(sources.data, combo); break;
        case Fill::FmChannels: FillFmChannelCombo(sources.data, combo); break;
        case Fill::RoamZones: FillRoamZoneCombo(sources.data, combo, {}); break;
        case Fill::Offsets: FillOffsets(combo, sources.data); break;
        case Fill::ZoneNumbers: FillZoneNumbers(combo, sources.data); break;
        // These lists come back empty on purpose: the entries of 119 and 121 depend on the zone
        // shown beside them, so they cannot be built from the list number alone.
        case Fill::Nothing: break;
    }
    // Set after filling, so that every list starts with nothing chosen whatever the fillers did;
    // the caller then has to pick the entry for the stored value.
    combo.position = -1;
    return combo;
}

}  // namespace vesparin::settings
