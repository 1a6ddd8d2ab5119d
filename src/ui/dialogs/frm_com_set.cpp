/*
 * Lets the user pick a serial port from a list or type a device path. The state shown lives in
 * shown_: the constructor fills it, a timer refills it when the ports present have changed, and
 * showList copies it to the widgets. On OK the widgets are read back into shown_, the choice is
 * checked, and only an accepted one reaches the services.
 */
#include "ui/dialogs/frm_com_set.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "ui/common/form_language.h"
#include "ui/common/ok_cancel.h"
#include "ui/common/twips.h"
#include "ui/help/help_tree.h"
#include "ui/common/keyboard_order.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {

FrmComSet::FrmComSet(MainWindowServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      list_(new QListWidget(this)),
      typed_(new QLineEdit(this)),
      timer_(new QTimer(this)) {
    setObjectName("FrmComSet");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, QString::fromStdString(services_.softFont()));
    SetDialogHelpForm(this, "FrmComSet");

    auto* label = new QLabel(this);
    label->setObjectName("Label2");
    list_->setObjectName("List1");
    list_->setMinimumSize(Twips(this, 5400), Twips(this, 2400));
    auto* typedLabel = new QLabel(this);
    typedLabel->setObjectName("Label3");
    typedLabel->setBuddy(typed_);
    typed_->setObjectName("TextPath");
    typed_->setPlaceholderText("/dev/serial/by-id/...");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(typedLabel);
    layout->addWidget(typed_);
    layout->addLayout(AddOkCancel(this).row);
    SetLangIds(this, 1401);
    SetLangIds(label, 1402);
    SetLangIds(typedLabel, kTextTypedPortLabel);

    // The list and the typed path are two ways to name one port: choosing in one clears
    // the other, so the dialog never shows two choices.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        // Losing the selection also lands here; without this return that would wipe the typed
        // path.
        if (list_->selectedItems().isEmpty()) return;
        const QSignalBlocker quiet(typed_);
        typed_->clear();
    });
    // textEdited reports the user's edits only, so a setText from showList does not drop the list
    // selection.
    connect(typed_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.trimmed().isEmpty()) return;
        const QSignalBlocker quiet(list_);
        list_->clearSelection();
        // The current row is separate from the selection, so both are reset.
        list_->setCurrentRow(-1);
    });

    // Filled before the timer starts, so the first tick has a list to compare with.
    shown_ = FillPortList(services_.ports().EnumComPorts(), services_.comPort(), isTerminal());
    showList();
    timer_->setInterval(kPortRefreshMs);
    connect(timer_, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
    connect(this, &QDialog::finished, timer_, &QTimer::stop);
    timer_->start();
}

// The returned function holds this dialog's pointer and must not be called after the dialog is
// gone.
std::function<bool(const std::string&)> FrmComSet::isTerminal() {
    return [this](const std::string& path) { return services_.ports().isTerminalDevice(path); };
}

void FrmComSet::showList() {
    // Selecting a row below would otherwise run the handler that clears the typed path.
    const QSignalBlocker quietList(list_);
    const QSignalBlocker quietTyped(typed_);
    list_->clear();
    for (const PortEntry& entry : shown_.entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.label), list_);
        item->setToolTip(QString::fromStdString(entry.value));
    }
    list_->setCurrentRow(shown_.selected);
    typed_->setText(QString::fromStdString(shown_.typed));
}

void FrmComSet::ReShowComPortTimer_Timer() {
    const auto present = services_.ports().EnumComPorts();
    if (!PortListNeedsRefresh(shown_, present)) return;  // keeps the user's selection
    // Takes over what was typed since the last fill, because showList writes shown_.typed back
    // into the box.
    shown_.typed = typed_->text().toStdString();
    shown_ = RefillPortList(shown_, present, services_.comPort(), isTerminal());
    showList();
}

void FrmComSet::accept() {
    // A row can be current without being selected; it then counts as no choice, -1.
    shown_.selected = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    shown_.typed = typed_->text().toStdString();
    const PortChoice choice = PortChoiceOnOk(shown_, isTerminal());
    if (!choice.accepted) {
        platform::notify(PortRefusalText(choice.refused, services_.ports().portCheck(choice.refused)),
                         platform::Buttons::Ok, platform::Icon::Warning);
        typed_->setFocus();
        typed_->selectAll();
        return;  // the dialog stays open with the path for the user to mend
    }
    // Set before the dialog closes, so the port is already in place when exec returns; closing
    // emits finished, which stops the timer.
    services_.setComPort(choice.comPort, choice.store);
    QDialog::accept();
}

}  // namespace vesparin::ui
