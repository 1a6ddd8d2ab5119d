#pragma once
// The signalling dialogs' rules over a data set with the signalling defaults, language texts
// "T<n>" (section OTHER) and "O<n>" (section OPTION), and a scripted notifier.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/dataset.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::test {

class SignallingTest : public ::testing::Test {
protected:
    SignallingTest();
    ~SignallingTest() override;

    // The settings header and the 2-tone decode entries as stored, for "nothing changed".
    std::vector<uint8_t> signallingBytes() const;
    // The texts shown so far, and forgets them.
    std::vector<std::string> shown();

    TempDir folder;
    std::unique_ptr<DataSet> data;
    ScriptedNotifier notes;
};

}  // namespace vesparin::test
