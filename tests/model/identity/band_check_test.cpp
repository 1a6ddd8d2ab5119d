/*
 * Checks how a frequency is held within the limits of the current band set, for receive or
 * transmit, and what the user is told. CheckFreInBand returns the value to use and warns if it had
 * to replace the input; FormatFreText does the same from typed text and returns five decimals.
 * Warnings reach the fixture's notifier without being passed to it, and their wording comes from
 * the language files loaded last, so tests that compare words load one first.
 */
#include "model/identity/band_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"

namespace vesparin {
namespace {

class BandCheck : public ::testing::Test {
protected:
    void SetUp() override {
        InitModelIdentity(id);
        // Initialisation leaves 76.0 here; with that limit the 80.0 in FmLimits would be in band.
        id.FmLow = 87.5;
    }
    ModelIdentityData id;
    test::ScriptedNotifier notifier;
};

struct CheckCase {
    double f;
    // 0 means that there is no default, and the nearest limit is used instead.
    double fallback;
    bool isRx;
    double expected;
    bool warned;
};

TEST_F(BandCheck, InBandSnapsOutOfBandWarnsAndReplaces) {
    // The first two rows move to the nearest multiple of 0.00005 MHz without a warning: 145.12501
    // goes down to 145.125, 438.52503 up to 438.52505. 300 is 100 away from 400 but 126 from 174,
    // so 400 replaces it; 222 is only 48 from 174.
    const CheckCase cases[] = {
        {145.12501, 0, true, 145.125, false},
        {438.52503, 0, false, 438.52505, false},
        {300.0, 0, true, 400.0, true},     // nearest limit
        {300.0, 438.5, true, 438.5, true}, // the default
        {2000.0, 0, true, 400.0, true},    // every limit 999 or more away: the first
        {222.0, 0, true, 174.0, true},     // no MHF band in set 0
        {175.0, 0, true, 174.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        // Messages pile up in the notifier, so each row has to start from none for its count to be
        // right.
        notifier.clear();
        EXPECT_NEAR(CheckFreInBand(id, c.f, c.fallback, c.isRx), c.expected, 1e-9);
        EXPECT_EQ(notifier.messages().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(notifier.messages()[0].icon, platform::Icon::Warning);
        }
    }
}

TEST_F(BandCheck, TransmitUsesTransmitLimits) {
    // Set 2 receives on 400 to 480 but transmits on 430 to 440 only, so 450 passes one way and
    // falls back to 440 the other way.
    SetBandSet(id, 2);
    EXPECT_NEAR(CheckFreInBand(id, 450.0, 0, true), 450.0, 1e-9);
    EXPECT_NEAR(CheckFreInBand(id, 450.0, 0, false), 440.0, 1e-9);
}

// Set 16 receives on UHF but does not transmit there: every UHF transmit frequency is
// refused, VHF transmits as usual. No replacement is ever a frequency of a missing band.
TEST_F(BandCheck, ABandWhoseTransmitIsOffTakesNoTransmitFrequency) {
    SetBandSet(id, 16);
    // 435 is within receive range 430 to 440. For transmit only 136 to 174 remains, and 174 is its
    // nearer end, unless a default such as 145 is given.
    const CheckCase cases[] = {
        {435.0, 0, true, 435.0, false},
        {435.0, 0, false, 174.0, true},   // nearest transmit limit: VHF
        {430.0, 0, false, 174.0, true},   // the edge of the receive range too
        {435.0, 145.0, false, 145.0, true},
        {145.0, 0, false, 145.0, false},
        {-250.0, 0, false, 136.0, true},  // the missing bands offer nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        notifier.clear();
        EXPECT_NEAR(CheckFreInBand(id, c.f, c.fallback, c.isRx), c.expected, 1e-9);
        EXPECT_EQ(notifier.messages().size(), c.warned ? 1u : 0u);
    }
    EXPECT_EQ(FormatFreText(id, "abc", 0, false), "136.00000");  // the first band that transmits
    SetBandSet(id, 0);
    notifier.clear();
    EXPECT_NEAR(CheckFreInBand(id, -250.0, 0, true), 136.0, 1e-9);  // not the empty third band
}

TEST_F(BandCheck, FormatFreText) {
    // Blanks around the number are ignored, and the snapped value is printed with all five
    // decimals.
    EXPECT_EQ(FormatFreText(id, " 145.12501 ", 0, true), "145.12500");
    // Text that is no number gives the default on receive, but on transmit the same default is
    // passed over for the lower limit. Neither case warns.
    EXPECT_EQ(FormatFreText(id, "abc", 438.5, true), "438.50000");
    EXPECT_EQ(FormatFreText(id, "abc", 438.5, false), "400.00000");  // UHF transmit lower limit
    EXPECT_TRUE(notifier.messages().empty());
}

// The warning names the limits checked and the value put back, in the shipped wording.
TEST_F(BandCheck, TheWarningNamesTheLimitsAndTheValueUsedInstead) {
    const auto english = platform::ShippedFilesFolder() / "language" / "english.ini";
    platform::setLanguageFiles(english, english);
    // UHF comes before VHF, joined by an en dash within each range. In set 0 receive and transmit
    // limits are equal, so one string serves both directions.
    const std::string both = "400.00000\u2013480.00000, 136.00000\u2013174.00000";
    struct Case {
        int bandSet;
        double f, fallback;
        bool isRx;
        std::string limits, used;
    };
    const Case cases[] = {
        {0, 300.0, 0, true, both, "400.00000"},
        {0, 300.0, 438.5, true, both, "438.50000"},
        {0, 175.0, 0, false, both, "174.00000"},
        {16, 435.0, 0, false, "136.00000\u2013174.00000", "174.00000"},  // UHF does not transmit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        // Set for every row, because the last one switches to set 16.
        SetBandSet(id, c.bandSet);
        notifier.clear();
        CheckFreInBand(id, c.f, c.fallback, c.isRx);
        // Comparing the whole list also proves that exactly one message was shown.
        EXPECT_EQ(notifier.texts(), std::vector<std::string>{"The frequency is outside the band limits (" + c.limits +
                                                            " MHz); " + c.used + " MHz is used instead."});
    }
    id.FmLow = 87.5;
    id.FmHigh = 108.0;
    notifier.clear();
    // FM values carry two decimals in the message, where the band limits carry five.
    CheckFMFre(id, 108.5);
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"The frequency is outside the band limits "
                                                        "(87.50\u2013108.00 MHz); 108.00 MHz is used instead."});
    // Without a second argument the message names no replacement and asks for another entry.
    EXPECT_EQ(OutOfBandMessage(both), "The frequency is outside the band limits (" + both +
                                          " MHz); enter a frequency within them.");
}

// Every language names both in its own words.
TEST_F(BandCheck, EveryLanguageNamesTheLimitsAndTheValue) {
    for (const char* file :
         {"english.ini", "chinese.ini", "Tchinese.ini", "German.ini", "Russian.ini", "spanish.ini"}) {
        SCOPED_TRACE(file);
        const auto path = platform::ShippedFilesFolder() / "language" / file;
        // The same file is given twice, so that a text cannot come from a second language.
        platform::setLanguageFiles(path, path);
        const std::string replaced = OutOfBandMessage("136.00000\u2013174.00000", "144.00000");
        EXPECT_NE(replaced.find("136.00000\u2013174.00000"), std::string::npos) << replaced;
        EXPECT_NE(replaced.find("144.00000"), std::string::npos) << replaced;
        // A percent sign left over would be a placeholder that was never filled in.
        EXPECT_EQ(replaced.find('%'), std::string::npos) << replaced;
        const std::string kept = OutOfBandMessage("136.00000\u2013174.00000");
        EXPECT_NE(kept.find("136.00000\u2013174.00000"), std::string::npos) << kept;
        EXPECT_EQ(kept.find('%'), std::string::npos) << kept;
        EXPECT_NE(kept, replaced);
    }
    // The loaded files outlive this test, so English is put back for whatever runs next.
    const auto english = platform::ShippedFilesFolder() / "language" / "english.ini";
    platform::setLanguageFiles(english, english);
}

TEST_F(BandCheck, FmLimits) {
    EXPECT_EQ(CheckFMFre(id, 80.0), 87.5);
    EXPECT_EQ(CheckFMFre(id, 120.0), 108.0);
    EXPECT_EQ(notifier.messages().size(), 2u);
    EXPECT_EQ(FormatFMFreText(id, "99.9"), "99.90");
    // Unlike band frequencies, FM text that is no number gives an empty string, not a limit.
    EXPECT_EQ(FormatFMFreText(id, "x"), "");
}

}  // namespace
}  // namespace vesparin
