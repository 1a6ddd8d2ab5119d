// A new data set, looked at: every settings and signalling dialog opened from its tree node
// and confirmed with OK leaves the data set as it was, so the file reports no unsaved change;
// only the DTMF dialog stores its PTT ID and pause time of 10 (what the radio gets from a new
// data set) as off, as its rules turn them into 0.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <cstring>
#include <string_view>

#include "../signalling/signalling_ui.h"
#include "datafile/data_copies.h"
#include "model/dataset.h"
#include "model/new_data.h"

namespace vesparin::test {
namespace {

// A new data set as the first start makes it: the resets over a working copy that no file
// (opened by an earlier test) has written into.
class NewDataWindowsTest : public SignallingWindowTest {
protected:
    NewDataWindowsTest() {
        workingCopy() = *makeDataSet();
        InitNewData();
    }
};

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
        const DTMFData dtmfBefore = workingCopy().Header.DTMF;
        window->tvTreeView_NodeClick(w.node);
        EXPECT_TRUE(opened);
        const bool dtmf = std::string_view(w.dialog) == "DTMF";
        EXPECT_EQ(datafile::IsDataChanged(), dtmf);
        if (dtmf) {
            DTMFData expected = dtmfBefore;
            expected.PTTID = 0;
            expected.LOCKOUTTM = 0;
            EXPECT_EQ(std::memcmp(&workingCopy().Header.DTMF, &expected, sizeof expected), 0);
            EXPECT_EQ(dtmfBefore.PTTID, 10);
            EXPECT_EQ(dtmfBefore.LOCKOUTTM, 10);
        }
        datafile::GetCurAllData();  // the next window starts from a saved state again
    }
}

}  // namespace
}  // namespace vesparin::test
