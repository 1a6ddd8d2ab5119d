/*
 * Shows a transfer's progress and runs the session itself from inside the modal dialog. run()
 * starts a single-shot timer and enters exec(); the tick calls the start function, which reports
 * back through SetProgressValue, the phase calls and sessionEnded. sessionEnded records the end
 * and closes the dialog with the matching result, which lets exec() return. A silence listener,
 * installed only for the length of run(), switches the status text to the waiting notice and back.
 */
#include "ui/progress/frm_progress.h"

#include <QCloseEvent>
#include <algorithm>
#include <utility>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "radio/link/comm_log.h"
#include "radio/link/link_silence.h"
#include "radio/link/link_state.h"
#include "ui/common/form_language.h"
#include "ui/common/twips.h"
#include "ui/help/help_tree.h"

namespace vesparin::ui {

FrmProgress::FrmProgress(int operation, const QString& fontName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      operation_(operation),
      label1_(new QLabel(this)),
      label2_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      timer_(new QTimer(this)) {
    setObjectName("FrmProgress");
    setModal(true);
    ApplySoftFont(this, fontName);
    QuickHelp().SetHelpForm("FrmShowProgress");
    if (CommLogOn()) AddCommLogText("加载进度条");

    label1_->setObjectName("Label1");
    label2_->setObjectName("Label2");
    bar_->setObjectName("ProgressBar1");
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(label1_);  // the status text ends just left of the percentage
    row->addSpacing(10);
    row->addWidget(label2_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(bar_);
    setFixedWidth(Twips(this, 5400));

    ProgressChangShowByLanguage();
    bar_->setValue(0);
    label2_->setText("0%");

    timer_->setObjectName("Timer_Comm");
    timer_->setInterval(100);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &FrmProgress::Timer_Comm_Timer);
}

void FrmProgress::ProgressChangShowByLanguage() {
    if (operation_ == op::Read) setWindowTitle(LangText(99100));
    if (operation_ == op::Write) setWindowTitle(LangText(99101));
    if (operation_ == op::RadioInfo) setWindowTitle(LangText(12027));
    showStatus(LangText(99104));
}

// The text is remembered even while the waiting notice covers it, so a phase change during the
// silence shows up once the radio answers.
void FrmProgress::showStatus(const QString& text) {
    status_ = text;
    label1_->setText(waiting_ ? LangText(70500) : status_);
}

void FrmProgress::showWaitingForRadio(bool waiting) {
    waiting_ = waiting;
    showStatus(status_);
}

// Blocks until the dialog closes. The timer is started before exec(), but its tick is delivered by
// the event loop that exec() runs, so the session starts with the dialog open. The listener
// captures this dialog, so the previous one is put back before returning. The waiting flag is
// cleared in case the session ended during a silence.
void FrmProgress::run(const std::function<void()>& start) {
    start_ = start;
    ended_ = false;
    SilenceListener previous = SetSilenceListener([this](bool silent) { showWaitingForRadio(silent); });
    timer_->start();
    exec();
    SetSilenceListener(std::move(previous));
    showWaitingForRadio(false);
}

void FrmProgress::Timer_Comm_Timer() {
    timer_->stop();  // once per showing
    ++ticks_;
    if (Link().CommUpdateMode) return;  // the update link is not started from here
    if (CommLogOn()) AddCommLogText("准备联机");
    // The call returns when the session is over. If sessionEnded came meanwhile, the check below
    // keeps its result from being replaced by Rejected.
    if ((operation_ == op::Read || operation_ == op::Write || operation_ == op::RadioInfo) && start_) start_();
    // However the session went, the dialog does not outlive it.
    if (!ended_) done(QDialog::Rejected);
}

void FrmProgress::SetProgressValue(int percent) {
    bar_->setValue(std::clamp(percent, 0, 100));
    label2_->setText(QString::number(percent) + "%");
}

void FrmProgress::sessionEnded(SessionEnd end) {
    ended_ = true;
    done(SessionSucceeded(end) ? QDialog::Accepted : QDialog::Rejected);
}

// Every phase change starts the bar again at zero; a finished phase returns to the general status
// text 99104.
void FrmProgress::showPhase(bool done, int busyText) {
    showStatus(LangText(done ? 99104 : busyText));
    SetProgressValue(0);
}

void FrmProgress::ReadDataToWrite(bool done) { showPhase(done, 99020); }
void FrmProgress::OrderDataToWrite(bool done) { showPhase(done, 99021); }
void FrmProgress::YieldToEvents() { QCoreApplication::processEvents(); }

// done() does not pass through here, so sessionEnded and the timer tick can still close the dialog
// while the user's Escape is ignored.
void FrmProgress::reject() {
    if (ended_) QDialog::reject();
}

void FrmProgress::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace vesparin::ui
