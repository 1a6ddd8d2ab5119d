/*
 * Ties widgets to models through a list of bindings, each with a closure that copies the model's
 * state into its widget. A user signal goes to userAction(), which runs the model's rule, then the
 * afterUserAction hook, then refresh() over the whole list. The event filter feeds focus changes
 * into the same path: entering a text box arms its leave rule in pendingLeave_, and leaving the
 * box or clicking a bound button runs and disarms it. The closures hold widgets and models by
 * plain pointer and reference, so both must still exist whenever refresh() runs.
 */
#include "ui/common/model_binding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include "ui/common/value_fit.h"

namespace vesparin::ui {
namespace {

QString toQt(const std::u16string& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
std::u16string fromQt(const QString& s) { return s.toStdU16String(); }

// Qt's plain text uses LF; the records keep CR LF.
QString crlfToLf(QString s) { return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Expects text with bare LF, as toPlainText() gives it; a CR LF already present would become CR CR
// LF.
QString lfToCrlf(QString s) { return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n")); }

void showState(QWidget* w, QWidget* label, bool enabled, bool visible) {
    w->setEnabled(enabled);
    w->setVisible(visible);
    if (label) {
        label->setEnabled(enabled);
        label->setVisible(visible);
    }
}

bool isEnter(const QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<const QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// A kept value (one no entry stands for) shows as one more row after the entries, so the
// control names it instead of showing the fallback entry the rules see.
QStringList shownItems(const windows::ChoiceModel& model) {
    QStringList items;
    for (const auto& e : model.entries) items.push_back(toQt(e.text));
    if (model.keepsValue()) items.push_back(toQt(std::u16string(model.shownText())));
    return items;
}

// With three entries and a kept value the extra row is row 3, equal to count(); without one the
// model's position is the row.
int shownRow(const windows::ChoiceModel& model) { return model.keepsValue() ? model.count() : model.position; }

// Picking the kept value's own row again leaves it kept.
void pick(windows::ChoiceModel& model, int row) {
    if (model.keepsValue() && row == model.count()) return;
    model.select(row);
}

}  // namespace

// The focus chain is a ring, so the walk ends when it is back at the start, and the focus then
// stays where it was. The window comparison skips controls of child windows, which share the
// chain.
void MoveFocusToNextControl(QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window()) && w->isEnabled() &&
            w->window() == from->window()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Allocated one by one, so pendingLeave_ and currentBox_ stay valid when the vector grows. A
// non-null text is also how the event filter tells boxes from choices.
struct ModelBinder::Binding {
    QWidget* widget = nullptr;
    windows::TextFieldModel* text = nullptr;  // boxes only
    std::function<void()> show;
};

ModelBinder::ModelBinder(QWidget* form) : QObject(form), form_(form) {}
ModelBinder::~ModelBinder() = default;

ModelBinder::Binding* ModelBinder::bindingOf(QObject* widget) const {
    for (const auto& b : bindings_)
        if (b->widget == widget) return b.get();
    return nullptr;
}

void ModelBinder::bind(QLineEdit* box, windows::TextFieldModel& model, QWidget* label) {
    auto b = std::make_unique<Binding>();
    b->widget = box;
    b->text = &model;
    b->show = [box, label, &model] {
        const QString t = toQt(model.text);
        // Text is set only when it differs, because setText() moves the cursor and drops the
        // selection and undo history, which would disturb every keystroke.
        const bool replaced = box->text() != t;
        if (replaced) {
            // Read before setText(), which puts the cursor at the end. A cursor at 5 in a text the
            // rule cut to 3 characters lands at 3.
            const int cursor = box->cursorPosition();
            box->setText(t);
            box->setCursorPosition(std::min<int>(cursor, static_cast<int>(t.size())));
        }
        // Without a positive maxChars the box gets QLineEdit's own default limit.
        box->setMaxLength(model.maxChars > 0 ? model.maxChars : 32767);
        box->setReadOnly(model.locked);
        box->setEchoMode(model.masked ? QLineEdit::Password : QLineEdit::Normal);
        if (replaced) RefitBoxToText(box);  // what the user types may scroll
        showState(box, label, model.enabled, model.visible);
    };
    connect(box, &QLineEdit::textEdited, this, [this, box, &model](const QString& t) {
        // An edit arms the leave rule again, even when a button click has already run it during
        // this visit.
        if (Binding* bound = bindingOf(box)) pendingLeave_ = bound;
        userAction([&model, t] { model.edit(fromQt(t)); });
    });
    box->installEventFilter(this);
    bindings_.push_back(std::move(b));
}

void ModelBinder::bind(QPlainTextEdit* box, windows::TextFieldModel& model, QWidget* label) {
    auto b = std::make_unique<Binding>();
    b->widget = box;
    b->text = &model;
    b->show = [box, label, &model] {
        const QString t = crlfToLf(toQt(model.text));
        if (box->toPlainText() != t) {
            const int cursor = box->textCursor().position();
            box->setPlainText(t);
            QTextCursor c = box->textCursor();
            c.setPosition(std::min<int>(cursor, static_cast<int>(t.size())));
            box->setTextCursor(c);
        }
        box->setReadOnly(model.locked);
        showState(box, label, model.enabled, model.visible);
    };
    // Unlike textEdited, textChanged also fires for setPlainText(); only the signal blocking in
    // refresh() keeps a re-show from counting as an edit.
    connect(box, &QPlainTextEdit::textChanged, this, [this, box, &model] {
        if (Binding* bound = bindingOf(box)) pendingLeave_ = bound;
        const std::u16string t = fromQt(lfToCrlf(box->toPlainText()));
        userAction([&model, t] { model.edit(t); });
    });
    box->installEventFilter(this);
    bindings_.push_back(std::move(b));
}

void ModelBinder::bind(QComboBox* list, windows::ChoiceModel& model, QWidget* label) {
    auto b = std::make_unique<Binding>();
    b->widget = list;
    b->show = [list, label, &model] {
        const QStringList items = shownItems(model);
        // The rows are rebuilt only when a text or the count differs; the current row is set each
        // time, as a rule may have moved it.
        bool same = list->count() == items.size();
        for (int i = 0; same && i < list->count(); ++i) same = list->itemText(i) == items[i];
        if (!same) {
            list->clear();
            list->addItems(items);
        }
        list->setCurrentIndex(shownRow(model));
        RefitComboToValue(list);
        showState(list, label, model.enabled, model.visible);
    };
    // activated reports only the user's picks, also a repeated pick of the current row.
    connect(list, &QComboBox::activated, this, [this, &model](int index) {
        userAction([&model, index] { pick(model, index); });
    });
    list->installEventFilter(this);
    bindings_.push_back(std::move(b));
}

void ModelBinder::bind(QListWidget* list, windows::ChoiceModel& model, QWidget* label) {
    auto b = std::make_unique<Binding>();
    b->widget = list;
    b->show = [list, label, &model] {
        const QStringList items = shownItems(model);
        bool same = list->count() == items.size();
        for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == items[i];
        if (!same) {
            list->clear();
            list->addItems(items);
        }
        list->setCurrentRow(shownRow(model));
        showState(list, label, model.enabled, model.visible);
    };
    // Fires for changes made by code too, so clear() and setCurrentRow() in show rely on refresh()
    // blocking the signals.
    connect(list, &QListWidget::currentRowChanged, this, [this, &model](int row) {
        userAction([&model, row] { pick(model, row); });
    });
    list->installEventFilter(this);
    bindings_.push_back(std::move(b));
}

void ModelBinder::bind(QAbstractButton* box, windows::CheckModel& model) {
    auto b = std::make_unique<Binding>();
    b->widget = box;
    // Qt has already toggled the button when clicked arrives; showing the model afterwards puts
    // the tick back if the rule did not take it.
    b->show = [box, &model] {
        box->setChecked(model.checked());
        showState(box, nullptr, model.enabled, model.visible);
    };
    connect(box, &QAbstractButton::clicked, this, [this, &model](bool on) {
        userAction([&model, on] { model.set(on); });
    });
    bindings_.push_back(std::move(b));
}

// Makes no Binding, so refresh() leaves the button's enabled state and visibility to the caller.
void ModelBinder::bindButton(QAbstractButton* button, std::function<void()> action) {
    connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] { act(action); });
}

void ModelBinder::leaveFocusedBox() {
    if (Binding* b = pendingLeave_) {
        // Cleared before the rule runs, so a nested call from within leave() finds nothing pending
        // and the rule does not run twice. Only bindings with a text model are ever stored here,
        // so text is not null.
        pendingLeave_ = nullptr;
        b->text->leave();
    }
}

void ModelBinder::act(const std::function<void()>& action) {
    // The action may close and delete the form, and this binder with it as its child; the guard
    // then skips refresh().
    QPointer<QWidget> guard(form_);
    // Runs first so that the action works on the values the leave rule has settled.
    leaveFocusedBox();
    if (action) action();
    if (guard) refresh();
}

void ModelBinder::userAction(const std::function<void()>& rule) {
    // The hook sees the rule's results and may change models further, since the controls are shown
    // last. Rule and hook must leave this binder alive.
    rule();
    if (afterUserAction) afterUserAction();
    refresh();
}

void ModelBinder::refresh() {
    for (const auto& b : bindings_) {
        // Without the block, a changed row or plain text would call userAction() from inside the
        // re-show and start another refresh.
        const QSignalBlocker block(b->widget);
        b->show();
    }
}

void ModelBinder::entered(Binding& b) {
    pendingLeave_ = &b;
    userAction([&b] { b.text->focus(); });
    if (!b.text->selectAllOnFocus) return;
    // After the mouse press that gave the focus has placed the caret.
    QPointer<QWidget> w(b.widget);
    // If the box is deleted before the timer fires, the pointer is null, both casts fail and
    // nothing is selected.
    QTimer::singleShot(0, this, [w] {
        if (auto* line = qobject_cast<QLineEdit*>(w.data())) line->selectAll();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w.data())) plain->selectAll();
    });
}

void ModelBinder::left(Binding& b) {
    // When a button has already run the rule, nothing is pending and the later loss of focus does
    // not run it again.
    if (pendingLeave_ != &b) return;
    pendingLeave_ = nullptr;
    userAction([&b] { b.text->leave(); });
}

bool ModelBinder::eventFilter(QObject* watched, QEvent* event) {
    Binding* b = bindingOf(watched);
    if (!b) return false;
    if (b->text && event->type() == QEvent::FocusIn) {
        // Coming back from a message box or another window is not entering the box again.
        if (currentBox_ != b) {
            // Set before entered(), so a focus event for the same box during its focus rule does
            // not enter it twice.
            currentBox_ = b;
            entered(*b);
        }
    } else if (b->text && event->type() == QEvent::FocusOut) {
        // Moving from box A to B by Tab runs A's leave rule, then B's focus rule. When a message
        // box opens over A, the reason is the window change: currentBox_ stays A, and neither rule
        // runs on the way out or back.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            currentBox_ = nullptr;
            left(*b);
        }
    } else if (isEnter(event) && !(b->text && b->text->multiLine)) {
        // Enter moves on, as Tab does; it never presses a default button.
        MoveFocusToNextControl(static_cast<QWidget*>(watched));
        // Consumed, so neither the control nor the dialog sees the key. Multi-line boxes do not
        // get here and keep Enter for line breaks.
        return true;
    }
    return false;
}

}  // namespace vesparin::ui
