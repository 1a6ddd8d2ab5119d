/*
 * Shows the rows, caption and play state that rules_ keeps, and hands it the port and the chosen
 * row when a button is clicked. Listing refills the grid through Record_Show_Grid; listing and
 * playing both finish in showState, which sets the caption, the play and stop buttons and the bar
 * from rules_. Grid row r stands for rows()[r], so the two must be refreshed together.
 */
#include "ui/tools/frm_record.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/lang_text.h"
#include "platform/port_enum.h"
#include "radio/link/comm_log.h"
#include "radio/link/link_settings.h"
#include "ui/common/form_language.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {

FrmRecord::FrmRecord(const QString& fontName, QWidget* parent)
    : QDialog(parent),
      port_(new QComboBox(this)),
      grid_(new QTableWidget(0, 2, this)),
      list_(new QPushButton(this)),
      play_(new QPushButton(LangText(15012), this)),
      stop_(new QPushButton(LangText(15013), this)),
      log_(new QPushButton("Log", this)),
      bar_(new QProgressBar(this)) {
    setObjectName("FrmRecord");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    setWindowTitle(LangText(15011));
    SetRecordLanguage(LangState().LanguageIndex);
    port_->setObjectName("ComboBox1");
    // Editable, so a port missing from the enumeration can be typed in, and the setCurrentText
    // call below can show a configured port that is not in the list.
    port_->setEditable(true);
    for (const platform::ComPortInfo& p : platform::ListComPorts()) port_->addItem(QString::fromStdString(p.path));
    port_->setCurrentText(QString::fromStdString(LinkConfig().comPort));
    grid_->setObjectName("MSHFlexGrid1");
    grid_->setHorizontalHeaderLabels({LangText(15014), LangText(15015)});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setObjectName("Command_AllFile");
    play_->setObjectName("Command_Play");
    stop_->setObjectName("Command_Stop");
    log_->setObjectName("Command_Log");
    log_->setCheckable(true);
    log_->setChecked(rules_.logButtonOn());  // the log stays off while this window is open
    log_->setEnabled(false);
    bar_->setObjectName("ProgressBar1");
    // A range of 0 to 0 makes the bar a busy indicator with no percentage.
    bar_->setRange(0, 0);
    bar_->setVisible(false);

    connect(list_, &QPushButton::clicked, this, [this] { Command_AllFile_Click(); });
    connect(play_, &QPushButton::clicked, this, [this] { playSelected(true); });
    connect(stop_, &QPushButton::clicked, this, [this] { playSelected(false); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(LangText(15025), this));
    top->addWidget(port_, 1);
    top->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(stop_);
    buttons->addWidget(log_);
    buttons->addStretch();
    auto* close = new QPushButton(LangText(15024), this);
    close->setObjectName("CommandClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    showState();
}

// Read afresh at each command, so an edited port takes effect at the next click. Surrounding
// spaces are dropped.
std::string FrmRecord::portPath() const { return port_->currentText().trimmed().toStdString(); }

void FrmRecord::Command_AllFile_Click() {
    setEnabled(false);  // the conversation yields to the event loop
    rules_.listButton(portPath());
    setEnabled(true);
    Record_Show_Grid();
}

void FrmRecord::playSelected(bool start) {
    const int row = grid_->currentRow();
    // currentRow is -1 when no cell is current, and then rules_ is not called.
    if (row < 0) return;
    // As with listing, the whole window is locked while the call runs, so the user can change
    // neither the selection nor the port under it.
    setEnabled(false);
    rules_.play(portPath(), static_cast<size_t>(row), start);
    setEnabled(true);
    showState();
}

void FrmRecord::Record_Show_Grid() {
    const std::vector<tools::RecordingRow>& rows = rules_.rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        // position counts from 0 and is shown from 1, so position 0 reads 1.
        grid_->setItem(r, 0, new QTableWidgetItem(QString::number(rows[static_cast<size_t>(r)].position + 1)));
        grid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(rows[static_cast<size_t>(r)].rawText)));
    }
    showState();
}

void FrmRecord::showState() {
    list_->setText(QString::fromStdString(rules_.listCaption()));
    // Both buttons follow the play mode, not whether a row is selected; playSelected handles that
    // case.
    play_->setEnabled(rules_.inPlayMode());
    stop_->setEnabled(rules_.inPlayMode());
    bar_->setVisible(rules_.playing());
}

}  // namespace vesparin::ui
