/*
 * Turns the key records of a OneKeyData block into grid text and the contents of the cell editors
 * back into those records. The fixed lists and the data set feed every row, so setData and
 * fillLists have to run before showRow. From there open loads a shared editor for one cell, store
 * writes that editor's value into the record, and another showRow brings the texts, the greyed
 * cells and the derived call kind up to date. The block, grid and editors belong to the caller, so
 * a stored value lands directly in the caller's block.
 */
#include "app/windows/alarm_keys/hot_key_table.h"

#include "app/windows/common/box_number.h"
#include "app/windows/editors/contact_picker.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/ref_checks.h"

namespace vesparin::special {
namespace {

constexpr int kTextNone = 30350;
constexpr int kQuickCallCount = 4;
constexpr std::u16string_view kQuickCallPrefix = u"QuickCall ";

// Each entry's data is the count before it is added, so on a cleared list data and position agree:
// {30354, 30355} get 0 and 1.
void addTexts(ComboModel& list, std::initializer_list<int> textIds) {
    for (int id : textIds) list.add(LangText16(id), list.count());
}

// Both ends are included: 30370 to 30382 adds 13 entries.
void addTextRange(ComboModel& list, int first, int last) {
    for (int id = first; id <= last; ++id) list.add(LangText16(id), list.count());
}

// These kinds are derived from the contact's call type plus 1 and are recomputed when a row is
// shown; kinds 4 to 6 are left as chosen.
bool isContactCallKind(int16_t kind) {
    return kind >= 1 && kind <= 3;
}
bool hasContent(int16_t kind) {
    return kind == kCallKindMessage || kind == kCallKindStatus;
}

// The contact index a key's CallList names (CallList - 1), -1 for none: imported data can
// carry any 32-bit value, the lowest of which has no index below it.
int32_t contactIndexOf(int32_t callList) {
    return callList > 0 ? callList - 1 : -1;
}

// The range tests come before the element access, so the -1 of contactIndexOf gives false instead
// of an access outside the array.
bool contactInUse(const DataSet& data, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(data.Contacts.size()) &&
           data.Contacts[static_cast<size_t>(index)].Valid > 0;
}

// Quick calls are numbered from 1, so number 4 reads element 3; a number outside 1 to 4 is false
// before the array is touched.
bool quickCallHasKind(const OneKeyData& block, int32_t number) {
    return number >= 1 && number <= kQuickCallCount && block.Q_Call[static_cast<size_t>(number - 1)].Kind > 0;
}

// The status text a content number names: found by its ID, as the content list offers it.
const StatusTextData* statusTextById(const OneKeyData& block, int16_t id) {
    // If an ID occurs twice among the texts in use, the first one in array order wins. The pointer
    // leads into the block itself and is null when nothing matches.
    for (const StatusTextData& s : block.S_Content)
        if (s.Valid > 0 && s.ID == id) return &s;
    return nullptr;
}

}  // namespace

// The negative result is passed on without mapping, because callers that add 1 then arrive at kind
// 0, "none".
int16_t GetContactCallKind(const DataSet& data, int32_t contactIndex) {
    const int16_t callType = GetContactCallType(data, contactIndex);
    return callType < 0 ? int16_t{-1} : GetOneKeyCallType(callType);
}

// The numbers may have gaps: with messages 1 and 3 in use the list reads none, 1, 3. An entry's
// position is therefore not its number, and store reads the number from the text. Other call kinds
// get "none" alone.
void InitCBList_Content(ComboModel& list, const DataSet& data, const OneKeyData& block, int16_t callKind) {
    list.clear();
    list.add(LangText16(kTextNone), 0);
    if (callKind == kCallKindMessage) {
        for (size_t i = 0; i < data.Messages.size(); ++i) {
            const int32_t number = static_cast<int32_t>(i) + 1;
            if (data.Messages[i].Valid > 0) list.add(windows::FormatBoxInt(number), number);
        }
    } else if (callKind == kCallKindStatus) {
        for (const StatusTextData& s : block.S_Content)
            if (s.Valid > 0) list.add(windows::FormatBoxInt(s.ID), s.ID);
    }
}

// Unset quick calls are left out, so with only 1 and 3 set, position 2 is "QuickCall 3". The
// number has to stay in the text after the blank, where store looks for it.
void ShowCBL_QCall(ComboModel& list, const OneKeyData& block) {
    list.clear();
    list.add(LangText16(kTextNone), 0);
    for (int32_t n = 1; n <= kQuickCallCount; ++n)
        if (quickCallHasKind(block, n))
            list.add(std::u16string(kQuickCallPrefix) + windows::FormatBoxInt(n), n);
}

HotKeyTable::HotKeyTable(OneKeyData& block, OneTouchGrid& grid, CellEditors& editors)
    : block_(block), grid_(grid), editors_(editors) {
    // Marks each key as having no contact until its row is shown.
    keyContactId_.fill(-1);
}

// The order of the texts is the meaning of the stored values: store saves the list position as
// Kind, MenuType or CallAttr. Each list is cleared first because the entry numbers start from its
// current count.
void HotKeyTable::fillLists() {
    auto& combo = editors_.combo1;
    combo[2].clear();
    addTexts(combo[2], {30354, 30355});
    combo[3].clear();
    addTexts(combo[3], {kTextNone});
    addTextRange(combo[3], 30370, 30382);
    combo[4].clear();
    addTexts(combo[4], {kTextNone, 30356, 30357});
    // Only a starting content; opening the call list cell of a quick-call key refills it from the
    // block.
    combo[5].clear();
    addTexts(combo[5], {kTextNone});
    callKinds_.clear();
    // The index is the call kind, not the text number: 30383 stands at 3, before 30360 at 4, which
    // is kCallKindMessage.
    addTexts(callKinds_, {kTextNone, 30358, 30359, 30383, 30360, 30361, 30362});
}

// The enable rules come last because they may change CallKind and then rewrite the call kind cell
// filled above. The content text stays right even so, since that change moves only among kinds 0
// to 3, which carry no content.
void HotKeyTable::showRow(int row) {
    const OneKeyEntry& k = key(row);
    grid_.text(row, kKindColumn) = GetComboItem(editors_.combo1[2], k.Kind);
    grid_.text(row, kMenuColumn) = GetComboItem(editors_.combo1[3], k.MenuType);
    grid_.text(row, kCallAttrColumn) = GetComboItem(editors_.combo1[4], k.CallAttr);
    grid_.text(row, kCallKindColumn) = GetComboItem(callKinds_, k.CallKind);
    grid_.text(row, kCallListColumn) = GetCallListText(row);
    grid_.text(row, kContentColumn) = GetContentText(k);
    applyEnableRules(row);
}

// Besides returning the text it records the contact's radio ID and call-type text for this key,
// which open later needs for the contact button.
std::u16string HotKeyTable::GetCallListText(int row) {
    const OneKeyEntry& k = key(row);
    const auto i = static_cast<size_t>(row - 1);
    // Reset first, so a key that no longer calls a contact does not keep the ID from an earlier
    // showing.
    keyContactId_[i] = -1;
    if (k.CallAttr == kCallAttrQuickCall && k.CallList >= 1 && k.CallList <= kQuickCallCount) {
        if (quickCallHasKind(block_, k.CallList))
            return std::u16string(kQuickCallPrefix) + windows::FormatBoxInt(k.CallList);
        return LangText16(kTextNone);
    }
    // CallList counts from 1 and 0 means none, so a value of 5 names contact index 4.
    if (k.CallAttr == kCallAttrContact && k.CallList > 0) {
        const int32_t contact = contactIndexOf(k.CallList);
        keyContactId_[i] = GetContactId(*data_, contact);
        keyContactType_[i] = GetContactCallTypeText(*data_, contact);
        return GetContactName(*data_, contact);
    }
    return LangText16(kTextNone);
}

// The number is read according to the call kind: for a message, 3 means element 2 of Messages,
// while for a status it is an ID that has to be searched for. A number whose target is out of use
// shows as "none" and stays in the record.
std::u16string HotKeyTable::GetContentText(const OneKeyEntry& k) const {
    if (k.Content_ID >= 1 && k.CallKind == kCallKindMessage &&
        k.Content_ID <= static_cast<int16_t>(data_->Messages.size())) {
        const PreSMSData& message = data_->Messages[static_cast<size_t>(k.Content_ID - 1)];
        if (message.Valid > 0) return GetOneLineText(message.Context.raw());
    }
    if (k.Content_ID >= 1 && k.CallKind == kCallKindStatus)
        if (const StatusTextData* s = statusTextById(block_, k.Content_ID))
            return GetOneLineText(s->Content.raw());
    return LangText16(kTextNone);
}

// Sets the enabled flags of the row and, for a contact call, may also correct the record itself.
void HotKeyTable::applyEnableRules(int row) {
    OneKeyEntry& k = key(row);
    const auto set = [&](int first, int last, bool on) {
        for (int c = first; c <= last; ++c) grid_.cell(row, c).enabled = on;
    };
    // Greying leaves the call fields in the record, so a key switched back to a call shows its old
    // target again.
    if (k.Kind == kKeyKindMenu) {
        set(kMenuColumn, kMenuColumn, true);
        set(kCallAttrColumn, kContentColumn, false);
        return;
    }
    if (k.Kind != kKeyKindCall) return;  // made elsewhere: the cells keep their colours
    set(kMenuColumn, kMenuColumn, false);
    set(kCallAttrColumn, kCallAttrColumn, true);
    switch (k.CallAttr) {
        case kCallAttrNone:
            set(kCallListColumn, kContentColumn, false);
            break;
        case kCallAttrQuickCall:
            set(kCallListColumn, kCallListColumn, true);
            set(kCallKindColumn, kContentColumn, false);
            break;
        case kCallAttrContact:
            set(kCallListColumn, kCallKindColumn, true);
            set(kContentColumn, kContentColumn, hasContent(k.CallKind));
            // A group contact gives 0 + 1 = 1, a missing one -1 + 1 = 0. Once the kind is 0 it is
            // no longer recomputed, so it stays "none" until a kind is chosen again.
            if (isContactCallKind(k.CallKind)) {
                // The call follows the contact's call type (none once the contact is gone).
                k.CallKind = static_cast<int16_t>(GetContactCallKind(*data_, contactIndexOf(k.CallList)) + 1);
                grid_.text(row, kCallKindColumn) = GetComboItem(callKinds_, k.CallKind);
            }
            break;
        default:
            break;
    }
}

// The list skips the contact kinds that do not fit: p = 1 gives kinds 0, 2, 4, 5, 6, and p = -1
// gives 0, 4, 5, 6. It takes its texts from callKinds_, which must be filled already.
void HotKeyTable::ShowCBL_CallKind(int16_t p) {
    windows::ChoiceModel& list = editors_.combo2;
    list.clear();
    // Each entry carries its call kind, so the choice never depends on how the texts read.
    const auto add = [&](int kind) { list.add(callKinds_.entries[static_cast<size_t>(kind)].text, kind); };
    add(0);
    if (p >= 0) add(p + 1);
    for (int kind : {kCallKindMessage, kCallKindPlain, kCallKindStatus}) add(kind);
}

// Fills the editor and names it, but leaves editors_.open to the caller.
CellEditor HotKeyTable::open(int row, int column) {
    OneKeyEntry& k = key(row);
    const std::u16string& cell = grid_.text(row, column);
    auto& combo = editors_.combo1;
    switch (column) {
        case kKindColumn:
            CellEditors::chooseText(combo[2], cell);
            return CellEditor::KeyKind;
        case kMenuColumn:
            CellEditors::chooseText(combo[3], cell);
            return CellEditor::KeyMenu;
        case kCallAttrColumn:
            CellEditors::chooseText(combo[4], cell);
            return CellEditor::KeyCallAttr;
        case kCallListColumn: {
            if (k.CallAttr < 1) return CellEditor::None;
            if (k.CallAttr == kCallAttrContact) {
                const auto i = static_cast<size_t>(row - 1);
                editors_.contact.caption = cell;
                // The ID and type come from the last showing of this row. store finds the contact
                // again through this tip, so its form has to match the one chooseContact writes.
                editors_.contact.tip = windows::FormatBoxInt(keyContactId_[i]) + u" " + keyContactType_[i];
                return CellEditor::KeyContact;
            }
            // A call attribute made elsewhere keeps whatever the list held.
            if (k.CallAttr == kCallAttrQuickCall) ShowCBL_QCall(combo[5], block_);
            CellEditors::chooseText(combo[5], cell);
            return CellEditor::KeyCallList;
        }
        case kCallKindColumn:
            ShowCBL_CallKind(GetContactCallKind(*data_, contactIndexOf(k.CallList)));
            // Selected by data because the position shifts with the contact kind that is offered.
            editors_.combo2.selectByData(k.CallKind);
            return CellEditor::KeyCallKind;
        case kContentColumn:
            if (!hasContent(k.CallKind)) return CellEditor::None;
            InitCBList_Content(combo[7], *data_, block_, k.CallKind);
            // The cell shows the message or status text while the list holds numbers, so the match
            // is made on Content_ID. A number not in the list falls back to the first entry,
            // "none".
            CellEditors::chooseText(combo[7], windows::FormatBoxInt(k.Content_ID));
            return CellEditor::KeyContent;
        default:
            return CellEditor::None;
    }
}

void HotKeyTable::store(int row, CellEditor editor) {
    OneKeyEntry& k = key(row);
    auto& combo = editors_.combo1;
    const auto position = [](const windows::ChoiceModel& list) {
        return static_cast<int16_t>(list.position);
    };
    switch (editor) {
        case CellEditor::KeyKind:
            k.Kind = position(combo[2]);
            break;
        case CellEditor::KeyMenu:
            k.MenuType = position(combo[3]);
            break;
        case CellEditor::KeyCallAttr:
            k.CallAttr = position(combo[4]);
            // Quick calls and contacts share CallList, so a number survives a change of attribute
            // only if it is valid under the new one. A 3 that named contact index 2 stays when
            // quick call 3 has a kind, and becomes 0 otherwise.
            if (k.CallAttr == kCallAttrNone) k.CallList = 0;
            if (k.CallAttr == kCallAttrQuickCall && !quickCallHasKind(block_, k.CallList)) k.CallList = 0;
            if (k.CallAttr == kCallAttrContact && !contactInUse(*data_, contactIndexOf(k.CallList))) k.CallList = 0;
            break;
        case CellEditor::KeyCallList:
        case CellEditor::KeyContact:
            // The key's attribute, not the editor, decides how the target is read.
            if (k.CallAttr == kCallAttrQuickCall) {
                // "QuickCall n": the number after the first blank.
                const std::u16string_view text = combo[5].text();
                // "QuickCall 3" yields 3. The position test keeps the "none" entry from being
                // parsed, whatever its translated text contains.
                const size_t blank = text.find(u' ');
                k.CallList = combo[5].position <= 0 || blank == std::u16string_view::npos
                                 ? 0
                                 : windows::BoxInt32(text.substr(blank + 1)).value_or(0);
            } else if (k.CallAttr == kCallAttrContact) {
                // The first contact in use with the button's radio ID and call type.
                k.CallList = FindContactByTip(*data_, editors_.contact.tip) + 1;
            } else {
                k.CallList = 0;
            }
            break;
        case CellEditor::KeyCallKind:
            // Taken from the entry's data, since position 1 can stand for kind 1, 2, 3 or 4.
            k.CallKind = static_cast<int16_t>(editors_.combo2.data(0));
            break;
        case CellEditor::KeyContent:
            // The "none" entry is no number and so becomes 0.
            k.Content_ID = hasContent(k.CallKind)
                               ? static_cast<int16_t>(windows::BoxInt32(combo[7].text()).value_or(0))
                               : 0;
            break;
        default:
            break;
    }
}

// Looks the contact up from the button's tip, so a choice not yet stored is marked too.
int32_t HotKeyTable::pickerContact() const {
    const int32_t index = FindContactByTip(*data_, editors_.contact.tip);
    return index >= 0 ? index : windows::kNoContact;
}

// Changes only the button and the remembered identity; CallList is written when store resolves the
// new tip.
void HotKeyTable::chooseContact(int row, const windows::ContactPickerEntry& picked) {
    const auto i = static_cast<size_t>(row - 1);
    editors_.contact.caption = picked.name;
    editors_.contact.tip = windows::FormatBoxInt(picked.id) + u" " + picked.callTypeText;
    keyContactId_[i] = picked.id;
    keyContactType_[i] = picked.callTypeText;
}

}  // namespace vesparin::special
