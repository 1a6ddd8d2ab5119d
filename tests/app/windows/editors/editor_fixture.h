#pragma once
// A zeroed data set, the list state, a scripted notifier and language texts "T<number>" so
// a test sees which message a rule showed. bytes() is every fixed list and settings block as
// stored, for "nothing changed" checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/dataset.h"
#include "model/maint/lists/list_state.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin::test {

class EditorTest : public ::testing::Test {
protected:
    EditorTest();
    ~EditorTest() override;

    // Puts the list state on row `row` of list `type` and opens editor E on it (load()).
    template <class E>
    std::unique_ptr<E> open(ListType type, int32_t row) {
        state.CurListType = type;
        state.CurRow[static_cast<size_t>(type)] = row;
        auto editor = std::make_unique<E>(*data, state);
        editor->load();
        return editor;
    }
    std::vector<uint8_t> bytes() const;
    // The texts shown so far as "T<number>", and forgets them.
    std::vector<std::string> shown();

    TempDir folder;
    std::unique_ptr<DataSet> data;
    ListState state;
    ScriptedNotifier notes;
};

}  // namespace vesparin::test
