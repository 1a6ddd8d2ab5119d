/*
 * Shows the communication log one page at a time, with a combo box of page numbers that decides
 * what the list holds. Lines are fetched from the log when a page is chosen, through a reference,
 * so the log must outlive the dialog. The page numbers are listed once, when the window is built.
 */
#include "ui/dialogs/frm_show_log.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/twips.h"
#include "radio/link/comm_log.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {

Frm_ShowLog::Frm_ShowLog(const CommLog& log, const QString& fontName, QWidget* parent)
    : QDialog(parent), log_(log), combo_(new QComboBox(this)), list_(new QListWidget(this)) {
    setObjectName("Frm_ShowLog");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    setWindowTitle(QString::fromUtf8("log 记录"));
    auto* label = new QLabel(QString::fromUtf8("每页1000条，页"), this);
    label->setObjectName("Label1");
    combo_->setObjectName("Combo1");
    list_->setObjectName("List1");
    // Lets the view measure one row and use its size for the rest, which matters with long pages.
    list_->setUniformItemSizes(true);
    list_->setMinimumSize(Twips(this, 9000), Twips(this, 6000));
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(combo_);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(list_);

    // Page numbers equal combo positions, so the index in the signal serves as the page. A
    // lastPage of 2 gives entries 0, 1 and 2.
    for (int page = 0; page <= log_.lastPage(); ++page) combo_->addItem(QString::number(page));
    connect(combo_, &QComboBox::currentIndexChanged, this, &Frm_ShowLog::ShowLogPage);
    combo_->setCurrentIndex(0);
    // The combo selected its first entry by itself when it was filled, so setCurrentIndex(0)
    // changes nothing and emits no signal; page 0 is loaded here.
    ShowLogPage(0);
}

void Frm_ShowLog::ShowLogPage(int page) {
    list_->clear();
    for (const std::string& line : log_.page(page)) list_->addItem(QString::fromStdString(line));
}

}  // namespace vesparin::ui
