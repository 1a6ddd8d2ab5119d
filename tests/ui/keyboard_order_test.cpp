// Every window works from the keyboard: it opens with the focus on its first input, Tab goes
// the way the layout reads (never back up within a column) through every control, and OK is
// reached with Tab and pressed with Return or Space. In the windows where Return in a box
// moves on, it moves to the control Tab goes to and leaves the window open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "commands/commands_fixture.h"
#include "every_window.h"
#include "model/app_options.h"
#include "ui/common/editor_dialog.h"

namespace vesparin::test {
namespace {

void press(QWidget* target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &up);
}

// A part of a list, table, spin or combo box, not a control of its own.
bool isInnerPart(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QScrollArea*>(p)) continue;
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    }
    return false;
}

// The controls Tab should reach: shown, enabled, taking the focus by Tab.
std::set<QWidget*> tabStops(QDialog& dialog) {
    std::set<QWidget*> stops;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy()) continue;
        if (!w->isVisibleTo(&dialog) || !w->isEnabled() || w->window() != &dialog || isInnerPart(w, &dialog)) continue;
        stops.insert(w);
    }
    return stops;
}

// A control that holds a value; a scrolling body holds controls, it is none itself.
bool isInput(const QWidget* w) {
    return !qobject_cast<const QPushButton*>(w) && !qobject_cast<const QToolButton*>(w) &&
           !qobject_cast<const QTabBar*>(w) && !qobject_cast<const QScrollArea*>(w);
}

// Where a control stands in the dialog; a control of a scrolling body that lies beyond the
// part in view counts as standing at the edge of that part, where the body goes on.
QRect placeIn(const QWidget* w, const QDialog& dialog) {
    QRect place(w->mapTo(&dialog, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != &dialog; p = p->parentWidget()) {
        auto* scroll = qobject_cast<const QScrollArea*>(p);
        if (!scroll) continue;
        const QRect view(scroll->viewport()->mapTo(&dialog, QPoint(0, 0)), scroll->viewport()->size());
        place.moveTop(std::clamp(place.top(), view.top(), std::max(view.top(), view.bottom() - place.height())));
    }
    return place;
}

std::string nameOf(const QWidget* w) {
    std::string name = w->objectName().toStdString();
    if (name.empty()) name = w->metaObject()->className();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) name += " \"" + b->text().toStdString() + "\"";
    return name;
}

// The controls in the order Tab visits them, from the focused one, once round.
std::vector<QWidget*> tabWalk(QDialog& dialog) {
    std::vector<QWidget*> walk;
    QWidget* first = dialog.focusWidget();
    if (!first) return walk;
    walk.push_back(first);
    for (int step = 0; step < 400; ++step) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &tab);
        QWidget* now = dialog.focusWidget();
        if (!now || now == first) break;
        walk.push_back(now);
    }
    return walk;
}

// The steps back up a column of the ring read from start: a control reached after another
// of its column although it lies above it.
std::vector<std::string> stepsUp(const std::vector<QWidget*>& ring, size_t start, const QDialog& dialog) {
    std::vector<std::string> ups;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const QWidget* earlier = ring[(start + i) % n];
        const QRect a = placeIn(earlier, dialog);
        for (size_t j = i + 1; j < n; ++j) {
            const QWidget* later = ring[(start + j) % n];
            const QRect b = placeIn(later, dialog);
            const bool sameColumn = b.left() < a.right() && a.left() < b.right();
            if (sameColumn && b.bottom() < a.top()) ups.push_back(nameOf(earlier) + " then later " + nameOf(later));
        }
    }
    return ups;
}

class KeyboardOrder : public CommandsFixture, public ::testing::WithParamInterface<int> {
protected:
    KeyboardOrder() {
        AppOptions().ExtFlags.fill(1);  // every optional control and node shown
        window->LoadShowTree();
        window->resize(1000, 650);
        window->show();
    }

    void check(QDialog& dialog, const std::string& name) {
        SCOPED_TRACE(name + " (" + dialog.windowTitle().toStdString() + ")");
        QApplication::setActiveWindow(&dialog);
        const std::set<QWidget*> stops = tabStops(dialog);
        if (stops.empty()) return;  // nothing to reach (the progress window)
        QWidget* first = dialog.focusWidget();
        ASSERT_NE(first, nullptr) << "no control has the focus";
        const bool hasInput = std::any_of(stops.begin(), stops.end(), [](QWidget* w) { return isInput(w); });
        if (hasInput) {
            EXPECT_TRUE(isInput(first)) << "opens on " << nameOf(first);
        }

        const std::vector<QWidget*> walk = tabWalk(dialog);
        const std::set<QWidget*> reached(walk.begin(), walk.end());
        std::string walked;
        for (QWidget* w : walk) walked += nameOf(w) + ", ";
        for (QWidget* w : stops)
            if (!reached.count(w)) ADD_FAILURE() << "Tab never reaches " << nameOf(w) << "; it goes " << walked;
        // Down each column: nothing later in the walk lies above an earlier control of its
        // column. The walk is a ring, read from where it starts over (the reading with the
        // fewest such steps back up).
        std::vector<QWidget*> ring;
        for (QWidget* w : walk)
            if (!isInnerPart(w, &dialog)) ring.push_back(w);
        size_t bestStart = 0;
        std::vector<std::string> fewest;
        for (size_t start = 0; start < ring.size(); ++start) {
            const std::vector<std::string> ups = stepsUp(ring, start, dialog);
            if (start == 0 || ups.size() < fewest.size()) {
                fewest = ups;
                bestStart = start;
            }
            if (fewest.empty()) break;
        }
        for (const std::string& up : fewest)
            ADD_FAILURE() << "Tab goes up its column: " << up << "; it goes " << walked << " (from " << bestStart << ")";

        // Return in a box moves on along the same chain and leaves the window open.
        if (qobject_cast<ui::EditorDialog*>(&dialog) && qobject_cast<QLineEdit*>(first) && walk.size() > 1) {
            first->setFocus(Qt::TabFocusReason);
            press(first, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget(), walk[1]) << "Return moved to " << nameOf(dialog.focusWidget());
        }

        auto* ok = dialog.findChild<QPushButton*>("CommandOK");
        if (!ok || !ok->isVisibleTo(&dialog) || !ok->isEnabled()) return;
        EXPECT_TRUE(reached.count(ok)) << "Tab never reaches OK";
        int clicks = 0;
        QObject::connect(ok, &QPushButton::clicked, &dialog, [&clicks] { ++clicks; });
        ok->setFocus(Qt::TabFocusReason);
        press(ok, GetParam());
        EXPECT_EQ(clicks, 1) << "the key on the focused OK";
    }
};

TEST_P(KeyboardOrder, EveryWindowOpensOnItsFirstInputAndTabFollowsTheLayoutToOk) {
    const WindowsOpened opened =
        ForEveryWindow(*window, *commands, 1, [this](QDialog& dialog, const std::string& name) { check(dialog, name); });
    EXPECT_GE(opened.total(), 40);
}

INSTANTIATE_TEST_SUITE_P(OkKey, KeyboardOrder, ::testing::Values(Qt::Key_Return, Qt::Key_Space),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == Qt::Key_Return ? "Return" : "Space");
                         });

}  // namespace
}  // namespace vesparin::test
