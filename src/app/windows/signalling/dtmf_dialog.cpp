/*
 * Edits the DTMF settings on a private copy of the data set's record. load() fills the lists,
 * takes the copy and lets show() repair it and put it into the controls. While the dialog is open,
 * callbacks keep the code texts in step with the own ID and the separator, and the pause list in
 * step with the reset time. ok() writes the controls into the copy and then the copy into the data
 * set, so until then the data set keeps its old record.
 */
#include "app/windows/signalling/dtmf_dialog.h"

#include <algorithm>

#include "app/windows/common/box_number.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/signalling/list_helpers.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/update_refs.h"
#include "model/maint/values/value_helpers.h"

namespace vesparin::windows {
namespace {

// These values index the lists array directly, so they must match the order of the dialog's lists.
enum List {
    kSpeed = 2, kSeparator = 5, kGroup = 6, kAnswer = 7, kFirstDelay = 8, kPreTime = 9, kResetTime = 10,
    kEndDelay = 11, kPause = 12, kDCode = 14
};
constexpr int kTextOff = 1755;
constexpr int kKillEqualsStunText = 3001;
constexpr size_t kCodeChars = 16;

// The characters a code box takes: digits, A-D (a-d become capitals), "*" and "#".
char16_t codeChar(char16_t c) {
    if (c >= u'a' && c <= u'd') return static_cast<char16_t>(c - u'a' + u'A');
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'D') || c == u'*' || c == u'#') return c;
    return 0;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool allDigits(std::u16string_view t) { return std::all_of(t.begin(), t.end(), isDigit); }

// Boxes 16 and 17 and the kill and stun boxes have their own fields; any other number indexes
// EncInfo unchecked.
DTMFCodeData& codeOf(DTMFData& d, int box) {
    switch (box) {
        case 16: return d.EncStart;
        case 17: return d.EncEnd;
        case kKillBox: return d.Kill;
        case kStunBox: return d.Stun;
        default: return d.EncInfo[static_cast<size_t>(box)];
    }
}

}  // namespace

// Zeros are added behind the digits, not in front: "7" becomes "700", "12345" is cut to "123" and
// an empty text gives "000".
std::u16string PadThreeDigits(std::u16string_view text) {
    std::u16string t(text.substr(0, std::min<size_t>(text.size(), 3)));
    t.append(3 - t.size(), u'0');
    return t;
}

DtmfDialog::DtmfDialog(DataSet& data) : data_(data) {
    for (int i = 0; i < kDtmfCodeBoxes; ++i) {
        TextFieldModel& box = codes[static_cast<size_t>(i)];
        box.customFilter = codeChar;
        box.maxChars = i >= kKillBox ? 14 : static_cast<int>(kCodeChars);
        // The last focused code box is remembered because putSpecialCode() writes into it later.
        box.onFocus = [this, i] { curEditId_ = i; };
    }
    ownId.filter = CharFilter::Digits;
    ownId.maxChars = 3;
    ownId.onLeave = [this] { ownIdLeft(); };
    lists[kSeparator].onChange = [this] { separatorChanged(); };
    lists[kResetTime].onChange = [this] { rebuildPauseList(); };
}

void DtmfDialog::load() {
    curEditId_ = 0;
    lists[kSpeed].clear();
    const std::u16string ms = LangText16(1780);
    for (std::u16string_view v : {u"50", u"100", u"200", u"300", u"500"}) lists[kSpeed].add(std::u16string(v) + ms);
    lists[kSeparator].setItems({u"A", u"B", u"C", u"D", u"*", u"#"});
    lists[kGroup].setItems({LangText16(kTextOff), u"A", u"B", u"C", u"D", u"*", u"#"});
    lists[kAnswer].setItems({LangText16(1650), LangText16(1651), LangText16(1653)});
    lists[kFirstDelay].clear();
    AddNumbers(lists[kFirstDelay], 0, 2500, 10);
    for (int i : {kPreTime, kEndDelay}) {
        lists[i].clear();
        AddNumbers(lists[i], 10, 2500, 10);
    }
    lists[kResetTime].clear();
    for (int v = 0; v <= 250; ++v) lists[kResetTime].add(FormatBoxFixed(v / 10.0, 1), v);
    lists[kPause].clear();
    lists[kPause].add(LangText16(kTextOff), 0);
    AddNumbers(lists[kPause], 5, 75, 1);
    lists[kDCode].clear();
    lists[kDCode].add(LangText16(kTextOff), 0);
    const std::u16string s = LangText16(1781);
    for (int v = 1; v <= 16; ++v) lists[kDCode].add(LongToText(v) + s, v);
    // With nothing selected, rebuildPauseList() returns at once, so a reset-time change cannot
    // disturb the pause list before show() has chosen its entry.
    for (ChoiceModel& list : lists) list.position = -1;
    copy_ = data_.Header.DTMF;
    show();
}

// Values outside a list's range are replaced in copy_ before they are used as positions. The order
// matters for the pause: it is selected before the reset time, so a rebuild started by the reset
// time has a text to keep.
void DtmfDialog::show() {
    DTMFData& d = copy_;
    if (d.Speed < 0 || d.Speed > 4) d.Speed = 0;
    lists[kSpeed].selectItem(d.Speed);
    const std::u16string id(d.ID.value());
    const std::u16string shownId = !id.empty() && allDigits(id) ? PadThreeDigits(id) : u"000";
    d.ID.assign(shownId);
    ownId.set(shownId);
    // Remembers the ID the code texts are matched against when the ID box is left.
    syncedOwnId_ = shownId;
    if (d.InterCode < 10 || d.InterCode > 15) d.InterCode = 14;
    // Codes 10..15 stand for A, B, C, D, * and #, so 14 selects position 4, the "*".
    lists[kSeparator].selectItem(d.InterCode - 10);
    // The group list has "off" in front, hence 9 instead of 10: code 12 selects position 3, "C".
    // Anything outside 10..15, such as the 255 that store() writes for off, becomes 9 and selects
    // position 0.
    if (d.GroupCode < 10 || d.GroupCode > 15) d.GroupCode = 9;
    lists[kGroup].selectItem(d.GroupCode - 9);
    for (int box : {16, 17, kKillBox, kStunBox, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        DTMFCodeData& code = codeOf(d, box);
        // A length from a file never reaches past the code's 16 characters.
        code.Length = std::clamp<int16_t>(code.Length, 0, static_cast<int16_t>(kCodeChars));
        codes[static_cast<size_t>(box)].set(DTMFCodeToShow(code.Code.raw().substr(0, static_cast<size_t>(code.Length))));
    }
    if (d.UncodeAck < 0 || d.UncodeAck > 2) d.UncodeAck = 0;
    lists[kAnswer].selectItem(d.UncodeAck);
    if (d.EncodeDelay < 0 || d.EncodeDelay > 250) d.EncodeDelay = 0;
    lists[kFirstDelay].selectItem(d.EncodeDelay);
    // The record counts in steps of 10 while the list shows the full number: TM 30 selects "300".
    SelectText(lists[kPreTime], LongToText(d.TM * 10));
    // The pause list has no entry between off and 5, so smaller values are shown as off.
    if (d.LOCKOUTTM <= 4) {
        d.LOCKOUTTM = 0;
        lists[kPause].selectItem(0);
    } else {
        SelectText(lists[kPause], LongToText(d.LOCKOUTTM));
    }
    // DECTM counts tenths: 35 is looked up as 3.5.
    SelectText(lists[kResetTime], FormatBoxFixed(d.DECTM / 10.0, 1));
    SelectText(lists[kEndDelay], LongToText(d.ENDTM * 10));
    lists[kDCode].selectItem(d.D_Code >= 0 && d.D_Code <= 16 ? d.D_Code : 0);
    for (int16_t* option : {&d.Beep, &d.PTTID})
        if (*option >= 2) *option = 0;
    options[0].value = d.Beep > 0 ? 1 : 0;
    options[1].value = d.PTTID > 0 ? 1 : 0;
}

// Limits the pause to the whole part of the reset time: with 12.5 the list ends at 12. The chosen
// text is kept if it is still offered; a search result below 0 falls back to off.
void DtmfDialog::rebuildPauseList() {
    ChoiceModel& pause = lists[kPause];
    if (pause.position < 0) return;
    const std::u16string kept(pause.text());
    const int seconds = static_cast<int>(BoxNumber(lists[kResetTime].text()).value_or(0));
    pause.clear();
    pause.add(LangText16(kTextOff), 0);
    AddNumbers(pause, 5, seconds, 1);
    pause.position = std::max(FindComboIndex(pause, kept, 0), 0);
}

// Recognises two forms, three digits + separator + ID and separator + ID. With separator "*" and
// the ID going from 123 to 456, "001*123" becomes "001*456" and "*123" becomes "*456".
void DtmfDialog::ownIdLeft() {
    const std::u16string id = PadThreeDigits(ownId.text);
    ownId.set(id);
    const std::u16string_view s = lists[kSeparator].text();
    const std::u16string& old = syncedOwnId_;
    // Only codes that carried the own ID as it was take the new one.
    for (int box = 0; box < kKillBox; ++box) {
        TextFieldModel& code = codes[static_cast<size_t>(box)];
        const std::u16string& t = code.text;
        if (t.size() == 7 && allDigits(t.substr(0, 3)) && t.substr(3, 1) == s && t.substr(4) == old)
            code.set(t.substr(0, 4) + id);
        else if (t.size() == 4 && t.substr(0, 1) == s && t.substr(1) == old)
            code.set(t.substr(0, 1) + id);
    }
    // This must come after the loop, because old is a reference to syncedOwnId_ and would
    // otherwise already hold the new ID.
    syncedOwnId_ = id;
}

// The previous separator is not kept, so whatever non-digit stands in its place is replaced. With
// ID 123 and the new separator "#", "001*123" becomes "001#123"; codes ending in another ID stay
// as they are.
void DtmfDialog::separatorChanged() {
    const std::u16string s(lists[kSeparator].text());
    const std::u16string& id = ownId.text;
    for (int box = 0; box < kKillBox; ++box) {
        TextFieldModel& code = codes[static_cast<size_t>(box)];
        const std::u16string& t = code.text;
        if (t.size() == 7 && allDigits(t.substr(0, 3)) && !isDigit(t[3]) && t.substr(4) == id && allDigits(id))
            code.set(t.substr(0, 3) + s + t.substr(4));
        else if (t.size() == 4 && !isDigit(t[0]) && t.substr(1) == id && allDigits(id))
            code.set(s + t.substr(1));
    }
}

// Replaces the whole text of the last focused code box, or box 0 if none had the focus since
// load(). Number "001", separator "*" and ID "123" give "001*123".
void DtmfDialog::putSpecialCode(std::u16string_view number) {
    codes[static_cast<size_t>(curEditId_)].set(PadThreeDigits(number) + std::u16string(lists[kSeparator].text()) +
                                               ownId.text);
}

StoreResult DtmfDialog::ok() {
    const std::u16string kill(rtrimNul(codes[kKillBox].text));
    // Two empty codes may be equal. The test runs before store(), so a refusal leaves both copy_
    // and the data set as they were.
    if (!kill.empty() && kill == rtrimNul(codes[kStunBox].text)) {
        const StoreResult refused = StoreResult::Refused(kKillEqualsStunText, "TextBox1_18");
        ShowRefusal(refused);
        return refused;
    }
    store();
    data_.Header.DTMF = copy_;
    // Runs after the new record is in the header, since it works on the data set and not on copy_.
    Update_SignalRefs(data_);
    return StoreResult::Stored();
}

void DtmfDialog::store() {
    DTMFData& d = copy_;
    d.Speed = static_cast<int16_t>(PositionOrZero(lists[kSpeed]));
    // Filtered and padded again here because ok() does not call ownIdLeft() itself.
    d.ID.assign(PadThreeDigits(FilterText(CharFilter::Digits, ownId.text)));
    d.InterCode = static_cast<int16_t>(PositionOrZero(lists[kSeparator]) + 10);
    // Position 0 is off and stored as 255; position 3 gives 12, the reverse of show().
    d.GroupCode = static_cast<int16_t>(lists[kGroup].position > 0 ? lists[kGroup].position + 9 : 255);
    d.UncodeAck = static_cast<int16_t>(PositionOrZero(lists[kAnswer]));
    d.EncodeDelay = static_cast<int16_t>(PositionOrZero(lists[kFirstDelay]));
    // This list starts at 10, not 0, so position 29 is "300" and is stored as 30. ENDTM works the
    // same way, while EncodeDelay starts at 0 and needs no shift.
    d.TM = static_cast<int16_t>(PositionOrZero(lists[kPreTime]) + 1);
    d.DECTM = static_cast<int16_t>(PositionOrZero(lists[kResetTime]));
    d.ENDTM = static_cast<int16_t>(PositionOrZero(lists[kEndDelay]) + 1);
    // Position 1 already means 5, so the entry's own number is stored instead of its position.
    d.LOCKOUTTM = static_cast<int16_t>(lists[kPause].position > 0 ? lists[kPause].data(0) : 0);
    d.D_Code = static_cast<int16_t>(PositionOrZero(lists[kDCode]));
    d.Beep = BoolToCheck(options[0].value);
    d.PTTID = BoolToCheck(options[1].value);
    for (int box = 0; box < kDtmfCodeBoxes; ++box) {
        // The box's filter acts on what is typed; a code read from the record goes back as shown.
        const std::u16string_view text = codes[static_cast<size_t>(box)].text;
        const std::u16string_view shown = text.substr(0, std::min(text.size(), kCodeChars));
        DTMFCodeData& code = codeOf(d, box);
        // The length counts the characters shown, and show() reads back just that many: "001*123"
        // stores 7.
        code.Length = static_cast<int16_t>(shown.size());
        code.Code.assign(DTMFShowToCode(shown));
    }
}

}  // namespace vesparin::windows
