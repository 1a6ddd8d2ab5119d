#pragma once
// The transfer progress dialog of reads, writes and the radio information: status text,
// percentage and bar. It is modal, has no buttons and cannot be closed by the user; its timer
// fires once after it appears and runs the whole session from that tick, and the session's
// end closes it. While the radio stays silent the status says that the window waits for it
// (text 70500), until the radio answers again.
#include <QDialog>
#include <functional>

#include "radio/codec/contacts/contact_progress.h"
#include "radio/link/session/session_runner.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace vesparin::ui {

class FrmProgress final : public QDialog, public SessionView, public ContactWriteProgress {
    Q_OBJECT
public:
    FrmProgress(int operation, const QString& fontName = {}, QWidget* parent = nullptr);

    // SessionView: shown modally; start runs from the first timer tick.
    void run(const std::function<void()>& start) override;
    void SetProgressValue(int percent) override;
    void sessionEnded(SessionEnd end) override;
    ContactWriteProgress* contactProgress() override { return this; }

    // The contact-database encoder's phases.
    void ReadDataToWrite(bool done) override;
    void OrderDataToWrite(bool done) override;
    void YieldToEvents() override;

    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QProgressBar* ProgressBar1() const { return bar_; }
    QTimer* Timer_Comm() const { return timer_; }
    int ticks() const { return ticks_; }

    void reject() override;  // Escape does not stop a session

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer_Comm_Timer();
    void ProgressChangShowByLanguage();
    void showPhase(bool done, int busyText);
    void showStatus(const QString& text);
    void showWaitingForRadio(bool waiting);

    int operation_;
    QLabel* label1_;
    QLabel* label2_;
    QProgressBar* bar_;
    QTimer* timer_;
    std::function<void()> start_;
    bool ended_ = false;
    int ticks_ = 0;
    QString status_;       // the status text the waiting notice stands in for
    bool waiting_ = false;
};

}  // namespace vesparin::ui
