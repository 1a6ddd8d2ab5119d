/*
 * Works on a list of its own and touches the contact marks only in ok. Each row carries its entry
 * number in column 0, and listed_ holds the same entries by index, so adding or removing a row
 * must change both. A search leaves its hit in found_, which add turns into a row. Marks that
 * found no room wait in keptBeyondLimit_ and are joined to the rows again in ok.
 */
#include "app/windows/editors/friend_list.h"

#include <vector>

#include "app/windows/common/box_number.h"
#include "model/conv/text_trim.h"
#include "model/dataset.h"
#include "model/maint/friends/friend_search.h"
#include "model/maint/render/value_text.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::windows {
namespace {

constexpr int kTextNoCriterion = 99126;
constexpr int kTextNotFound = 99127;
constexpr int kTextAlreadyListed = 99128;
constexpr int kTextListFull = 99129;
constexpr int kTextNothingSelected = 99026;

void tell(int textId) { platform::notify(GetLangText(textId), platform::Buttons::Ok); }

std::u16string numberKey(int32_t entryNumber) { return u"N" + FormatBoxInt(entryNumber); }

}  // namespace

FriendListEditor::FriendListEditor(DataSet& data) : data_(data) {
    idCriterion.maxChars = 8;
    nameCriterion.maxChars = 16;
    callSignCriterion.maxChars = 16;
    found.multiLine = true;
    found.locked = true;
}

void FriendListEditor::load() {
    // Has to run before FriendList() is read, as only this call is given the data set.
    SaveFriendList(data_);
    friends.clear();
    listed_.clear();
    keptBeyondLimit_.clear();
    // With a limit of 1000, 1003 marks give 1000 rows and three kept indexes. addRow is told not
    // to report a full list, or each of the three would bring its own message.
    for (const FriendData& record : FriendList())
        if (addRow(record, false) == FriendAdd::ListFull) keptBeyondLimit_.push_back(record.Index);
    // One message for all marks beyond the limit (they stay marked).
    if (!keptBeyondLimit_.empty()) tell(kTextListFull);
    found_ = {};
    addEnabled = false;
}

// The limit is tested before the duplicate, so a full list answers ListFull even for a contact it
// already holds. reportFull silences only the message for a full list.
FriendAdd FriendListEditor::addRow(const FriendData& record, bool reportFull) {
    if (friends.items.size() >= kFriendLimit) {
        if (reportFull) tell(kTextListFull);
        return FriendAdd::ListFull;
    }
    // Index 41 becomes row number 42 with the key "N42"; remove and ok take the 1 off again.
    const int32_t number = record.Index + 1;
    if (isListed(record.Index)) {
        tell(kTextAlreadyListed);
        return FriendAdd::Refused;
    }
    const int32_t row = friends.add(numberKey(number), FormatBoxInt(number));
    ListViewItem& item = friends.item(row);
    item.setColumn(1, record.Name);
    item.setColumn(2, FormatBoxInt(record.Code));
    item.setColumn(3, record.CallSign);
    listed_.insert(record.Index);
    return FriendAdd::Added;
}

void FriendListEditor::search() {
    found.set({});
    const std::u16string id = RTrimNul(idCriterion.text);
    const std::u16string name = RTrimNul(nameCriterion.text);
    const std::u16string callSign = RTrimNul(callSignCriterion.text);
    // An ID that is not a number counts as no criterion, but it stops the search only when name
    // and call sign are empty too.
    if (name.empty() && callSign.empty() && !IsBoxNumeric(id)) {
        tell(kTextNoCriterion);
        return;
    }
    // Listed entries are skipped, so the same search can reach a further match once the first hit
    // has been added.
    const auto hit = FindFriendContact(data_, id, name, callSign, [this](int32_t i) { return isListed(i); });
    if (!hit) {
        // Nothing to add any more: the previous hit is gone from the box.
        found_ = {};
        addEnabled = false;
        tell(kTextNotFound);
        return;
    }
    // add uses this record, not the text in the box, which is for reading only.
    found_ = *hit;
    found.set(LangText16(10500) + u":" + FormatBoxInt(hit->Index + 1) + u"\r\n" + LangText16(10501) + u":" +
              FormatBoxInt(hit->Code) + u"\r\n" + LangText16(10503) + u":" + hit->Name + u"\r\n" +
              LangText16(10506) + u":" + hit->CallSign);
    addEnabled = true;
}

FriendAdd FriendListEditor::add() {
    if (!addEnabled || found_.Valid < 1) return FriendAdd::Refused;
    // When the list is full, the hit and addEnabled stay as they are, so the add can be repeated
    // after a row is removed.
    const FriendAdd result = addRow(found_, true);
    if (result == FriendAdd::Added) {
        // A mark kept beyond the limit is now a listed one: removing it unmarks it.
        std::erase(keptBeyondLimit_, found_.Index);
        found.set({});
        addEnabled = false;
    }
    return result;
}

void FriendListEditor::remove() {
    // Rows count from 1, so 0 means that nothing is selected.
    if (friends.current < 1 || friends.current > friends.count()) {
        tell(kTextNothingSelected);
        return;
    }
    // The number must be read while the row still exists. Dropping it from listed_ lets the search
    // find the contact again.
    const auto number = BoxInt32(friends.item(friends.current).column(0));
    if (number) listed_.erase(*number - 1);
    RemoveSelectedListItem(friends);
}

void FriendListEditor::ok() {
    // SetFriendMarks rewrites all marks from this vector, so the kept indexes must be in it or
    // those contacts would lose their mark.
    std::vector<int32_t> marked = keptBeyondLimit_;
    for (const ListViewItem& item : friends.items)
        if (const auto number = BoxInt32(item.column(0))) marked.push_back(*number - 1);
    SetFriendMarks(data_, marked);
}

}  // namespace vesparin::windows
