#pragma once
// The APRS dialog: the beacon settings, the fixed position on its tab control and the
// digital report table, bound to the rules of app/windows/settings. The record is read
// once, when the window is built; OK stores through the rules or, refused, stays open with
// every edit; Cancel and closing write nothing.
#include <array>
#include <span>

#include "app/windows/settings/aprs_settings.h"
#include "ui/common/editor_dialog.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace vesparin::ui {

class HelpOnFocus;

class FrmAPRS final : public EditorDialog {
    Q_OBJECT
public:
    FrmAPRS(DataSet& data, const ModelIdentityData& identity, std::span<const uint8_t> extFlags,
            QWidget* parent = nullptr);

    settings::AprsSettings& rules() { return rules_; }
    QComboBox* ComboBox1(int j) const { return lists_.at(static_cast<size_t>(j)); }
    QLineEdit* TextBox1(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QComboBox* ComboBox2(int row) const { return channels_.at(static_cast<size_t>(row)); }
    QComboBox* ComboBox3(int row) const { return slots_.at(static_cast<size_t>(row)); }
    QTabWidget* SSTab1() const { return tabs_; }
    QGroupBox* Frame1() const { return positionFrame_; }

private:
    QGroupBox* buildAnalogGroup();
    QGroupBox* buildPositionGroup();
    QGroupBox* buildDigitalGroup();
    // A control in column 1 of the grid, its label before it.
    QLabel* place(QGridLayout* grid, int row, QWidget* control, const char* helpTag, int labelText,
                  const QString& labelName, int labelTwips);
    void addList(QGridLayout* grid, int row, int j, const char* helpTag, int labelTwips);
    void addRow(QGridLayout* grid, int row, bool list, int index, const char* helpTag, int labelTwips);
    void addBox(QGridLayout* grid, int row, int i, const char* helpTag, int labelTwips);
    void ok();
    void showGroupState();

    DataSet& data_;
    settings::AprsSettings rules_;
    HelpOnFocus* help_ = nullptr;
    std::array<QComboBox*, settings::kAprsListCount> lists_{};
    std::array<QLineEdit*, settings::kAprsBoxCount> boxes_{};
    std::array<QComboBox*, settings::kAprsReportRows> channels_{};
    std::array<QComboBox*, settings::kAprsReportRows> slots_{};
    QTabWidget* tabs_ = nullptr;
    QGroupBox* positionFrame_ = nullptr;
};

}  // namespace vesparin::ui
