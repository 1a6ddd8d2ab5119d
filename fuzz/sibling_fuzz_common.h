#pragma once
// Shared by the sibling-file fuzz targets: a notifier that answers nothing and one reusable
// copy of the sibling data (a fresh one per run would dominate the run time).
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/rdt_container.h"
#include "import/sibling/body_reader.h"
#include "import/sibling/standard_converter.h"
#include "platform/notifier.h"

namespace vesparin::fuzzing {

class SilentNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

inline void silence() {
    static SilentNotifier silent;
    platform::setNotifier(&silent);
}

// A sibling data file: its body through the model's reader and, when it reads, the tree.
inline void fuzzSiblingFile(std::span<const uint8_t> file, const import::BodyProfile& body,
                            const import::ConvertProfile& conversion, import::SiblingData& data) {
    const datafile::HeadCheck check = datafile::CheckFileHead(file);
    if (check.kind != datafile::FileKind::OtherModel || check.head.fileVer.size() != 5) return;
    int version = 0;
    for (char c : check.head.fileVer.substr(1)) version = version * 10 + (c - '0');
    const BandRxLimits limits{{400, 136, 220}, {480, 174, 225}};
    if (!import::LoadSiblingBody(check.head.payload, version, body, limits, data)) return;
    import::StandardTree tree;
    try {
        import::ConvertSiblingToStandard(data, conversion, tree);
    } catch (const import::StandardTreeError&) {
    }
}

}  // namespace vesparin::fuzzing
