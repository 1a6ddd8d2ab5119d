/*
 * Maps a POSIX locale name to a locale identifier and an ANSI code page by searching a constant
 * table, and keeps one such pair for the whole process. The pair is filled on the first
 * CurrentSystemLocale call from the environment, unless SetCurrentSystemLocale has filled it
 * before; from then on changes to the environment have no effect on it.
 */
#include "platform/system_locale.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace vesparin::platform {
namespace {

struct LocaleEntry {
    std::string_view name;  // language_TERRITORY, or the language alone as its default
    std::string_view lcidText;
    int ansiCodePage;
};

// The locales of the languages the program speaks and their neighbours, and the commonest others.
constexpr std::array kLocales{
    LocaleEntry{"zh_CN", "804", 936},  LocaleEntry{"zh_SG", "1004", 936}, LocaleEntry{"zh_TW", "404", 950},
    LocaleEntry{"zh_HK", "C04", 950},  LocaleEntry{"zh_MO", "1404", 950}, LocaleEntry{"zh", "804", 936},
    LocaleEntry{"de_DE", "407", 1252}, LocaleEntry{"de_AT", "C07", 1252}, LocaleEntry{"de_CH", "807", 1252},
    LocaleEntry{"de_LU", "1007", 1252}, LocaleEntry{"de_LI", "1407", 1252}, LocaleEntry{"de", "407", 1252},
    LocaleEntry{"ru_RU", "419", 1251}, LocaleEntry{"ru", "419", 1251},    LocaleEntry{"uk", "422", 1251},
    LocaleEntry{"be", "423", 1251},    LocaleEntry{"bg", "402", 1251},    LocaleEntry{"sr", "C1A", 1251},
    LocaleEntry{"es_ES", "C0A", 1252}, LocaleEntry{"es_MX", "80A", 1252}, LocaleEntry{"es_AR", "2C0A", 1252},
    LocaleEntry{"es_CO", "240A", 1252}, LocaleEntry{"es_CL", "340A", 1252}, LocaleEntry{"es_US", "540A", 1252},
    LocaleEntry{"es", "C0A", 1252},    LocaleEntry{"en_US", "409", 1252}, LocaleEntry{"en_GB", "809", 1252},
    LocaleEntry{"en_AU", "C09", 1252}, LocaleEntry{"en_CA", "1009", 1252}, LocaleEntry{"en_NZ", "1409", 1252},
    LocaleEntry{"en_IE", "1809", 1252}, LocaleEntry{"en", "409", 1252},   LocaleEntry{"fr_FR", "40C", 1252},
    LocaleEntry{"fr_BE", "80C", 1252}, LocaleEntry{"fr_CA", "C0C", 1252}, LocaleEntry{"fr_CH", "100C", 1252},
    LocaleEntry{"fr", "40C", 1252},    LocaleEntry{"it", "410", 1252},    LocaleEntry{"nl", "413", 1252},
    LocaleEntry{"pt_BR", "416", 1252}, LocaleEntry{"pt", "816", 1252},    LocaleEntry{"sv", "41D", 1252},
    LocaleEntry{"da", "406", 1252},    LocaleEntry{"nb", "414", 1252},    LocaleEntry{"fi", "40B", 1252},
    LocaleEntry{"pl", "415", 1250},    LocaleEntry{"cs", "405", 1250},    LocaleEntry{"sk", "41B", 1250},
    LocaleEntry{"hu", "40E", 1250},    LocaleEntry{"ro", "418", 1250},    LocaleEntry{"hr", "41A", 1250},
    LocaleEntry{"sl", "424", 1250},    LocaleEntry{"el", "408", 1253},    LocaleEntry{"tr", "41F", 1254},
    LocaleEntry{"he", "40D", 1255},    LocaleEntry{"ar", "401", 1256},    LocaleEntry{"lt", "427", 1257},
    LocaleEntry{"lv", "426", 1257},    LocaleEntry{"et", "425", 1257},    LocaleEntry{"vi", "42A", 1258},
    LocaleEntry{"th", "41E", 874},     LocaleEntry{"ja", "411", 932},     LocaleEntry{"ko", "412", 949},
};

// The comparison is exact and case-sensitive, so "de_de" is not found. The pointer leads into a
// constant with static storage and stays valid.
const LocaleEntry* find(std::string_view name) {
    for (const auto& entry : kLocales)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace

SystemLocale SystemLocaleFromName(std::string_view posixName) {
    // language[_TERRITORY][.codeset][@modifier]
    auto end = posixName.find_first_of(".@");
    // Without '.' or '@' end is npos, and substr keeps the whole name.
    std::string_view base = posixName.substr(0, end);
    std::string_view language = base.substr(0, base.find('_'));
    // The full name goes first because a territory can differ from its language's default: "zh_TW"
    // gives 950, "zh" 936. "pt_PT.UTF-8" has no entry of its own, so "pt" answers with "816" and
    // 1252.
    const LocaleEntry* entry = find(base);
    if (!entry) entry = find(language);
    if (!entry) return SystemLocale{};
    // The code page comes from the table and not from the codeset in the name: "de_DE.UTF-8" still
    // gives 1252.
    return SystemLocale{std::string(entry->lcidText), entry->ansiCodePage};
}

namespace {
// An empty optional means that no locale has been read or set yet.
std::optional<SystemLocale>& current() {
    static std::optional<SystemLocale> locale;
    return locale;
}
}  // namespace

// The reference leads to the shared slot, so a later SetCurrentSystemLocale changes what a holder
// of it sees.
const SystemLocale& CurrentSystemLocale() {
    if (!current()) current() = SystemLocaleFromEnvironment();
    return *current();
}

void SetCurrentSystemLocale(const SystemLocale& locale) { current() = locale; }

SystemLocale SystemLocaleFromEnvironment() {
    // The first non-empty variable decides, even when its name is unknown: LC_ALL=C with
    // LANG=de_DE gives the default locale. A variable set to an empty text is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return SystemLocaleFromName(value);
    }
    return SystemLocale{};
}

}  // namespace vesparin::platform
