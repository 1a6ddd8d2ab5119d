/*
 * Gives the editor tests a data set and a language file in which text n reads "Tn". A message
 * number a test expects must be in one of the two lists below.
 */
#include "editor_fixture.h"

#include <fstream>

#include "list_bytes.h"
#include "platform/folders.h"
#include "platform/lang_text.h"

namespace vesparin::test {

EditorTest::EditorTest() : data(makeDataSet()) {
    const auto file = folder / "numbered.ini";
    std::ofstream out(file);
    out << "[OTHER]\n";
    for (int n : {2001, 20050, 20100, 20400, 20900, 20903, 20950, 20951, 20952, 20954, 20955, 20956, 21300,
                  21350, 21351, 21600, 21700, 21701, 21800, 99000, 99001, 99023, 99024})
        out << n << "=T" << n << "\n";
    // The contact editor and the friend list.
    for (int n : {10500, 10501, 10503, 10506, 20500, 20550, 20551, 20552, 20553, 20554, 20557, 20558, 20599, 99006,
                  99026, 99126, 99127, 99128, 99129})
        out << n << "=T" << n << "\n";
    // Closing writes out the buffered lines before the language code is pointed at the file.
    out.close();
    platform::setLanguageFiles(file, file);
}

// The language files are global, so they are switched back here, while the temporary folder member
// still exists.
EditorTest::~EditorTest() {
    const auto shipped = platform::ShippedFilesFolder() / "language" / "english.ini";
    platform::setLanguageFiles(shipped, shipped);
}

std::vector<uint8_t> EditorTest::bytes() const { return EditedListBytes(*data); }

std::vector<std::string> EditorTest::shown() {
    std::vector<std::string> texts = notes.texts();
    notes.clear();
    return texts;
}

}  // namespace vesparin::test
