/*
 * Supplies the pieces the signalling dialogs share: labelled rows and check boxes bound to a
 * model, the OK and Cancel row, and the hidden frames for overlay editors. Controls get their
 * object names here, which later lookups by name depend on.
 */
#include "ui/signalling/signalling_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/windows/signalling/option_text.h"
#include "ui/common/editor_dialog.h"
#include "ui/common/form_language.h"
#include "ui/common/model_binding.h"

namespace vesparin::ui {

QString OptionLangText(int id) { return QString::fromStdU16String(windows::OptionText(id)); }

namespace {

// Takes the parent from the form, so the form should already belong to a widget. The caption is
// bound along with the control.
template <class Control, class Model>
Control* addBoundRow(QFormLayout* form, ModelBinder& binder, const QString& label, const char* name, Model& model) {
    QWidget* parent = form->parentWidget();
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    auto* caption = new QLabel(label, parent);
    form->addRow(caption, control);
    binder.bind(control, model, caption);
    return control;
}

}  // namespace

QComboBox* AddChoiceRow(QFormLayout* form, ModelBinder& binder, const QString& label, const char* name,
                        windows::ChoiceModel& model) {
    return addBoundRow<QComboBox>(form, binder, label, name, model);
}

QLineEdit* AddTextRow(QFormLayout* form, ModelBinder& binder, const QString& label, const char* name,
                      windows::TextFieldModel& model) {
    return addBoundRow<QLineEdit>(form, binder, label, name, model);
}

QCheckBox* AddCheck(QWidget* parent, ModelBinder& binder, const QString& caption, const char* name,
                    windows::CheckModel& model) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    binder.bind(box, model);
    return box;
}

// The store function runs on each click of OK. If it reports failure, the dialog stays open and
// the focus goes to the control the result names, so the user can correct the entry and try again.
QHBoxLayout* OkCancelRow(EditorDialog* dialog, std::function<windows::StoreResult()> store) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(dialog->addButton("CommandOK", LangText(90000), [dialog, store = std::move(store)] {
        const windows::StoreResult result = store();
        if (result.stored()) dialog->accept();
        else dialog->focusControl(result.focus);
    }));
    row->addWidget(dialog->addButton("CommandCancel", LangText(90001), [dialog] { dialog->reject(); }));
    return row;
}

// The control becomes a child of the frame and shows or hides with it. The explicit hide() keeps
// the frame out of sight when its window is shown, until it is shown itself.
QFrame* MakeEditorFrame(QWidget* window, const char* frameName, QWidget* control) {
    auto* frame = new QFrame(window);
    frame->setObjectName(QString::fromLatin1(frameName));
    control->setParent(frame);
    frame->hide();
    return frame;
}

}  // namespace vesparin::ui
