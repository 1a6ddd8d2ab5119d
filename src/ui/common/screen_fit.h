#pragma once
// Window sizes that stay on the screen: a window opened larger than the screen hides its
// buttons below the screen's edge, so a designed size gives way to the screen's, and a
// window whose content is larger than the screen scrolls it.
#include <QSize>

class QScrollArea;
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
// once they are shown); a drop-down list in a layout is kept as wide as its longest item.
void RemeasureContent(QWidget* top);

// Resizes the window to show all of its content as its layout wants it, never smaller than it
// is and never larger than the screen. Every dialog gets this when it is shown.
void FitWindowToContent(QWidget* window);

// A scroll area over body, for a window whose content may be larger than the screen; the
// window's other rows (OK, Cancel) go outside it so they stay in view.
QScrollArea* MakeScrollingBody(QWidget* body, QWidget* window);

// Each time the window is shown (when its lists know their widest item): resizes it to
// show all of the scroll area's body, or less where the screen is smaller; the body keeps
// its size and scrolls.
void ResizeToShowBodyWhenShown(QWidget* window, QScrollArea* scroll);

}  // namespace vesparin::ui
