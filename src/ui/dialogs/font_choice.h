#pragma once
// Rules of the font dialog: the typed name selects the last list entry equal to it
// ignoring case; OK stores the selected entry's name as the list spells it.
#include <QString>
#include <QStringList>

namespace vesparin::ui {

// Position of the matching entry, -1 when none matches.
int SelectTypedFont(const QStringList& fonts, const QString& typed);

}  // namespace vesparin::ui
