// Every language text the column tables name is in the shipped English file: several changes
// add to that file side by side, and a missing line writes an empty header or value.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "listio/columns/column_set.h"
#include "listio/export_lines.h"
#include "listio_fixture.h"
#include "platform/ini_file.h"
#include "platform/lang_text.h"

namespace vesparin::listio {
namespace {

namespace fs = std::filesystem;

fs::path englishFile() { return fs::path(VESPARIN_SOURCE_DIR) / "resources" / "language" / "english.ini"; }

TEST(ShippedListTexts, EveryTextNumberOfTheColumnTablesExists) {
    const auto english = platform::IniDocument::load(englishFile());
    const std::regex number(R"(\b[0-9]{4,5}\b)");
    size_t found = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VESPARIN_SOURCE_DIR) / "src" / "listio" / "columns")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = test::ReadFileText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
            const std::string id = it->str();
            ++found;
            EXPECT_TRUE(english.get("OTHER", id) || english.get("OPTION", id))
                << id << " (" << entry.path().filename().string() << ")";
        }
    }
    EXPECT_GT(found, 200u) << "the tables no longer name their texts as numbers";
}

TEST(ShippedListTexts, EveryHeaderFieldHasAText) {
    platform::setLanguageFiles(englishFile(), englishFile());
    ColumnSwitches all;
    all.sameName = true;
    for (bool& f : all.extFlags) f = true;
    ListTexts texts;
    for (PortListType t = 0; t < kPortListTypeCount; ++t) {
        const ListColumnSet& set = GetListColumnSet(t);
        for (const ListColumn& c : set.columns) EXPECT_FALSE(HeaderText(c.header, set.section, texts).empty()) << t;
    }
}

}  // namespace
}  // namespace vesparin::listio
