#pragma once
// The shipped language files, for the widget tests that run once in every language (as
// value-parameterised tests over the language indexes 1 to 6).
#include <gtest/gtest.h>

#include <string>

namespace vesparin::test {

// "english", "chinese", ...: the language file's name without ".ini".
std::string ShippedLanguageName(int index);

// Makes language index 1..6 current: its shipped file, with English as the fallback.
void UseShippedLanguage(int index);

// Names each test of a suite instantiated over ::testing::Range(1, 7) by its language.
inline std::string LanguageParamName(const ::testing::TestParamInfo<int>& info) {
    return ShippedLanguageName(info.param);
}

}  // namespace vesparin::test
