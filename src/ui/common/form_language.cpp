/*
 * Puts language texts on windows and their controls. The text numbers travel as dynamic properties
 * on the objects, so SetLangIds can apply them to one object at once and SetFormLanguage can apply
 * them again to a whole window after the language changes.
 */
#include "ui/common/form_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "platform/lang_text.h"

namespace vesparin::ui {
namespace {

int idOf(const QObject* object, const char* property) {
    bool ok = false;
    const int id = object->property(property).toInt(&ok);
    // A missing property or one that is not a number counts as 0, which means no text.
    return ok ? id : 0;
}

void setCaption(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        // A menu is also a widget of window type, so it has to be recognised before the last
        // branch, which would set its window title instead.
        menu->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(object)) {
        box->setTitle(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
    }
}

void applyIds(QObject* object) {
    // Number 0 leaves the present caption alone; it does not clear it.
    if (const int text = idOf(object, kLangTextProperty); text > 0) setCaption(object, LangText(text));
    if (const int tip = idOf(object, kLangTipProperty); tip > 0) {
        const QString tipText = ToolTipText(LangText(tip));
        if (auto* action = qobject_cast<QAction*>(object)) action->setToolTip(tipText);
        else if (auto* widget = qobject_cast<QWidget*>(object)) widget->setToolTip(tipText);
    }
}

}  // namespace

QString ToolTipText(const QString& caption) {
    // "&&" is a literal "&"; a single "&" only marks the accelerator of a menu caption.
    QString tip;
    // "Save && E&xit..." becomes "Save & Exit": the pair yields one "&" and skips its second half,
    // the single "&" before "x" is dropped, and the closing dots are cut below.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') tip += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&') tip += caption[++i];
    }
    if (tip.endsWith("...")) tip.chop(3);
    // Trimming comes after the dots are cut, so "Open ..." leaves no space at the end.
    return tip.trimmed();
}

QString LangText(int id) {
    return QString::fromStdString(GetLangText(id, "OTHER"));
}

void SetLangIds(QObject* object, int textId, int tipId) {
    object->setProperty(kLangTextProperty, textId);
    object->setProperty(kLangTipProperty, tipId);
    applyIds(object);
}

void SetFormLanguage(QWidget* form) {
    applyIds(form);
    // findChildren searches all levels but leaves out the form itself, which is why the form is
    // done first.
    for (QObject* child : form->findChildren<QObject*>()) applyIds(child);
}

void SetCloseCaption(QWidget* form) {
    // A form without that button is left as it is.
    if (auto* close = form->findChild<QAbstractButton*>("CommandClose")) close->setText(LangText(90002));
}

void ApplySoftFont(QWidget* form, const QString& fontName) {
    if (fontName.isEmpty()) return;
    // Starts from the form's current font and changes only the family, so size and weight stay.
    QFont font = form->font();
    font.setFamily(fontName);
    form->setFont(font);
}

QString ControlArrayName(const char* base, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

}  // namespace vesparin::ui
