/*
 * Checks how POSIX locale names turn into a hexadecimal locale text and an ANSI code page, and
 * which environment variable supplies the name. The mapping is driven by a table of cases. The
 * environment test changes one EnvScope step by step, so each expectation builds on the variables
 * set before it.
 */
#include "platform/system_locale.h"

#include <gtest/gtest.h>

#include "env_scope.h"

namespace vesparin::platform {
namespace {

struct LocaleCase {
    const char* posix;
    const char* lcid;
    int codePage;
};

class LocaleNames : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNames, MapToLocaleTextAndCodePage) {
    SystemLocale locale = SystemLocaleFromName(GetParam().posix);
    EXPECT_EQ(locale.lcidText, GetParam().lcid);
    EXPECT_EQ(locale.ansiCodePage, GetParam().codePage);
}

// The country can change the text but not the code page (de_DE gives 407, de_AT gives C07, both
// 1252), and an unknown or empty name gives 409 with 1252.
INSTANTIATE_TEST_SUITE_P(Table, LocaleNames,
                         ::testing::Values(LocaleCase{"zh_CN.UTF-8", "804", 936}, LocaleCase{"zh_TW.UTF-8", "404", 950},
                                           LocaleCase{"de_DE.UTF-8@euro", "407", 1252},
                                           LocaleCase{"de_AT.UTF-8", "C07", 1252}, LocaleCase{"ru_RU.UTF-8", "419", 1251},
                                           LocaleCase{"es_ES.UTF-8", "C0A", 1252}, LocaleCase{"es_MX", "80A", 1252},
                                           LocaleCase{"en_US.UTF-8", "409", 1252}, LocaleCase{"pl_PL", "415", 1250},
                                           LocaleCase{"ru", "419", 1251}, LocaleCase{"C", "409", 1252},
                                           LocaleCase{"POSIX", "409", 1252}, LocaleCase{"xx_YY", "409", 1252},
                                           LocaleCase{"", "409", 1252}));

TEST(SystemLocale, EnvironmentPrecedenceIsLcAllThenLcMessagesThenLang) {
    test::EnvScope env;
    env.set("LC_ALL", nullptr).set("LC_MESSAGES", nullptr).set("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(SystemLocaleFromEnvironment().lcidText, "419");
    env.set("LC_MESSAGES", "de_DE.UTF-8");
    EXPECT_EQ(SystemLocaleFromEnvironment().lcidText, "407");
    env.set("LC_ALL", "zh_CN.UTF-8");
    EXPECT_EQ(SystemLocaleFromEnvironment().lcidText, "804");
    // Empty values and no LANG leave no name to map, which gives the same 409 as the empty name in
    // the table.
    env.set("LC_ALL", "").set("LC_MESSAGES", "").set("LANG", nullptr);
    EXPECT_EQ(SystemLocaleFromEnvironment().lcidText, "409");
}

}  // namespace
}  // namespace vesparin::platform
