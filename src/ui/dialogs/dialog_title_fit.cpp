#include "ui/dialogs/dialog_title_fit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>

namespace vesparin::ui {
namespace {

// The window icon, the close, minimise and maximise buttons and the spacing between them,
// as the usual window managers draw them.
constexpr int kTitleBarFurniture = 120;

}  // namespace

int TitleBarWidthFor(const QWidget* window) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.pointSizeF() < window->font().pointSizeF()) font.setPointSizeF(window->font().pointSizeF());
    font.setBold(true);  // most title bars draw their text bold
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kTitleBarFurniture;
}

void FitDialogToTitle(QWidget* dialog) {
    if (dialog->windowFlags() & Qt::FramelessWindowHint) return;  // no title bar to cut
    const int needed = TitleBarWidthFor(dialog);
    if (dialog->width() >= needed && dialog->minimumWidth() >= needed) return;
    if (dialog->maximumWidth() < needed) dialog->setMaximumWidth(needed);
    if (dialog->minimumWidth() < needed) dialog->setMinimumWidth(needed);
    if (dialog->width() < needed) dialog->resize(needed, dialog->height());
}

bool DialogTitleFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) FitDialogToTitle(dialog);
    }
    return QObject::eventFilter(watched, event);
}

void InstallDialogTitleFit(QCoreApplication& app) {
    static DialogTitleFit* fit = nullptr;
    if (!fit) {
        fit = new DialogTitleFit(&app);
        app.installEventFilter(fit);
    }
}

}  // namespace vesparin::ui
