/*
 * Lays out numbered section check boxes, an export button, a count label and a three-column table,
 * and ties them to rules_, which holds the section choices and the export's results. A toggle goes
 * straight into rules_, so the export takes no choices from the widgets. The label and table are
 * filled from rules_ after an export; until then the table has no rows.
 */
#include "ui/tools/frm_auto_test.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/dataset.h"
#include "radio/codec/codec_state.h"
#include "ui/common/form_language.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {

Frm_AutoTest::Frm_AutoTest(const QString& fontName, QWidget* parent)
    : QDialog(parent), marked_(new QLabel(this)), rows_(new QTableWidget(0, 3, this)) {
    setObjectName("Frm_AutoTest");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    setWindowTitle(LangText(15016));
    auto* grid = new QGridLayout;
    for (int s = 0; s < kTestSectionCount; ++s) {
        checks_[s] = new QCheckBox(QString::number(s), this);
        checks_[s]->setObjectName("Check1");
        // The initial state is set before toggled is connected, so showing it does not write it
        // back to rules_.
        checks_[s]->setChecked(rules_.sectionOn(s));
        connect(checks_[s], &QCheckBox::toggled, this, [this, s](bool on) { rules_.setSection(s, on); });
        // Ten boxes fill a grid row: section 12 goes to row 1, column 2, both counted from 0.
        grid->addWidget(checks_[s], s / 10, s % 10);
    }
    auto* run = new QPushButton(LangText(15017), this);
    run->setObjectName("CommandExport");
    connect(run, &QPushButton::clicked, this, [this] { CommandExport_Click(); });
    marked_->setObjectName("LabelMarked");
    rows_->setObjectName("MSHFlexGrid1");
    rows_->setHorizontalHeaderLabels({LangText(15019), LangText(15020), LangText(15021)});
    rows_->horizontalHeader()->setStretchLastSection(true);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* close = new QPushButton(LangText(15024), this);
    close->setObjectName("CommandClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(run, 0, Qt::AlignLeft);
    layout->addWidget(marked_);
    layout->addWidget(rows_, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void Frm_AutoTest::CommandExport_Click() {
    // The export runs first because the count and rows read below are its results.
    rules_.exportData(workingCopy(), CommData());
    marked_->setText(LangText(15018) + " " + QString::number(rules_.markedUnits()));
    const std::vector<tools::ChannelTestRow>& rows = rules_.channelRows();
    // Rows must exist before setItem, which ignores cells outside the table. The table owns the
    // items, and a repeated export deletes the ones it replaces.
    rows_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows_->rowCount(); ++r) {
        const tools::ChannelTestRow& row = rows[static_cast<size_t>(r)];
        rows_->setItem(r, 0, new QTableWidgetItem(QString::number(row.number)));
        rows_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.name)));
        rows_->setItem(r, 2, new QTableWidgetItem(QString::number(row.rxMHz, 'f', 5)));
    }
}

}  // namespace vesparin::ui
