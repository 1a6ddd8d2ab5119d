/*
 * Turns a platform message into a modal message box and the pressed button back into a platform
 * answer. The offered button set is used twice: to build the box, and to choose an answer when the
 * result is none of the known buttons.
 */
#include "ui/common/qt_notifier.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/dialogs/dialog_fit.h"

namespace vesparin::ui {
namespace {

using platform::Answer;
using platform::Buttons;

QMessageBox::StandardButtons buttonsOf(Buttons b) {
    switch (b) {
        case Buttons::Ok: return QMessageBox::Ok;
        case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the enumeration; the box still gets a button to close it.
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(platform::Icon i) {
    switch (i) {
        case platform::Icon::None: return QMessageBox::NoIcon;
        case platform::Icon::Information: return QMessageBox::Information;
        case platform::Icon::Warning: return QMessageBox::Warning;
        case platform::Icon::Critical: return QMessageBox::Critical;
        case platform::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

Answer answerOf(int button, Buttons set) {
    switch (button) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Retry: return Answer::Retry;
        case QMessageBox::Abort: return Answer::Abort;
        case QMessageBox::Ignore: return Answer::Ignore;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: break;
    }
    // Closed with the title bar's close box: the gentlest answer the box offers.
    if (set == Buttons::Ok) return Answer::Ok;
    if (set == Buttons::YesNo) return Answer::No;
    if (set == Buttons::AbortRetryIgnore) return Answer::Abort;
    // Left for OkCancel, YesNoCancel and RetryCancel, which all offer Cancel.
    return Answer::Cancel;
}

}  // namespace

void KeepTitleInView(QMessageBox& box) {
    // The box fixes its own width from its contents when it is shown, so a short text would
    // cut its title; a blank row as wide as the title bar needs keeps the title whole.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // Relies on QMessageBox laying itself out in a grid; with another layout the box keeps its own
    // width.
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    // The grid adds its margins around the row, so they come off here: a title bar of 400 with
    // margins of 11 on both sides needs a spacer of 378.
    const int width = TitleBarWidthFor(&box) - margins.left() - margins.right();
    // Goes in a new last row across all columns with no height, so it widens the grid as a whole
    // without stretching one column.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

platform::Answer QtNotifier::ask(const platform::Message& message) {
    QMessageBox box(iconOf(message.icon), QString::fromStdString(message.title.empty() ? "VESPARIN" : message.title),
                    QString::fromStdString(message.text), buttonsOf(message.buttons), QApplication::activeWindow());
    // Must come before exec(), which shows the box and returns only once it is closed.
    KeepTitleInView(box);
    return answerOf(box.exec(), message.buttons);
}

}  // namespace vesparin::ui
