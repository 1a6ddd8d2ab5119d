#pragma once
// A test environment that notes every text number the code under test asks for and, when
// the test program ends, fails with the list of those the shipped English file does not
// hold in the section asked. A suite registers it once (see RegisterTextsAskedCheck).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace vesparin::test {

class TextsAskedCheck final : public ::testing::Environment {
public:
    // Numbers the code may ask for without a text on purpose (the text decides whether a
    // control exists).
    explicit TextsAskedCheck(std::set<std::pair<std::string, int>> optional = {}) : optional_(std::move(optional)) {}
    void SetUp() override;
    void TearDown() override;

private:
    std::set<std::pair<std::string, int>> optional_;
};

// Registers the check for the whole test program; returns true so a suite can write
// `const bool registered = RegisterTextsAskedCheck();` at namespace scope.
bool RegisterTextsAskedCheck(std::set<std::pair<std::string, int>> optional = {});

}  // namespace vesparin::test
