#pragma once
// The payload as an ordered table of sections. Writer and reader walk the same table, so
// the order exists once. Each section's layout is a field table (field_table.h); the
// sections are grouped by the part of the data they hold. A section that older files lack
// names its version gate and what the reader sets for it instead.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "datafile/file_version.h"
#include "datafile/packed_blocks.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "datafile/place_titles.h"
#include "datafile/versions/version_gates.h"
#include "model/band_rx_limits.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

struct PayloadContext {
    int version = kCurrentFileVersion;  // the number of the file's version text
    int fileEdition = 0;                // 1: section 20 holds the contacts as a packed block
    // The data set read into came from MakeReaderDefaults untouched: its contact database is
    // already cleared, so the 500000 entries need not be cleared again.
    bool contactDbCleared = false;
    // The receive limits of the current band set: the auto-repeater ranges of files that
    // predate them.
    BandRxLimits rxLimits{};
    // Set: the contact database and its friend marks are checked and handed back here, and
    // the data set's database is not touched (FillContactDb places it later).
    DeferredContactDb* deferredContactDb = nullptr;
    // Saving: the contact database entries in use with a friend mark, noted while section 21
    // packs them, so that section 22 needs no second pass over the 500000 entries.
    std::optional<std::vector<uint32_t>> contactDbFriendMarks = std::nullopt;
};

struct PayloadSection {
    int number;
    std::string_view name;
    void (*write)(PayloadWriter&, const DataSet&, PayloadContext&);
    void (*read)(PayloadReader&, DataSet&, PayloadContext&);
    const versions::VersionGate* gate = nullptr;          // none: in every readable version
    void (*absent)(DataSet&, PayloadContext&) = nullptr;  // read of a file older than the gate
};

std::span<const PayloadSection> SettingsSections();  // 1..14: header and settings
std::span<const PayloadSection> ListSections();      // 15..28: channels and lists
std::span<const PayloadSection> ClosingSections();   // 29..37: tones, APRS, roaming, keys

// The list or settings block a section holds, as the user knows it.
SectionTitle TitleOfSection(int number);

// All 37 sections in order, in the layout of context.version. Both throw PayloadError.
void WriteSections(PayloadWriter& w, const DataSet& d, PayloadContext& context);
void ReadSections(PayloadReader& r, DataSet& d, PayloadContext& context);

}  // namespace vesparin::datafile
