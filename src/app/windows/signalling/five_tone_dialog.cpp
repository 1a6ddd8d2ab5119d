/*
 * Moves a 5-tone record between its stored form and the window's models, working on a copy
 * throughout. load fills the lists before show selects in them; from then on the change rules set
 * in the constructor keep lists, cells and the reference table in step. Table cells reach the copy
 * when the grid commits, an information code when another entry is chosen, and the remaining boxes
 * when save runs. show corrects out-of-range values in the copy itself, so what it corrects is
 * also what ok later writes. ok gathers all three paths before it checks anything.
 */
#include "app/windows/signalling/five_tone_dialog.h"

#include <algorithm>

#include "app/windows/common/box_number.h"
#include "app/windows/signalling/five_tone_standards.h"
#include "app/windows/signalling/list_helpers.h"
#include "app/windows/signalling/option_text.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/update_refs.h"
#include "model/maint/values/value_helpers.h"
#include "platform/notifier.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

constexpr int kTextOff = 1755;
constexpr int kInfoFrameText = 3005;
constexpr size_t kCodeChars = 40;
constexpr size_t kOwnIdChars = 7;
// The box takes 12 typed characters, while a code read from a record may be shown and stored with
// up to 13.
constexpr size_t kInfoCodeChars = 12;
constexpr size_t kInfoToneChars = 13;

// Settings lists by their number in ComboBox1.
enum Setting {
    kStandard = 1, kResponse, kDecodePeriod, kPreCarrier, kResetTime, kEndDelay,
    kPttPause, kFirstDelay, kPauseLength, kPauseCode, kDecodeTime, kDelayAfterPause
};

std::u16string trimmed(std::u16string_view t) {
    const size_t first = t.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    const size_t last = t.find_last_not_of(u' ');
    return std::u16string(t.substr(first, last - first + 1));
}

// Cut at the first NUL, trailing blanks removed, leading blanks too.
std::u16string codeText(std::u16string_view stored) { return trimmed(rtrimNul(stored)); }

// A code as records store it: only code digits, at most max, repeat tones made.
std::u16string checkedCode(std::u16string_view text, size_t max) {
    // Filtering comes before the cut, so characters that are no code digits use up none of the
    // room.
    std::u16string code = FilterText(CharFilter::Hex, text);
    if (code.size() > max) code.resize(max);
    return Get5ToneShowCode(code, {});
}

// Cut or filled with "E" to count characters (the repeat tone pads a short code).
std::u16string fitToCount(std::u16string t, size_t count) {
    // A count of 4 turns "12" into "12EE", a count of 2 turns "1234" into "12", and a count of 0
    // gives an empty text.
    if (count < t.size()) t.resize(count);
    else t.append(count - t.size(), u'E');
    return t;
}

bool isPeriod(int v) { return v >= 30 && v <= 100; }

// The number a period text shows, 70 for anything that is not a period.
uint8_t periodOf(std::u16string_view text) {
    // "45" gives 45, while "29" and "101" lie outside 30 to 100 and give 70. The range also
    // guarantees that the cast to a byte loses nothing.
    const auto v = BoxInt32(text);
    return static_cast<uint8_t>(v && isPeriod(*v) ? *v : kDefaultTonePeriod);
}

// The records store list positions in bytes. The longest list, 0 to 2550 in steps of 10, has 256
// entries, so its last position, 255, just fits; a longer list would wrap around.
uint8_t positionByte(const ChoiceModel& list) { return static_cast<uint8_t>(PositionOrZero(list)); }

bool isKillStunOrWake(int f) { return f == 3 || f == 4 || f == 5; }

// The stored count alone decides the length: the same digits with counts 3 and 4 compare as
// different codes.
std::u16string infoCodeOf(const FiveToneInfoData& info) {
    const std::u16string_view raw = info.Tones.raw();
    return std::u16string(raw.substr(0, std::min<size_t>(info.ToneCount, raw.size())));
}

}  // namespace

// Types 3, 4 and 5 are compared with the own ID and with each entry of another type; two entries
// of the same type may share a code. With "123" in entry 1 as type 3 and in entry 2 as type 1, and
// no type 5 present, the result is 60300 followed by 60301. Empty codes are compared like others.
// A match with the own ID returns at once and drops what was found before it.
std::vector<int> CheckInfoCodes(const FiveToneData& record) {
    const std::u16string ownId(record.UncodeTones2.value());
    bool killOrStun = false, wake = false, conflict = false;
    for (int i = 1; i <= 16; ++i) {
        const int f = record.InfoCode[i].CodeType;
        if (f == 3 || f == 4) killOrStun = true;
        if (f == 5) wake = true;
        if (!isKillStunOrWake(f)) continue;
        const std::u16string code = infoCodeOf(record.InfoCode[i]);
        if (code == ownId) return {60350};
        for (int j = 1; j <= 16; ++j)
            if (record.InfoCode[j].CodeType != f && infoCodeOf(record.InfoCode[j]) == code) conflict = true;
    }
    std::vector<int> messages;
    if (killOrStun && !wake) messages.push_back(60300);
    if (conflict) messages.push_back(60301);
    return messages;
}

FiveToneDialog::FiveToneDialog(DataSet& data) : data_(data) {
    ownId.filter = CharFilter::Digits;
    ownId.maxChars = static_cast<int>(kOwnIdChars);
    // The whole window is saved and shown again, so the boxes display the copy's corrected values.
    // The repaint also takes the information codes back to the first entry, which stores the entry
    // that was open.
    ownId.onLeave = [this] {
        copy_.UncodeTones2.assignUnlessSame(ownId.text);
        save();
        show();
    };
    for (int i = 0; i < 2; ++i) {
        pttCode[i].filter = CharFilter::Hex;
        pttCode[i].maxChars = 24;
        pttCode[i].onLeave = [this, i] {
            grid.commit();
            pttCode[i].set(Get5ToneShowCode(pttCode[i].text, {}));
        };
        // A newly chosen standard overwrites the period with its own default, for example 40 for
        // EEA. Code that loads a stored period must therefore select the standard first.
        pttStandard[i].onChange = [this, i] {
            SelectText(pttPeriod[i], LongToText(DefaultTonePeriod(pttStandard[i].text())));
            showTable(pttStandard[i].text());
        };
    }
    settings[kStandard].onChange = [this] {
        showTable(settings[kStandard].text());
        SelectText(settings[kDecodePeriod], LongToText(DefaultTonePeriod(settings[kStandard].text())));
    };
    // The pause length can be set only while a pause code other than the first entry, off, is
    // chosen.
    settings[kPauseCode].onChange = [this] { settings[kPauseLength].enabled = settings[kPauseCode].position > 0; };

    codeEditor.filter = CharFilter::Hex;
    codeEditor.maxChars = static_cast<int>(kCodeChars);
    codeEditor.onLeave = [this] { grid.leave(); };
    textEditor.customFilter = [](char16_t c) -> char16_t { return c == u'~' || c == u'\\' || c > 126 ? 0 : c; };
    textEditor.maxChars = 7;
    textEditor.onLeave = [this] { grid.leave(); };
    // The row test keeps changes made while no cell is being edited away from the heading row. The
    // new default period goes into record and cell at once; the standard itself is stored when the
    // cell is committed.
    standardEditor.onChange = [this] {
        const int row = grid.editRow();
        if (row < 1) return;
        showTable(standardEditor.text());
        const int period = DefaultTonePeriod(standardEditor.text());
        copy_.Info[row].ToneLong = static_cast<uint8_t>(period);
        grid.text(row, kColPeriod) = LongToText(period);
    };
    grid.onOpen = [this](int r, int c) { openEditor(r, c); };
    grid.onCommit = [this](int r, int c) { storeCell(r, c); };

    infoEntry.onChange = [this] { entryChanged(); };
    infoFunction.onChange = [this] { functionChanged(); };
    infoCode.filter = CharFilter::Hex;
    infoCode.maxChars = static_cast<int>(kInfoCodeChars);
    infoName.customFilter = [](char16_t c) -> char16_t { return c > 127 ? 0 : c; };
    infoName.maxChars = 7;
}

void FiveToneDialog::load() {
    loaded_ = false;
    // With the entry number at 0, the first entryChanged after the new copy is in place saves
    // nothing. A number left from an earlier load would write the old boxes into the fresh record.
    curInfoCodeId_ = 0;
    grid.hide();
    fillLists();
    initGrid();
    copy_ = data_.Header.FiveTone;
    show();
    loaded_ = true;
}

void FiveToneDialog::fillLists() {
    for (ChoiceModel* list : {&settings[kStandard], &standardEditor, &pttStandard[0], &pttStandard[1]})
        Fill5ToneStandards(*list);
    settings[kResponse].setItems({OptionText(60057), OptionText(60058), OptionText(60059)});
    infoEntry.clear();
    AddNumbers(infoEntry, 1, 16, 1);
    for (ChoiceModel* list : {&periodEditor, &settings[kDecodePeriod], &pttPeriod[0], &pttPeriod[1]}) {
        list->clear();
        AddNumbers(*list, 30, 100, 1);
    }
    settings[kResetTime].clear();
    // The reset time is kept in tenths and the position equals the stored number: 25 shows as
    // "2.5" at position 25. show looks the entry up by its text, so both places must format with
    // one decimal.
    for (int k = 0; k <= 250; ++k) settings[kResetTime].add(FormatBoxFixed(k / 10.0, 1), k);
    for (int s : {kPreCarrier, kEndDelay, kFirstDelay}) {
        settings[s].clear();
        AddNumbers(settings[s], 10, 2550, 10);
    }
    settings[kDelayAfterPause].clear();
    AddNumbers(settings[kDelayAfterPause], 0, 2500, 10);
    settings[kPauseLength].clear();
    AddNumbers(settings[kPauseLength], 0, 2550, 10);
    settings[kPttPause].clear();
    settings[kPttPause].add(LangText16(kTextOff), 0);
    AddNumbers(settings[kPttPause], 5, 75, 1);
    settings[kPauseCode].setItems({LangText16(kTextOff), u"B", u"C", u"D", u"F"});
    settings[kDecodeTime].clear();
    AddNumbers(settings[kDecodeTime], 0, 2000, 10);
    infoFunction.setItems({OptionText(60098), OptionText(60075), OptionText(60074), OptionText(60069),
                           OptionText(60093), OptionText(60082), OptionText(60099)});
    infoResponse.setItems({OptionText(60057), OptionText(60058), OptionText(60059)});
}

// The code column is the one column without a disabled state here; the standard, period and text
// cells get theirs from updateRowFlags.
void FiveToneDialog::initGrid() {
    const int headers[] = {60053, 60062, 60079, 60061, 60080, 60305};
    for (int c = 0; c < grid.cols(); ++c) {
        grid.text(0, c) = OptionText(headers[c]);
        grid.cell(0, c).enabled = false;
    }
    for (int r = 1; r <= kFiveToneCodeRows; ++r) {
        grid.text(r, kColNumber) = LongToText(r);
        grid.cell(r, kColNumber).enabled = false;
        grid.cell(r, kColHidden).enabled = false;
    }
}

void FiveToneDialog::show() {
    FiveToneData& d = copy_;
    ownId.set(d.UncodeTones2.value());
    settings[kStandard].selectItem(d.UncodeToneSet);
    settings[kResponse].selectItem(d.UncodeAck);
    // The period is checked and shown after the standard was selected, because that selection puts
    // the standard's default into the period list. The value comes from the copy, so a stored 50
    // replaces the 40 that EEA brought.
    if (!isPeriod(d.UncodeToneLong)) d.UncodeToneLong = kDefaultTonePeriod;
    SelectText(settings[kDecodePeriod], LongToText(d.UncodeToneLong));
    SelectText(settings[kPreCarrier], LongToText(d.EncodeDelay * 10));
    SelectText(settings[kResetTime], FormatBoxFixed(d.UncodeResetTime / 10.0, 1));
    SelectText(settings[kEndDelay], LongToText(d.EndTM * 10));
    // The list goes from off straight to 5, so stored values 1 to 4 have no entry and become 0.
    if (d.LockOutTM <= 4) d.LockOutTM = 0;
    if (d.LockOutTM == 0) settings[kPttPause].selectItem(0);
    else SelectText(settings[kPttPause], LongToText(d.LockOutTM));
    SelectText(settings[kFirstDelay], LongToText(d.FirstDelay * 10));
    SelectText(settings[kPauseLength], LongToText(d.StopTime * 10));
    if (d.StopTimeCode == 0) settings[kPauseCode].selectItem(0);
    else SelectText(settings[kPauseCode], HexStrL(d.StopTimeCode, 0));
    settings[kDecodeTime].selectItem(d.DecodeTime);
    settings[kDelayAfterPause].selectItem(d.FirstDelayAfterStop);
    sideTone.value = CheckToBool(d.Beep) ? 1 : 0;
    // Selecting entry 0 runs entryChanged, which saves the entry left and shows the first one.
    // When the first is already selected nothing happens here, and its boxes keep edits that are
    // not stored yet.
    if (infoEntry.position != 0) infoEntry.select(0);
    for (int r = 1; r <= kFiveToneCodeRows; ++r) showRow(r);
    showPtt(0, d.InfoStart);
    showPtt(1, d.InfoEnd);
    // The lists' change rules above each showed their standard's table; the one left is the
    // own ID's, the standard the window's settings stand on.
    showTable(settings[kStandard].text());
}

// A row that is not valid shows an empty code, the first standard and the default period, but its
// tones stay in the copy. Counts, standards and periods out of range are corrected in the copy
// before the cells are filled.
void FiveToneDialog::showRow(int r) {
    FiveToneCodeData& code = copy_.Info[r];
    if (code.ToneCount > kCodeChars) code.ToneCount = 0;
    if (code.ToneSet > kUserToneStandard) code.ToneSet = 0;
    if (!isPeriod(code.ToneLong)) code.ToneLong = kDefaultTonePeriod;
    if (code.Valid < 1) {
        grid.text(r, kColHidden).clear();
        grid.text(r, kColCode).clear();
        grid.text(r, kColStandard) = GetComboItem(standardEditor, 0);
        grid.text(r, kColPeriod) = LongToText(kDefaultTonePeriod);
        grid.text(r, kColText).clear();
    } else {
        grid.text(r, kColCode) = fitToCount(codeText(code.Tones.raw()), code.ToneCount);
        grid.text(r, kColStandard) = GetComboItem(standardEditor, code.ToneSet);
        grid.text(r, kColPeriod) = LongToText(code.ToneLong);
        grid.text(r, kColText) = std::u16string(code.ToneShow.value());
    }
    updateRowFlags(r);
}

void FiveToneDialog::updateRowFlags(int r) {
    const bool hasCode = !grid.text(r, kColCode).empty();
    for (int c : {kColStandard, kColPeriod, kColText}) grid.cell(r, c).enabled = hasCode;
}

void FiveToneDialog::showPtt(int i, FiveToneCodeData& code) {
    if (code.ToneCount > kCodeChars) code.ToneCount = 0;
    if (code.ToneSet > kUserToneStandard) code.ToneSet = 0;
    pttCode[i].set(fitToCount(codeText(code.Tones.raw()), code.ToneCount));
    // The standard must come before the period: its change rule sets the default period, which the
    // next line replaces with the stored one.
    pttStandard[i].selectItem(code.ToneSet);
    SelectText(pttPeriod[i], LongToText(isPeriod(code.ToneLong) ? code.ToneLong : kDefaultTonePeriod));
}

void FiveToneDialog::save() {
    FiveToneData& d = copy_;
    // The box's digit filter acts on what is typed: an own ID read with letters ("EB" from a
    // file) is stored as it is shown. Texts that read as before keep their stored bytes.
    std::u16string id = ownId.text;
    if (id.size() > kOwnIdChars) id.resize(kOwnIdChars);
    d.UncodeTones2.assignUnlessSame(id);
    d.UncodeToneCount = static_cast<uint8_t>(id.size());
    d.UncodeToneSet = positionByte(settings[kStandard]);
    d.UncodeAck = positionByte(settings[kResponse]);
    d.UncodeToneLong = periodOf(settings[kDecodePeriod].text());
    // This list starts at 10, not 0, so the stored value is the position plus one: 50 is position
    // 4 and stores 5, which show multiplies by 10 again. The end delay and first delay work the
    // same way, while the pause length starts at 0 and stores the bare position.
    d.EncodeDelay = static_cast<uint8_t>(positionByte(settings[kPreCarrier]) + 1);
    d.UncodeResetTime = positionByte(settings[kResetTime]);
    d.EndTM = static_cast<uint8_t>(positionByte(settings[kEndDelay]) + 1);
    d.LockOutTM = settings[kPttPause].position > 0 ? static_cast<uint8_t>(settings[kPttPause].data(0)) : 0;
    d.FirstDelay = static_cast<int16_t>(positionByte(settings[kFirstDelay]) + 1);
    // The entry's letter is read as a hex digit, so "B" stores 11. The position test keeps the
    // translated text of the off entry from being taken for a number.
    const auto pauseCode = BoxHex(settings[kPauseCode].text());
    d.StopTimeCode = settings[kPauseCode].position > 0 && pauseCode ? static_cast<int16_t>(*pauseCode) : 0;
    d.StopTime = positionByte(settings[kPauseLength]);
    d.DecodeTime = positionByte(settings[kDecodeTime]);
    d.FirstDelayAfterStop = positionByte(settings[kDelayAfterPause]);
    d.Beep = sideTone.value > 0 ? 1 : 0;
    savePtt(0, d.InfoStart);
    savePtt(1, d.InfoEnd);
    for (int r = 1; r <= kFiveToneCodeRows; ++r) saveRow(r);
}

void FiveToneDialog::savePtt(int i, FiveToneCodeData& code) {
    // As the code table stores its codes: with the repeat tones made ("1111" is "1E1E"). The
    // box's filter acts on what is typed; a code read from the record is stored as shown.
    std::u16string tones = Get5ToneShowCode(pttCode[i].text, {});
    if (tones.size() > kCodeChars) tones.resize(kCodeChars);
    code.Tones.assignUnlessSame(tones);
    code.ToneCount = static_cast<uint8_t>(tones.size());
    code.ToneSet = positionByte(pttStandard[i]);
    code.ToneLong = periodOf(pttPeriod[i].text());
}

// The tones are taken from the copy, where storeCell put them, but standard, period and text are
// read from the grid cells. An editor still open has to be committed first, or its text is missed.
void FiveToneDialog::saveRow(int r) {
    FiveToneCodeData& code = copy_.Info[r];
    const std::u16string stored(code.Tones.value());
    const std::u16string digits = trimmed(stored);
    std::u16string checked = FilterText(CharFilter::Hex, digits);
    if (checked.size() > kCodeChars) checked.resize(kCodeChars);
    // Short codes were made by the cell store already; one a file spoiled is made again.
    if (checked.size() > 2 || checked != digits) checked = Get5ToneShowCode(checked, {});
    if (checked != stored) code.Tones.assign(checked);
    // Counted after the assignment, so the count follows what the field really holds.
    code.ToneCount = static_cast<uint8_t>(code.Tones.value().size());
    // The cell holds the standard's name, which is turned back into its list position; showRow
    // took the name from this same list.
    code.ToneSet = static_cast<uint8_t>(FindComboIndex(standardEditor, grid.text(r, kColStandard), 0));
    code.ToneLong = periodOf(grid.text(r, kColPeriod));
    code.ToneShow.assignUnlessSame(rtrimNul(grid.text(r, kColText)));
}

// Double clicks are ignored until load has finished, since the editors' lists and the copy are not
// ready earlier.
void FiveToneDialog::doubleClick(int row, int col) {
    if (!loaded_) return;
    grid.open(row, col);
}

void FiveToneDialog::openEditor(int row, int col) {
    const std::u16string& t = grid.text(row, col);
    switch (col) {
        case kColCode: codeEditor.set(t); break;
        // Opening a list over its cell shows the cell; only the user's pick runs its rule.
        case kColStandard: PlaceText(standardEditor, t); break;
        case kColPeriod: PlaceText(periodEditor, t); break;
        case kColText: textEditor.set(t); break;
        default: grid.hide(); break;
    }
}

// Runs when the grid commits a cell and writes record and cell together. Only the code column
// changes Valid: an empty code makes the row invalid and disables its other cells, any other code
// makes it valid.
void FiveToneDialog::storeCell(int row, int col) {
    FiveToneCodeData& code = copy_.Info[row];
    switch (col) {
        case kColCode: {
            const std::u16string tones = checkedCode(codeEditor.text, kCodeChars);
            code.Tones.assign(tones);
            code.ToneCount = static_cast<uint8_t>(tones.size());
            code.Valid = tones.empty() ? 0 : 1;
            grid.text(row, col) = tones;
            updateRowFlags(row);
            break;
        }
        case kColStandard:
            code.ToneSet = positionByte(standardEditor);
            if (grid.text(row, kColPeriod).empty()) grid.text(row, kColPeriod) = LongToText(kDefaultTonePeriod);
            // The period is taken from the cell because choosing a standard has already put its
            // default there.
            code.ToneLong = periodOf(grid.text(row, kColPeriod));
            grid.text(row, col) = std::u16string(standardEditor.text());
            break;
        case kColPeriod:
            code.ToneLong = periodOf(periodEditor.text());
            grid.text(row, col) = std::u16string(periodEditor.text());
            break;
        case kColText: {
            const std::u16string name(rtrimNul(textEditor.text));
            code.ToneShow.assign(name);
            grid.text(row, col) = name;
            break;
        }
        default: break;
    }
}

// Enter leads from code to standard to period and then to the code of the next row, so the text
// column is passed over. On an empty code it goes to the next row instead of on to the standard.
// From the text column it ends in the next row at the hidden column, just left of the code.
void FiveToneDialog::editorEnter() {
    switch (grid.editCol()) {
        case kColCode:
            if (codeEditor.text.empty()) grid.moveToNextRow();
            else ++grid.currentCol;
            break;
        case kColStandard: ++grid.currentCol; break;
        case kColPeriod:
            grid.currentCol = kColCode;
            grid.moveToNextRow();
            break;
        case kColText:
            grid.moveToNextRow();
            grid.currentCol = kColHidden;
            break;
        default: break;
    }
}

void FiveToneDialog::closeCodeEditor() {
    if (grid.editorOpen() && grid.editCol() == kColCode) grid.leave();
}

// The user-defined tones in the copy may have changed, so the table is built again. It returns to
// the window's own standard even if a PTT or table standard was shown last.
void FiveToneDialog::userStandardClosed() { showTable(settings[kStandard].text()); }

void FiveToneDialog::showTable(std::u16string_view name) {
    referenceTable = ToneStandardTable(name, copy_.DefineTS, ReadToneTableCaptions());
}

// The old entry must be saved before the number moves on, because saveInfoCode reads the boxes,
// which still show the old entry. Entries count from 1 and positions from 0, so position 4 is
// entry 5; with no selection the number becomes 0 and nothing is shown or saved.
void FiveToneDialog::entryChanged() {
    if (curInfoCodeId_ > 0) saveInfoCode(curInfoCodeId_);
    curInfoCodeId_ = static_cast<int16_t>(infoEntry.position + 1);
    infoCaption = LangText16(kInfoFrameText) + std::u16string(infoEntry.text());
    showInfoCode();
}

void FiveToneDialog::showInfoCode() {
    if (curInfoCodeId_ < 1) return;
    FiveToneInfoData& info = copy_.InfoCode[curInfoCodeId_];
    // A count from a file never reaches past the code's field.
    if (info.ToneCount > kInfoToneChars) info.ToneCount = kInfoToneChars;
    // The function goes first because its change rule rebuilds the response list and may set a
    // response; the stored response then replaces that choice.
    infoFunction.selectItem(info.CodeType);
    infoResponse.selectItem(info.UncodeAck);
    infoCode.set(infoCodeOf(info));
    const int f = infoFunction.position;
    // Functions 0 and 6 have no name, so the box is emptied and saving the entry stores an empty
    // name.
    infoName.set(f == 0 || f == 6 ? std::u16string() : std::u16string(info.ToneShow.value()));
}

void FiveToneDialog::saveInfoCode(int entry) {
    FiveToneInfoData& info = copy_.InfoCode[entry];
    info.CodeType = positionByte(infoFunction);
    info.UncodeAck = positionByte(infoResponse);
    // The box's hex filter acts on what is typed; a code read from the record goes back as shown.
    std::u16string code = infoCode.text;
    if (code.size() > kInfoToneChars) code.resize(kInfoToneChars);
    info.Tones.assignUnlessSame(code);
    info.ToneCount = static_cast<uint8_t>(code.size());
    info.ToneShow.assignUnlessSame(rtrimNul(infoName.text));
}

// All three responses are restored first, since function 1 leaves only two and functions 3 to 5
// need the third. Going from 3 to 0 keeps the third response and unlocks it; going from 3 to 1
// shortens the list and selects the first.
void FiveToneDialog::functionChanged() {
    const int32_t kept = infoResponse.position;
    infoResponse.setItems({OptionText(60057), OptionText(60058), OptionText(60059)});
    infoResponse.position = kept < infoResponse.count() ? kept : -1;
    switch (infoFunction.position) {
        case 2:
        case 6:
            infoResponse.position = 0;
            infoResponse.enabled = false;
            break;
        case 1:
            infoResponse.enabled = true;
            infoResponse.setItems({OptionText(60057), OptionText(60058)});
            infoResponse.position = 0;
            break;
        case 3:
        case 4:
        case 5:
            infoResponse.position = 2;
            infoResponse.enabled = false;
            break;
        default: infoResponse.enabled = true; break;
    }
    const bool named = !(infoFunction.position == 0 || infoFunction.position == 6);
    infoName.enabled = named;
    if (!named) infoName.set({});
}

// The commit brings an open cell editor's text into the copy before save reads the cells, and the
// information code on display is stored before the check. A refusal shows each message and returns
// the first key; the data set is untouched and the copy keeps the edits. The references are
// repaired last because that step works on the data set, which must already hold the new record.
StoreResult FiveToneDialog::ok() {
    grid.commit();
    save();
    if (curInfoCodeId_ > 0) saveInfoCode(curInfoCodeId_);
    const std::vector<int> refusals = CheckInfoCodes(copy_);
    for (int key : refusals) platform::notify(utf16ToUtf8(OptionText(key)), platform::Buttons::Ok);
    if (!refusals.empty()) return StoreResult::Refused(refusals.front());
    data_.Header.FiveTone = copy_;
    Update_SignalRefs(data_);
    return StoreResult::Stored();
}

}  // namespace vesparin::windows
