// Every text the code asks for by a literal number must be in the shipped English file,
// in the section it is asked from: several changes add to that file side by side, and a
// line that lands in the wrong section shows the user a bare number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/ini_file.h"

namespace vesparin {
namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShippedTexts, EveryLiteralTextNumberIsInItsSection) {
    const std::filesystem::path source = VESPARIN_SOURCE_DIR;
    const auto english = platform::IniDocument::load(source / "resources/language/english.ini");
    const std::regex call(R"re(GetLangText\((\d+)\s*(?:,\s*"([A-Za-z]+)")?\s*\))re");

    std::set<std::string> missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = readAll(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string id = (*it)[1];
            const std::string section = (*it)[2].matched ? std::string((*it)[2]) : "OTHER";
            if (!english.get(section, id))
                missing.insert(section + "/" + id + " (" + entry.path().filename().string() + ")");
        }
    }
    std::string list;
    for (const auto& m : missing) list += m + "\n";
    EXPECT_TRUE(missing.empty()) << "texts missing from english.ini:\n" << list;
}

}  // namespace
}  // namespace vesparin
