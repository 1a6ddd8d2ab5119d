#pragma once
// The system locale as the language and code-page rules see it: a locale identifier as
// hexadecimal text without leading zeros ("804", "409", "C07" ...) and the ANSI code page of
// that locale. Taken from LC_ALL, LC_MESSAGES or LANG (the first one set).
#include <string>
#include <string_view>

namespace vesparin::platform {

struct SystemLocale {
    std::string lcidText = "409";
    int ansiCodePage = 1252;
};

// A POSIX locale name such as "de_DE.UTF-8" or "zh_TW"; unknown names, "C" and "POSIX" give
// US English.
SystemLocale SystemLocaleFromName(std::string_view posixName);
SystemLocale SystemLocaleFromEnvironment();

// The locale of this run: taken from the environment on first use; start-up and tests may set it.
const SystemLocale& CurrentSystemLocale();
void SetCurrentSystemLocale(const SystemLocale& locale);

// The operating system's major version as the rules test it.
inline constexpr int kOsMajorVersion = 10;

}  // namespace vesparin::platform
