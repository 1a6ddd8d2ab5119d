/*
 * Puts a name field and a member picker over one GroupListEditor. The picker's buttons call the
 * editor's moveIn and moveOut, and showFromRules() shows the base fields first, then the member
 * views.
 */
#include "ui/editors/group_list_editor_dialog.h"

#include <QFormLayout>

#include "ui/editors/member_list_panel.h"

namespace vesparin::ui {

FrmXGCall::FrmXGCall(windows::GroupListEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_GCall"));
    setHelpForm("FrmReceiveGroupCallList");
    addTextField("Text1", 21503, rules.name);
    const MemberColumns columns{{QStringLiteral("Name"), QStringLiteral("ID")},
                                {windows::kGroupMemberNameColumn, windows::kGroupMemberIdColumn}};
    // The empty third entry makes the panel's test of buttons.order false, so no order buttons
    // appear here.
    members_ = new MemberListPanel(rules.picker, binder(), columns, 21501, 21502,
                                   {[&rules] { return rules.moveIn(); }, [&rules] { return rules.moveOut(); }, {}},
                                   this);
    fields()->addRow(members_);
    start();
}

void FrmXGCall::showFromRules() {
    RecordEditorDialog::showFromRules();
    members_->refresh();
}

}  // namespace vesparin::ui
