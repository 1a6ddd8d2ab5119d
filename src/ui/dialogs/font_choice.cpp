/*
 * Scans the whole font list without stopping at a match, so a later duplicate replaces an earlier
 * one.
 */
#include "ui/dialogs/font_choice.h"

namespace vesparin::ui {

int SelectTypedFont(const QStringList& fonts, const QString& typed) {
    int selected = -1;
    for (int i = 0; i < fonts.size(); ++i)
        if (fonts[i].compare(typed, Qt::CaseInsensitive) == 0) selected = i;
    return selected;
}

}  // namespace vesparin::ui
