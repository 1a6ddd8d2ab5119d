/*
 * Builds the zone window from a name field, a member picker and two channel lists, all over one
 * ZoneEditor. Moving or ordering members changes the model first, then the views are filled again.
 */
#include "ui/editors/zone_editor_dialog.h"

#include <QFormLayout>

#include "ui/editors/member_list_panel.h"

namespace vesparin::ui {

FrmXZone::FrmXZone(windows::ZoneEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_Zone"));
    setHelpForm("FrmZone");
    addTextField("TextBox1_1", 20211, rules.name);
    members_ = new MemberListPanel(rules.picker, binder(), NumberAndNameColumns(), 20201, 20202,
                                   {[&rules] { return rules.moveIn(); }, [&rules] { return rules.moveOut(); },
                                    [&rules](int b) { return rules.order(b); }},
                                   this);
    fields()->addRow(members_);
    addChoiceField("ComboBox1_1", 20221, rules.channelA);
    addChoiceField("ComboBox1_2", 20222, rules.channelB);
    start();
}

void FrmXZone::showFromRules() {
    RecordEditorDialog::showFromRules();
    // The panel hands the binder its buttons but not its tree views, so the views need this call
    // of their own.
    members_->refresh();
}

}  // namespace vesparin::ui
