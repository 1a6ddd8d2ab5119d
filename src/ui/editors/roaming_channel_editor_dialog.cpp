/*
 * Lays out a plain record form: three text fields and two choice lists, each given its model from
 * the RoamingChannelEditor, with start() called once all are in place.
 */
#include "ui/editors/roaming_channel_editor_dialog.h"

namespace vesparin::ui {

FrmXWanderCH::FrmXWanderCH(windows::RoamingChannelEditor& rules, QWidget* parent)
    : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_WanderCH"));
    setHelpForm("Frmxwanderch");
    addTextField("TextBox1_0", 21901, rules.receive);
    addTextField("TextBox1_1", 21902, rules.transmit);
    addChoiceField("ComboBox1_0", 21903, rules.colourCode);
    addChoiceField("ComboBox1_1", 21904, rules.slot);
    addTextField("TextBox1_2", 21905, rules.name);
    start();
}

}  // namespace vesparin::ui
