/*
 * Connects a RecordEditor's rules to a dialog of labelled fields. Fields are added and bound
 * first, then start() loads the rules and shows them; Previous, Next and OK go through runStore(),
 * which shows the outcome or closes the dialog.
 */
#include "ui/common/record_editor_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/form_language.h"

namespace vesparin::ui {

// Only a reference to the rules is kept, so they must outlive the dialog.
RecordEditorDialog::RecordEditorDialog(windows::RecordEditor& rules, QWidget* parent)
    : EditorDialog(parent), rules_(rules), fields_(new QFormLayout) {
    fields_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    previous_ = addButton("Command_Prev", QStringLiteral("&Previous"), [this] { runStore(&windows::RecordEditor::previous, false); });
    next_ = addButton("Command_Next", QStringLiteral("&Next"), [this] { runStore(&windows::RecordEditor::next, false); });
    ok_ = addButton("CommandOK", LangText(90000), [this] { runStore(&windows::RecordEditor::ok, true); });
    cancel_ = addButton("CommandCancel", LangText(90001), [this] { reject(); });

    buttons_ = new QHBoxLayout;
    buttons_->addWidget(previous_);
    buttons_->addWidget(next_);
    buttons_->addStretch();
    buttons_->addWidget(ok_);
    buttons_->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_);
    layout->addStretch();
    layout->addLayout(buttons_);
    setModal(true);
}

QLabel* RecordEditorDialog::addField(int labelTextId, QWidget* field) {
    auto* label = new QLabel(LangText(labelTextId), this);
    // The field must have its object name by now: "IdEdit" gives the label "IdEdit_Label".
    label->setObjectName(field->objectName() + QStringLiteral("_Label"));
    // A mnemonic in the label's text then moves the focus to the field.
    label->setBuddy(field);
    fields_->addRow(label, field);
    return label;
}

QLineEdit* RecordEditorDialog::addTextField(const char* objectName, int labelTextId, windows::TextFieldModel& model) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(objectName));
    binder().bind(box, model, addField(labelTextId, box));
    return box;
}

QComboBox* RecordEditorDialog::addChoiceField(const char* objectName, int labelTextId, windows::ChoiceModel& model) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(objectName));
    binder().bind(list, model, addField(labelTextId, list));
    return list;
}

// Call after adding the fields, since refresh() shows only the bindings that exist.
void RecordEditorDialog::start() {
    rules_.load();
    showFromRules();
}

void RecordEditorDialog::showFromRules() {
    setWindowTitle(QString::fromStdU16String(rules_.caption()));
    // These two buttons have no bound model, so their state is set here beside the refresh.
    previous_->setEnabled(rules_.previousEnabled());
    next_->setEnabled(rules_.nextEnabled());
    binder().refresh();
}

void RecordEditorDialog::runStore(windows::StoreResult (windows::RecordEditor::*button)(), bool closes) {
    const windows::StoreResult result = (rules_.*button)();
    if (!result.stored()) {
        // Shown before the focus moves, because a control the rules have just enabled cannot take
        // the focus until its widget is enabled too.
        showFromRules();
        focusControl(result.focus);
        return;
    }
    if (closes) {
        accept();
        return;
    }
    // After Previous or Next the caption, buttons and fields are shown anew from the rules.
    showFromRules();
}

}  // namespace vesparin::ui
