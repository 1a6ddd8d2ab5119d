/*
 * Edits one row of either the contact list or the contact database; the list type decides which.
 * show() fills the boxes and remembers the ID and call type as shown, which normaliseId() and
 * store() later use to tell loaded values from changed ones. The all-call type and ID 16777215 are
 * tied together from both sides: picking the type sets the ID, and entering the ID sets the type.
 * store() makes its checks before writing any field and notes the old values that repair() needs
 * afterwards.
 */
#include "app/windows/editors/contact_editor.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "app/windows/common/box_number.h"
#include "model/app_options.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/clipboard/row_clipboard.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/names/default_names.h"
#include "model/maint/render/value_text.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::windows {
namespace {

const std::u16string kAllCallText = u"16777215";

// Texts of the alert choices; the third reads 20558 for a friend's private call.
constexpr int kRingTexts[] = {20553, 20554, 20557};
constexpr int kRingFriendText = 20558;
constexpr int kCallTypeTexts[] = {20550, 20551, 20552};

// Field, width and the feature byte that shows it in the contact list, per optional box.
struct OptionalField {
    // Plain function pointers let fields of different widths share one table.
    std::u16string_view (*value)(const ContactData&);
    void (*store)(ContactData&, std::u16string_view);
    size_t extFlag;
};
template <auto Field>
constexpr OptionalField optionalField(size_t extFlag) {
    return {[](const ContactData& c) { return (c.*Field).value(); },
            [](ContactData& c, std::u16string_view t) { (c.*Field).assignWithNul(t); }, extFlag};
}
// Entries are in the order of the optional boxes and of kOptionalWidths; all three are used with
// the same index, so a change to one needs the same change in the others.
const OptionalField kOptionalFields[kContactOptionalCount] = {
    optionalField<&ContactData::City>(0),    optionalField<&ContactData::CallSign>(1),
    optionalField<&ContactData::Prov>(2),    optionalField<&ContactData::Country>(3),
    optionalField<&ContactData::Remarks>(4),
};
constexpr int kOptionalWidths[kContactOptionalCount] = {15, 8, 16, 16, 16};

// Both lists are returned as spans so that callers need not care which one they got; a const data
// set gives read-only entries.
template <class Data>
auto listOf(Data& data, ListType type) {
    using Entry = std::conditional_t<std::is_const_v<Data>, const ContactData, ContactData>;
    return type == kListContactDb ? std::span<Entry>(data.ContactDb) : std::span<Entry>(data.Contacts);
}

}  // namespace

ContactEditor::ContactEditor(DataSet& data, ListState& state)
    : RecordEditor(data, state), edit_(listOf(data, listType())[0]) {
    id.filter = CharFilter::Digits;
    // Eight digits are just enough for the all-call ID.
    id.maxChars = 8;
    id.onLeave = [this] { normaliseId(); };
    name.maxChars = 16;
    name.byteLimit = 16;
    for (size_t i = 0; i < optional.size(); ++i) {
        optional[i].maxChars = kOptionalWidths[i];
        optional[i].byteLimit = kOptionalWidths[i];
    }
    for (TextFieldModel* box : {&id, &name}) box->selectAllOnFocus = false;
    for (TextFieldModel& box : optional) box.selectAllOnFocus = false;
    callType.onChange = [this] { applyCallTypeRules(); };
}

ContactData& ContactEditor::entry() { return listOf(data(), listType())[static_cast<size_t>(entryIndex())]; }

// The contact's own row is skipped, so one that already holds the ID does not block itself. Rows
// that are not valid do not count.
bool ContactEditor::isAllCallIdFree() const {
    const auto list = listOf(data(), listType());
    const auto own = static_cast<size_t>(entryIndex());
    for (size_t i = 0; i < list.size(); ++i)
        if (i != own && list[i].Valid > 0 && list[i].Code == kAllCallId) return false;
    return true;
}

void ContactEditor::fillChoices() {
    ring.clear();
    // count() is read before the item is added, so each item's data equals its position.
    for (const int text : kRingTexts) ring.add(LangText16(text), ring.count());
    callType.clear();
    for (const int text : kCallTypeTexts) callType.add(LangText16(text), callType.count());
    ring.select(0);
    callType.select(0);
}

void ContactEditor::show() {
    edit_.rebind(entry());
    const ContactData& e = *edit_;
    const bool contactList = listType() == kListContacts;
    for (size_t i = 0; i < optional.size(); ++i) {
        // The feature bytes apply to the contact list; the database shows every optional box.
        const bool shown = !contactList || AppOptions().ExtFlags[kOptionalFields[i].extFlag] != 0;
        optional[i].visible = shown;
    }
    if (e.Valid < 1) {
        id.set({});
        name.set(NewContactName(data(), listType(), entryIndex()));
        // A new row starts empty, whatever the row shown before held.
        for (TextFieldModel& box : optional) box.set({});
        callType.select(contactList ? kGroupCall : kPrivateCall);
    } else {
        id.set(FormatBoxInt(e.Code));
        name.set(e.Name.value());
        for (size_t i = 0; i < optional.size(); ++i) optional[i].set(kOptionalFields[i].value(e));
        // The call type is shown before the ring, because its rules put the ring back to position
        // 0 for group and all calls.
        callType.showStored(e.Call_Type);
        // Changes the item's text in place; fillChoices() puts the usual text back.
        if (e.MyFriend == 1 && e.Call_Type == kPrivateCall) ring.entries[2].text = LangText16(kRingFriendText);
        ring.showStored(e.Ring);
    }
    // Taken from the controls after formatting, so that later comparisons are between like texts.
    shownId_ = id.text;
    shownCallType_ = callType.position;
    // Comes last because applyCallTypeRules() enables the box while loading.
    if (id.text == kAllCallText) id.enabled = false;
}

void ContactEditor::applyCallTypeRules() {
    const auto type = callType.position;
    // The alert choice applies to private calls alone, so other types put it back to position 0.
    if (type == kAllCall || type == kGroupCall) {
        ring.select(0);
        ring.enabled = false;
    } else {
        ring.enabled = true;
    }
    // Showing a stored contact changes none of its values: the ID rules are for a pick.
    if (loading()) {
        id.enabled = true;
        return;
    }
    if (type == kAllCall) {
        // Another valid contact already holds the all-call ID, so the pick falls back to a group
        // call.
        if (!isAllCallIdFree()) {
            callType.select(kGroupCall);
            return;
        }
        id.set(kAllCallText);
        id.enabled = false;
        return;
    }
    // The all-call ID must not stay behind under another type. Any other ID is kept.
    if (id.text == kAllCallText) id.set({});
    id.enabled = true;
}

void ContactEditor::normaliseId() {
    const std::u16string text = FormatIdText(id.text, 0);
    // The all-call ID is handled apart from the clamp below, since it also decides the call type.
    if (text != kAllCallText) {
        const auto value = BoxInt32(text);
        // 0 is no radio ID: it is corrected like an ID above the range.
        id.set(value ? FormatBoxInt(std::clamp(*value, 1, kHighestContactId)) : std::u16string());
        return;
    }
    // The all-call ID as loaded, with its call type, stays whoever else holds it.
    if (text == shownId_ && callType.position == shownCallType_) {
        id.set(text);
        return;
    }
    if (isAllCallIdFree()) {
        id.set(text);
        callType.select(kAllCall);
        return;
    }
    // Another contact holds the all-call ID, so the entry is dropped and the type becomes group
    // call.
    id.set({});
    callType.select(kGroupCall);
}

StoreResult ContactEditor::store() {
    // Normalises an ID still being typed. This can also change the call type, so both are read
    // afterwards.
    id.leave();
    const std::u16string idText = id.text;
    const std::u16string entryName = RTrimNul(name.text);
    const int16_t chosenType = static_cast<int16_t>(callType.storedPosition());
    // Kept before the entry is overwritten, for repair().
    oldValid_ = edit_->Valid;
    oldCallType_ = edit_->Call_Type;
    // The last contact of this kind may be renamed or renumbered, but not emptied or given another
    // call type.
    if (listType() == kListContacts && IsLastOfCallType1(data(), entryIndex()) &&
        (chosenType != kGroupCall || idText.empty() || entryName.empty()))
        return StoreResult::Refused(kTextLastGroupCall, "ComboBox1_1");
    ContactData& e = *edit_;
    if (!entryName.empty() && !idText.empty()) {
        // A (call type, ID) pair as loaded is kept: a duplicate the user did not make does
        // not block the row.
        const bool idAsLoaded = e.Valid > 0 && idText == shownId_ && chosenType == e.Call_Type;
        // An ID that was changed and then typed back counts as loaded, since the texts are
        // compared. A changed call type alone calls for the check again.
        if (!idAsLoaded) {
            if (auto refused = refuseUnlessIdUnique(idText, chosenType, "TextBox1_0"); !refused.stored())
                return refused;
        }
        if (AppOptions().SameName < 1) {
            if (auto refused = refuseUnlessNameUnique(entryName, "TextBox1_1"); !refused.stored()) return refused;
        }
        e.Code = BoxInt32(idText).value_or(1);
        e.Name.assignWithNul(entryName);
        for (size_t i = 0; i < optional.size(); ++i) kOptionalFields[i].store(e, RTrimNul(optional[i].text));
        e.Ring = static_cast<int16_t>(ring.storedPosition());
        e.Call_Type = chosenType;
        // The friend mark belongs to private calls, so it is dropped with any other type.
        if (chosenType != kPrivateCall) e.MyFriend = 0;
        e.Valid = 1;
    } else {
        // A missing name or ID is not refused: it marks the row unused and leaves its other fields
        // as they were.
        e.Valid = 0;
    }
    // Reached for both used and emptied rows; a refusal has returned earlier, before any field was
    // changed.
    edit_.commit();
    return StoreResult::Stored();
}

// Must follow store(), which supplies the row's previous validity and call type. Database rows
// need no such update here.
void ContactEditor::repair() {
    if (listType() == kListContacts) Update_ContactRefs(data(), row(), oldValid_, oldCallType_);
}

}  // namespace vesparin::windows
