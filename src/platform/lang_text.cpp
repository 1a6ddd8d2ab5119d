#include "platform/lang_text.h"

#include "platform/folders.h"
#include "platform/ini_file.h"

namespace vesparin::platform {
namespace {

struct LanguageFiles {
    std::filesystem::path current;
    std::filesystem::path fallback;
    bool configured = false;
};

LanguageFiles& files() {
    static LanguageFiles f;
    return f;
}

// Until start-up chooses, the English file of the shipped files serves.
const LanguageFiles& configuredFiles() {
    LanguageFiles& f = files();
    if (!f.configured) {
        f.current = f.fallback = ShippedFilesFolder() / "language" / "english.ini";
        f.configured = true;
    }
    return f;
}

LangTextObserver& observer() {
    static LangTextObserver o = nullptr;
    return o;
}

void tellObserver(int id, std::string_view section) {
    if (observer()) observer()(id, section);
}

}  // namespace

void setLangTextObserver(LangTextObserver o) { observer() = o; }

void setLanguageFiles(const std::filesystem::path& current, const std::filesystem::path& fallback) {
    files() = LanguageFiles{current, fallback, true};
}

std::string ReadCurrentLangFile(int id, std::string_view section, std::size_t bufferSize) {
    tellObserver(id, section);
    return GetPrivateProfileString(section, std::to_string(id), "", bufferSize, configuredFiles().current);
}

}  // namespace vesparin::platform

namespace vesparin {

LangStateData& LangState() {
    static LangStateData state;
    return state;
}

std::string LanguageFileForIndex(int index) {
    switch (index) {
    case 2: return "chinese.ini";
    case 3: return "Tchinese.ini";
    case 4: return "German.ini";
    case 5: return "Russian.ini";
    case 6: return "spanish.ini";
    default: return "english.ini";
    }
}

void UseLanguageFile(std::string_view languageFile) {
    LangStateData& state = LangState();
    state.LanguageFile = std::string(languageFile);
    state.LanguagePath = "language/" + state.LanguageFile;
    const auto folder = platform::ShippedFilesFolder();
    platform::setLanguageFiles(folder / state.LanguagePath, folder / "language" / "english.ini");
}

void SetLanguageByIndex(int index) {
    LangState().LanguageIndex = static_cast<int16_t>(index);
    UseLanguageFile(LanguageFileForIndex(index));
}

std::string GetLangText(int id, std::string_view section) {
    platform::tellObserver(id, section);
    const auto& f = platform::configuredFiles();
    const std::string key = std::to_string(id);
    std::string text = platform::GetPrivateProfileString(section, key, "", platform::kLangTextBufferSize, f.current);
    if (!text.empty() || f.current == f.fallback) return text;
    return platform::GetPrivateProfileString(section, key, "", platform::kLangTextBufferSize, f.fallback);
}

}  // namespace vesparin
