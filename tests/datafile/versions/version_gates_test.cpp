// The version history: which file versions open a gate, and the defaults older files get.
#include <gtest/gtest.h>

#include <set>

#include "datafile/versions/version_gates.h"
#include "model/settings_records.h"

namespace vesparin::datafile::versions {
namespace {

TEST(VersionGates, EveryVersionAfterTheOldestOpensAGateExceptV1261) {
    // A set, since several gates may share one version; count then gives 0 or 1 for each version
    // tested below.
    std::set<int> opened;
    for (const VersionGate& g : VersionGates()) {
        EXPECT_GT(g.presentFrom, kOldestFileVersion) << g.fields;
        EXPECT_LE(g.presentFrom, 1274) << g.fields;
        EXPECT_GE(g.section, 1);
        EXPECT_LE(g.section, 37);
        opened.insert(g.presentFrom);
    }
    for (int v = 1232; v <= 1274; ++v) EXPECT_EQ(opened.count(v), v == 1261 ? 0u : 1u) << v;
}

TEST(VersionGates, OlderFilesGetTheirSecondSettingsDefaults) {
    BandRxLimits limits;
    // The bands stand high before low here, yet the ranges must come out ascending: 136 to 174
    // from index 1, then 400 to 480 from index 0. The third band, at 0, gives no range.
    limits.RxLow = {400.0, 136.0, 0};
    limits.RxHigh = {480.0, 174.0, 0};
    Option2Data o{};
    // Starts away from the default so that the 0 checked below must come from the call.
    o.AutoRepeaterB = 3;
    SetOlderAutoRepeaterDefaults(o, limits);
    EXPECT_EQ(o.AutoRepeaterB, 0);
    EXPECT_EQ(o.AutoRepFreq, (std::array<double, 4>{136.0, 174.0, 400.0, 480.0}));
    SetOlderStartChannelDefaults(o);
    EXPECT_EQ(o.StartCurChan1, 250);
    EXPECT_EQ(o.StartCurChan2, 250);
    EXPECT_EQ(o.StartZone1, 0);
}

}  // namespace
}  // namespace vesparin::datafile::versions
