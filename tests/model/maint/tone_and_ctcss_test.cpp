#include <gtest/gtest.h>

#include <vector>

#include "model/maint/values/ctcss_table.h"
#include "platform/tone_preview.h"

namespace vesparin {
namespace {

TEST(CtcssTable, TonesAndTheCustomItem) {
    EXPECT_EQ(CTCSSToneText()[0], u"62.5");
    EXPECT_EQ(CTCSSToneText()[13], u"100.0");
    EXPECT_EQ(CTCSSToneText()[50], u"254.1");
    EXPECT_EQ(CTCSSToneText().size(), 51u);
    EXPECT_EQ(CtcssComboItems().size(), 52u);
    EXPECT_EQ(CtcssComboItems()[kCustomCtcssIndex], u"Define");
    EXPECT_EQ(CtcssToneTextAt(51), u"");
    EXPECT_EQ(CtcssToneTextAt(-1), u"");
    // Ascending order, as the chooser lists them.
    for (int i = 1; i < kCtcssToneCount; ++i)
        EXPECT_LT(std::stod(std::string(CTCSSToneText()[i - 1].begin(), CTCSSToneText()[i - 1].end())),
                  std::stod(std::string(CTCSSToneText()[i].begin(), CTCSSToneText()[i].end())));
}

struct RecordingPlayer : platform::TonePlayer {
    std::vector<std::pair<char, int>> calls;
    void beep(int32_t f, int32_t) override { calls.push_back({'b', f}); }
    void pause(int32_t ms) override { calls.push_back({'p', ms}); }
};

TEST(TonePreview, TonesFromFiftyHertzPausesBelow) {
    RecordingPlayer player;
    platform::setTonePlayer(&player);
    const std::vector<platform::BeepStep> steps = {{1000, 100}, {0, 50}, {49, 200}, {50, 10}, {2000, 100}};
    platform::PlayBeepList(steps);
    platform::PlayBeepList({});
    platform::setTonePlayer(nullptr);
    const std::vector<std::pair<char, int>> expected = {{'b', 1000}, {'p', 50}, {'p', 200}, {'b', 50}, {'b', 2000}};
    EXPECT_EQ(player.calls, expected);
}

}  // namespace
}  // namespace vesparin
