#pragma once
// The Qt frame of every list record editor: a field area (labels left of their controls)
// over the buttons Command_Prev, Command_Next, CommandOK and CommandCancel, driven by a
// windows::RecordEditor. Previous / Next / OK run the focused box's leave rule, then the
// rules' store cycle; a refusal focuses its control and keeps the window open; OK closes on
// success; Cancel closes and nothing has been written. The caption and the Previous / Next
// state follow the rules after every move.
//
// Use:
//   class FrmXPerson : public RecordEditorDialog {
//     FrmXPerson(PersonEditor& rules, QWidget* parent) : RecordEditorDialog(rules, parent) {
//       auto* id = new QLineEdit; id->setObjectName("Text1_0");
//       binder().bind(id, rules.id, addField(20110, id));
//       ...
//       start();                         // runs rules.load() and shows it
//     }
//   };
//   FrmXPerson dlg(rules, parent); dlg.exec();
// rules.rowStored is the opener's (it redraws grid rows that Previous / Next stored);
// RunRecordEditor below does the usual opening over the working copy.
#include <functional>

#include <QString>

#include "app/windows/common/record_editor.h"
#include "model/dataset.h"
#include "ui/common/editor_dialog.h"

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QLabel;
class QPushButton;

namespace vesparin::ui {

class RecordEditorDialog : public EditorDialog {
    Q_OBJECT
public:
    RecordEditorDialog(windows::RecordEditor& rules, QWidget* parent = nullptr);

    // Adds a row: a label with language text labelTextId left of field; returns the label.
    QLabel* addField(int labelTextId, QWidget* field);
    // A row of a bound line edit / drop-down list (not editable) named objectName.
    QLineEdit* addTextField(const char* objectName, int labelTextId, windows::TextFieldModel& model);
    QComboBox* addChoiceField(const char* objectName, int labelTextId, windows::ChoiceModel& model);
    QFormLayout* fields() { return fields_; }
    QPushButton* previousButton() { return previous_; }
    QPushButton* nextButton() { return next_; }
    QPushButton* okButton() { return ok_; }
    QPushButton* cancelButton() { return cancel_; }
    // The row of the four buttons, for an editor's own (a Close button).
    QHBoxLayout* buttonRow() { return buttons_; }

protected:
    // Loads the rules and shows them; call at the end of the derived constructor.
    void start();
    // Caption, Previous / Next state and every control from the rules.
    virtual void showFromRules();

private:
    void runStore(windows::StoreResult (windows::RecordEditor::*button)(), bool closes);

    windows::RecordEditor& rules_;
    QFormLayout* fields_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QHBoxLayout* buttons_;
};

// Opens editor Dialog over rules Rules(workingCopy(), listState()) modally; redrawRow gets
// each row that Previous / Next stored. What a grid's setEditor function usually does.
template <class Rules, class Dialog>
void RunRecordEditor(QWidget* parent, const std::function<void(ListType, int32_t)>& redrawRow) {
    Rules rules(workingCopy(), listState());
    rules.rowStored = redrawRow;
    Dialog dialog(rules, parent);
    dialog.exec();
}

}  // namespace vesparin::ui
