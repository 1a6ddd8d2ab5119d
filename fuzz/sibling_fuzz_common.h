#pragma once
// Shared by the sibling-file fuzz targets: a notifier that answers nothing, one copy of the
// sibling data for every run, and the step from a read body to its tree.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "datafile/rdt_container.h"
#include "import/sibling/body_reader.h"
#include "import/sibling/sibling_importer.h"
#include "import/sibling/standard_converter.h"
#include "platform/notifier.h"
#include "support/fuzz_contact_db.h"

namespace vesparin::fuzzing {

class SilentNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

inline void silence() {
    static SilentNotifier silent;
    platform::setNotifier(&silent);
}

// The copy a run reads into, kept from run to run: the readers reset every list they read.
// Its contact database is cut to the fuzz size (support/fuzz_contact_db.h), since clearing
// and converting the model's 200000 to 500000 entries would be the whole cost of a run.
inline import::SiblingData& staging() {
    static std::unique_ptr<import::SiblingData> data = [] {
        silence();
        return import::MakeSiblingData(import::testing::kFuzzContactDbEntries);
    }();
    return *data;
}

// The copy the body readers fill as the importers do, the contact database left packed in
// the run's input (and read again by every run that gets as far as converting), at the size
// of the copy above.
inline import::SiblingData& packedStaging() {
    static std::unique_ptr<import::SiblingData> data = [] {
        silence();
        return import::MakeSiblingDataKeepingRxPacked(import::testing::kFuzzContactDbEntries);
    }();
    return *data;
}

// The tree of a body that read, as the importers build it; a range failure ends it as theirs.
inline void convert(const import::SiblingData& data, const import::ConvertProfile& conversion) {
    import::StandardTree tree;
    try {
        import::ConvertSiblingToStandard(data, conversion, tree);
    } catch (const import::StandardTreeError&) {
    }
}

// A sibling data file: its body through the shared reader with the model's profile and, when
// it reads, the tree.
inline void fuzzSiblingFile(std::span<const uint8_t> file, const import::BodyProfile& body,
                            const import::ConvertProfile& conversion) {
    const datafile::HeadCheck check = datafile::CheckFileHead(file);
    if (check.kind != datafile::FileKind::OtherModel) return;
    const std::optional<int> version = import::SiblingVersionNumber(check.head.fileVer);
    if (!version) return;
    import::SiblingData& data = packedStaging();
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    if (import::LoadSiblingBody(check.head.payload, *version, body, limits, data)) convert(data, conversion);
}

}  // namespace vesparin::fuzzing
