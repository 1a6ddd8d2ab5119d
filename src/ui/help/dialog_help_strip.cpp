#include "ui/help/dialog_help_strip.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>

#include "ui/common/help_tags.h"
#include "ui/common/screen_fit.h"
#include "ui/help/help_tree.h"

namespace vesparin::ui {
namespace {

constexpr const char* kStripName = "HelpStrip";
constexpr int kLeastStripLines = 3;
constexpr int kSideColumns = 24;  // characters of the strip beside a dialog

// Lines the text takes when wrapped as the text box wraps it in a text area of this width:
// its document margin on either side and its cursor's width stay free.
int wrappedLines(const QString& text, const QTextDocument& like, qreal areaWidth, int cursorWidth) {
    const qreal width = areaWidth - 2 * like.documentMargin() - cursorWidth;
    int lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, like.defaultFont());
        layout.setTextOption(like.defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

// A control of the window without a topic of its own (a button, a tab bar) shows the window's
// topic, never the topic of the control the focus came from. The window's own handlers run
// after this (an application filter comes first), so a control they give a topic shows it.
class WindowTopicOnFocus final : public QObject {
public:
    WindowTopicOnFocus(QDialog* dialog, std::string_view topic) : QObject(dialog), dialog_(dialog), topic_(topic) {
        qApp->installEventFilter(this);
    }
    void setTopic(std::string_view topic) { topic_ = topic; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
        const auto* control = static_cast<QWidget*>(watched);
        if (control->window() == dialog_ && !HelpOnFocus::isTagged(control)) QuickHelp().SetHelpForm(topic_);
        return false;
    }

private:
    QDialog* dialog_;
    std::string topic_;
};

class HelpStrip final : public QPlainTextEdit, public HelpPane {
public:
    HelpStrip(QDialog* dialog, std::string_view windowTopic)
        : QPlainTextEdit(dialog), dialog_(dialog), windowNode_(QuickHelp().HelpCurNode),
          topicOnFocus_(new WindowTopicOnFocus(dialog, windowTopic)) {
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

    void setWindowTopic(std::string_view topic) {
        windowNode_ = QuickHelp().HelpCurNode;
        topicOnFocus_->setTopic(topic);
        if (placed_ && !beside_) fitHeight(textWidth());
    }

    void setHelpCaption(const std::string&) override {}
    void setHelpText(const std::string& text) override { setPlainText(QString::fromStdString(text)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show && !placed_) place();
        if (watched == dialog_ && event->type() == QEvent::FontChange) {
            if (beside_) setFixedWidth(sideWidth());
            else fitHeight(textWidth());
        }
        return QPlainTextEdit::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        // The text wraps anew at another width; the height follows so no topic is cut.
        if (placed_ && !beside_ && width() != fittedWidth_) fitHeight(textWidth());
    }

private:
    // Joins the bottom of the dialog's layout, below everything it holds; where the screen
    // has no room below (a tall dialog on a small screen), it stands beside the dialog's
    // content instead, and where it has none there either, the main window's pane serves.
    void place() {
        placed_ = true;
        QLayout* layout = dialog_->layout();
        if (!layout) return;  // a window without a layout keeps the main window's pane only
        // Until the window is laid out, the strip is as wide as its content wants to be.
        const QMargins margins = layout->contentsMargins();
        fitHeight(layout->totalSizeHint().width() - margins.left() - margins.right() - textAreaMargins());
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

    // Frame and document margins on either side of the text.
    int textMargins() const { return 2 * (frameWidth() + static_cast<int>(document()->documentMargin())); }
    // The width of the text area, less a scroll bar: one shown while a longer text was in view
    // stays until the text fits beside it.
    qreal textWidth() const { return width() - textAreaMargins(); }
    int textAreaMargins() const {
        return 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    }

    // Tall enough for the longest topic the window shows (its own and those of its controls)
    // at this width, so that no topic is cut and none needs the scroll bar.
    void fitHeight(qreal wrapWidth) {
        fittedWidth_ = width();
        int lines = kLeastStripLines;
        if (wrapWidth > 0) {
            for (std::string_view text : QuickHelp().TopicTextsFrom(windowNode_)) {
                const QString topic = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
                lines = std::max(lines, wrappedLines(topic, *document(), wrapWidth, cursorWidth()));
            }
        }
        // The text box scrolls once the text reaches past its height less one margin and a
        // pixel; that much more keeps the last line in view.
        const int scrollSlack = static_cast<int>(document()->documentMargin()) + 1;
        setFixedHeight(lines * fontMetrics().lineSpacing() + textMargins() + scrollSlack);
    }

    QDialog* dialog_;
    int windowNode_;
    WindowTopicOnFocus* topicOnFocus_;
    bool placed_ = false;
    bool beside_ = false;
    int fittedWidth_ = -1;
};

}  // namespace

void SetDialogHelpForm(QDialog* dialog, std::string_view windowTopic) {
    QuickHelp().SetHelpForm(windowTopic);
    if (auto* strip = static_cast<HelpStrip*>(DialogHelpStrip(dialog))) strip->setWindowTopic(windowTopic);
    else new HelpStrip(dialog, windowTopic);
}

QPlainTextEdit* DialogHelpStrip(const QDialog* dialog) {
    return dialog->findChild<QPlainTextEdit*>(kStripName, Qt::FindDirectChildrenOnly);
}

}  // namespace vesparin::ui
