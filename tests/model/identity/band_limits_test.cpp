/*
 * Checks the limits behind each band set code, then what unknown codes and malformed band texts
 * give, and finally the defaults and name texts of an identity. SetBandSet picks a set by code and
 * fills the limit arrays; InitBandFreRange works them out again from whatever BandText holds. A
 * band or direction that a set does not have carries kNoBandLimit in place of a frequency, so code
 * that reads the arrays must expect that marker.
 */
#include <gtest/gtest.h>

#include "model/identity/band_sets.h"
#include "model/identity/model_identity.h"

namespace vesparin {
namespace {

// The table fills these by position: {400, 480, 430, 440} receives on 400 to 480 and transmits on
// 430 to 440.
struct Limits {
    double rxLow, rxHigh, txLow, txHigh;
};
constexpr Limits kNone{kNoBandLimit, kNoBandLimit, kNoBandLimit, kNoBandLimit};

struct BandSetCase {
    int code;
    Limits uhf, vhf, mhf;
};

class BandSetLimits : public ::testing::TestWithParam<BandSetCase> {};

TEST_P(BandSetLimits, ParseToTheirLimits) {
    const auto& c = GetParam();
    ModelIdentityData id;
    SetBandSet(id, c.code);
    // The order has to match the index of the limit arrays: 0 is UHF, 1 is VHF and 2 is MHF.
    const std::array<Limits, 3> expected{c.uhf, c.vhf, c.mhf};
    for (int band = 0; band < 3; ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        // Exact comparison works because whole MHz values have an exact double form.
        EXPECT_EQ(id.RxLow[band], expected[band].rxLow);
        EXPECT_EQ(id.RxHigh[band], expected[band].rxHigh);
        EXPECT_EQ(id.TxLow[band], expected[band].txLow);
        EXPECT_EQ(id.TxHigh[band], expected[band].txHigh);
    }
}

// Receive and transmit differ in sets 2, 6, 9, 12 and 16. Only set 13 has a third band, and only
// set 16 has a band that receives without transmitting.
INSTANTIATE_TEST_SUITE_P(
    All17, BandSetLimits,
    ::testing::Values(BandSetCase{0, {400, 480, 400, 480}, {136, 174, 136, 174}, kNone},
                      BandSetCase{1, {430, 440, 430, 440}, {136, 174, 136, 174}, kNone},
                      BandSetCase{2, {400, 480, 430, 440}, {136, 174, 144, 146}, kNone},
                      BandSetCase{3, {440, 480, 440, 480}, {136, 174, 136, 174}, kNone},
                      BandSetCase{4, {440, 480, 440, 480}, {144, 146, 144, 146}, kNone},
                      BandSetCase{5, {446, 447, 446, 447}, {136, 174, 136, 174}, kNone},
                      BandSetCase{6, {400, 480, 420, 450}, {136, 174, 144, 148}, kNone},
                      BandSetCase{7, {400, 470, 400, 470}, {136, 174, 136, 174}, kNone},
                      BandSetCase{8, {430, 432, 430, 432}, {144, 146, 144, 146}, kNone},
                      BandSetCase{9, {400, 480, 430, 450}, {136, 174, 144, 148}, kNone},
                      BandSetCase{10, {400, 520, 400, 520}, {136, 174, 136, 174}, kNone},
                      BandSetCase{11, {400, 490, 400, 490}, {136, 174, 136, 174}, kNone},
                      BandSetCase{12, {400, 480, 403, 470}, {136, 174, 136, 174}, kNone},
                      BandSetCase{13, {400, 520, 400, 520}, {136, 174, 136, 174}, {220, 225, 220, 225}},
                      BandSetCase{14, {420, 450, 420, 450}, {144, 148, 144, 148}, kNone},
                      BandSetCase{15, {430, 440, 430, 440}, {144, 147, 144, 147}, kNone},
                      BandSetCase{16, {430, 440, kNoBandLimit, kNoBandLimit}, {136, 174, 136, 174}, kNone}));  // UHF Tx(Off)

TEST(BandSets, UnknownCodesGiveEmptyTexts) {
    // 17 and -1 are the nearest codes outside the valid range of 0 to 16.
    EXPECT_EQ(GetBandText(17), "");
    EXPECT_EQ(GetBandText(-1), "");
    EXPECT_EQ(GetBandLines(-1), "");
    EXPECT_EQ(GetBandLines(17), "");
    // A band with different limits takes one line for each direction, while one with equal limits
    // stays a single braced line.
    EXPECT_EQ(GetBandLines(12), "UHF Rx(400 - 480 MHz)\r\nUHF Tx(403 - 470 MHz)\r\nVHF{136 - 174 MHz}");
    EXPECT_NE(GetBandText(6).find("} VHF{Rx(136 - 174 MHz) VHF Tx("), std::string::npos);  // stored as is
}

TEST(BandLimits, LeavingSet13ClearsTheMhfBand) {
    ModelIdentityData id;
    SetBandSet(id, 13);
    ASSERT_EQ(id.RxLow[kBandMhf], 220.0);
    // A set without the third band has to overwrite its limits; otherwise 220 to 225 would stay in
    // force after the change.
    SetBandSet(id, 0);
    EXPECT_EQ(id.RxLow[kBandMhf], kNoBandLimit);
    EXPECT_EQ(id.TxHigh[kBandMhf], kNoBandLimit);
}

TEST(BandLimits, MalformedBandStringsLeaveNoLimits) {
    // Each text spoils the UHF part in its own way, such as a missing unit, number or closing
    // brace. The fourth has a well-formed VHF part after it, which does not rescue UHF.
    for (const char* text : {"", "garbage", "UHF{400 - 480}", "UHF{- MHz} VHF{136 - 174 MHz}",
                             "UHF{Rx(400 - 480 MHz)", "UHF{abc - def MHz}", "UHF{400 - 480 MHz"}) {
        SCOPED_TRACE(text);
        ModelIdentityData id;
        // Begins with valid limits, so that a parse which merely gave up would leave 400 and 480
        // behind and fail the checks.
        SetBandSet(id, 0);
        id.BandText = text;
        InitBandFreRange(id);
        EXPECT_EQ(id.RxLow[kBandUhf], kNoBandLimit);
        EXPECT_EQ(id.TxHigh[kBandUhf], kNoBandLimit);
    }
}

TEST(ModelIdentity, FreshStartDefaults) {
    ModelIdentityData id;
    InitModelIdentity(id);
    EXPECT_EQ(id.ModelText, "VESPARIN");
    EXPECT_EQ(id.ModelName, "VESPARIN");
    EXPECT_EQ(id.VersionText, "V100");
    EXPECT_EQ(id.BandSet, 0);
    EXPECT_EQ(id.BandText, "UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
    EXPECT_EQ(id.FmLow, 76.0);
    EXPECT_EQ(id.FmHigh, 108.0);
    EXPECT_EQ(id.RxLow[kBandUhf], 400.0);
}

TEST(ModelIdentity, NamesAndVersionTexts) {
    // The explicit length keeps the bytes after the 0 in the input; the name ends at that 0.
    EXPECT_EQ(GetModelName(std::string("VESPARIN\0xx", 11)), "VESPARIN");
    EXPECT_EQ(GetModelName("VESP    "), "VESP");
    // The point goes before the last two characters, whatever precedes them: "V1025" becomes
    // "V10.25" and "12" becomes ".12". Trailing blanks and zeros are dropped first, or they would
    // be counted as those two.
    EXPECT_EQ(FormatVersionText("V100"), "V1.00");
    EXPECT_EQ(FormatVersionText("V1025"), "V10.25");
    EXPECT_EQ(FormatVersionText(std::string("V100  \0\0", 8)), "V1.00");
    EXPECT_EQ(FormatVersionText("12"), ".12");
    EXPECT_EQ(FormatVersionText("V"), "V");  // too short for a point
    EXPECT_EQ(FormatVersionText(""), "");
}

}  // namespace
}  // namespace vesparin
