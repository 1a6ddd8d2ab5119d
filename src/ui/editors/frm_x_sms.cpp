/*
 * Builds the message window on one rules object: each input control is given its model from rules,
 * so text and choices pass through the binder. viewOnly() is read once here and picks which
 * buttons show.
 */
#include "ui/editors/frm_x_sms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/common/form_language.h"

namespace vesparin::ui {

FrmXSMS::FrmXSMS(windows::MessageEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_SMS"));
    setHelpForm("FrmPrefabricatedSMS");
    addTextField("Text1_0", 20910, rules.number);
    auto* message = new QPlainTextEdit(this);
    message->setObjectName(QStringLiteral("Text1_1"));
    // Tab moves on to the next control; without this the text box would take it as a character.
    message->setTabChangesFocus(true);
    binder().bind(message, rules.text, addField(20911, message));
    addChoiceField("ComboBox1_0", 20920, rules.choice1);
    addChoiceField("ComboBox1_1", 20921, rules.choice2);
    auto* close = addButton("CommandClose", LangText(90002), [this] { reject(); });
    const bool viewOnly = rules.viewOnly();
    okButton()->setVisible(!viewOnly);
    cancelButton()->setVisible(!viewOnly);
    close->setVisible(viewOnly);
    buttonRow()->addWidget(close);
    start();
}

}  // namespace vesparin::ui
