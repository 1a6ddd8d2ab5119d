/*
 * Builds four check box dialogs on one pattern: the constructor asks the command rules for the
 * ticks that match AppOptions, and accept reads the boxes and hands their state back. In the
 * dialogs with several boxes, box, caption and stored flag belong together by position, so their
 * order must agree with the rules. The options are written in accept, so leaving a dialog another
 * way stores nothing.
 */
#include "ui/dialogs/option_dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/commands/option_rules.h"
#include "model/app_options.h"
#include "ui/common/form_language.h"
#include "ui/common/ok_cancel.h"
#include "ui/help/help_tree.h"
#include "ui/common/keyboard_order.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Reads the boxes in array order into an array of the same size. The pointers are not checked, so
// the constructor must have filled the whole array.
template <size_t N>
std::array<bool, N> ticks(const std::array<QCheckBox*, N>& boxes) {
    std::array<bool, N> t{};
    for (size_t i = 0; i < N; ++i) t[i] = boxes[i]->isChecked();
    return t;
}

// The dialog is the parent and owns the box, so the pointer returned stays valid as long as the
// dialog does.
QCheckBox* addBox(QDialog* dialog, QVBoxLayout* layout, const QString& name, const QString& caption, bool ticked) {
    auto* box = new QCheckBox(caption, dialog);
    box->setObjectName(name);
    box->setChecked(ticked);
    layout->addWidget(box);
    return box;
}

// Serves the dialogs that have no Cancel button; as the default button it also answers Enter.
QPushButton* addOkOnly(QDialog* dialog, QVBoxLayout* layout) {
    auto* ok = new QPushButton(dialog);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    SetLangIds(ok, 90000);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    layout->addLayout(row);
    return ok;
}

}  // namespace

Frm_Comm_Obj::Frm_Comm_Obj(const QString& softFont, bool chinese, QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Comm_Obj");
    KeepKeyboardOrder(this);
    SetLangIds(this, 29020);  // the title: "Data to Transfer"
    // Replaces the window flags as a whole. With no close button hint the title bar offers no way
    // out, in line with the empty reject, which also swallows Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ApplySoftFont(this, softFont);
    SetDialogHelpForm(this, "FrmRWObj");
    auto* layout = new QVBoxLayout(this);
    const auto captions = commands::CommObjCaptions(chinese);
    const auto checks = commands::CommObjChecks(AppOptions());
    // The size of boxes_ sets the number of boxes, so captions and checks need at least as many
    // elements.
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i] = addBox(this, layout, QString("CheckBox1_%1").arg(i), q(captions[i]), checks[i]);
    addOkOnly(this, layout);
}

void Frm_Comm_Obj::accept() {
    // Stored before QDialog::accept ends the dialog, so a caller that returns from exec finds the
    // new values in AppOptions.
    commands::StoreCommObjChecks(AppOptions(), ticks(boxes_));
    QDialog::accept();
}

Frm_ToolMode::Frm_ToolMode(const QString& softFont, bool chinese, QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_ToolMode");
    KeepKeyboardOrder(this);
    SetLangIds(this, 29021);  // the title: "Duplicate Names"
    ApplySoftFont(this, softFont);
    SetDialogHelpForm(this, "FrmModeSelect");
    auto* layout = new QVBoxLayout(this);
    // The label exists only when the rules give a question for this edition; otherwise the check
    // box stands alone.
    if (const std::string question = commands::ToolModeQuestion(chinese); !question.empty()) {
        auto* label = new QLabel(q(question), this);
        label->setObjectName("Label1");
        layout->addWidget(label);
    }
    // Carriage returns in the caption become line feeds, which the check box shows as line breaks.
    // SameName is a number, and a value above 0 counts as ticked.
    box_ = addBox(this, layout, "Check1", q(commands::ToolModeCaption(chinese)).replace('\r', '\n'),
                  AppOptions().SameName > 0);
    addOkOnly(this, layout);
}

void Frm_ToolMode::accept() {
    commands::StoreSameName(AppOptions(), box_->isChecked());
    QDialog::accept();
}

Frm_Extended::Frm_Extended(const QString& softFont, QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Extended");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, softFont);
    SetLangIds(this, 29300);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(this);
    label->setObjectName("Label1");
    SetLangIds(label, 12005);
    layout->addWidget(label);
    const auto checks = commands::ExtendedChecks(AppOptions());
    for (size_t i = 0; i < boxes_.size(); ++i) {
        // Created without a caption, since the text comes from the text number set on the next
        // line.
        boxes_[i] = addBox(this, layout, QString("CheckBox1_%1").arg(i), {}, checks[i]);
        SetLangIds(boxes_[i], commands::kExtendedCaptionIds[i]);
    }
    layout->addLayout(AddOkCancel(this).row);
    // Called last, when the label, boxes and buttons of the dialog exist.
    SetFormLanguage(this);
}

void Frm_Extended::accept() {
    commands::StoreExtendedChecks(AppOptions(), ticks(boxes_));
    QDialog::accept();
}

Frm_Annex::Frm_Annex(const QString& softFont, QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Annex");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, softFont);
    SetLangIds(this, 29310);
    auto* layout = new QVBoxLayout(this);
    const auto checks = commands::AnnexChecks(AppOptions());
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = addBox(this, layout, QString("Check1_%1").arg(i), commands::kAnnexCaptions[i], checks[i]);
        // A hidden box still holds the tick it was given, and accept reads it with the others, so
        // the state of a feature that is not shown is handed back unchanged.
        boxes_[i]->setVisible(commands::kAnnexShown[i]);
    }
    layout->addLayout(AddOkCancel(this).row);
    SetFormLanguage(this);
}

void Frm_Annex::accept() {
    commands::StoreAnnexChecks(AppOptions(), ticks(boxes_));
    // Set on OK even when no tick differs from before; after Cancel it stays false.
    changed_ = true;
    QDialog::accept();
}

}  // namespace vesparin::ui
