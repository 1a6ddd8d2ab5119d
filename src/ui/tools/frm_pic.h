#pragma once
// The boot image and standby picture window: shows the picture it holds, opens it from a
// .bin, .bmp or .jpg file, saves it as .bin, and reads or writes it on the radio under its
// own progress bar.
#include <QDialog>
#include <filesystem>

#include "app/windows/tools/picture_window.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vesparin::ui {

class Frm_Pic final : public QDialog, public SessionView {
    Q_OBJECT
public:
    Frm_Pic(PictureKind kind, const QString& fontName = {}, QWidget* parent = nullptr);

    // The commands behind the buttons (the file dialogs ask for the path first).
    bool openFile(const std::filesystem::path& path);
    bool saveFile(const std::filesystem::path& path);
    void readFromRadio();
    void writeToRadio();
    void ReShowBin_Pic();

    const tools::PictureWindow& rules() const { return rules_; }
    QLabel* Picture1() const { return picture_; }
    QProgressBar* ProgressBar1() const { return bar_; }

    // SessionView: the session runs at once, the bar shows while it does.
    void run(const std::function<void()>& start) override;
    void SetProgressValue(int percent) override;
    void sessionEnded(SessionEnd end) override;

private:
    QPushButton* button(const char* name, int text);

    tools::PictureWindow rules_;
    QLabel* picture_;
    QProgressBar* bar_;
};

}  // namespace vesparin::ui
