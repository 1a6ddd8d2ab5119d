#pragma once
// The friend list dialog Frm_Friend over windows::FriendListEditor, opened from the category
// tree's "Friend List" node. It binds the search boxes and the hit box to the rules' models,
// shows the rules' friend list in ListView1_0 and passes the user's pick back as the current
// item; the rules decide everything.
#include "app/windows/editors/friend_list.h"
#include "ui/common/editor_dialog.h"

class QPushButton;
class QTreeWidget;

namespace vesparin::ui {

class FrmFriend final : public EditorDialog {
    Q_OBJECT
public:
    explicit FrmFriend(windows::FriendListEditor& rules, QWidget* parent = nullptr);

    QTreeWidget* friendList() const { return list_; }

private:
    void build();
    void showFriends();
    void fitColumns();

    windows::FriendListEditor& rules_;
    QTreeWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
};

class frmMain;

// The tree's "Friend List" node opens the dialog over the working copy.
void RegisterFriendList(frmMain& window);
void OpenFriendList(QWidget* parent);

}  // namespace vesparin::ui
