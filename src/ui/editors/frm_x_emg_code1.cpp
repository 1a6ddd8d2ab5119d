/*
 * Builds a record editor with two text fields for the code and its second text.
 */
#include "ui/editors/frm_x_emg_code1.h"

#include <QLineEdit>

namespace vesparin::ui {

FrmXEMGCode1::FrmXEMGCode1(windows::EncryptCodeEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_EMG_Code1"));
    setHelpForm("FrmEncryptCode");
    addTextField("Text1_0", 21610, rules.code);
    // The second box has room for at least 32 letters F in the dialog's font.
    addTextField("Text1_1", 21611, rules.second)->setMinimumWidth(fontMetrics().horizontalAdvance(QString(32, QLatin1Char('F'))));
    start();
}

}  // namespace vesparin::ui
