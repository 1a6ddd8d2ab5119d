/*
 * Joins a name field and a member picker over one RoamingZoneEditor. The picker's buttons call
 * back into the rules, and showFromRules() shows the fields first and the member views after.
 */
#include "ui/editors/roaming_zone_editor_dialog.h"

#include <QFormLayout>

#include "ui/editors/member_list_panel.h"

namespace vesparin::ui {

FrmXRomaZone::FrmXRomaZone(windows::RoamingZoneEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_RomaZone"));
    setHelpForm("FrmXRomaZone");
    addTextField("TextBox1_0", 20610, rules.name);
    // The button handlers hold rules by reference, so it must outlive this window.
    members_ = new MemberListPanel(rules.picker, binder(), NumberAndNameColumns(), 20601, 20602,
                                   {[&rules] { return rules.moveIn(); }, [&rules] { return rules.moveOut(); },
                                    [&rules](int b) { return rules.order(b); }},
                                   this);
    fields()->addRow(members_);
    start();
}

void FrmXRomaZone::showFromRules() {
    RecordEditorDialog::showFromRules();
    members_->refresh();
}

}  // namespace vesparin::ui
