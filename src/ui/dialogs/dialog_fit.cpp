#include "ui/dialogs/dialog_fit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>

#include "ui/common/screen_fit.h"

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
    if (dialog->width() >= needed) return;
    // A fixed width is widened as a whole; any other minimum stays the layout's, which an
    // explicit minimum would replace for good (the content could then be squeezed).
    const bool fixedWidth = dialog->minimumWidth() == dialog->maximumWidth();
    if (dialog->maximumWidth() < needed) dialog->setMaximumWidth(needed);
    if (fixedWidth) dialog->setMinimumWidth(needed);
    if (dialog->width() < needed) dialog->resize(needed, dialog->height());
}

bool DialogFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow()) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Show) FitWindowToContent(dialog);
        FitDialogToTitle(dialog);
    }
    return QObject::eventFilter(watched, event);
}

void InstallDialogFit(QCoreApplication& app) {
    static DialogFit* fit = nullptr;
    if (!fit) {
        fit = new DialogFit(&app);
        app.installEventFilter(fit);
    }
}

}  // namespace vesparin::ui
