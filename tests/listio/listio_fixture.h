#pragma once
// What the list-file tests share: the frozen test texts, the switches and code page in a
// known state, and a data set with entries in every list that list files carry.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/conv/radio_text.h"
#include "model/dataset.h"

namespace vesparin::test {

std::filesystem::path ListioFixtureFolder();
std::string ReadFileText(const std::filesystem::path& path);

// Every list of list files holds entries that reach the value mappings and edge cases:
// used and unused members, a VFO row, every call type, friend marks, tones of each kind.
void FillListSample(DataSet& data);

// Installs the test texts, SameName and ExtFlags off and the Western code page; restores
// the radio-text rule and the switches afterwards.
class ListioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void setSameName(bool on);
    void setContactExtras(bool on);

    std::unique_ptr<DataSet> data_ = makeDataSet();
    DataSet& d() { return *data_; }

private:
    RadioTextRule savedRule_;
};

}  // namespace vesparin::test
