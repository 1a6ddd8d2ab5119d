// The seed files of the sibling fuzz targets are what the test-side writers produce; this
// test rewrites them when VESPARIN_WRITE_FUZZ_SEEDS is set, and checks that they load.
#include <gtest/gtest.h>

#include <cstdlib>

#include "import/sibling/body_reader.h"
#include "import/sibling/old_k240rb.h"
#include "platform/atomic_file.h"
#include "scripted_notifier.h"
#include "support/old_k240_writer.h"
#include "support/sibling_body_writer.h"

namespace vesparin::import {
namespace {

using testing::Sibling;

std::span<const uint8_t> bytesOf(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

TEST(SiblingFuzzSeeds, SeedsAreLoadableFiles) {
    const bool write = std::getenv("VESPARIN_WRITE_FUZZ_SEEDS") != nullptr;
    const std::filesystem::path corpus = std::filesystem::path(VESPARIN_SOURCE_DIR) / "fuzz/corpus";
    auto seed = [&](const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) {
        const auto path = corpus / target / name;
        if (write) {
            std::filesystem::create_directories(path.parent_path());
            EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
        }
        const auto stored = platform::ReadWholeFile(path);
        EXPECT_TRUE(stored) << path;
        return stored ? *stored : std::string();
    };
    test::ScriptedNotifier notes;
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    struct Body {
        Sibling model;
        const char* target;
        int version;
    };
    for (const Body& b : {Body{Sibling::K240RB, "k240rb_body", 1231}, Body{Sibling::K240RB, "k240rb_body", 1244},
                          Body{Sibling::VE_SPR, "import_ve_spr", 1231}, Body{Sibling::VE_SPR, "import_ve_spr", 1243},
                          Body{Sibling::K410RB, "k410rb_body", 1231}, Body{Sibling::K410RB, "k410rb_body", 1252},
                          Body{Sibling::K410RB, "k410rb_body", 1296}}) {
        const auto in = testing::SampleSiblingData(b.model);
        const auto file = seed(b.target, 'v' + std::to_string(b.version),
                               testing::WrapSiblingFile(b.version, testing::WriteSiblingBody(b.model, b.version, *in)));
        const auto body = bytesOf(file).subspan(9, file.size() - 14);
        const BodyProfile& profile = b.model == Sibling::K240RB ? K240RBProfile()
                                     : b.model == Sibling::VE_SPR ? VE_SPRProfile()
                                                                  : K410RBProfile();
        auto out = MakeSiblingData(profile.rxCapacity);
        EXPECT_TRUE(LoadSiblingBody(body, b.version, profile, limits, *out)) << b.target << b.version;
    }
    const auto in = testing::SampleSiblingData(Sibling::K240RB);
    testing::OldLayoutOptions records;
    records.contactsPacked = records.rxPacked = false;
    records.groupsNewLayout = true;
    for (const auto& [name, options] : {std::pair{"counted_packed", testing::OldLayoutOptions{}}, std::pair{"counted_records", records}}) {
        const auto file = seed("k240rb_old", name, testing::WriteOldK240File(*in, options));
        auto out = MakeSiblingData(200000);
        auto image = makeDataSet();
        EXPECT_TRUE(LoadOldK240RBFile(bytesOf(file), *out, *image)) << name;
    }
}

}  // namespace
}  // namespace vesparin::import
