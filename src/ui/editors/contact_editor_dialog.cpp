/*
 * Binds a contact's text and choice fields to windows::ContactEditor and registers the same window
 * for two lists, so a change to the fields shows in both.
 */
#include "ui/editors/contact_editor_dialog.h"

#include <string>

#include <QLineEdit>

#include "ui/editors/editor_registration.h"

namespace vesparin::ui {

FrmXContact::FrmXContact(windows::ContactEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_Contact"));
    setHelpForm(windows::kContactHelpTopic);
    addTextField("TextBox1_0", 20510, rules.id);
    addTextField("TextBox1_1", 20511, rules.name);
    for (size_t i = 0; i < rules.optional.size(); ++i) {
        // The optional boxes continue the numbering of the two fixed ones: index 0 becomes
        // TextBox1_2 with number 20512, index 1 becomes TextBox1_3 with 20513.
        const std::string name = "TextBox1_" + std::to_string(i + 2);
        addTextField(name.c_str(), 20512 + static_cast<int>(i), rules.optional[i]);
    }
    addChoiceField("ComboBox1_0", 20520, rules.ring);
    addChoiceField("ComboBox1_1", 20521, rules.callType);
    start();
}

void RegisterContactEditors(GridCommands& grids, frmMain& window) {
    RegisterRecordEditor<windows::ContactEditor, FrmXContact>(grids, window, kListContacts);
    RegisterRecordEditor<windows::ContactEditor, FrmXContact>(grids, window, kListContactDb);
}

}  // namespace vesparin::ui
