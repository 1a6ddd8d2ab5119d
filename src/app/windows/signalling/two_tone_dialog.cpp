/*
 * Keeps working copies of the 2-tone records in step with two cell tables. load() fills the lists
 * and headers, takes the copies from the data set and shows them. An edit then travels from an
 * editor model through the grid's onCommit into a store method, which normalises it and writes
 * both the cell text and the copy. ok() collects the lists and single tones, commits editors still
 * open and only then writes the copies back. The two tables index their records differently:
 * encode row r is Inf[r], decode row r is decodes_[r - 1].
 */
#include "app/windows/signalling/two_tone_dialog.h"

#include <algorithm>
#include <charconv>

#include "app/windows/common/box_number.h"
#include "app/windows/common/record_editor.h"
#include "app/windows/signalling/list_helpers.h"
#include "app/windows/signalling/option_text.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/repair/update_refs.h"
#include "model/maint/values/value_helpers.h"
#include "model/maint/render/value_text.h"
#include "model/utf16.h"

namespace vesparin::windows {
namespace {

// Positions in the timing array. The three tone lists start at the value 5, so their stored value
// is the position plus 5; the interval and reset lists store the position itself.
enum Timing { kTone1 = 0, kTone2, kLongTone, kInterval, kResetTime };
// Column 3 is the name in the encode table but the answer in the decode table, so a name constant
// fits only its own grid.
constexpr int kColFirst = 1, kColSecond = 2, kColEncodeName = 3, kColAnswer = 3, kColDecodeName = 4;

double clampTone(double v) { return std::clamp(v, kTwoToneMin, kTwoToneMax); }

// A second tone: below 1 Hz none (0), else clamped.
double secondTone(double v) { return v < 1 ? 0.0 : clampTone(v); }

std::u16string toneText(double v) { return FormatBoxFixed(v, 1); }
std::u16string secondToneText(double v) { return v >= 1 ? toneText(v) : std::u16string(); }

// The number as the user would write it: 288, 3106, 321.7.
std::u16string plainNumber(double v) {
    // to_chars without a precision gives the shortest digits that read back as the same double, at
    // most 24 characters, so the buffer cannot run out and the error code is not needed.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return utf8ToUtf16(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

// Guards against stored values that have no list entry: a negative or too large index selects the
// fallback position instead.
void selectOr(ChoiceModel& list, int index, int fallback) {
    list.select(index >= 0 && index < list.count() ? index : fallback);
}

}  // namespace

TwoToneDialog::TwoToneDialog(DataSet& data) : data_(data) {
    for (TextFieldModel* box : {&singleTone[0], &singleTone[1], &encodeTone, &decodeTone[0], &decodeTone[1]}) {
        box->filter = CharFilter::Decimal;
        box->maxChars = 6;
    }
    for (TextFieldModel* box : {&encodeName, &decodeName}) {
        // The tilde is code 126 itself, so 125 is the highest code that passes; the characters
        // turned away are mapped to 0.
        box->customFilter = [](char16_t c) -> char16_t { return c == u'~' || c == u'\\' || c > 126 ? 0 : c; };
        box->maxChars = 7;
    }
    for (TextFieldModel& box : singleTone) {
        // An emptied box becomes 0 and is then clamped, so it ends up as 288; 5000 becomes 3106.
        box.onLeave = [&box] {
            if (box.text.empty()) box.set(u"0");
            // A text that is not a number stays for OK to refuse.
            if (const auto v = BoxNumber(box.text)) box.set(plainNumber(clampTone(*v)));
        };
    }
    // These callbacks hold this, and those above hold addresses of member boxes, so they would go
    // on acting on the first dialog if it were copied; the deleted copy operations rule that out.
    encode.onCommit = [this](int r, int c) { storeEncodeCell(r, c); };
    encode.onOpen = [this](int r, int c) {
        (c == kColEncodeName ? encodeName : encodeTone).set(encode.text(r, c));
    };
    decode.onCommit = [this](int r, int c) { storeDecodeCell(r, c); };
    decode.onOpen = [this](int r, int c) {
        if (c == kColAnswer) {
            // The choice left from the previous cell is cleared first. If nothing is chosen when
            // the cell is stored, PositionOrZero records answer 0.
            decodeAnswer.position = -1;
            SetComboText(decodeAnswer, decode.text(r, c), {});
        } else {
            (c == kColDecodeName ? decodeName : decodeTone[static_cast<size_t>(c - 1)]).set(decode.text(r, c));
        }
    };
    // The answer list gets no such hook here; its cell is stored through decodeLeft() or by the
    // next decode.leave().
    for (TextFieldModel* box : {&decodeTone[0], &decodeTone[1], &decodeName}) box->onLeave = [this] { decode.leave(); };
}

void TwoToneDialog::load() {
    // While this is false no cell can be opened, so no editor appears over lists and rows that are
    // only partly filled.
    loaded_ = false;
    encode.hide();
    decode.hide();
    for (int i : {kTone1, kTone2, kLongTone}) {
        timing[i].clear();
        for (int v = 5; v <= 100; ++v) timing[i].add(FormatBoxFixed(v / 10.0, 1), v);
    }
    timing[kInterval].clear();
    // The record keeps the position, not the number: 1000 is entry 10 and is stored as 10.
    AddNumbers(timing[kInterval], 0, 2000, 100);
    timing[kResetTime].clear();
    for (int v = 0; v <= 250; ++v) timing[kResetTime].add(FormatBoxFixed(v / 10.0, 1), v);
    singleAnswer.setItems({OptionText(60057), OptionText(60058), OptionText(60059)});
    // Must come before show(), because the answer cells of the decode table take their texts from
    // this list.
    CopyComboList(singleAnswer, decodeAnswer);
    const int encodeHeaders[] = {60053, 60054, 60055, 60304};
    const int decodeHeaders[] = {60053, 60054, 60055, 60050, 60304};
    for (int c = 0; c < encode.cols(); ++c) encode.text(0, c) = OptionText(encodeHeaders[c]);
    for (int c = 0; c < decode.cols(); ++c) decode.text(0, c) = OptionText(decodeHeaders[c]);
    for (CellGrid* grid : {&encode, &decode}) {
        for (int c = 0; c < grid->cols(); ++c) grid->cell(0, c).enabled = false;
        for (int r = 1; r < grid->rows(); ++r) {
            grid->text(r, 0) = LongToText(r);
            grid->cell(r, 0).enabled = false;
        }
    }
    // From here on edits touch only these copies; data_ keeps its old records until ok() succeeds.
    copy_ = data_.Header.TwoTone;
    decodes_ = data_.TwoToneDecodes;
    show();
    loaded_ = true;
}

void TwoToneDialog::show() {
    // Undoes the offset of the list: a stored 10 selects position 5, whose value is 10. A stored 3
    // gives -2 and falls back to position 0, the value 5.
    selectOr(timing[kTone1], copy_.Tone1 - 5, 0);
    selectOr(timing[kTone2], copy_.Tone2 - 5, 0);
    selectOr(timing[kLongTone], copy_.LongTone - 5, 5);
    selectOr(timing[kInterval], copy_.Interval, 10);
    selectOr(timing[kResetTime], copy_.ResetTime, 0);
    if (copy_.Beep > 1) copy_.Beep = 0;
    sideTone.value = copy_.Beep > 0 ? 1 : 0;
    singleAnswer.selectItem(copy_.Decode_ACK);
    // ok() compares the boxes with these texts. A stored 321.74 shows as 321.7 and keeps its full
    // value as long as the box still reads 321.7.
    shownSingle_ = {toneText(copy_.Decode_FirstTone), toneText(copy_.Decode_SecondTone)};
    for (size_t i = 0; i < 2; ++i) singleTone[i].set(shownSingle_[i]);
    for (int r = 1; r < encode.rows(); ++r) showEncodeRow(r);
    for (int r = 1; r < decode.rows(); ++r) showDecodeRow(r);
}

void TwoToneDialog::showEncodeRow(int r) {
    const TwoToneCodeData& code = copy_.Inf[r];
    // Valid alone decides what is shown: a row without it stays blank even if its record still
    // holds tones or a name.
    const bool used = code.Valid > 0;
    encode.text(r, kColFirst) = used ? toneText(code.FirstTone) : u"";
    encode.text(r, kColSecond) = used ? secondToneText(code.SecondTone) : u"";
    encode.text(r, kColEncodeName) = used ? std::u16string(code.ToneShow.value()) : u"";
    updateFlags(encode, r);
}

void TwoToneDialog::showDecodeRow(int r) {
    // Row 0 is the header, so row 1 shows entry 0 and row 16 shows entry 15.
    const TwoToneDecodeData& entry = decodes_[static_cast<size_t>(r - 1)];
    const bool used = entry.Valid > 0;
    decode.text(r, kColFirst) = used ? toneText(entry.FirstTone) : u"";
    decode.text(r, kColSecond) = used ? secondToneText(entry.SecondTone) : u"";
    decode.text(r, kColAnswer) = used ? answerText(entry.Decode_ACK) : u"";
    decode.text(r, kColDecodeName) = used ? std::u16string(entry.ToneShow.value()) : u"";
    updateFlags(decode, r);
}

// The cells after the first tone open only on a row that has one.
void TwoToneDialog::updateFlags(CellGrid& grid, int r) {
    // Judged by the cell's text, not by the record, so the first column must be written before
    // this is called.
    const bool hasTone = !grid.text(r, kColFirst).empty();
    for (int c = kColSecond; c < grid.cols(); ++c) grid.cell(r, c).enabled = hasTone;
}

std::u16string TwoToneDialog::answerText(int ack) const { return GetComboItem(decodeAnswer, ack); }

void TwoToneDialog::enterEncodeCell(int row, int col) {
    if (!loaded_ || row < 1 || row >= encode.rows() || col < kColFirst) return;
    // The editor being left is stored first, so a first tone just typed opens the row.
    encode.leave();
    // Tested only after leave(), since storing the old editor can change the flag: if the first
    // tone was just emptied, a click on the name of that row lands on column 1 instead.
    if (!encode.cell(row, col).enabled) col = kColFirst;
    encode.open(row, col);
}

void TwoToneDialog::encodeScrolled() {
    if (encode.editCol() != kColEncodeName) encode.leave();
}

// Enter walks first tone, second tone, name, then the first tone of the next row, and from row 24
// back to row 1. An empty first tone skips the rest of its row.
void TwoToneDialog::encodeEnter() {
    int row = encode.editRow(), col = encode.editCol();
    if (row < 1) return;
    const int lastRow = encode.rows() - 1;
    if (col == kColEncodeName) {
        col = kColFirst;
        row = row >= lastRow ? 1 : row + 1;
    } else if (encodeTone.text.empty() && col == kColFirst) {
        // The column has to be checked too, because both tone columns share encodeTone: an empty
        // second tone goes on to the name, not to the next row.
        row = row >= lastRow ? 1 : row + 1;
    } else if (col == kColSecond) {
        col = kColEncodeName;
    } else {
        // If the first tone proves not to be a number, storing it disables this cell and
        // enterEncodeCell returns to column 1 of the same row.
        col = kColSecond;
    }
    enterEncodeCell(row, col);
}

void TwoToneDialog::storeEncodeCell(int row, int col) {
    TwoToneCodeData& code = copy_.Inf[row];
    if (col == kColEncodeName) {
        const std::u16string t(rtrimNul(encodeName.text));
        encode.text(row, col) = t;
        code.ToneShow.assign(t);
        return;
    }
    // Stays 0 when the text is not a number. A first tone is clamped to at least 288, so below v
    // != 0 means exactly that a number was typed. A second tone of 0.5 becomes 0 and shows blank,
    // while 100 becomes 288.
    double v = 0;
    if (const auto typed = BoxNumber(encodeTone.text)) {
        v = col == kColFirst ? clampTone(*typed) : secondTone(*typed);
        encode.text(row, col) = col == kColFirst ? toneText(v) : secondToneText(v);
    } else {
        encode.text(row, col).clear();
        if (col == kColFirst) encode.text(row, kColSecond).clear(), encode.text(row, kColEncodeName).clear();
    }
    if (col == kColFirst) {
        code.Valid = v != 0 ? 1 : 0;
        if (v != 0) code.FirstTone = v;
        else code.ToneShow.setBlank();
        // Comes after the cell text has changed, because the flags are worked out from that text.
        updateFlags(encode, row);
    } else {
        code.SecondTone = v;
    }
}

void TwoToneDialog::openDecodeCell(int row, int col) {
    if (!loaded_ || row < 1 || row >= decode.rows() || col < kColFirst) return;
    decode.leave();
    if (!decode.cell(row, col).enabled) col = kColFirst;
    decode.open(row, col);
}

void TwoToneDialog::storeDecodeCell(int row, int col) {
    TwoToneDecodeData& entry = decodes_[static_cast<size_t>(row - 1)];
    switch (col) {
        case kColFirst:
            if (const auto typed = BoxNumber(decodeTone[0].text)) {
                entry.Valid = 1;
                entry.FirstTone = clampTone(*typed);
                decode.text(row, col) = toneText(entry.FirstTone);
                // The answer cell of an unused row is blank, so a row coming into use shows the
                // answer its record already holds.
                decode.text(row, kColAnswer) = answerText(entry.Decode_ACK);
            } else {
                for (int c = kColFirst; c < decode.cols(); ++c) decode.text(row, c).clear();
                entry.Valid = 0;
            }
            updateFlags(decode, row);
            break;
        case kColSecond:
            // Text that is not a number counts as 0, which means no second tone and leaves the
            // cell blank.
            entry.SecondTone = secondTone(BoxNumber(decodeTone[1].text).value_or(0));
            decode.text(row, col) = secondToneText(entry.SecondTone);
            break;
        case kColAnswer:
            decode.text(row, col) = std::u16string(rtrimNul(decodeAnswer.text()));
            // A list without a choice has position -1, which a plain cast would turn into 255;
            // PositionOrZero makes it 0.
            entry.Decode_ACK = static_cast<uint8_t>(PositionOrZero(decodeAnswer));
            break;
        case kColDecodeName: {
            const std::u16string t(rtrimNul(decodeName.text));
            decode.text(row, col) = t;
            entry.ToneShow.assign(t);
            break;
        }
        default: break;
    }
}

StoreResult TwoToneDialog::ok() {
    // Both tones are gathered here first, so when the second is refused the first has not reached
    // copy_ either.
    double single[2] = {copy_.Decode_FirstTone, copy_.Decode_SecondTone};
    for (size_t i = 0; i < 2; ++i) {
        if (singleTone[i].text == shownSingle_[i]) continue;  // untouched: kept exactly
        const auto v = BoxNumber(singleTone[i].text);
        if (!v) {
            const StoreResult refused = StoreResult::Refused(kToneNotNumberText, i == 0 ? "Text2_0" : "Text2_1");
            ShowRefusal(refused);
            return refused;
        }
        single[i] = clampTone(*v);
    }
    // The reverse of show(): a LongTone position of 5 is stored as 10, and a list without a choice
    // counts as position 0.
    copy_.Interval = static_cast<uint8_t>(PositionOrZero(timing[kInterval]));
    copy_.LongTone = static_cast<uint8_t>(PositionOrZero(timing[kLongTone]) + 5);
    copy_.Tone1 = static_cast<uint8_t>(PositionOrZero(timing[kTone1]) + 5);
    copy_.Tone2 = static_cast<uint8_t>(PositionOrZero(timing[kTone2]) + 5);
    copy_.ResetTime = static_cast<uint8_t>(PositionOrZero(timing[kResetTime]));
    copy_.Beep = static_cast<uint8_t>(BoolToCheck(sideTone.value));
    copy_.Decode_ACK = static_cast<uint8_t>(PositionOrZero(singleAnswer));
    copy_.Decode_FirstTone = single[0];
    copy_.Decode_SecondTone = single[1];
    // Both grids commit an editor still open before the copies are written back; otherwise the
    // cell being typed in would be lost.
    encode.leave();
    decode.leave();
    data_.Header.TwoTone = copy_;
    data_.TwoToneDecodes = decodes_;
    // Runs last, so that it works on the records just stored.
    Update_SignalRefs(data_);
    return StoreResult::Stored();
}

}  // namespace vesparin::windows
