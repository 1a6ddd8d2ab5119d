// The seeds of the sibling fuzz targets are what the test-side writers produce: every body
// model at the versions where its layout changes, and at its newest version the edge data
// (band index 16, the short lists full with their member lists full, every list empty). The
// apply target's seeds are the trees of those files. This test rewrites the seeds when
// VESPARIN_WRITE_FUZZ_SEEDS is set, and checks that each one reads (a tree seed: applies) as
// its target takes it and fits the 64 KB a fuzz run gives an input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "import/data_from_standard.h"
#include "import/sibling/body_reader.h"
#include "import/sibling/k410rb_files.h"
#include "import/sibling/k520_tg950_standard.h"
#include "import/sibling/old_k240rb.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "scripted_notifier.h"
#include "support/fuzz_contact_db.h"
#include "support/k520_tg950_writer.h"
#include "support/old_k240_writer.h"
#include "support/sibling_body_writer.h"
#include "support/apply_fuzz_input.h"

namespace vesparin::import {
namespace {

using testing::Sibling;

constexpr std::size_t kFuzzInputLimit = 65536;

std::span<const uint8_t> bytesOf(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// Writes (when asked) and reads back the seeds under fuzz/corpus.
class Corpus {
public:
    std::string seed(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) const {
        const auto path = root_ / target / name;
        if (write_) {
            std::filesystem::create_directories(path.parent_path());
            EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
        }
        const auto stored = platform::ReadWholeFile(path);
        EXPECT_TRUE(stored) << path;
        EXPECT_LE(stored ? stored->size() : 0, kFuzzInputLimit) << path;
        return stored ? *stored : std::string();
    }

private:
    bool write_ = std::getenv("VESPARIN_WRITE_FUZZ_SEEDS") != nullptr;
    std::filesystem::path root_ = std::filesystem::path(VESPARIN_SOURCE_DIR) / "fuzz/corpus";
};

// The copy every entry of a list holds: its first entry in use.
template <class List>
void fillFromFirstUsed(List& list) {
    const auto first = std::find_if(list.begin(), list.end(), [](const auto& e) { return e.Valid > 0; });
    if (first == list.end()) return;
    const auto model = *first;
    for (auto& e : list) e = model;
}

// Every short list full and the first zone, scan list, group list and roaming zone with all
// their member slots in use. The channels and contacts stay as they are: full, they would not
// fit a fuzz input.
void fillShortLists(SiblingData& d) {
    fillFromFirstUsed(d.RadioIds), fillFromFirstUsed(d.Zones), fillFromFirstUsed(d.ScanLists);
    fillFromFirstUsed(d.CallBook), fillFromFirstUsed(d.Messages), fillFromFirstUsed(d.FM);
    fillFromFirstUsed(d.GroupLists), fillFromFirstUsed(d.TwoToneDecodes), fillFromFirstUsed(d.RoamChannels);
    fillFromFirstUsed(d.RoamZones), fillFromFirstUsed(d.V10xx.RoamZones);
    ZoneData& zone = d.Zones[0];
    zone.CHs = kZoneMemberSlots;
    for (int i = 0; i < kZoneMemberSlots; ++i) zone.CH_Index[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    ScanData& scan = d.ScanLists[0];
    scan.CHs = kScanMemberSlots;
    for (int i = 0; i < kScanMemberSlots; ++i) {
        scan.CH_Index[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
        scan.Zone_Index[static_cast<std::size_t>(i)] = 0;
    }
    GCallData& group = d.GroupLists[0];
    group.G_Count = kGroupMemberSlots;
    for (int i = 0; i < kGroupMemberSlots; ++i) group.ContactID[static_cast<std::size_t>(i)] = i;
    for (RomaZoneData* z : {&d.RoamZones[0], &d.V10xx.RoamZones[0]}) {
        z->RomaCH_Count = kRoamZoneMemberSlots;
        for (int i = 0; i < kRoamZoneMemberSlots; ++i) z->RomaCH_Index[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    }
}

// The sample's header and nothing in any list.
std::unique_ptr<SiblingData> emptyLists(const SiblingData& sample) {
    auto d = MakeSiblingData(sample.RxContacts.size());
    d->Header = sample.Header;
    return d;
}

// The sample and its edge forms, each with the contact database cut for the fuzz copy.
std::vector<std::pair<std::string, std::unique_ptr<SiblingData>>> variantsOf(
    const std::function<std::unique_ptr<SiblingData>()>& sample, bool withEdges) {
    std::vector<std::pair<std::string, std::unique_ptr<SiblingData>>> out;
    out.emplace_back("", sample());
    if (withEdges) {
        out.emplace_back("_band16", sample());
        out.back().second->Header.Band = 16;
        out.emplace_back("_full_lists", sample());
        fillShortLists(*out.back().second);
        out.emplace_back("_empty_lists", emptyLists(*out.front().second));
    }
    for (auto& [name, d] : out) testing::FitContactDbForFuzzing(*d);
    return out;
}

// A tree seed of the apply target from a body that read, with the check that it applies (a
// cut operation ends the tree there). Whether a tree applies does not hang on the data it is
// applied over, so a zeroed data set serves every start the options pick.
void treeSeed(const Corpus& corpus, const std::string& name, const SiblingData& d, const ConvertProfile& conversion,
              testing::ApplyFuzzOptions options = {}) {
    StandardTree tree;
    ConvertSiblingToStandard(d, conversion, tree);
    const auto stored =
        corpus.seed("standard_apply", name, testing::EncodeApplyFuzzInput(options, tree, kFuzzInputLimit));
    StandardTree back;
    EXPECT_EQ(testing::DecodeApplyFuzzInput(bytesOf(stored), back).byte(), options.byte());
    auto target = makeDataSet();
    std::string fault;
    EXPECT_TRUE(DataFromStandard(back, kOwnModelText, *target, &fault)) << name << ": " << fault;
}

// The newest K240RB tree also over a data set full of other data, with enough database items
// before or after its own to pass the undo's bound there.
void otherDataSeeds(const Corpus& corpus, const std::string& name, const SiblingData& d,
                    const ConvertProfile& conversion) {
    treeSeed(corpus, name + "_over_other_data", d, conversion, {true, false, 0});
    constexpr int32_t kItems = 20 * testing::ApplyFuzzOptions::kItemStep;
    treeSeed(corpus, name + "_past_the_undo_bound_first", d, conversion, {true, true, kItems});
    treeSeed(corpus, name + "_past_the_undo_bound_last", d, conversion, {true, false, kItems});
}

TEST(SiblingFuzzSeeds, BodySeedsReadAsTheirTargetsTakeThem) {
    const Corpus corpus;
    test::ScriptedNotifier notes;
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    struct Model {
        Sibling model;
        const char* target;
        const BodyProfile& profile;
        const ConvertProfile& conversion;
        std::vector<int> versions;  // the newest last
    };
    const Model models[] = {
        {Sibling::K240RB, "k240rb_body", K240RBProfile(), K240RBConversion(), {1231, 1236, 1242, 1244}},
        {Sibling::VE_SPR, "import_ve_spr", VE_SPRProfile(), VE_SPRConversion(), {1231, 1237, 1239, 1243}},
        {Sibling::K410RB, "k410rb_body", K410RBProfile(), K410RBConversion(), {1231, 1245, 1252, 1255, 1276, 1296}},
        {Sibling::K410RBII, "k410rbii_body", K410RBIIProfile(), K410RBIIConversion(), {1231, 1261, 1297}},
    };
    for (const Model& m : models) {
        for (int version : m.versions) {
            const bool newest = version == m.versions.back();
            for (auto& [variant, in] : variantsOf([&] { return testing::SampleSiblingData(m.model); }, newest)) {
                const std::string name = 'v' + std::to_string(version) + variant;
                const auto file = corpus.seed(
                    m.target, name, testing::WrapSiblingFile(version, testing::WriteSiblingBody(m.model, version, *in)));
                const auto body = bytesOf(file).subspan(9, file.size() - 14);
                auto out = MakeSiblingData(testing::kFuzzContactDbEntries);
                ASSERT_TRUE(LoadSiblingBody(body, version, m.profile, limits, *out)) << m.target << " " << name;
                if (newest && variant != "_band16") treeSeed(corpus, std::string(m.target) + "_" + name, *out, m.conversion);
                if (newest && variant.empty() && m.model == Sibling::K240RB)
                    otherDataSeeds(corpus, std::string(m.target) + "_" + name, *out, m.conversion);
            }
        }
    }
}

TEST(SiblingFuzzSeeds, V10xxSeedsReadAsTheirTargetTakesThem) {
    const Corpus corpus;
    test::ScriptedNotifier notes;
    struct Model {
        V10xxModel model;
        const char* name;
        std::vector<int> versions;  // the newest last
    };
    const Model models[] = {
        {V10xxModel::K520RB, "K520RB", {1000, 1029, 1035, 1041, 1045, 1051}},
        {V10xxModel::TG950, "TG950", {1000, 1028}},
    };
    for (const Model& m : models) {
        for (int version : m.versions) {
            const bool newest = version == m.versions.back();
            for (auto& [variant, in] : variantsOf([&] { return testing::SampleV10xxData(m.model); }, newest)) {
                const std::string name = std::string(m.name) + "_v" + std::to_string(version) + variant;
                // The target's first byte picks the model: 0 K520RB, 1 TG950.
                std::vector<uint8_t> seed{static_cast<uint8_t>(m.model == V10xxModel::TG950 ? 1 : 0)};
                const auto file = testing::WrapSiblingFile(version, testing::WriteV10xxBody(m.model, version, *in));
                seed.insert(seed.end(), file.begin(), file.end());
                const auto stored = corpus.seed("k520_tg950_body", name, seed);
                const auto body = bytesOf(stored).subspan(10, stored.size() - 15);
                auto out = MakeSiblingData(testing::kFuzzContactDbEntries);
                ASSERT_TRUE(LoadV10xxBody(body, version, m.model, *out)) << name;
                if (newest && variant != "_band16") treeSeed(corpus, name, *out, V10xxConversion());
            }
        }
    }
}

TEST(SiblingFuzzSeeds, OlderK240RBSeedsLoad) {
    const Corpus corpus;
    test::ScriptedNotifier notes;
    auto in = testing::SampleSiblingData(Sibling::K240RB);
    testing::FitContactDbForFuzzing(*in);
    testing::OldLayoutOptions records;
    records.contactsPacked = records.rxPacked = false;
    records.groupsNewLayout = true;
    for (const auto& [name, options] : {std::pair{"counted_packed", testing::OldLayoutOptions{}}, std::pair{"counted_records", records}}) {
        const auto file = corpus.seed("k240rb_old", name, testing::WriteOldK240File(*in, options));
        auto out = MakeSiblingData(testing::kFuzzContactDbEntries);
        auto image = makeDataSet();
        EXPECT_TRUE(LoadOldK240RBFile(bytesOf(file), *out, *image)) << name;
    }
}

}  // namespace
}  // namespace vesparin::import
