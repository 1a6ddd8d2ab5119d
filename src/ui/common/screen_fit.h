#pragma once
// Window sizes that stay on the screen: a window opened larger than the screen hides its
// buttons below the screen's edge, so a designed size gives way to the screen's, and a
// window whose content is larger than the screen scrolls it.
#include <QSize>
#include <functional>

class QScrollArea;
class QTabWidget;
class QWidget;

namespace vesparin::ui {

// Room for the window manager's title bar and frame around a window.
inline constexpr int kWindowFrameWidth = 16;
inline constexpr int kWindowFrameHeight = 40;

// The largest window size (without its frame) that fits the screen the window is on.
QSize ScreenRoomFor(const QWidget* window);

// Resizes the window to wanted, or less where the screen is smaller.
void ResizeWithinScreen(QWidget* window, QSize wanted);

// Makes every layout under top measure its widgets again (lists measure their items only
// once they are shown); a drop-down list in a layout asks for its longest item's width and
// gives way down to its current value's, a text box is as wide as its text (value_fit.h).
void RemeasureContent(QWidget* top);

// Resizes the window to show all of its content as its layout wants it, never smaller than it
// is and never larger than the screen. Every dialog gets this when it is shown.
void FitWindowToContent(QWidget* window);

// A scroll area over body, for a window whose content may be larger than the screen; the
// window's other rows (OK, Cancel) go outside it so they stay in view.
QScrollArea* MakeScrollingBody(QWidget* body, QWidget* window);

// Lays out a body for the width it has on the screen (its parts side by side where they fit,
// else some of them below each other).
using ArrangeForWidth = std::function<void(int bodyWidth)>;

// Each time the window is shown (when its lists know their widest item): arranges the body
// for the screen's width, then resizes the window to show all of the scroll area's body, or
// less where the screen is smaller; the body keeps its size and scrolls.
void ResizeToShowBodyWhenShown(QWidget* window, QScrollArea* scroll, ArrangeForWidth arrange = {});

// The same for a window whose tabs' pages each scroll: it is made large enough to show the
// largest page whole, or as large as the screen allows, and grows when a page chosen later
// shows more.
void ResizeToShowPagesWhenShown(QWidget* window, QTabWidget* tabs);

}  // namespace vesparin::ui
