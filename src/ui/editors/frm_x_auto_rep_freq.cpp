/*
 * Builds a record editor with a single text field bound to the rules' offset, then calls start()
 * once that field exists.
 */
#include "ui/editors/frm_x_auto_rep_freq.h"

#include <QLineEdit>


namespace vesparin::ui {

FrmXAutoRepFreq::FrmXAutoRepFreq(windows::AutoRepEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_AutoRepFreq"));
    setHelpForm("FrmAutoRepFreq");
    addTextField("Text1_0", 21801, rules.offset);
    start();
}

}  // namespace vesparin::ui
