#pragma once
// The keyboard order every window follows: Tab (and Return in a box, which moves on along
// the same chain) goes the way the layout reads, down each column and then to the next
// column to the right; within a row of a box layout from left to right; group boxes, tab
// pages and scroll areas in their place. When the window shows, the focus is on its first
// input (a box, list, check box, table...), not on a button; a window with buttons only
// starts on its first button.
//
// Use: KeepKeyboardOrder(this) in the window's constructor; the order is set each time the
// window shows, so controls that the rules hide or show later keep their place.
class QWidget;

namespace vesparin::ui {

void KeepKeyboardOrder(QWidget* window);

// The same at once (for a window that is already showing).
void OrderTabChainByLayout(QWidget* window);
// The first control of the layout order that takes the focus by Tab and is an input; the
// first such button when there is no input; nullptr when nothing takes the focus.
QWidget* FirstInput(QWidget* window);

}  // namespace vesparin::ui
