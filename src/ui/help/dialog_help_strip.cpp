#include "ui/help/dialog_help_strip.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "ui/help/help_tree.h"

namespace vesparin::ui {
namespace {

constexpr const char* kStripName = "HelpStrip";
constexpr int kStripLines = 3;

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
        if (watched == dialog_ && event->type() == QEvent::FontChange) fitHeight();
        return QPlainTextEdit::eventFilter(watched, event);
    }

private:
    // Joins the bottom of the dialog's layout, below everything it holds.
    void place() {
        placed_ = true;
        QLayout* layout = dialog_->layout();
        if (auto* box = qobject_cast<QBoxLayout*>(layout)) box->addWidget(this);
        else if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->addWidget(this, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        else if (auto* form = qobject_cast<QFormLayout*>(layout)) form->addRow(this);
        else return;  // a window without a layout keeps the main window's pane only
        fitHeight();
        setVisible(QuickHelp().loaded());
    }

    void fitHeight() {
        const int margins = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
        setFixedHeight(kStripLines * fontMetrics().lineSpacing() + margins);
    }

    QDialog* dialog_;
    bool placed_ = false;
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
