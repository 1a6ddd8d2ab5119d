#include "editor_fixture.h"

#include <cstring>
#include <fstream>

#include "platform/folders.h"
#include "platform/lang_text.h"

namespace vesparin::test {
namespace {

template <class T>
void append(std::vector<uint8_t>& out, const T& value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

}  // namespace

EditorTest::EditorTest() : data(makeDataSet()) {
    const auto file = folder / "numbered.ini";
    std::ofstream out(file);
    out << "[OTHER]\n";
    for (int n : {2001, 20050, 20100, 20400, 20900, 20903, 20950, 20951, 20952, 20954, 20955, 20956, 21300,
                  21350, 21351, 21600, 21700, 21701, 21800, 99000, 99001, 99023, 99024})
        out << n << "=T" << n << "\n";
    out.close();
    platform::setLanguageFiles(file, file);
}

EditorTest::~EditorTest() {
    const auto shipped = platform::ShippedFilesFolder() / "language" / "english.ini";
    platform::setLanguageFiles(shipped, shipped);
}

std::vector<uint8_t> EditorTest::bytes() const {
    std::vector<uint8_t> out;
    const DataSet& d = *data;
    append(out, d.Header);
    append(out, d.Channels);
    append(out, d.RadioIds);
    append(out, d.CallBook);
    append(out, d.MessageLists);
    append(out, d.Messages);
    append(out, d.FM);
    append(out, d.EncryptCodes);
    append(out, d.AutoRepFreqs);
    append(out, d.Option2);
    append(out, d.EncryptKeys);
    return out;
}

std::vector<std::string> EditorTest::shown() {
    std::vector<std::string> texts = notes.texts();
    notes.clear();
    return texts;
}

}  // namespace vesparin::test
