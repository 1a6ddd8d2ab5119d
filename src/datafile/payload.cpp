/*
 * Turns a data set into a payload and back by walking the same section groups in the same order,
 * so each section is read where it was written. The version in the PayloadContext decides which
 * gated sections take part: AppendFileData uses the current version, while the Get_FileData_Ver
 * overloads take theirs from the caller. A PayloadError thrown by a section ends the walk and
 * becomes a message to the user and a false result.
 */
#include "datafile/payload.h"

#include <array>

#include "datafile/damage_detail.h"
#include "datafile/data_place.h"
#include "datafile/file_refusal.h"
#include "datafile/payload_sections.h"
#include "datafile/rdt_container.h"
#include "model/list_records.h"
#include "model/packed_contact.h"
#include "platform/lang_text.h"
#include "platform/large_block.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

namespace {
// Both contact lists packed at their longest, and the rest of the payload (well under 8 MB).
constexpr std::size_t kPayloadRoom =
    (kContactCount + kContactDbCount) * static_cast<std::size_t>(kPackedContactMaxRecord) + (std::size_t{8} << 20);

// Settings, lists, closing sections: the one order both directions walk.
const std::array<std::span<const PayloadSection>, 3>& sectionGroups() {
    static const std::array<std::span<const PayloadSection>, 3> groups = {SettingsSections(), ListSections(),
                                                                          ClosingSections()};
    return groups;
}
// A section without a gate belongs to every version.
bool heldBy(const PayloadSection& s, int version) {
    return !s.gate || versions::Holds(version, *s.gate);
}
}  // namespace

void WriteSections(PayloadWriter& w, const DataSet& d, PayloadContext& context) {
    for (auto group : sectionGroups())
        for (const PayloadSection& s : group) {
            if (!heldBy(s, context.version)) continue;
            // Lost texts are noted at the current place, so the section is named before its writer
            // runs.
            SetPlace(TitleOfSection(s.number));
            s.write(w, d, context);
        }
}

void ReadSections(PayloadReader& r, DataSet& d, PayloadContext& context) {
    for (auto group : sectionGroups())
        for (const PayloadSection& s : group) {
            SetPlace(TitleOfSection(s.number));
            // A section the version lacks takes no bytes from the payload; its absent handler, if
            // it has one, works on the data set alone.
            if (heldBy(s, context.version))
                s.read(r, d, context);
            else if (s.absent)
                s.absent(d, context);
        }
}

int FileEditionFor(std::string_view editionWord) { return editionWord == "Soft_English" ? 1 : 0; }

bool AppendFileData(PayloadWriter& w, const DataSet& image, int fileEdition, std::size_t maxPayloadBytes) {
    // The writer may already hold bytes: one that goes from 100 to 1100 is checked against the
    // limit as 1000.
    const std::size_t start = w.size();
    // In memory, room for the largest payload at once, in huge pages: what is not written is
    // never touched, and the buffer neither moves nor costs a page fault every 4 kB.
    if (!w.streams()) {
        w.reserve(start + kPayloadRoom);
        // The advice is given for the buffer's present address, so it has to follow the reserve.
        platform::AdviseHugePages(w.buffer().data(), w.buffer().capacity());
    }
    PayloadContext context{kCurrentFileVersion, fileEdition};
    try {
        WriteSections(w, image, context);
    } catch (const PayloadError&) {
        platform::notify(GetLangText(99113, "OTHER"));
        // Sections written before the failure stay in the writer, so the caller must discard its
        // content.
        return false;
    }
    if (w.size() - start > maxPayloadBytes) {
        platform::notify(GetLangText(99113, "OTHER"));
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> MakeFileData(const DataSet& image, int fileEdition, std::size_t maxPayloadBytes) {
    PayloadWriter w;
    if (!AppendFileData(w, image, fileEdition, maxPayloadBytes)) return std::nullopt;
    return w.take();
}

std::optional<std::vector<uint8_t>> MakeFileData(const DataSet& image, int fileEdition) {
    return MakeFileData(image, fileEdition, kMaxPayloadBytes);
}

namespace {
// Sections are read straight into out, so after a false result it may be partly filled.
bool readPayload(std::span<const uint8_t> payload, PayloadContext& context, DataSet& out) {
    PayloadReader r(payload);
    try {
        ReadSections(r, out, context);
    } catch (const PayloadError& e) {
        ShowPayloadRefusal(e, payload.size());
        return false;
    }
    // The sections must use up the payload exactly; a single byte left over refuses it, even
    // though every section was read.
    if (!r.atEnd()) {
        ShowPayloadRefusal(BytesAfterTheEnd(r.pos()), payload.size());
        return false;
    }
    return true;
}
}  // namespace

bool Get_FileData_Ver(std::span<const uint8_t> payload, int fileVersion, const BandRxLimits& rxLimits,
                      DataSet& out, bool outIsReaderDefaults) {
    PayloadContext context{fileVersion, 0, outIsReaderDefaults, rxLimits};
    return readPayload(payload, context, out);
}

bool Get_FileData_Ver(std::span<const uint8_t> payload, int fileVersion, const BandRxLimits& rxLimits,
                      DataSet& out, DeferredContactDb& contactDb) {
    // The deferred database holds spans rather than copies, so the payload must stay alive until
    // FillContactDb has run.
    PayloadContext context{fileVersion, 0, false, rxLimits, &contactDb};
    return readPayload(payload, context, out);
}

}  // namespace vesparin::datafile
