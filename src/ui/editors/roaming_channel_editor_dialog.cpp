#include "ui/editors/roaming_channel_editor_dialog.h"

#include <QLabel>
#include <QComboBox>
#include <QLineEdit>

namespace vesparin::ui {

FrmXWanderCH::FrmXWanderCH(windows::RoamingChannelEditor& rules, QWidget* parent)
    : RecordEditorDialog(rules, parent) {
    const auto box = [this](const char* objectName, windows::TextFieldModel& model, int label) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(objectName));
        binder().bind(edit, model, addField(label, edit));
    };
    const auto list = [this](const char* objectName, windows::ChoiceModel& model, int label) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(objectName));
        binder().bind(combo, model, addField(label, combo));
    };
    box("TextBox1_0", rules.receive, 21901);
    box("TextBox1_1", rules.transmit, 21902);
    list("ComboBox1_0", rules.colourCode, 21903);
    list("ComboBox1_1", rules.slot, 21904);
    box("TextBox1_2", rules.name, 21905);
    start();
}

}  // namespace vesparin::ui
