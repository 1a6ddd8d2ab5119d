/*
 * Collects each text lookup as a section and number pair while the tests run, then compares the
 * set with english.ini in one go at the end. The observer may be called from several threads, so
 * the set is used only under the mutex.
 */
#include "texts_asked.h"

#include <cctype>
#include <filesystem>
#include <mutex>

#include "platform/ini_file.h"
#include "platform/lang_text.h"

namespace vesparin::test {
namespace {

// section in upper case -> numbers asked
std::set<std::pair<std::string, int>>& asked() {
    static std::set<std::pair<std::string, int>> numbers;
    return numbers;
}

std::mutex& askedMutex() {
    static std::mutex m;
    return m;
}

void note(int id, std::string_view section) {
    // Sections differing only in case become one entry. The optional pairs are compared with this
    // form, so their sections must be given in upper case.
    std::string upper(section);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::lock_guard lock(askedMutex());
    asked().emplace(std::move(upper), id);
}

}  // namespace

void TextsAskedCheck::SetUp() { platform::setLangTextObserver(&note); }

void TextsAskedCheck::TearDown() {
    // Taken out first, so nothing asked from here on is noted.
    platform::setLangTextObserver(nullptr);
    const auto english =
        platform::IniDocument::load(std::filesystem::path(VESPARIN_TEST_SOURCE_DIR) / "resources/language/english.ini");
    std::string missing;
    std::lock_guard lock(askedMutex());
    for (const auto& [section, id] : asked())
        if (!optional_.count({section, id}) && !english.get(section, std::to_string(id)))
            missing += "  " + section + "/" + std::to_string(id) + "\n";
    if (!missing.empty()) ADD_FAILURE() << "texts asked for that english.ini does not hold:\n" << missing;
}

// GoogleTest takes ownership of the environment and deletes it itself. Registration must come
// before RUN_ALL_TESTS to have an effect.
bool RegisterTextsAskedCheck(std::set<std::pair<std::string, int>> optional) {
    ::testing::AddGlobalTestEnvironment(new TextsAskedCheck(std::move(optional)));
    return true;
}

}  // namespace vesparin::test
