#pragma once
// The frame every list record editor stands on: which entry it edits (from the main window's
// ListState), its caption and row label, the load sequence, and the Previous / Next / OK
// store cycle. Cancel is the view's alone: it closes, and nothing was written.
//
// An editor derives from RecordEditor and supplies:
//   fillChoices()  clears and fills its ChoiceModels (optional)
//   show()         copies entry entryIndex() (or its defaults when unused) into its models
//   store()        validates (a refusal: return StoreResult::Refused(text, control)), then
//                  writes or deletes the entry in data(); nothing may be written before the
//                  last check
//   repair()       the reference repair of its list, run after a successful store (optional;
//                  capture what it needs of the old entry in store())
// and keeps its controls as TextFieldModel / ChoiceModel / CheckModel members.
//
// The view (ui/editors/) calls load() once, then previous() / next() / ok() for the buttons:
// each stores first; a refusal is shown through the notifier (one message, OK button) and
// returned so the view focuses its control; nothing moves or closes. After a successful
// Previous / Next the stored row is passed to rowStored (the view redraws that grid row),
// the row moves and load() runs again. ok() returning stored() means: close the window.
//
// Helpers for stores: refuseUnlessNameUnique (text 99000), refuseUnlessIdUnique (99001),
// giveDefaultNameWhenEmpty (the name box's focus rule).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/windows/common/store_result.h"
#include "app/windows/common/text_field_model.h"
#include "model/list_types.h"
#include "model/maint/lists/list_state.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

enum class StoreMode : int16_t { OK = 0, Previous = 1, Next = 2 };

// Caption text of a list's editor (the message lists: 20891 + list type), 0 without editor.
int EditorCaptionTextId(ListType type);
// The row from which Next is disabled (the contact database: the last row of every page).
int32_t EditorLastRow(ListType type);

class RecordEditor {
public:
    // The list edited is state.CurListType at construction.
    RecordEditor(DataSet& data, ListState& state);
    virtual ~RecordEditor() = default;
    RecordEditor(const RecordEditor&) = delete;
    RecordEditor& operator=(const RecordEditor&) = delete;

    ListType listType() const { return listType_; }
    int32_t row() const;          // CurRow of the list, 1-based
    int32_t entryIndex() const;   // 0-based; the contact database counts its page in
    std::u16string rowLabel() const;
    std::u16string caption() const;  // caption text, "---", row label
    bool previousEnabled() const { return previousEnabled_; }
    bool nextEnabled() const { return nextEnabled_; }
    bool loading() const { return loading_; }

    void load();
    StoreResult previous() { return run(StoreMode::Previous); }
    StoreResult next() { return run(StoreMode::Next); }
    StoreResult ok() { return run(StoreMode::OK); }

    // Called with (list type, row) for each row Previous / Next stored before moving.
    std::function<void(ListType, int32_t)> rowStored;

    DataSet& data() { return data_; }
    const DataSet& data() const { return data_; }

protected:
    virtual void fillChoices() {}
    virtual void show() = 0;
    virtual StoreResult store() = 0;
    virtual void repair() {}
    // View-only editors move without storing.
    virtual bool storesOnMove() const { return true; }
    virtual int captionTextId() const { return EditorCaptionTextId(listType_); }

    StoreResult refuseUnlessNameUnique(std::u16string_view name, std::string focus) const;
    StoreResult refuseUnlessIdUnique(std::u16string_view idText, int16_t callType, std::string focus) const;
    // An empty box (after RTrimNul) receives the name.
    static void giveDefaultNameWhenEmpty(TextFieldModel& box, const std::u16string& name);

private:
    StoreResult run(StoreMode mode);

    DataSet& data_;
    ListState& state_;
    ListType listType_;
    bool previousEnabled_ = false;
    bool nextEnabled_ = false;
    bool loading_ = false;
};

// Shows a refusal's text (one message, OK button); nothing for a success.
void ShowRefusal(const StoreResult& result);

}  // namespace vesparin::windows
