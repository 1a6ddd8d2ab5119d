#include "ui/editors/zone_editor_dialog.h"

#include <QLabel>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "ui/editors/member_list_panel.h"

namespace vesparin::ui {

FrmXZone::FrmXZone(windows::ZoneEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("TextBox1_1"));
    binder().bind(name, rules.name, addField(20211, name));
    members_ = new MemberListPanel(rules.picker, binder(), NumberAndNameColumns(), 20201, 20202,
                                   {[&rules] { return rules.moveIn(); }, [&rules] { return rules.moveOut(); },
                                    [&rules](int b) { return rules.order(b); }},
                                   this);
    fields()->addRow(members_);
    auto* a = new QComboBox(this);
    a->setObjectName(QStringLiteral("ComboBox1_1"));
    binder().bind(a, rules.channelA, addField(20221, a));
    auto* b = new QComboBox(this);
    b->setObjectName(QStringLiteral("ComboBox1_2"));
    binder().bind(b, rules.channelB, addField(20222, b));
    start();
}

void FrmXZone::showFromRules() {
    RecordEditorDialog::showFromRules();
    members_->refresh();
}

}  // namespace vesparin::ui
