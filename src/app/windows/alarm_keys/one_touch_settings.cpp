/*
 * Runs the editing of quick calls, status texts and hot keys on a private copy of the one-key
 * record. load takes the copy and shows every row; openCell first saves the editor still open,
 * then prepares the one for the new cell; store saves the last editor and writes the copy back.
 * The open editor together with the current tab, row and column tells saveEditValue where a value
 * belongs. Hot-key rows are delegated to hotKeys_, which works on the same copy, grid and editors.
 */
#include "app/windows/alarm_keys/one_touch_settings.h"

#include "app/windows/common/box_number.h"
#include "model/dataset.h"
#include "model/maint/fillers/list_fillers.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/ref_checks.h"
#include "platform/system_locale.h"

namespace vesparin::special {
namespace {

constexpr int kTextNone = 30350;
// Tab 2, column 3 takes text 30310 + 20 + 3 = 30333.
constexpr int kHeaderText = 30310;  // + 10 x tab + column

// The kinds that have a code list: 1 DTMF, 2 two-tone, 3 five-tone, as prepare fills them.
bool isCodeKind(int16_t kind) {
    return kind >= 1 && kind <= 3;
}

}  // namespace

const char* OneTouchTabHelpTag(int tab) {
    switch (tab) {
        case kQuickCallTab:
            return "AnalogQuickCall";
        case kStatusTextTab:
            return "StateInformation";
        case kHotKeyTab:
            return "HotKey";
        default:
            return "";
    }
}

// Each grid has one header row, so 5 rows hold four quick calls and 33 hold 32 status texts.
// hotKeys_ gets references to members of this same object.
OneTouchSettings::OneTouchSettings()
    : grids_{OneTouchGrid(5, 3), OneTouchGrid(33, 2), OneTouchGrid(kHotKeyCount + 1, kHotKeyColumns)},
      hotKeys_(copy_, grids_[kHotKeyTab], editors_) {
    editors_.text.maxChars = kStatusTextBytes;
    // Needed beside the character limit: 20 characters of two bytes each pass a limit of 32
    // characters but take 40 bytes.
    editors_.text.byteLimit = kStatusTextBytes;
}

// Keeps a pointer to the data set, which must outlive the editing. The lists have to be filled
// before the rows are shown, because the cell texts are taken from them.
void OneTouchSettings::load(const DataSet& data) {
    data_ = &data;
    hotKeys_.setData(data);
    // Without a current tab, saveEditValue returns at once, so nothing from an earlier session is
    // stored into the new copy.
    curTab_ = -1;
    editors_.open = CellEditor::None;
    // The status text is measured in the system's code page, as the radio's other free texts.
    editors_.text.codePage = platform::CurrentSystemLocale().ansiCodePage;
    layOut();
    fillLists();
    // Edits change only this copy until store.
    copy_ = data.Header.OneKey;
    for (int tab = 0; tab < kOneTouchTabs; ++tab)
        for (int row = 1; row < grid(tab).rows(); ++row) showRow(tab, row);
}

// Every cell is enabled again because the hot-key rules leave the flags alone for some values, and
// greying from an earlier load would otherwise remain.
void OneTouchSettings::layOut() {
    for (int tab = 0; tab < kOneTouchTabs; ++tab) {
        OneTouchGrid& g = grids_[static_cast<size_t>(tab)];
        for (int row = 0; row < g.rows(); ++row)
            for (int column = 0; column < g.cols(); ++column) {
                g.text(row, column).clear();
                g.cell(row, column).enabled = true;
            }
        for (int column = 0; column < g.cols(); ++column)
            g.text(0, column) = LangText16(kHeaderText + 10 * tab + column);
        for (int row = 1; row < g.rows(); ++row)
            g.text(row, 0) = tab == kHotKeyTab ? GetKeyNameText(row) : windows::FormatBoxInt(row);
    }
}

void OneTouchSettings::fillLists() {
    windows::ChoiceModel& kinds = editors_.combo1[0];
    kinds.clear();
    // Four entries at positions 0 to 3; the position is stored as the quick call's Kind.
    for (int id = kTextNone; id <= kTextNone + 3; ++id) kinds.add(LangText16(id), kinds.count());
    hotKeys_.fillLists();
}

void OneTouchSettings::showRow(int tab, int row) {
    OneTouchGrid& g = grids_[static_cast<size_t>(tab)];
    if (tab == kQuickCallTab) {
        const QuickCallData& call = copy_.Q_Call[static_cast<size_t>(row - 1)];
        g.text(row, 1) = GetComboItem(editors_.combo1[0], call.Kind);
        // Only the shown number is checked here; the copy keeps its own until store.
        const int16_t code = shownCallId(call);
        g.text(row, 2) = code > 0 ? windows::FormatBoxInt(code) : LangText16(kTextNone);
    } else if (tab == kStatusTextTab) {
        const StatusTextData& s = copy_.S_Content[static_cast<size_t>(row - 1)];
        // A text out of use may still hold its old content, so Valid decides what is shown.
        g.text(row, 1) = s.Valid > 0 ? std::u16string(s.Content.value()) : std::u16string();
    } else {
        hotKeys_.showRow(row);
    }
}

bool OneTouchSettings::openCell(int tab, int row, int column) {
    if (tab < 0 || tab >= kOneTouchTabs) return false;
    // Opening a cell takes the focus from the open editor, which stores it.
    if (editors_.open != CellEditor::None) saveEditValue();
    // Tested only after the save, which may have greyed the target: a key just changed to a menu
    // function no longer opens its call cells. A refused cell leaves no editor open, yet the
    // earlier value is already stored.
    const OneTouchGrid& g = grid(tab);
    if (row < 1 || column < 1 || row >= g.rows() || column >= g.cols() || !g.cell(row, column).enabled)
        return false;
    const CellEditor editor = prepare(tab, row, column);
    if (editor == CellEditor::None) return false;
    editors_.open = editor;
    curTab_ = tab;
    curRow_[static_cast<size_t>(tab)] = row;
    curCol_[static_cast<size_t>(tab)] = column;
    return true;
}

// Fills the editor for the cell without marking it open; None means the cell's condition fails.
CellEditor OneTouchSettings::prepare(int tab, int row, int column) {
    const std::u16string& cell = grid(tab).text(row, column);
    if (tab == kQuickCallTab) {
        const QuickCallData& call = copy_.Q_Call[static_cast<size_t>(row - 1)];
        if (column == 1) {
            CellEditors::chooseText(editors_.combo1[0], cell);
            return CellEditor::QuickCallKind;
        }
        // Without a kind there is no code list to choose from.
        if (call.Kind < 1) return CellEditor::None;
        windows::ChoiceModel& codes = editors_.combo1[1];
        // One list serves all three kinds, so it is rebuilt at each opening for the call's current
        // kind.
        codes.clear();
        codes.add(LangText16(kTextNone), 0);
        if (call.Kind == 1) AddDtmfCodeItems(*data_, codes);
        if (call.Kind == 2) Add2ToneCodeItems(*data_, codes);
        if (call.Kind == 3) Add5ToneCodeItems(*data_, codes);
        CellEditors::chooseText(codes, cell);
        return CellEditor::QuickCallCode;
    }
    if (tab == kStatusTextTab) {
        editors_.text.set(cell);
        return CellEditor::StatusText;
    }
    return hotKeys_.open(row, column);
}

// Does nothing until a cell has been opened. Afterwards the row is shown again even if no editor
// was open, so that values derived from the stored one are refreshed.
void OneTouchSettings::saveEditValue() {
    if (curTab_ < 0) return;
    const int row = curRow_[static_cast<size_t>(curTab_)];
    if (row <= 0 || curCol_[static_cast<size_t>(curTab_)] <= 0) return;
    if (editors_.open != CellEditor::None) storeEditor(curTab_, row, editors_.open);
    editors_.open = CellEditor::None;
    showRow(curTab_, row);
}

void OneTouchSettings::storeEditor(int tab, int row, CellEditor editor) {
    if (tab == kQuickCallTab) {
        QuickCallData& call = copy_.Q_Call[static_cast<size_t>(row - 1)];
        if (editor == CellEditor::QuickCallKind) {
            // The position equals the kind, as fillLists adds the entries in that order.
            call.Kind = static_cast<int16_t>(editors_.combo1[0].position);
            // The code number must name a code in use in the new kind's list.
            call.Call_ID =
                isCodeKind(call.Kind) ? CheckQuickCallCode(*data_, call.Kind, call.Call_ID) : int16_t{0};
        } else {
            // The entry's text is the code number; "none" does not parse and becomes 0.
            call.Call_ID = static_cast<int16_t>(windows::BoxInt32(editors_.combo1[1].text()).value_or(0));
        }
    } else if (tab == kStatusTextTab) {
        StatusTextData& s = copy_.S_Content[static_cast<size_t>(row - 1)];
        // Trimmed before the test for empty, so trailing NULs alone do not count as a text.
        const std::u16string_view text = rtrimNul(editors_.text.text);
        // An emptied text goes out of use and keeps its old content.
        if (text.empty()) {
            s.Valid = 0;
        } else {
            s.Valid = 1;
            s.Content.assignWithNul(text);
        }
    } else {
        hotKeys_.store(row, editor);
    }
}

// A code no longer in use in the list of the call's kind shows as none, and OK stores it so.
int16_t OneTouchSettings::shownCallId(const QuickCallData& call) const {
    // Used for both showing and storing, so the number written is the one the cell shows.
    return CheckQuickCallCode(*data_, call.Kind, call.Call_ID);
}

void OneTouchSettings::store(DataSet& data) {
    // Comes first, so the value in a still open editor reaches the copy before the codes are
    // checked and the record is replaced as a whole.
    saveEditValue();
    for (QuickCallData& call : copy_.Q_Call) call.Call_ID = shownCallId(call);
    data.Header.OneKey = copy_;
}

}  // namespace vesparin::special
