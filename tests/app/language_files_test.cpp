// The shipped language files: each one is named as the language table names it, is UTF-8,
// and holds every text of "english.ini" in the same section, no text the English file
// lacks (a mistyped number), and no text too long for the lookup buffer. A menu caption
// with an access key keeps one. Failures list the keys per file, so a translation that
// fell behind the English file is brought up to date from the message alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_read.h"
#include "platform/ini_file.h"
#include "platform/lang_text.h"

namespace vesparin {
namespace {

const std::filesystem::path kLanguageFolder = std::filesystem::path(VESPARIN_SOURCE_DIR) / "resources/language";

std::vector<std::filesystem::path> shippedLanguageFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kLanguageFolder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string sectionKey(const platform::IniDocument::Entry& e) { return e.section + "/" + e.key; }

std::string listOf(const std::vector<std::string>& items) {
    std::string list;
    for (const auto& item : items) list += "  " + item + "\n";
    return list;
}

// Keys written more than once in one section: the lookup answers with the first, so a
// later copy (another window's wording for the same number) is never shown.
std::vector<std::string> repeatedKeys(const std::string& bytes) {
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    std::string section;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with('[')) {
            section = line.substr(1, line.find(']') - 1);
        } else if (!line.starts_with(';')) {
            const std::size_t eq = line.find('=');
            if (eq != std::string::npos && !seen.insert(section + "/" + line.substr(0, eq)).second)
                repeated.push_back(section + "/" + line.substr(0, eq));
        }
    }
    return repeated;
}

// One access key ("&x"; "&&" is a literal "&") in a caption.
bool hasAccessKey(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return true;
        ++i;
    }
    return false;
}

TEST(LanguageFiles, EveryFileIsNamedByTheLanguageTable) {
    std::set<std::string> known;
    for (int index = 1; index <= 6; ++index) known.insert(LanguageFileForIndex(index));
    for (const auto& file : shippedLanguageFiles())
        EXPECT_TRUE(known.count(file.filename().string())) << file.filename() << " is not a language file name";
    EXPECT_TRUE(std::filesystem::is_regular_file(kLanguageFolder / "english.ini"));
}

TEST(LanguageFiles, EveryFileIsUtf8AndHoldsEveryEnglishText) {
    const auto english = platform::IniDocument::load(kLanguageFolder / "english.ini");
    const auto englishEntries = english.entries();
    ASSERT_GT(englishEntries.size(), 100u);

    std::map<std::string, std::vector<std::string>> faults;  // file -> faults
    for (const auto& file : shippedLanguageFiles()) {
        const std::string name = file.filename().string();
        const auto bytes = platform::ReadWholeFile(file);
        ASSERT_TRUE(bytes) << name;
        const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
        const auto decoded = platform::DecodeText(platform::kCodePageUtf8, {data, bytes->size()});
        if (!decoded.ok()) faults[name].push_back(std::to_string(decoded.invalid) + " byte sequences that are not UTF-8");

        const auto doc = platform::IniDocument::parse(*bytes);
        for (const auto& key : repeatedKeys(*bytes)) faults[name].push_back("written twice: " + key);
        for (const auto& e : englishEntries) {
            const auto text = doc.get(e.section, e.key);
            if (!text || text->empty()) faults[name].push_back("missing " + sectionKey(e));
            else if (hasAccessKey(*english.get(e.section, e.key)) && !hasAccessKey(*text))
                faults[name].push_back("no access key (&) in " + sectionKey(e));
        }
        for (const auto& e : doc.entries()) {
            if (!english.get(e.section, e.key)) faults[name].push_back("not in english.ini: " + sectionKey(e));
            if (doc.get(e.section, e.key)->size() >= platform::kLangTextBufferSize)
                faults[name].push_back("longer than " + std::to_string(platform::kLangTextBufferSize - 1) +
                                       " bytes: " + sectionKey(e));
        }
    }
    for (const auto& [name, list] : faults) ADD_FAILURE() << name << ":\n" << listOf(list);
}

// A text that the program puts right after another one (the save question after the quoted
// file name) starts with its blank; the file quotes it, since a lookup trims surrounding
// blanks.
TEST(LanguageFiles, TextsThatFollowAnotherKeepTheirLeadingBlank) {
    const int followingTexts[] = {99114};
    for (const auto& file : shippedLanguageFiles()) {
        platform::setLanguageFiles(file, kLanguageFolder / "english.ini");
        for (int id : followingTexts) {
            const std::string text = GetLangText(id, "OTHER");
            EXPECT_TRUE(text.size() > 1 && text[0] == ' ' && text[1] != ' ')
                << file.filename() << " " << id << ": \"" << text << "\"";
        }
    }
    platform::setLanguageFiles(kLanguageFolder / "english.ini", kLanguageFolder / "english.ini");
}

// One thing carries one name wherever it shows: a window's title and its tree entry, a grid's
// column and the editor's label of the same field. A time's label names its unit.
TEST(LanguageFiles, OneThingHasOneNameEverywhere) {
    const std::pair<int, int> sameText[] = {
        {30300, 12028},  // the one-touch window's title, its tree entry
        {20513, 10506},  // the contact editor's call sign, the contact grid's column
        {20514, 10507},  // state, likewise
    };
    for (const auto& file : shippedLanguageFiles()) {
        platform::setLanguageFiles(file, kLanguageFolder / "english.ini");
        for (const auto& [shown, named] : sameText)
            EXPECT_EQ(GetLangText(shown, "OTHER"), GetLangText(named, "OTHER")) << file.filename() << " " << shown;
        const std::string manDownDelay = GetLangText(30252, "OTHER");
        EXPECT_NE(manDownDelay.find('['), std::string::npos) << file.filename() << " 30252: " << manDownDelay;
    }
    platform::setLanguageFiles(kLanguageFolder / "english.ini", kLanguageFolder / "english.ini");
}

// A label whose English names a unit in brackets ("Transmit Delay [ms]") names it in every
// language, in the unit's own symbol or the language's word for it: the list beside it holds
// bare numbers, and the unit is all that says what they count.
TEST(LanguageFiles, EveryLabelWithAUnitNamesItInEveryLanguage) {
    const std::map<std::string, std::vector<std::string>> spellings = {
        {"s", {"s", "秒"}}, {"ms", {"ms", "毫秒"}}, {"min", {"min", "分"}}, {"deg", {"deg", "度"}}};
    const auto english = platform::IniDocument::load(kLanguageFolder / "english.ini");
    for (const auto& file : shippedLanguageFiles()) {
        const auto doc = platform::IniDocument::load(file);
        for (const auto& e : english.entries()) {
            const std::string englishText = english.get(e.section, e.key).value_or("");
            const std::size_t open = englishText.find('[');
            const std::size_t close = englishText.find(']', open);
            if (open == std::string::npos || close == std::string::npos) continue;
            const std::string unit = englishText.substr(open + 1, close - open - 1);
            const auto known = spellings.find(unit);
            const std::vector<std::string> accepted = known != spellings.end() ? known->second : std::vector{unit};
            const std::string text = doc.get(e.section, e.key).value_or("");
            const bool named = std::any_of(accepted.begin(), accepted.end(),
                                           [&](const std::string& u) { return text.find("[" + u + "]") != std::string::npos; });
            EXPECT_TRUE(named) << file.filename() << " " << sectionKey(e) << ": \"" << text << "\" has no [" << unit
                               << "] as the English \"" << englishText << "\"";
        }
    }
}

// "Off" and "On" say that a setting is switched off or on, nothing else: a text that reads as
// a language's Off or On is Off or On in English too, so no list offers "Off" for an entry
// that makes a key call someone.
TEST(LanguageFiles, OffAndOnAreOnlyTheTextsThatSayOffAndOn) {
    const auto english = platform::IniDocument::load(kLanguageFolder / "english.ini");
    const auto englishEntries = english.entries();
    for (const auto& file : shippedLanguageFiles()) {
        const auto doc = platform::IniDocument::load(file);
        for (const std::string word : {"Off", "On"}) {
            std::set<std::string> spellings;  // the language's texts for the English word
            for (const auto& e : englishEntries)
                if (english.get(e.section, e.key) == word) spellings.insert(doc.get(e.section, e.key).value_or(""));
            for (const auto& e : englishEntries) {
                const std::string text = doc.get(e.section, e.key).value_or("");
                const std::string englishText = english.get(e.section, e.key).value_or("");
                EXPECT_FALSE(spellings.count(text) && englishText != word)
                    << file.filename() << " " << sectionKey(e) << ": \"" << text << "\" reads as " << word
                    << " but stands for the English \"" << englishText << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace vesparin
