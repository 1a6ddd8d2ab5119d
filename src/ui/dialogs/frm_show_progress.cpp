/*
 * Shows a frameless window with a text and two percentage bars for work that reports through
 * ProgressView. The work calls open, then setBar as it advances and processEvents so that the
 * window can repaint, and close at the end.
 */
#include "ui/dialogs/frm_show_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/common/form_language.h"
#include "ui/common/twips.h"

namespace vesparin::ui {

Frm_ShowProgress::Frm_ShowProgress(std::function<QString()> interfaceFont, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      interfaceFont_(std::move(interfaceFont)),
      label_(new QLabel(this)),
      upper_(new QProgressBar(this)),
      lower_(new QProgressBar(this)) {
    setObjectName("Frm_ShowProgress");
    setWindowTitle("Show Progress");
    label_->setObjectName("Label1");
    for (QProgressBar* bar : {upper_, lower_}) {
        bar->setRange(0, 100);
        bar->setValue(0);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(upper_);
    layout->addWidget(lower_);
    setFixedWidth(Twips(this, 6000));
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void Frm_ShowProgress::open(std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed along.
    label_->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    // Font, bars and position are set only when the window comes up from hidden; on a visible
    // window a further open changes the text and leaves the progress alone.
    if (!isVisible()) {
        if (interfaceFont_) ApplySoftFont(this, interfaceFont_());
        upper_->setValue(0);
        lower_->setValue(0);
        // Comes after the text and font, which decide the size, and before the centring, which
        // uses it.
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
    }
    raise();
}

// Levels other than 0 and 1 are ignored, and QProgressBar ignores a value outside its range of 0
// to 100.
void Frm_ShowProgress::setBar(int level, int percent) {
    if (level == 0) upper_->setValue(percent);
    else if (level == 1) lower_->setValue(percent);
}

// Handles user input as well as repaints, so other code of the program can run inside this call.
void Frm_ShowProgress::processEvents() {
    QCoreApplication::processEvents();
}

void Frm_ShowProgress::close() {
    hide();
}

}  // namespace vesparin::ui
