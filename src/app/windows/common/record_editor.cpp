/*
 * Runs the store, move and reload cycle shared by the list record editors. The position lives in
 * the caller's ListState, not in the editor: a move writes the new row there, and load() then
 * shows whatever entry that row names. A refused store ends the cycle before the repair, the row
 * callback and the move, so the same entry stays open.
 */
#include "app/windows/common/record_editor.h"

#include "model/conv/text_trim.h"
#include "model/grid_labels.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::windows {
namespace {

struct EditorFrameRow {
    ListType type;
    int captionText;
    // 1-based; load() disables Next on this row.
    int32_t lastRow;
};

// Lists 8 and 14 have no editor; the message lists take 20891 + list type.
constexpr EditorFrameRow kEditorFrames[] = {
    {kListChannels, 20000, 4002},   {kListRadioIds, 20100, 250},      {kListZones, 20200, 250},
    {kListScanLists, 20300, 250},   {kListCallBook, 20400, 128},      {kListContacts, 20500, 10000},
    {kListRoamZones, 20600, 64},    {kListEncryptCodes, 21600, 32},   {kListMessages1, 20900, 100},
    {kListMessages2, 20901, 100},   {kListMessages3, 20902, 100},     {kListPreSMS, 20903, 100},
    {kListFM, 21300, 101},          {kListGroupLists, 21500, 250},    {kListEncryptKeys, 21600, 255},
    {kListContactDb, 20599, kContactDbPageRows}, {kListAutoRepFreqs, 21800, 250},  {kListRoamChannels, 21900, 250},
    {kListZoneBars, 22030, 16},
};

const EditorFrameRow* frameOf(ListType type) {
    for (const auto& f : kEditorFrames)
        if (f.type == type) return &f;
    return nullptr;
}

}  // namespace

int EditorCaptionTextId(ListType type) {
    const auto* f = frameOf(type);
    return f ? f->captionText : 0;
}

int32_t EditorLastRow(ListType type) {
    const auto* f = frameOf(type);
    return f ? f->lastRow : 0;
}

// The list type is copied once, so a later change of CurListType does not redirect an open editor;
// the row is read afresh on each call.
RecordEditor::RecordEditor(DataSet& data, ListState& state)
    : data_(data), state_(state), listType_(state.CurListType) {}

int32_t RecordEditor::row() const { return state_.CurRow[static_cast<size_t>(listType_)]; }

int32_t RecordEditor::entryIndex() const {
    const int32_t page = listType_ == kListContactDb ? state_.ContactDbPage : 0;
    // Pages count from 0 and rows from 1: page 0, row 1 is entry 0, and page 2, row 3 is entry 2 *
    // kContactDbPageRows + 2.
    return page * kContactDbPageRows + row() - 1;
}

std::u16string RecordEditor::rowLabel() const {
    const int16_t page = listType_ == kListContactDb ? state_.ContactDbPage : 0;
    return utf8ToUtf16(GetRowLabel(listType_, row(), page));
}

std::u16string RecordEditor::caption() const {
    return utf8ToUtf16(GetLangText(captionTextId())) + u"---" + rowLabel();
}

void RecordEditor::load() {
    // loading() answers true while the models are filled, so change rules that run meanwhile can
    // tell this from a user's edit.
    loading_ = true;
    fillChoices();
    show();
    loading_ = false;
    const int32_t r = row();
    previousEnabled_ = r > 1;
    // Row 1 leaves Next enabled whatever the last row is.
    nextEnabled_ = r <= 1 || r < EditorLastRow(listType_);
}

StoreResult RecordEditor::run(StoreMode mode) {
    // A disabled direction reports success without storing or moving. OK has no such gate.
    if (mode != StoreMode::OK && !(mode == StoreMode::Previous ? previousEnabled_ : nextEnabled_))
        return StoreResult::Stored();
    if (storesOnMove() || mode == StoreMode::OK) {
        const StoreResult result = store();
        if (!result.stored()) {
            ShowRefusal(result);
            return result;
        }
        // Runs while the row still names the entry just stored, since the move comes later.
        repair();
    }
    if (mode == StoreMode::OK) return StoreResult::Stored();
    // Taken before the move because row() reads the same CurRow. Next on row 5 reports row 5 to
    // rowStored, then loads row 6.
    const int32_t stored = row();
    if (storesOnMove() && rowStored) rowStored(listType_, stored);
    state_.CurRow[static_cast<size_t>(listType_)] = stored + (mode == StoreMode::Previous ? -1 : 1);
    load();
    return StoreResult::Stored();
}

StoreResult RecordEditor::refuseUnlessNameUnique(std::u16string_view name, std::string focus) const {
    if (IsNameUnique(data_, entryIndex(), listType_, name)) return StoreResult::Stored();
    return StoreResult::Refused(99000, std::move(focus));
}

StoreResult RecordEditor::refuseUnlessIdUnique(std::u16string_view idText, int16_t callType,
                                               std::string focus) const {
    if (IsIdUnique(data_, entryIndex(), listType_, idText, callType)) return StoreResult::Stored();
    return StoreResult::Refused(99001, std::move(focus));
}

void RecordEditor::giveDefaultNameWhenEmpty(TextFieldModel& box, const std::u16string& name) {
    // Text that RTrimNul reduces to nothing counts as empty and is replaced; other text is left as
    // typed.
    if (RTrimNul(box.text).empty()) box.set(name);
}

void ShowRefusal(const StoreResult& result) {
    if (!result.stored()) platform::notify(GetLangText(result.textId), platform::Buttons::Ok);
}

}  // namespace vesparin::windows
