/*
 * Offers the interface languages in a combo box and hands the choice back as a language index,
 * without storing or applying it. The constructor turns an index into a list position and
 * chosenIndex turns the position back, so the entries must stay in the order of
 * kLanguageChoiceTexts.
 */
#include "ui/dialogs/frm_language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/ok_cancel.h"
#include "ui/common/twips.h"
#include "ui/dialogs/language_choice.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {

FrmLanguage::FrmLanguage(int languageIndex, const QString& fontName, QWidget* parent)
    : QDialog(parent), combo_(new QComboBox(this)) {
    setObjectName("FrmLanguage");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    auto* label = new QLabel(this);
    label->setObjectName("Label1");
    combo_->setObjectName("Combo1");
    combo_->setMinimumWidth(Twips(this, 2400));
    for (int id : kLanguageChoiceTexts) combo_->addItem(LangText(id));
    // Index 3 selects position 2; an index outside 1..5 gives -1 and leaves the list without a
    // selection.
    combo_->setCurrentIndex(LanguagePositionOf(languageIndex));

    auto* row = new QHBoxLayout;
    row->setSpacing(Twips(this, 100));
    row->addWidget(label);
    row->addWidget(combo_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(AddOkCancel(this).row);
    SetLangIds(this, 1503);
    SetLangIds(label, 1503);
}

int FrmLanguage::chosenIndex() const {
    return LanguageIndexOf(combo_->currentIndex());
}

}  // namespace vesparin::ui
