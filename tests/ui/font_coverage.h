#pragma once
// Whether the machine has a font for a text: without one Qt draws boxes, and a test that
// measures the boxes measures nothing the user sees.
#include <QString>

namespace vesparin::test {

// The characters of text (each once, in order) that no installed font draws.
QString CharactersNoFontDraws(const QString& text);

}  // namespace vesparin::test
