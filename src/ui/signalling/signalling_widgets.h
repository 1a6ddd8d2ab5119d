#pragma once
// Small builders the signalling dialogs share: named controls bound to their models and
// placed with their labels, and the language texts of section "OPTION".
#include <QString>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QWidget;

#include <functional>

#include "app/windows/common/store_result.h"

namespace vesparin::ui {

class EditorDialog;
class ModelBinder;

// Key id of section "OPTION" of the current language file (no fallback).
QString OptionLangText(int id);

// A named list or box bound to its model, added to the form with its label.
QComboBox* AddChoiceRow(QFormLayout* form, ModelBinder& binder, const QString& label, const char* name,
                        windows::ChoiceModel& model);
QLineEdit* AddTextRow(QFormLayout* form, ModelBinder& binder, const QString& label, const char* name,
                      windows::TextFieldModel& model);
QCheckBox* AddCheck(QWidget* parent, ModelBinder& binder, const QString& caption, const char* name,
                    windows::CheckModel& model);

// The OK and Cancel buttons at the right of a row: OK closes the window when store()
// stored, else focuses the refusal's control; Cancel closes it.
QHBoxLayout* OkCancelRow(EditorDialog* dialog, std::function<windows::StoreResult()> store);

// An overlay editor frame (named frameName) holding one control, a child of the window.
QFrame* MakeEditorFrame(QWidget* window, const char* frameName, QWidget* control);

}  // namespace vesparin::ui
