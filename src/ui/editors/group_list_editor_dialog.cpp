#include "ui/editors/group_list_editor_dialog.h"

#include <QLabel>
#include <QFormLayout>
#include <QLineEdit>

#include "ui/editors/member_list_panel.h"

namespace vesparin::ui {

FrmXGCall::FrmXGCall(windows::GroupListEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("Text1"));
    binder().bind(name, rules.name, addField(21503, name));
    const MemberColumns columns{{QStringLiteral("Name"), QStringLiteral("ID")},
                                {windows::kGroupMemberNameColumn, windows::kGroupMemberIdColumn}};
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
