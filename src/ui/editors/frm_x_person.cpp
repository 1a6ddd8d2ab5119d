/*
 * Builds a record editor with text fields for ID and name and a choice for colour, all bound to
 * the rules before start() is called.
 */
#include "ui/editors/frm_x_person.h"

#include <QLineEdit>

namespace vesparin::ui {

FrmXPerson::FrmXPerson(windows::PersonEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_Person"));
    setHelpForm("FrmRadioID");
    addTextField("Text1_0", 20110, rules.id);
    addTextField("Text1_1", 20111, rules.name);
    addChoiceField("Combo1", 20101, rules.colour);
    start();
}

}  // namespace vesparin::ui
