/*
 * Shows selected talker alias lists as rows of a label and a combo box, bound to the rule object
 * rules_. The constructor loads the record into rules_ before binding and refreshes the binder
 * once the rows exist. Only the OK button writes rules_ back to the record.
 */
#include "ui/settings/talker_alias_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/help_tags.h"
#include "ui/help/help_tree.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

constexpr const char* kFormHelpTag = "FRMTalkAlias";

struct ShownList {
    int index;
    const char* helpTag;
};
// The index is the list's number in the rules, not its row: list 2 appears in row 1. Object names,
// label texts and slots of lists_ follow this number, so removing an entry here does not shift the
// others.
constexpr ShownList kShownLists[] = {
    {0, "SendTalkerAlias"}, {2, "AliasDisplayPriority"}, {3, "AliasDataFormat"}};

}  // namespace

// The record is kept by reference for the later store, so it has to outlive the dialog.
FrmTxAlias::FrmTxAlias(TxAliasData& record, QWidget* parent) : EditorDialog(parent), record_(record) {
    setObjectName("Frm_TxAlias");
    SetDialogHelpForm(this, kFormHelpTag);
    SetLangIds(this, settings::kTalkerAliasCaption);
    rules_.load(record);
    auto* help = new HelpOnFocus(this);

    auto* grid = new QGridLayout;
    int row = 0;
    for (const ShownList& s : kShownLists) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboBox1_%1").arg(s.index));
        help->tag(combo, s.helpTag);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(s.index));
        SetLangIds(label, settings::TalkerAliasListLabelText(s.index));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(combo);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row++, 1);
        grid->setColumnStretch(1, 1);
        lists_[static_cast<size_t>(s.index)] = combo;
        binder().bind(combo, rules_.list(s.index), label);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton("CommandOK", LangText(90000), [this] {
        // Stored before accept(), so the caller finds the record updated when the dialog reports
        // success.
        rules_.store(record_);
        accept();
    }));
    buttons->addWidget(addButton("CommandCancel", LangText(90001), [this] { reject(); }));
    layout->addLayout(buttons);
    binder().refresh();
}

}  // namespace vesparin::ui
