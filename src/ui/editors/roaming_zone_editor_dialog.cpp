#include "ui/editors/roaming_zone_editor_dialog.h"

#include <QLabel>
#include <QFormLayout>
#include <QLineEdit>

#include "ui/editors/member_list_panel.h"

namespace vesparin::ui {

FrmXRomaZone::FrmXRomaZone(windows::RoamingZoneEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("TextBox1_0"));
    binder().bind(name, rules.name, addField(20610, name));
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
