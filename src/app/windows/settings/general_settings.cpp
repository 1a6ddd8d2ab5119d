/*
 * Edits the general options on a private copy, edit_, and hands it to the data set on OK. load
 * copies the option records, fills the lists and walks the option catalogue, whose rows tie a list
 * to a field with one rule for showing and one for storing. A user's choice goes through changed,
 * which writes the field to edit_ and then adjusts dependent lists. Text boxes are repaired when
 * left, and limit boxes also write to edit_ at that moment. store collects what remains, applies
 * the FM band and copies the result out.
 */
#include "app/windows/settings/general_settings.h"

#include <string>
#include <vector>

#include "app/windows/common/box_number.h"
#include "app/windows/settings/settings_text_rules.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"
#include "platform/tone_preview.h"

namespace vesparin::settings {
namespace {

// Lists whose choices act on other lists.
constexpr int kDisplayMode = 0;
constexpr int kUpperChannelMode = 1;
constexpr int kLowerChannelMode = 47;
constexpr int kPowerSave = 11;
constexpr int kBacklightTime = 50;
constexpr int kStartChannelUse = 117;
// The four start zone and channel numbers must stay consecutive, because ApplyStartChannelRule
// walks from the first to the last.
constexpr int kStartZone1 = 118;
constexpr int kStartChannel1 = 119;
constexpr int kStartZone2 = 120;
constexpr int kStartChannel2 = 121;
constexpr int kFmBand = 158;
// load pauses after the catalogue rows of these two lists, once to apply the display mode rule and
// once to fill the text boxes.
constexpr int kLastListBeforeDisplayRule = 48;
constexpr int kLastListBeforeTextBoxes = 134;

// The lists inside the Bluetooth frame, hidden with it.
constexpr int kBluetoothFrameLists[] = {92, 93, 94, 97, 98, 141, 142, 144, 149};
constexpr size_t kFlagGps = 5, kFlagBluetooth = 6, kFlagRecording = 7;

// Indexed by whether ExtraSet19 is zero: zero gives 87.5, another value 76.0.
constexpr double kFmBandLowMhz[2] = {87.5, 76.0};
constexpr double kFmHighMhz = 108.0;

std::u16string Decimal(int32_t v) { return windows::FormatBoxInt(v); }

// The name of any key-function code the program knows, whether or not a key's list offers
// it; the number for a code it does not know.
std::u16string keyFunctionName(int32_t code) {
    if (code < 0 || code >= kKeyFunctionCount) return Decimal(code);
    return LangText16(GetKeyFunTextId(code));
}
// Five decimals, so 144.39 is written as 144.39000, which just fits the nine characters a limit
// box takes.
std::u16string Mhz(double v) { return windows::FormatBoxFixed(v, 5); }
// Text that is not a number counts as 0, which the store rules rely on for lists and tone boxes.
double NumberOf(std::u16string_view text) { return windows::BoxNumber(text).value_or(0.0); }

char16_t PowerOnChar(char16_t c) { return PowerOnCharKey(c).put; }

// The position of the first entry with text, as selecting a list by its text does.
int PositionOfText(ComboModel& combo, std::u16string_view text) {
    SetComboText(combo, text, {});
    return combo.position;
}

}  // namespace

void GeneralSettings::load(const DataSet& data, const ModelIdentityData& identity,
                           const GeneralSettingsEnvironment& env) {
    // Only the address is kept, and zone and channel lookups use it during editing, so the data
    // set must outlive the dialog's use of it.
    data_ = &data;
    identity_ = identity;
    env_ = env;
    loading_ = true;
    page_ = 0;
    // From here on editing touches these copies alone; dropping them is all that Cancel needs.
    edit_.option = data.Header.Option;
    edit_.toneTip = data.ToneTip;
    edit_.option2 = data.Option2;
    setUpModels();
    const OptionListSources sources{data, env.extFlags};
    // The cast assigns just the ComboModel part, so what ChoiceModel adds to it stays as
    // setUpModels left it.
    for (int k = 0; k < kOptionListCount; ++k) static_cast<ComboModel&>(list(k)) = FillOptionList(k, sources);
    ApplyFeatureVisibility();
    // Catalogue order matters: the start channel rows read the text of their zone list, so the
    // zone's row has to come first.
    for (const CatalogueRow& row : OptionCatalogue()) {
        show(row);
        if (row.list == kLastListBeforeDisplayRule) ApplyDisplayModeRule(list(kDisplayMode).position);
        if (row.list == kLastListBeforeTextBoxes) showTextBoxes(data);
    }
    applyPageEnables();
    loading_ = false;
}

// Every load rebuilds the models from defaults, so no text, callback or state from an earlier
// opening remains. The callbacks capture their index by value, as the loop variable is gone when
// they run.
void GeneralSettings::setUpModels() {
    for (int k = 0; k < kOptionListCount; ++k) {
        windows::ChoiceModel& c = list(k);
        c = windows::ChoiceModel{};
        c.onChange = [this, k] { changed(k); };
    }
    // One box for each character of the two power-on lines, the second line following the first in
    // the same array.
    for (windows::TextFieldModel& box : powerOn_) {
        box = {};
        box.customFilter = PowerOnChar;
        box.maxChars = 1;
    }
    password_ = {};
    password_.filter = windows::CharFilter::Digits;
    password_.maxChars = 8;
    password_.masked = true;
    for (int i = 0; i < kLimitBoxCount; ++i) {
        windows::TextFieldModel& box = limits_[static_cast<size_t>(i)];
        box = {};
        box.filter = windows::CharFilter::Decimal;
        box.maxChars = 9;
        box.onLeave = [this, i] { leaveLimitBox(i); };
    }
    for (int i = 0; i < kToneBoxCount; ++i) {
        windows::TextFieldModel& hz = toneFreq_[static_cast<size_t>(i)];
        hz = {};
        hz.filter = windows::CharFilter::Digits;
        hz.maxChars = 4;
        hz.onLeave = [this, i] { leaveToneFrequencyBox(i); };
        windows::TextFieldModel& ms = toneTime_[static_cast<size_t>(i)];
        ms = {};
        ms.filter = windows::CharFilter::Digits;
        ms.maxChars = 3;
        ms.onLeave = [this, i] { leaveToneDurationBox(i); };
    }
    gpsText_ = {};
    gpsText_.filter = windows::CharFilter::Ascii;  // any code below 128
    gpsText_.maxChars = 32;
    gpsText_.selectAllOnFocus = false;
    aprsText_ = {};
    aprsText_.filter = windows::CharFilter::Digits;
    aprsText_.visible = false;
}

void GeneralSettings::ApplyFeatureVisibility() {
    // A flag byte that is absent counts as off.
    auto flag = [this](size_t i) { return i < env_.extFlags.size() && env_.extFlags[i] != 0; };
    // The tab layout sets the starting visibility; the feature flags below can then only narrow
    // it, apart from lists 95 and 90.
    for (int k = 0; k < kOptionListCount; ++k) {
        const OptionListPlace place = OptionListPlaceOf(k);
        list(k).visible = place.tab != kOffTabs && !place.neverVisible;
    }
    // Lists 144 and 149 are also in the Bluetooth frame, so they need both the GPS and the
    // Bluetooth flag to show.
    for (int k : {37, 89, 96, 104, 116, 144, 149}) list(k).visible = list(k).visible && flag(kFlagGps);
    for (int k : {92, 93, 94, 97, 98, 141, 142}) list(k).visible = list(k).visible && flag(kFlagBluetooth);
    // These two take each other's place: the recording flag shows list 95, its absence list 90.
    // Both are assigned outright, so the tab layout has no say here.
    list(95).visible = flag(kFlagRecording);
    list(90).visible = !flag(kFlagRecording);
    // Hiding the frame hides the lists inside it, whatever their own switch says.
    for (int k : kBluetoothFrameLists) list(k).visible = list(k).visible && flag(kFlagBluetooth);
    gpsText_.visible = flag(kFlagGps);
}

// Rules whose list has its own way of showing a value select directly and return; the others work
// out a position and pass it to choose at the end.
void GeneralSettings::show(const CatalogueRow& row) {
    ComboModel& combo = list(row.list);
    const int32_t v = ReadField(row.field, edit_);
    int position = -1;
    switch (row.show) {
        case ShowRule::None: return;
        case ShowRule::Index: list(row.list).selectItem(v); return;
        // A time the list does not offer (0 among them) is kept as it is until the user picks one.
        case ShowRule::IndexMinus1: list(row.list).showStored(v - 1, [](int32_t p) { return Decimal(p + 1); }); return;
        case ShowRule::NumberText: position = PositionOfText(combo, FindComboText(combo, Decimal(v), {}, {})); break;
        // Stored from 0 and shown from 1: 11 appears as 12, and ShownNumberMinus1 takes the one
        // off again.
        case ShowRule::ChannelNumber: position = PositionOfText(combo, Decimal(v + 1)); break;
        case ShowRule::ZoneName: position = PositionOfText(combo, GetZoneName(*data_, v)); break;
        // The entries depend on the zone, so the list is refilled from the zone list's current
        // text and the channel found by its data, not by position.
        case ShowRule::ZoneChannel: {
            const int zoneList = row.list == kStartChannel1 ? kStartZone1 : kStartZone2;
            FillZoneChannelCombo(*data_, combo, list(zoneList).text());
            list(row.list).selectByData(v);
            return;
        }
        case ShowRule::RoamZoneName:
            position = PositionOfText(combo, GetRoamZoneNameText(*data_, static_cast<uint8_t>(v), {}));
            break;
        case ShowRule::OffsetText:
            position = PositionOfText(combo, GetAutoRepFreTextByIndex(*data_, static_cast<uint8_t>(v)));
            break;
        // A code the key's list does not offer (or none at all) is kept and shown by its name.
        case ShowRule::KeyFunction: list(row.list).showStoredData(v, keyFunctionName); return;
    }
    choose(row.list, position);
}

void GeneralSettings::changed(int k) {
    const windows::ChoiceModel& combo = list(k);
    // Opening shows the stored values without writing them back: a value no entry stands
    // for is shown as the fallback entry and stored only if OK is pressed.
    if (!loading_)
        if (const CatalogueRow* row = CatalogueRowOf(k)) storeRow(*row);
    // Runs after storeRow because the power saving and backlight rules read the fields that were
    // just written.
    sideEffects(k, combo.position);
}

// Turns the shown entry back into a field of edit_. It serves single changes and, from store, the
// whole catalogue.
void GeneralSettings::storeRow(const CatalogueRow& row) {
    const windows::ChoiceModel& combo = list(row.list);
    const int position = combo.position;
    // With nothing selected, the field keeps the value it was read with.
    if (position < 0) return;
    int32_t value = position;
    switch (row.store) {
        case StoreRule::None: return;
        case StoreRule::Position:
        case StoreRule::FmBand: break;
        // Undoes the subtraction of ShowRule::IndexMinus1: stored position 4 writes 5.
        case StoreRule::PositionPlus1: value = combo.storedPosition() + 1; break;
        // The displayed text is the value here: an entry reading 25 stores 25 wherever it stands
        // in the list. Text without a number gives 0, or -1 under the next rule.
        case StoreRule::ShownNumber: value = static_cast<int32_t>(NumberOf(combo.text())); break;
        case StoreRule::ShownNumberMinus1: value = static_cast<int32_t>(NumberOf(combo.text())) - 1; break;
        case StoreRule::EntryData: value = GetComboData(combo, 0); break;
        // Names are looked up in the data set data_ points to, which is why store sets that
        // pointer before it walks the rows.
        case StoreRule::ZoneByName: value = FindZoneByName(*data_, combo.text(), 0); break;
        case StoreRule::RoamZoneByName: value = FindRoamZoneByName(*data_, combo.text(), 0); break;
        case StoreRule::KeyCode: value = combo.storedData(0); break;
        // The Chinese edition stores 1 whatever entry is selected.
        case StoreRule::Language: value = env_.chineseEdition ? 1 : position; break;
    }
    WriteField(row.field, edit_, value);
}

void GeneralSettings::sideEffects(int k, int position) {
    // The display mode and start channel rules also run while loading, since they bring other
    // lists into a state that follows from the shown one. The rest wait, so opening does not alter
    // stored settings through them.
    switch (k) {
        case kDisplayMode: ApplyDisplayModeRule(position); return;
        case kStartChannelUse: ApplyStartChannelRule(); return;
        default: break;
    }
    if (loading_) return;
    // Power saving needs the automatic backlight and the other way round; each change
    // makes the other's condition false, so the two never chase each other.
    if (k == kPowerSave && edit_.option.PowerSave > 0 && list(kBacklightTime).position == 0)
        choose(kBacklightTime, 1);
    else if (k == kBacklightTime && edit_.option.AutoBKLightTime == 0 && list(kPowerSave).position > 0)
        choose(kPowerSave, 0);
    else if (k == kStartZone1)
        refillZoneChannels(kStartChannel1, kStartZone1);
    else if (k == kStartZone2)
        refillZoneChannels(kStartChannel2, kStartZone2);
}

// Entry 0 puts both channel modes on their first entry and locks them; another entry unlocks them
// without changing what they show.
void GeneralSettings::ApplyDisplayModeRule(int displayModeIndex) {
    const bool free = displayModeIndex != 0;
    if (!free) {
        choose(kUpperChannelMode, 0);
        choose(kLowerChannelMode, 0);
    }
    list(kUpperChannelMode).enabled = free;
    list(kLowerChannelMode).enabled = free;
}

void GeneralSettings::ApplyStartChannelRule() {
    // The shown entry, which is what OK stores (opening does not write it back).
    const bool used = list(kStartChannelUse).position != 0;
    // Covers both zones and both channels in one run of list numbers.
    for (int k = kStartZone1; k <= kStartChannel2; ++k) list(k).enabled = used;
}

// The selected channel's data is remembered across the refill, since its position may differ in
// the new zone. A channel that belongs to both zones stays selected.
void GeneralSettings::refillZoneChannels(int channelList, int zoneList) {
    windows::ChoiceModel& channels = list(channelList);
    const int32_t kept = channels.data(0);
    FillZoneChannelCombo(*data_, channels, list(zoneList).text());
    channels.selectByData(kept);
}

bool GeneralSettings::bluetoothFrameVisible() const {
    return kFlagBluetooth < env_.extFlags.size() && env_.extFlags[kFlagBluetooth] != 0;
}

bool GeneralSettings::gpsTextVisible() const { return gpsText_.visible; }

// The enabled states depend on the page, so they are worked out afresh on each switch, followed by
// the rules of the lists on the page being opened.
void GeneralSettings::showPage(int page) {
    page_ = page;
    applyPageEnables();
    if (page == 0) ApplyDisplayModeRule(list(kDisplayMode).position);
    if (page == kPagePowerOn) ApplyStartChannelRule();
}

// Text boxes take input only where their conditions hold. store asks limitBoxEnabled as well, so
// that test also decides which limit boxes get their leave rule on OK.
void GeneralSettings::applyPageEnables() {
    const int page = page_;
    for (windows::TextFieldModel& box : powerOn_) box.enabled = page == kPagePowerOn;
    password_.enabled = page == kPagePowerOn;
    for (int i = 0; i < kLimitBoxCount; ++i) limits_[static_cast<size_t>(i)].enabled = limitBoxEnabled(i);
    for (int i = 0; i < kToneBoxCount; ++i) {
        toneFreq_[static_cast<size_t>(i)].enabled = toneFramesEnabled();
        toneTime_[static_cast<size_t>(i)].enabled = toneFramesEnabled();
    }
    gpsText_.enabled = page == kPageGps;
}

void GeneralSettings::showTextBoxes(const DataSet& data) {
    // A blank in the line is shown as an empty box: "AB C" fills four boxes with A, B, nothing and
    // C. Positions beyond the end of the text are emptied too. store turns empty boxes back into
    // blanks.
    auto showLine = [this](std::u16string_view line, int first) {
        for (int j = 0; j < kPowerOnLineLength; ++j) {
            const bool has = static_cast<size_t>(j) < line.size() && line[static_cast<size_t>(j)] != u' ';
            powerOn_[static_cast<size_t>(first + j)].set(has ? line.substr(static_cast<size_t>(j), 1) : u"");
        }
    };
    showLine(edit_.option.Start_Char.value(), 0);
    showLine(edit_.option.Start_Char2.value(), kPowerOnLineLength);
    password_.set(edit_.option.Password_Char.value());
    aprsText_.set(Mhz(edit_.option.AprsTxFreq));
    // Limit boxes 0 to 3 hold VfoScanFreq, 4 to 7 AutoRepFreq and 8 to 11 ExtraFreq. setLimitValue
    // and leaveLimitBox split the numbers the same way, so a change here must be made in all
    // three.
    for (int i = 0; i < 4; ++i) {
        limits_[static_cast<size_t>(i)].set(Mhz(edit_.option.VfoScanFreq[static_cast<size_t>(i)]));
        limits_[static_cast<size_t>(i + 4)].set(Mhz(edit_.option2.AutoRepFreq[static_cast<size_t>(i)]));
        limits_[static_cast<size_t>(i + 8)].set(Mhz(edit_.option2.ExtraFreq[static_cast<size_t>(i)]));
    }
    for (int t = 0; t < kToneCount; ++t)
        for (int s = 0; s < kToneSteps; ++s) {
            // Step s of tone t sits in box kToneSteps * t + s; StoreToneBoxes reads the boxes back
            // by the same formula.
            const ToneStep& step = edit_.toneTip.Tone[static_cast<size_t>(t)][static_cast<size_t>(s)];
            toneFreq_[static_cast<size_t>(kToneSteps * t + s)].set(Decimal(step.Freq));
            toneTime_[static_cast<size_t>(kToneSteps * t + s)].set(Decimal(step.Time));
        }
    gpsText_.set(data.GpsExampleText.value());
}

// A key can be accepted without a character to put; the box then stays as it is and the result is
// still true.
bool GeneralSettings::typePowerOnKey(int i, char16_t key) {
    const PowerOnKey k = PowerOnCharKey(key);
    if (k.accepted && k.put) powerOn_[static_cast<size_t>(i)].set(std::u16string(1, k.put));
    return k.accepted;
}

void GeneralSettings::setLimitValue(int i, double mhz) {
    // VfoScanFreq is held as float, whose steps near 145 MHz are about 0.000015 MHz; the other two
    // groups keep full doubles.
    if (i < 4) edit_.option.VfoScanFreq[static_cast<size_t>(i)] = static_cast<float>(mhz);
    else if (i < 8) edit_.option2.AutoRepFreq[static_cast<size_t>(i - 4)] = mhz;
    else edit_.option2.ExtraFreq[static_cast<size_t>(i - 8)] = mhz;
}

// Checks the text against its band with the stored value at hand, writes the result back to the
// box and to edit_, then puts the pair in order. Because the value is read from the checked text,
// box and field stay together.
void GeneralSettings::leaveLimitBox(int i) {
    if (i < 0 || i >= kLimitBoxCount) return;
    std::u16string& box = limits_[static_cast<size_t>(i)].text;
    if (i < 4) {
        // Boxes 0 and 1 use band index 0, boxes 2 and 3 index 1. For box 3 the pair starts at 3 /
        // 2 * 2 = 2.
        box = CheckUFreData2(box, i / 2, edit_.option.VfoScanFreq[static_cast<size_t>(i)], identity_);
        setLimitValue(i, static_cast<float>(NumberOf(box)));
        orderPair(i / 2 * 2);
    } else if (i < 8) {
        // The band order is reversed in this group: boxes 4 and 5 check against index 1, boxes 6
        // and 7 against index 0. Box 6 gives pair 1, band 0 and a pair starting at box 6.
        const int pair = (i - 4) / 2;
        box = CheckUFreData2(box, 1 - pair, static_cast<float>(edit_.option2.AutoRepFreq[static_cast<size_t>(i - 4)]),
                             identity_);
        setLimitValue(i, NumberOf(box));
        orderPair(4 + pair * 2);
    } else {
        // Reversed here too: boxes 8 and 9 take index 1, boxes 10 and 11 index 0.
        const int band = i < 10 ? 1 : 0;
        box = CheckUFreData2(box, band, static_cast<float>(edit_.option2.ExtraFreq[static_cast<size_t>(i - 8)]),
                             identity_);
        // Each box of the second set is compared with its partner four places earlier, box 9 with
        // box 5, after its own band check. This group is not sorted into pairs.
        box = SeparateFromFirstSet(box, limits_[static_cast<size_t>(i - 4)].text, band, identity_);
        setLimitValue(i, NumberOf(box));
    }
}

// Takes the lower box number of a pair, which is 0, 2, 4 or 6, and swaps the values if they run
// downwards: 146 and 144 become 144 and 146. Equal values are left alone. Fields are swapped first
// and the boxes rewritten from them.
void GeneralSettings::orderPair(int first) {
    if (first < 4) {
        std::array<float, 4>& f = edit_.option.VfoScanFreq;
        if (!(f[static_cast<size_t>(first)] > f[static_cast<size_t>(first + 1)])) return;
        std::swap(f[static_cast<size_t>(first)], f[static_cast<size_t>(first + 1)]);
        limits_[static_cast<size_t>(first)].set(Mhz(f[static_cast<size_t>(first)]));
        limits_[static_cast<size_t>(first + 1)].set(Mhz(f[static_cast<size_t>(first + 1)]));
        return;
    }
    std::array<double, 4>& f = edit_.option2.AutoRepFreq;
    // AutoRepFreq starts at box 4, so a pair beginning at box 6 is found at indexes 2 and 3.
    const size_t a = static_cast<size_t>(first - 4);
    if (!(f[a] > f[a + 1])) return;
    std::swap(f[a], f[a + 1]);
    limits_[static_cast<size_t>(first)].set(Mhz(f[a]));
    limits_[static_cast<size_t>(first + 1)].set(Mhz(f[a + 1]));
}

// The box always ends up holding a number, the one CheckToneFrequency makes of its text. edit_ is
// not touched until StoreToneBoxes runs.
void GeneralSettings::leaveToneFrequencyBox(int i) {
    std::u16string& box = toneFreq_[static_cast<size_t>(i)].text;
    box = Decimal(CheckToneFrequency(box));
}

void GeneralSettings::leaveToneDurationBox(int i) {
    std::u16string& box = toneTime_[static_cast<size_t>(i)].text;
    box = Decimal(CheckToneDuration(box));
}

// Repairs all tone boxes before reading them, so a box the user is still in is checked as well.
// Unlike the limit boxes, these are handled whether enabled or not.
void GeneralSettings::StoreToneBoxes() {
    for (int i = 0; i < kToneBoxCount; ++i) {
        leaveToneFrequencyBox(i);
        leaveToneDurationBox(i);
    }
    for (int t = 0; t < kToneCount; ++t)
        for (int s = 0; s < kToneSteps; ++s) {
            ToneStep& step = edit_.toneTip.Tone[static_cast<size_t>(t)][static_cast<size_t>(s)];
            step.Freq = static_cast<int32_t>(NumberOf(toneFreq_[static_cast<size_t>(kToneSteps * t + s)].text));
            step.Time = static_cast<int32_t>(NumberOf(toneTime_[static_cast<size_t>(kToneSteps * t + s)].text));
        }
}

void GeneralSettings::previewTone(int tone) {
    if (tone < 0 || tone >= kToneCount) return;
    // The preview plays what the boxes show, not what was loaded. This repairs and collects the
    // boxes of all tones, but only into edit_, so the data set is unchanged.
    StoreToneBoxes();
    std::vector<platform::BeepStep> steps;
    for (const ToneStep& s : edit_.toneTip.Tone[static_cast<size_t>(tone)]) steps.push_back({s.Freq, s.Time});
    platform::PlayBeepList(steps);
}

// Publishes the new band limits in the identity and moves valid FM channels outside them to the
// lower limit. With ExtraSet19 at 0, a channel on 80.0 goes to 87.5; with the 76.0 limit it stays.
// Entries whose Valid is not 1 are skipped.
void GeneralSettings::applyFmBand(DataSet& data, ModelIdentityData& identity) const {
    const double low = kFmBandLowMhz[edit_.option2.ExtraSet19 == 0 ? 0 : 1];
    identity.FmLow = low;
    identity.FmHigh = kFmHighMhz;
    for (FMData& fm : data.FM)
        if (fm.Valid == 1 && (fm.RxFre < low || fm.RxFre > kFmHighMhz)) fm.RxFre = low;
}

void GeneralSettings::store(DataSet& data, ModelIdentityData& identity) {
    data_ = &data;
    // Covers rows the user never touched, so an entry shown in place of an unlisted value is
    // written now.
    for (const CatalogueRow& row : OptionCatalogue()) storeRow(row);

    // Joins one character per box into a line of fixed length, with a blank for an empty box so
    // that later characters keep their places.
    auto line = [this](int first) {
        std::u16string text;
        for (int j = 0; j < kPowerOnLineLength; ++j) {
            const std::u16string& box = powerOn_[static_cast<size_t>(first + j)].text;
            text += box.empty() || box[0] == u'\0' ? u' ' : box[0];
        }
        return text;
    };
    edit_.option.Start_Char.assign(line(0));
    edit_.option.Start_Char2.assign(line(kPowerOnLineLength));
    edit_.option.Password_Char.assignWithNul(RTrimNul(password_.text));
    StoreToneBoxes();
    // Runs the leave rule for limit boxes still open to input, which updates edit_ and so must
    // come before it is copied out.
    for (int i = 0; i < kLimitBoxCount; ++i)
        if (limitBoxEnabled(i)) limits_[static_cast<size_t>(i)].leave();

    // The FM band moves FM channels of the data set, so it acts only now, on OK.
    if (list(kFmBand).position >= 0 && edit_.option2.ExtraSet19 != data.Option2.ExtraSet19)
        applyFmBand(data, identity);
    // Copied only after the FM check above, which compares the edited band setting with the one
    // still in the data set; copying earlier would make the two equal and the channels would not
    // be moved.
    data.Option2 = edit_.option2;
    data.ToneTip = edit_.toneTip;
    data.GpsExampleText.assignWithNul(RTrimNul(gpsText_.text));
    data.Header.Option = edit_.option;
}

}  // namespace vesparin::settings
