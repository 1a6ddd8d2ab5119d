/*
 * Feeds typed text to the channel editor's conversion functions and checks both the corrected text
 * and the values stored from it. CheckChannelFre rewrites its three texts in place, fills the
 * direction, offset and correction of the channel, and reports out-of-band entries as warnings
 * collected in notes. The custom tone takes two steps, correcting the text first and converting it
 * to tenths afterwards. The last test covers the filters that drop characters while typing.
 */
#include "app/windows/editors/channel_text_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_editor_fixture.h"
#include "model/channel_record.h"

namespace vesparin::windows::test {
namespace {

using ChannelTextEntryTest = ChannelEditorTest;

TEST_F(ChannelTextEntryTest, FrequenciesBecomeDirectionOffsetAndCorrection) {
    struct Case {
        std::u16string rx, tx, correction;
        std::u16string rxShown, txShown, correctionShown;
        int16_t dup;
        double offset;
        int16_t correctionField;
        bool talkaroundCleared;
    };
    // Receive 438.5 with transmit 430.5 gives direction 2 and offset 8.0; 430 with 440 gives
    // direction 1 and 10.0. The correction is limited to 1250 either way, cut towards zero to a
    // multiple of ten and stored in tens: -15 becomes -10 and is stored as -1, while 1244 becomes
    // 1240 and is stored as 124.
    const Case cases[] = {
        {u"438.5", u"430.5", u"-15", u"438.50000", u"430.50000", u"-10", 2, 8.0, -1, true},
        {u"438.5", u"438.50000", u"1300", u"438.50000", u"438.50000", u"1250", 0, 0.0, 125, false},
        {u"430", u"440", u"5", u"430.00000", u"440.00000", u"0", 1, 10.0, 0, true},
        {u"145.5", u"145.5", u"-1300", u"145.50000", u"145.50000", u"-1250", 0, 0.0, -125, false},
        // Not numbers: receive keeps the channel's frequency, transmit takes the lowest
        // transmit limit of the first band, the correction 0; no message.
        {u"", u".", u"-", u"435.00000", u"400.00000", u"0", 2, 35.0, 0, true},
        {u"438.5", u"438.5", u"1244", u"438.50000", u"438.50000", u"1240", 0, 0.0, 124, false},
    };
    for (const Case& k : cases) {
        CHData ch{};
        // 435.0 is what an unreadable receive text falls back to, and TalkAround starts at 1 so
        // that clearing it shows. It is cleared in the rows where transmit differs from receive.
        ch.RX_Fre = 435.0;
        ch.TalkAround = 1;
        ChannelFrequencyTexts texts{k.rx, k.tx, k.correction};
        const bool cleared = CheckChannelFre(identity, texts, ch);
        SCOPED_TRACE(utf16ToUtf8(k.rx + u" / " + k.tx + u" / " + k.correction));
        EXPECT_EQ(texts.rx, k.rxShown);
        EXPECT_EQ(texts.tx, k.txShown);
        EXPECT_EQ(texts.correction, k.correctionShown);
        EXPECT_EQ(ch.Dup, k.dup);
        EXPECT_DOUBLE_EQ(ch.Offset_Fre, k.offset);
        EXPECT_EQ(ch.Offset_Fre_Ex, k.correctionField);
        EXPECT_EQ(cleared, k.talkaroundCleared);
        EXPECT_EQ(ch.TalkAround, k.talkaroundCleared ? 0 : 1);
    }
    // Checked once after the loop, as nothing clears notes in between: a message from any row
    // would still be there.
    EXPECT_TRUE(notes.messages().empty());
}

TEST_F(ChannelTextEntryTest, OutOfBandFrequenciesAreRefusedAgainstTheCurrentBandSet) {
    struct Case {
        int bandSet;
        std::u16string rx, tx;
        std::u16string rxShown, txShown;
        std::vector<std::string> used;  // the value each warning names
    };
    // Transmit 300 goes to 400 because that limit is 100 MHz away, while 174 is 126 away. On the
    // 50 Hz grid, 438.50002 rounds down to 438.50000 and 438.50003 up to 438.50005.
    const Case cases[] = {
        {0, u"420", u"150", u"420.00000", u"150.00000", {}},
        {0, u"500", u"420", u"435.00000", u"420.00000", {"435.00000"}},  // receive: the frequency it had
        {0, u"435", u"300", u"435.00000", u"400.00000", {"400.00000"}},  // transmit: the nearest band limit
        {1, u"420", u"420", u"435.00000", u"430.00000", {"435.00000", "430.00000"}},  // set 1: UHF 430-440 only
        {0, u"438.50002", u"438.50003", u"438.50000", u"438.50005", {}},  // the 50 Hz grid
    };
    // The limits each band set's warnings name.
    const std::string limits[] = {"400.00000\u2013480.00000, 136.00000\u2013174.00000",
                                  "430.00000\u2013440.00000, 136.00000\u2013174.00000"};
    for (const Case& k : cases) {
        // The band set stays in identity from row to row, so it is chosen anew before each check.
        SetBandSet(identity, k.bandSet);
        notes.clear();
        CHData ch{};
        ch.RX_Fre = 435.0;
        ChannelFrequencyTexts texts{k.rx, k.tx, u"0"};
        CheckChannelFre(identity, texts, ch);
        SCOPED_TRACE(utf16ToUtf8(k.rx + u" / " + k.tx));
        EXPECT_EQ(texts.rx, k.rxShown);
        EXPECT_EQ(texts.tx, k.txShown);
        std::vector<std::string> expected;
        for (const std::string& used : k.used)
            expected.push_back("The frequency is outside the band limits (" + limits[k.bandSet] + " MHz); " + used +
                               " MHz is used instead.");
        // Compared in order: when both frequencies are refused, the receive warning comes before
        // the transmit one.
        EXPECT_EQ(notes.texts(), expected);
    }
}

TEST_F(ChannelTextEntryTest, CustomToneIsLimitedAndKeptInTenths) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"49", u"50.0"}, {u"300", u"260.0"}, {u"abc", u"251.1"}, {u"", u"251.1"}, {u"88.5", u"88.5"},
        {u"260", u"260.0"}, {u"123.45", u"123.5"}};
    for (const auto& [typed, shown] : cases) {
        const std::u16string corrected = CheckDefinedCtcss(typed);
        EXPECT_EQ(corrected, shown) << utf16ToUtf8(typed);
        // Converting to tenths and back must not alter a corrected text: "123.5" becomes 1235 and
        // then "123.5" again.
        EXPECT_EQ(DefinedCtcssText(DefinedCtcssTenths(corrected)), shown);
    }
    EXPECT_EQ(DefinedCtcssTenths(u"50.0"), 500);
    EXPECT_EQ(DefinedCtcssTenths(u"260.0"), 2600);
    EXPECT_EQ(DefinedCtcssTenths(u"251.1"), 2511);
}

TEST_F(ChannelTextEntryTest, BoxesTakeTheirOwnCharactersOnly) {
    TextFieldModel correction;
    correction.customFilter = CorrectionChar;
    // The filter judges single characters and not the number they form: dropping the point, the
    // letter and the comma turns "-1.5a,0" into "-150".
    EXPECT_EQ(correction.accepted(u"-1.5a,0"), u"-150");
    TextFieldModel name;
    name.customFilter = ChannelNameChar;
    EXPECT_EQ(name.accepted(u"a|b c\u4e2d"), u"ab c\u4e2d");
}

}  // namespace
}  // namespace vesparin::windows::test
