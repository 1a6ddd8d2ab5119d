#pragma once
// The borderless two-bar progress window of long work on the window thread: the upper bar
// counts stages, the lower one the items of the current stage.
#include <QWidget>
#include <functional>

#include "platform/show_progress.h"

class QLabel;
class QProgressBar;

namespace vesparin::ui {

class Frm_ShowProgress final : public QWidget, public platform::ProgressView {
    Q_OBJECT
public:
    // interfaceFont gives the interface font of the moment; the window takes it each time
    // it opens, like every other window when it loads.
    explicit Frm_ShowProgress(std::function<QString()> interfaceFont = {}, QWidget* parent = nullptr);

    void open(std::string_view text) override;
    void setBar(int level, int percent) override;
    void processEvents() override;
    void close() override;

    QLabel* Label1() const { return label_; }
    QProgressBar* ProgressBar1(int level) const { return level == 0 ? upper_ : lower_; }

private:
    std::function<QString()> interfaceFont_;
    QLabel* label_;
    QProgressBar* upper_;
    QProgressBar* lower_;
};

}  // namespace vesparin::ui
