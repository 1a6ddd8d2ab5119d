#pragma once
// The general settings dialog: sixteen tabs built from the option catalogue and the tab
// layout, bound to the rules of app/windows/settings. OK stores through the rules; Cancel
// and closing leave the data as it was.
#include <array>

#include <QTimer>

#include "app/windows/settings/general_settings.h"
#include "ui/common/editor_dialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace vesparin::ui {

class FrmOpt final : public EditorDialog {
    Q_OBJECT
public:
    FrmOpt(DataSet& data, ModelIdentityData& identity, const settings::GeneralSettingsEnvironment& env,
           QWidget* parent = nullptr);
    ~FrmOpt() override;

    settings::GeneralSettings& rules() { return rules_; }
    QTabWidget* SSTab1() const { return tabs_; }
    QComboBox* ComboBox1(int k) const { return combos_[static_cast<size_t>(k)]; }
    QLineEdit* TextBox1(int i) const { return powerOn_[static_cast<size_t>(i)]; }
    QLineEdit* TextBox2() const { return password_; }
    QLineEdit* TextBox4(int i) const { return limits_[static_cast<size_t>(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildTab(int tab);
    void addList(QGridLayout* grid, int& row, int column, int k);
    void addPowerOnLines(QGridLayout* grid, int& row);
    void addPassword(QGridLayout* grid, int& row);
    void addToneFrames(QGridLayout* grid, int& row);
    void addLimitBoxes(QGridLayout* grid, int& row, int column, int first, int last);
    void addBox(QGridLayout* grid, int& row, int column, QLineEdit* box, int labelTextId, windows::TextFieldModel& model,
                std::string_view helpKey);
    void pageShown(int page);
    void showFrames();
    void moveToNextCharBox();

    DataSet& data_;
    ModelIdentityData& identity_;
    settings::GeneralSettings rules_;
    QTabWidget* tabs_ = nullptr;
    QGroupBox* bluetooth_ = nullptr;
    std::array<QGroupBox*, settings::kToneCount> toneFrames_{};
    std::array<QComboBox*, settings::kOptionListCount> combos_{};
    std::array<QLineEdit*, settings::kPowerOnBoxCount> powerOn_{};
    QLineEdit* password_ = nullptr;
    QCheckBox* showPassword_ = nullptr;
    std::array<QLineEdit*, settings::kLimitBoxCount> limits_{};
    QLineEdit* gpsText_ = nullptr;
    QTimer nextCharTimer_;  // Timer_Next: the focus moves on after a power-on character
    int nextCharBox_ = 0;
};

}  // namespace vesparin::ui
