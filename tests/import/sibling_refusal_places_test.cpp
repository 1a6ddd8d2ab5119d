// Sibling files cut, with bytes flipped or set to edge values all through their bodies: every
// refusal of the body says in which list or settings block the reader failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "datafile/data_file.h"
#include "datafile/file_refusal.h"
#include "datafile/payload_sections.h"
#include "datafile/place_titles.h"
#include "import/sibling/sibling_registry.h"
#include "platform/lang_text.h"
#include "scripted_notifier.h"
#include "support/k520_tg950_writer.h"
#include "support/old_k240_writer.h"
#include "support/sibling_body_writer.h"
#include "temp_dir.h"

namespace vesparin::import {
namespace {

using testing::Sibling;
using Bytes = std::vector<uint8_t>;

// A sibling file: its body, and how the body becomes the file.
struct SiblingFile {
    const char* name;
    std::function<Bytes()> body;
    std::function<Bytes(const Bytes&)> wrap;
};

std::function<Bytes(const Bytes&)> container(int version) {
    return [version](const Bytes& body) { return testing::WrapSiblingFile(version, body); };
}
const auto kAsItIs = [](const Bytes& file) { return file; };

SiblingFile bodyFile(const char* name, Sibling model, int version) {
    return {name, [=] { return testing::WriteSiblingBody(model, version, *testing::SampleSiblingData(model)); },
            container(version)};
}
SiblingFile v10xxFile(const char* name, V10xxModel model, int version) {
    return {name, [=] { return testing::WriteV10xxBody(model, version, *testing::SampleV10xxData(model)); },
            container(version)};
}
SiblingFile olderK240File(const char* name, bool counted) {
    return {name,
            [=] {
                testing::OldLayoutOptions o;
                o.counted = counted;
                auto image = makeDataSet();
                return testing::WriteOldK240File(*testing::SampleSiblingData(Sibling::K240RB), o, image.get());
            },
            kAsItIs};
}

// What the program calls its lists and settings blocks: one of them opens every refusal's detail.
std::set<std::string> placeNames() {
    std::set<std::string> names;
    for (int section = 1; section < 38; ++section) {
        const int16_t text = datafile::TitleOfSection(section).text;
        if (text > 0) names.insert(GetLangText(text, "OTHER"));
    }
    for (ListType t = 0; t < kListTypeCount; ++t) names.insert(GetLangText(datafile::titles::List(t).text, "OTHER"));
    return names;
}

// The damaged bodies: cut at places all through it, and bytes set to 0x00, 0x7F, 0x80 or 0xFF
// or flipped at places all through it (a fixed walk, the same in every run).
std::vector<std::pair<std::string, Bytes>> damagedBodies(const Bytes& good) {
    std::vector<std::pair<std::string, Bytes>> out;
    const std::size_t steps = 24;
    for (std::size_t k = 1; k <= steps; ++k) {
        const std::size_t cut = good.size() * k / (steps + 1);
        out.emplace_back("cut at " + std::to_string(cut), Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
    }
    uint32_t walk = 12345;
    const auto next = [&walk] { return walk = walk * 1103515245u + 12345u; };
    for (std::size_t k = 0; k < 2 * steps; ++k) {
        const std::size_t at = (next() >> 8) % good.size();
        Bytes bad = good;
        static constexpr uint8_t kEdges[] = {0x00, 0x7F, 0x80, 0xFF};
        bad[at] = k % 5 == 4 ? static_cast<uint8_t>(~bad[at]) : kEdges[k % 5];
        if (bad == good) continue;
        out.emplace_back("byte " + std::to_string(at) + " set to " + std::to_string(bad[at]), std::move(bad));
    }
    return out;
}

void PrintTo(const SiblingFile& f, std::ostream* os) { *os << f.name; }

class RefusalPlaces : public ::testing::TestWithParam<SiblingFile> {
protected:
    void SetUp() override { RegisterSiblingImporters(); }
    bool open(const Bytes& file) {
        const auto path = dir / "sibling.rdt";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        return datafile::OpenDataFile(path, true, *working, *image);
    }
    test::TempDir dir;
    // One pair for all the opens: a refused open leaves them as they were.
    std::unique_ptr<DataSet> working = makeDataSet(), image = makeDataSet();
};

TEST_P(RefusalPlaces, EveryRefusalOfTheBodyNamesTheListOrBlock) {
    const SiblingFile& f = GetParam();
    const std::set<std::string> names = placeNames();
    const Bytes good = f.body();
    {
        test::ScriptedNotifier notes;
        ASSERT_TRUE(open(f.wrap(good))) << ::testing::PrintToString(notes.texts());
    }
    // The reason lines of a damaged body; what follows them is the detail.
    const std::string reasons[] = {datafile::FileRefusalReason(datafile::FileRefusal::CutShort),
                                   datafile::FileRefusalReason(datafile::FileRefusal::RefusedValue)};
    int refused = 0;
    for (const auto& [what, body] : damagedBodies(good)) {
        test::ScriptedNotifier notes;
        if (open(f.wrap(body))) continue;
        for (const platform::Message& m : notes.messages()) {
            for (const std::string& reason : reasons) {
                const std::size_t at = m.text.find(reason);
                if (at == std::string::npos) continue;
                ++refused;
                std::string detail = m.text.substr(at + reason.size());
                if (detail.starts_with(' ')) detail.erase(0, 1);
                const bool named = std::any_of(names.begin(), names.end(),
                                               [&](const std::string& n) { return detail.starts_with(n); });
                EXPECT_TRUE(named) << what << ": " << m.text;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EverySiblingReader, RefusalPlaces,
    ::testing::Values(bodyFile("K240RB", Sibling::K240RB, 1244), bodyFile("K240RB_V1231", Sibling::K240RB, 1231),
                      bodyFile("VE_SPR", Sibling::VE_SPR, 1243), bodyFile("K410RB", Sibling::K410RB, 1296),
                      bodyFile("K410RBII", Sibling::K410RBII, 1297), v10xxFile("K520RB", V10xxModel::K520RB, 1051),
                      v10xxFile("TG950", V10xxModel::TG950, 1028), olderK240File("OlderK240RB_counted", true),
                      olderK240File("OlderK240RB_fixed", false)),
    [](const ::testing::TestParamInfo<SiblingFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesparin::import
