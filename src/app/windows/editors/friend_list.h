#pragma once
// Rules of the friend list dialog Frm_Friend: it lists the friend-marked private calls of the
// contact database (at most 1000), finds further private calls by radio ID, name and call
// sign, adds the hit or removes a listed friend, and on OK rewrites every mark from its list.
// Opening and Cancel change no mark.
//
// Use:
//   FriendListEditor rules(workingCopy());
//   rules.load();
//   rules.idCriterion.edit(u"1234"); rules.search();   // a hit enables add()
//   rules.add();
//   rules.friends.current = 1; rules.remove();
//   rules.ok();
// Messages go through the notifier (OK button); none of them ends the dialog.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/windows/common/text_field_model.h"
#include "model/maint/friends/friend_marks.h"
#include "model/maint/widgets/list_view_model.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::windows {

inline constexpr const char* kFriendHelpTopic = "FrmFriendsList";

enum class FriendAdd { Added = 0, ListFull = 1, Refused = 2 };

class FriendListEditor {
public:
    explicit FriendListEditor(DataSet& data);

    TextFieldModel idCriterion;        // "TextBox1_0"
    TextFieldModel nameCriterion;      // "TextBox1_1"
    TextFieldModel callSignCriterion;  // "TextBox1_2"
    TextFieldModel found;              // "TextBox2", the search hit
    bool addEnabled = false;           // "CommandIn"
    // "ListView1_0": per friend the entry number (key "N" & number), name, radio ID, call sign.
    ListViewModel friends;

    void load();
    void search();
    FriendAdd add();
    void remove();
    void ok();

    // Marked entries that did not fit the list when it was filled; OK keeps their marks.
    const std::vector<int32_t>& keptBeyondLimit() const { return keptBeyondLimit_; }

private:
    FriendAdd addRow(const FriendData& record, bool reportFull);
    bool isListed(int32_t index) const { return listed_.count(index) > 0; }

    DataSet& data_;
    FriendData found_;
    std::unordered_set<int32_t> listed_;  // entry indexes of the list, for the search's skip
    std::vector<int32_t> keptBeyondLimit_;
};

}  // namespace vesparin::windows
