#pragma once
// The production-test export window: the section check boxes, the export command, and what
// the export marked (units and channel test rows). Test-export mode lasts while it is open.
#include <QDialog>

#include "app/windows/tools/test_export_window.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace vesparin::ui {

class Frm_AutoTest final : public QDialog {
    Q_OBJECT
public:
    explicit Frm_AutoTest(const QString& fontName = {}, QWidget* parent = nullptr);

    void CommandExport_Click();

    QCheckBox* Check1(int section) const { return checks_[section]; }
    QLabel* LabelMarked() const { return marked_; }
    QTableWidget* MSHFlexGrid1() const { return rows_; }

private:
    tools::TestExportWindow rules_;
    QCheckBox* checks_[kTestSectionCount];
    QLabel* marked_;
    QTableWidget* rows_;
};

}  // namespace vesparin::ui
