// Placeholder until the language files are read: the number itself stands for the text.
#include "platform/lang_text.h"

namespace vesparin::platform {
void setLanguageFiles(const std::filesystem::path&, const std::filesystem::path&) {}
}  // namespace vesparin::platform

namespace vesparin {
std::string GetLangText(int id, std::string_view) { return std::to_string(id); }
}  // namespace vesparin
