#pragma once
// The alarm and one-touch rule tests: language texts "T<number>" (so a test sees which text a
// list or cell shows), and one shared data set whose touched lists are put back before each
// test (a data set is far too large to build per test).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "model/dataset.h"
#include "model/utf16.h"
#include "platform/folders.h"
#include "platform/lang_text.h"
#include "temp_dir.h"

namespace vesparin::special::test {

// "T<number>" as UTF-16.
inline std::u16string T(int id) {
    return utf8ToUtf16('T' + std::to_string(id));
}

class SpecialTest : public ::testing::Test {
protected:
    SpecialTest() : data(shared()) {
        data.Header = SettingsHeader{};
        data.Channels = {};
        data.Contacts = {};
        data.Messages = {};
        writeTexts({});
    }
    ~SpecialTest() override {
        const auto shipped = platform::ShippedFilesFolder() / "language" / "english.ini";
        platform::setLanguageFiles(shipped, shipped);
    }

    // Every text the dialogs use as "T<number>", with the overrides given.
    void writeTexts(const std::map<int, std::string>& overrides) {
        const auto file = folder / "numbered.ini";
        std::ofstream out(file);
        out << "[OTHER]\n";
        for (auto [first, last] : {std::pair{2430, 2440},
                                   {2600, 2640},
                                   {20500, 20560},
                                   {30060, 30080},
                                   {30150, 30260},
                                   {30300, 30390}}) {
            for (int n = first; n <= last; ++n) {
                const auto o = overrides.find(n);
                out << n << "=" << (o != overrides.end() ? o->second : 'T' + std::to_string(n)) << "\n";
            }
        }
        out.close();
        platform::setLanguageFiles(file, file);
    }

    void useChannel(int index, int16_t type, std::u16string_view name) {
        CHData& ch = data.Channels[static_cast<size_t>(index)];
        ch.Valid = 1;
        ch.ID = static_cast<int16_t>(index + 1);
        ch.Type = type;
        ch.Name.assignWithNul(name);
    }
    void useContact(int index, int32_t id, int16_t callType, std::u16string_view name) {
        ContactData& c = data.Contacts[static_cast<size_t>(index)];
        c.Valid = 1;
        c.ID = index + 1;
        c.Code = id;
        c.Call_Type = callType;
        c.Name.assignWithNul(name);
    }
    void useDtmfCode(int number) { data.Header.DTMF.EncInfo[static_cast<size_t>(number - 1)].Length = 3; }
    void useTwoToneCode(int number) { data.Header.TwoTone.Inf[number].Valid = 1; }
    void useFiveToneCode(int number) { data.Header.FiveTone.Info[number].Valid = 1; }

    bool headerUnchanged(const SettingsHeader& before) const {
        return std::memcmp(&before, &data.Header, sizeof(SettingsHeader)) == 0;
    }

    vesparin::test::TempDir folder;
    DataSet& data;

private:
    static DataSet& shared() {
        static const std::unique_ptr<DataSet> set = makeDataSet();
        return *set;
    }
};

}  // namespace vesparin::special::test
