#include "ui/editors/frm_x_auto_rep_freq.h"

#include <QLineEdit>

#include "ui/help/help_tree.h"

namespace vesparin::ui {

FrmXAutoRepFreq::FrmXAutoRepFreq(windows::AutoRepEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_AutoRepFreq"));
    QuickHelp().SetHelpForm("FrmAutoRepFreq");
    addTextField("Text1_0", 21801, rules.offset);
    start();
}

}  // namespace vesparin::ui
