#pragma once
// Texts of the user interface, looked up by number in the current language file
// (sections "OTHER", "OPTION", "MSG"), with "english.ini" as the fallback.
#include <filesystem>
#include <string>
#include <string_view>

namespace vesparin::platform {

// The language file in force and the fallback; both UTF-8 INI files.
void setLanguageFiles(const std::filesystem::path& current, const std::filesystem::path& fallback);

}  // namespace vesparin::platform

namespace vesparin {

// The text of number id in section (UTF-8); see the language rules for the fallback.
std::string GetLangText(int id, std::string_view section = "OTHER");

}  // namespace vesparin
