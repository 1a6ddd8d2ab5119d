#pragma once
// Box widths that keep a box's value whole and still give way on a small screen. A drop-down
// list asks for its longest item's width, but may be squeezed down to the width of its
// current value, so that a long name in a used radio's list does not widen its window past
// the screen; its drop-down list is always wide enough to show every item whole. A text box
// is at least as wide as the text it was given to show.
class QComboBox;
class QLineEdit;

namespace vesparin::ui {

// Measures the list's items as they are now; from then on the list follows its current value.
void FitComboToItems(QComboBox* list);

// After the list's current value changed (also with its signals blocked): keeps that value
// whole. A list that FitComboToItems never measured is left as it is.
void RefitComboToValue(QComboBox* list);

// Makes the box at least as wide as its text (a text the user types may scroll).
void FitBoxToText(QLineEdit* box);

// After the box was given another text: keeps it whole. A box that FitBoxToText never
// measured is left as it is.
void RefitBoxToText(QLineEdit* box);

}  // namespace vesparin::ui
