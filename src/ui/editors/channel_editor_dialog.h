#pragma once
// The channel editor window Frm_X_CH over windows::ChannelEditor: the name box above the
// frame of every setting (common settings, the analog group and the digital group), the
// contact button that opens the contact picker, and the record-editor buttons. It binds
// controls to the rules' models and shows their state; the rules decide everything.
#include <QHash>
#include <QString>

#include "app/windows/editors/channel_editor.h"
#include "ui/common/record_editor_dialog.h"

class QLabel;
class QPushButton;
class QWidget;

namespace vesparin::ui {

class FrmXCH final : public RecordEditorDialog {
    Q_OBJECT
public:
    FrmXCH(windows::ChannelEditor& rules, QWidget* parent = nullptr);

    QPushButton* contactButton() const { return contact_; }
    QWidget* settingsFrame() const { return frame_; }

protected:
    void showFromRules() override;

private:
    void build();
    void showExtras();
    void pickContact();
    void tag(QWidget* control, const char* helpKey, bool quietWhenSuppressed = false);

    windows::ChannelEditor& rules_;
    QWidget* frame_ = nullptr;
    QPushButton* contact_ = nullptr;
    QHash<int, QLabel*> choiceLabels_;
};

class GridCommands;
class frmMain;

// The channel grid's double click and Enter open the editor; Tools > Default channel opens it
// on the template.
void RegisterChannelEditors(GridCommands& grids, frmMain& window);

// Opens the editor on the channel grid's current row (list mode) over the working copy.
void OpenChannelEditor(QWidget* parent, const std::function<void(ListType, int32_t)>& redrawRow);
// Tools > Default channel: the editor on the channel template; OK writes Default.ini.
void OpenDefaultChannelEditor(QWidget* parent);

}  // namespace vesparin::ui
