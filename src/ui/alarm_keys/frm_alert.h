#pragma once
// The alarm dialog: the analog alarm, digital alarm and lone-worker groups and the man-down
// switch and delay, bound to the rules of app/windows/special. OK stores through the rules;
// Cancel and the close box leave the data as it was.
#include "app/windows/alarm_keys/alarm_settings.h"
#include "ui/common/editor_dialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace vesparin {
class DataSet;
}

namespace vesparin::ui {

class FrmAlert final : public EditorDialog {
    Q_OBJECT
public:
    explicit FrmAlert(DataSet& data, QWidget* parent = nullptr);

    special::AlarmSettings& rules() { return rules_; }
    QComboBox* ComboBox1(int i) const;
    QComboBox* ComboBox2(int i) const;
    QComboBox* ComboBox3(int i) const;
    QComboBox* ComboBox4() const;
    QLineEdit* Text1() const;
    QCheckBox* CheckBox1() const;
    QCheckBox* CheckBox2() const;

private:
    QGroupBox* addGroup(const char* name, int captionText, const char* helpKey);
    void addList(QGridLayout* grid, const QString& name, const QString& labelName, int labelText,
                 const char* helpKey, windows::ChoiceModel& model);

    DataSet& data_;
    special::AlarmSettings rules_;
};

// Opens the dialog modally over the working copy.
void OpenAlarmSettings(QWidget* parent, const QString& fontName);

}  // namespace vesparin::ui
