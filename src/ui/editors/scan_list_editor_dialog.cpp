/*
 * Builds the scan list window: a name field, and a frame with the member picker and eight choice
 * lists. Each list is bound to its model in rules. The frame follows rules_.settingsEnabled, which
 * is read when showFromRules() runs and again in the binder's afterUserAction.
 */
#include "ui/editors/scan_list_editor_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/editors/member_list_panel.h"

namespace vesparin::ui {

FrmXScan::FrmXScan(windows::ScanListEditor& rules, QWidget* parent)
    : RecordEditorDialog(rules, parent), rules_(rules) {
    setObjectName(QStringLiteral("Frm_X_Scan"));
    setHelpForm("FrmScan");
    addTextField("Text1", 20301, rules.name);

    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    auto* inside = new QVBoxLayout(frame_);
    members_ = new MemberListPanel(rules.picker, binder(), NumberAndNameColumns(), 20302, 20303,
                                   {[&rules] { return rules.moveIn(); }, [&rules] { return rules.moveOut(); },
                                    [&rules](int b) { return rules.order(b); }},
                                   frame_);
    inside->addWidget(members_);
    auto* settings = new QFormLayout;
    settings->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    inside->addLayout(settings);
    // Holds the model by reference, so the binder is given the editor's own model and not a copy.
    struct Setting {
        int index, label;
        windows::ChoiceModel& model;
    };
    const Setting lists[] = {
        {1, 2403, rules.priorityMode}, {2, 2404, rules.priority1},    {3, 2405, rules.priority2},
        {4, 2406, rules.revert},       {5, 2407, rules.lookBackA},    {6, 2408, rules.lookBackB},
        {7, 2409, rules.dropoutDelay}, {8, 2410, rules.dwellTime},
    };
    // The entry {3, 2405, rules.priority2}, for one, becomes ComboBox1_3 with language text 2405
    // as its label.
    for (const Setting& s : lists) {
        auto* list = new QComboBox(frame_);
        list->setObjectName(QStringLiteral("ComboBox1_%1").arg(s.index));
        auto* label = new QLabel(LangText(s.label), frame_);
        settings->addRow(label, list);
        binder().bind(list, s.model, label);
    }
    fields()->addRow(frame_);
    // Disabling the frame disables everything in it at once. The name field is not part of it, so
    // a name can still be typed while the frame is off.
    binder().afterUserAction = [this] { frame_->setEnabled(rules_.settingsEnabled); };
    start();
}

void FrmXScan::showFromRules() {
    frame_->setEnabled(rules_.settingsEnabled);
    RecordEditorDialog::showFromRules();
    members_->refresh();
}

}  // namespace vesparin::ui
