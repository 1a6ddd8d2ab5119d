/*
 * Builds a record editor with two text fields, number above name, and calls start() after both
 * have been added.
 */
#include "ui/editors/frm_x_cb.h"

#include <QLineEdit>


namespace vesparin::ui {

FrmXCB::FrmXCB(windows::CallBookEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_CB"));
    setHelpForm("FrmAnalogAddressBook");
    addTextField("Text1_0", 20410, rules.number);
    addTextField("Text1_1", 20411, rules.name);
    start();
}

}  // namespace vesparin::ui
