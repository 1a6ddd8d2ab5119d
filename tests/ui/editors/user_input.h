#pragma once
// What a user does to an editor window's controls, as the widgets receive it.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace vesparin::test {

// Typing as the keyboard does it: one key event per character.
inline void type(QWidget* box, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// A click on an entry of a drop-down list: the list's activated signal.
inline void pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

}  // namespace vesparin::test
