#include "ui/dialogs/frm_com_set.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/ok_cancel.h"
#include "ui/common/twips.h"
#include "ui/help/help_tree.h"

namespace vesparin::ui {

FrmComSet::FrmComSet(MainWindowServices& services, QWidget* parent)
    : QDialog(parent), services_(services), list_(new QListWidget(this)), timer_(new QTimer(this)) {
    setObjectName("FrmComSet");
    ApplySoftFont(this, QString::fromStdString(services_.softFont()));
    QuickHelp().SetHelpForm("FrmComSet");

    auto* label = new QLabel(this);
    label->setObjectName("Label2");
    list_->setObjectName("List1");
    list_->setMinimumSize(Twips(this, 3600), Twips(this, 2400));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addLayout(AddOkCancel(this).row);
    SetLangIds(this, 1401);
    SetLangIds(label, 1402);

    shown_ = FillPortList(services_.ports().EnumComPorts(), services_.comPort());
    showList();
    timer_->setInterval(kPortRefreshMs);
    connect(timer_, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
    connect(this, &QDialog::finished, timer_, &QTimer::stop);
    timer_->start();
}

void FrmComSet::showList() {
    list_->clear();
    for (const std::string& name : shown_.entries) list_->addItem(QString::fromStdString(name));
    list_->setCurrentRow(shown_.selected);
}

void FrmComSet::ReShowComPortTimer_Timer() {
    const auto present = services_.ports().EnumComPorts();
    if (!PortListNeedsRefresh(shown_, present)) return;  // keeps the user's selection
    shown_ = FillPortList(present, services_.comPort());
    showList();
}

void FrmComSet::accept() {
    shown_.selected = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    const PortChoice choice = PortChoiceOnOk(shown_);
    services_.setComPort(choice.comPort, choice.store);
    QDialog::accept();
}

}  // namespace vesparin::ui
