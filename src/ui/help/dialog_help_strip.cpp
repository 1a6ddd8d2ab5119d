#include "ui/help/dialog_help_strip.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextDocument>

#include "ui/common/screen_fit.h"
#include "ui/help/help_tree.h"

namespace vesparin::ui {
namespace {

constexpr const char* kStripName = "HelpStrip";
constexpr int kStripLines = 3;
constexpr int kSideColumns = 24;  // characters of the strip beside a dialog

class HelpStrip final : public QPlainTextEdit, public HelpPane {
public:
    explicit HelpStrip(QDialog* dialog) : QPlainTextEdit(dialog), dialog_(dialog) {
        setObjectName(kStripName);
        setReadOnly(true);
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setBackgroundRole(QPalette::Window);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The dialog's own controls decide its width; the strip takes what it is given.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setVisible(false);
        dialog->installEventFilter(this);
        QuickHelp().addPane(this);
        setHelpText(QuickHelp().shownText());
    }
    ~HelpStrip() override { QuickHelp().removePane(this); }

    void setHelpCaption(const std::string&) override {}
    void setHelpText(const std::string& text) override { setPlainText(QString::fromStdString(text)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show && !placed_) place();
        if (watched == dialog_ && event->type() == QEvent::FontChange) {
            if (beside_) setFixedWidth(sideWidth());
            else fitHeight();
        }
        return QPlainTextEdit::eventFilter(watched, event);
    }

private:
    // Joins the bottom of the dialog's layout, below everything it holds; where the screen
    // has no room below (a tall dialog on a small screen), it stands beside the dialog's
    // content instead, and where it has none there either, the main window's pane serves.
    void place() {
        placed_ = true;
        QLayout* layout = dialog_->layout();
        if (!layout) return;  // a window without a layout keeps the main window's pane only
        fitHeight();
        // Below, the content may give up what it can spare (a grid's empty rows); beside, its
        // width stays what its texts want.
        const int leastHeight = layout->totalMinimumSize().height();
        const int wantedWidth = layout->totalSizeHint().width();
        const QSize room = ScreenRoomFor(dialog_);
        const int spacing = std::max(0, layout->spacing());
        const bool scrollsItsBody = dialog_->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        bool placed = false;
        if (scrollsItsBody || leastHeight + height() + spacing <= room.height()) placed = placeBelow(layout);
        else if (wantedWidth + sideWidth() + spacing <= room.width()) placed = placeBeside(layout);
        setVisible(placed && QuickHelp().loaded());
        if (isVisibleTo(dialog_)) FitWindowToContent(dialog_);  // the window may be sized already
    }

    bool placeBelow(QLayout* layout) {
        if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->addWidget(this);
        else if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->addWidget(this, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        else if (auto* form = qobject_cast<QFormLayout*>(layout)) form->addRow(this);
        else return false;
        return true;
    }

    // A column of its own to the right of everything the dialog holds, as tall as the dialog.
    bool placeBeside(QLayout* layout) {
        beside_ = true;
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(sideWidth());
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->addWidget(this, 0, grid->columnCount(), std::max(1, grid->rowCount()), 1);
            return true;
        }
        auto* box = qobject_cast<QBoxLayout*>(layout);
        if (!box || box->direction() != QBoxLayout::TopToBottom) return false;
        // The rows move into a column of their own, keeping their stretch, beside the strip.
        auto* rows = new QVBoxLayout;
        rows->setContentsMargins(0, 0, 0, 0);
        for (int stretch = 0; box->count() > 0;) {
            stretch = box->stretch(0);
            rows->addItem(box->takeAt(0));
            rows->setStretch(rows->count() - 1, stretch);
        }
        auto* columns = new QHBoxLayout;
        columns->setContentsMargins(0, 0, 0, 0);
        columns->addLayout(rows, 1);
        columns->addWidget(this);
        box->addLayout(columns);
        return true;
    }

    int sideWidth() const { return kSideColumns * fontMetrics().averageCharWidth(); }

    void fitHeight() {
        const int margins = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
        setFixedHeight(kStripLines * fontMetrics().lineSpacing() + margins);
    }

    QDialog* dialog_;
    bool placed_ = false;
    bool beside_ = false;
};

}  // namespace

void SetDialogHelpForm(QDialog* dialog, std::string_view windowTopic) {
    QuickHelp().SetHelpForm(windowTopic);
    if (!DialogHelpStrip(dialog)) new HelpStrip(dialog);
}

QPlainTextEdit* DialogHelpStrip(const QDialog* dialog) {
    return dialog->findChild<QPlainTextEdit*>(kStripName, Qt::FindDirectChildrenOnly);
}

}  // namespace vesparin::ui
