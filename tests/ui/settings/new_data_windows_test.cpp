// A new data set, looked at: every settings and signalling dialog opened from its tree node
// and confirmed with OK leaves the data set as it was, so the file reports no unsaved change.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include "../signalling/signalling_ui.h"
#include "datafile/data_copies.h"
#include "model/dataset.h"

namespace vesparin::test {
namespace {

class NewDataWindowsTest : public SignallingWindowTest {};

TEST_F(NewDataWindowsTest, OkWithoutAnEditLeavesANewDataSetUnchanged) {
    ASSERT_FALSE(datafile::IsDataChanged());
    const struct {
        const char* node;
        const char* dialog;
    } windows[] = {
        {"N21", "general settings"}, {"N22", "5-tone"},  {"N23", "2-tone"},       {"N24", "DTMF"},
        {"N26", "alarm"},            {"N28", "one-touch"}, {"N29", "APRS"},       {"N31", "talker alias"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.dialog);
        bool opened = false;
        onNextDialog([&](QDialog* d) {
            opened = true;
            child<QPushButton>(d, "CommandOK")->click();
            if (d->isVisible()) d->reject();  // OK refused: the test fails below
        });
        window->tvTreeView_NodeClick(w.node);
        EXPECT_TRUE(opened);
        EXPECT_FALSE(datafile::IsDataChanged());
        datafile::GetCurAllData();  // the next window starts from a saved state again
    }
}

}  // namespace
}  // namespace vesparin::test
