#pragma once
// The borderless two-bar progress window of long work on the window thread: the upper bar
// counts stages, the lower one the items of the current stage.
#include <QWidget>

#include "platform/show_progress.h"

class QLabel;
class QProgressBar;

namespace vesparin::ui {

class Frm_ShowProgress final : public QWidget, public platform::ProgressView {
    Q_OBJECT
public:
    explicit Frm_ShowProgress(QWidget* parent = nullptr);

    void open(std::string_view text) override;
    void setBar(int level, int percent) override;
    void processEvents() override;
    void close() override;

    QLabel* Label1() const { return label_; }
    QProgressBar* ProgressBar1(int level) const { return level == 0 ? upper_ : lower_; }

private:
    QLabel* label_;
    QProgressBar* upper_;
    QProgressBar* lower_;
};

}  // namespace vesparin::ui
