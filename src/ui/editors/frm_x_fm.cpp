/*
 * Builds a record editor with a frequency text field and a scan choice, both bound to the rules
 * before start() is called.
 */
#include "ui/editors/frm_x_fm.h"

#include <QLineEdit>

namespace vesparin::ui {

FrmXFM::FrmXFM(windows::FmEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_FM"));
    setHelpForm("FrmFMChannel");
    addTextField("Text1_0", 21310, rules.frequency);
    addChoiceField("Combo1_0", 21320, rules.scan);
    start();
}

}  // namespace vesparin::ui
