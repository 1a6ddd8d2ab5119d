/*
 * Gives each signalling test a data set with default signalling values and a language file in
 * which every text is a letter and its own number, so an expected string names the text it came
 * from. The language setting outlives the fixture, so the destructor points it back at the shipped
 * file.
 */
#include "signalling_fixture.h"

#include <fstream>

#include "model/settings_resets.h"
#include "platform/folders.h"
#include "platform/lang_text.h"

namespace vesparin::test {

SignallingTest::SignallingTest() : data(makeDataSet()) {
    const auto file = folder / "numbered.ini";
    std::ofstream out(file);
    out << "[OTHER]\n";
    for (int n : {1650, 1651, 1653, 1755, 1780, 1781, 3001, 3003, 3005, 3103, 3104})
        out << n << "=T" << n << "\n";
    out << "[OPTION]\n";
    for (int n = 60043; n <= 60099; ++n) out << n << "=O" << n << "\n";
    for (int n = 60300; n <= 60316; ++n) out << n << "=O" << n << "\n";
    out << "60350=O60350\n";
    // Writes out the buffered lines before the path is handed on.
    out.close();
    platform::setLanguageFiles(file, file);
    InitFiveToneData(*data);
    InitDTMFData(*data);
    InitTwoToneData(*data);
}

SignallingTest::~SignallingTest() {
    const auto shipped = platform::ShippedFilesFolder() / "language" / "english.ini";
    platform::setLanguageFiles(shipped, shipped);
}

std::vector<uint8_t> SignallingTest::signallingBytes() const {
    // Raw bytes of both parts, end to end, so a change in any field shows.
    std::vector<uint8_t> bytes(sizeof(SettingsHeader) + sizeof(data->TwoToneDecodes));
    std::memcpy(bytes.data(), &data->Header, sizeof(SettingsHeader));
    std::memcpy(bytes.data() + sizeof(SettingsHeader), data->TwoToneDecodes.data(), sizeof(data->TwoToneDecodes));
    return bytes;
}

std::vector<std::string> SignallingTest::shown() {
    std::vector<std::string> texts = notes.texts();
    notes.clear();
    return texts;
}

}  // namespace vesparin::test
