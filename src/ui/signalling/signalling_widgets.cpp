#include "ui/signalling/signalling_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "app/windows/signalling/option_text.h"
#include "ui/common/model_binding.h"

namespace vesparin::ui {

QString OptionLangText(int id) { return QString::fromStdU16String(windows::OptionText(id)); }

QComboBox* AddChoiceRow(QFormLayout* form, ModelBinder& binder, const QString& label, const char* name,
                        windows::ChoiceModel& model) {
    QWidget* parent = form->parentWidget();
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    auto* caption = new QLabel(label, parent);
    form->addRow(caption, list);
    binder.bind(list, model, caption);
    return list;
}

QLineEdit* AddTextRow(QFormLayout* form, ModelBinder& binder, const QString& label, const char* name,
                      windows::TextFieldModel& model) {
    QWidget* parent = form->parentWidget();
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* caption = new QLabel(label, parent);
    form->addRow(caption, box);
    binder.bind(box, model, caption);
    return box;
}

QCheckBox* AddCheck(QWidget* parent, ModelBinder& binder, const QString& caption, const char* name,
                    windows::CheckModel& model) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    binder.bind(box, model);
    return box;
}

QFrame* MakeEditorFrame(QWidget* window, const char* frameName, QWidget* control) {
    auto* frame = new QFrame(window);
    frame->setObjectName(QString::fromLatin1(frameName));
    control->setParent(frame);
    frame->hide();
    return frame;
}

}  // namespace vesparin::ui
