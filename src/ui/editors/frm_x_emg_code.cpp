/*
 * Builds the key editor from a key ID choice, a key text box and a tick box bound to the rules'
 * reveal model.
 */
#include "ui/editors/frm_x_emg_code.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include "ui/common/form_language.h"

namespace vesparin::ui {

FrmXEMGCode::FrmXEMGCode(windows::EncryptKeyEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
    setObjectName(QStringLiteral("Frm_X_EMG_Code"));
    setHelpForm("FrmEncryptKey");
    addChoiceField("ComboBox1", 21610, rules.keyId);
    QLineEdit* key = addTextField("txtText1_0", 21611, rules.key);
    // Wide enough for 66 letters F in the dialog's font, so a long key shows without scrolling.
    key->setMinimumWidth(fontMetrics().horizontalAdvance(QString(66, QLatin1Char('F'))));
    auto* reveal = new QCheckBox(LangText(21612), this);
    reveal->setObjectName(QStringLiteral("CheckReveal"));
    // The empty label puts the tick box in the same column as the fields above.
    fields()->addRow(QString(), reveal);
    binder().bind(reveal, rules.reveal);
    start();
}

}  // namespace vesparin::ui
