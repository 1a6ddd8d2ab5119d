#pragma once
// The payload as an ordered table of sections. Writer and reader walk the same table, so
// the order exists once. Each section's layout is a field table (field_table.h); the
// sections are grouped by the part of the data they hold.
#include <cstdint>
#include <span>
#include <string_view>

#include "datafile/file_version.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"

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
};

struct PayloadSection {
    int number;
    std::string_view name;
    void (*write)(PayloadWriter&, const DataSet&, PayloadContext&);
    void (*read)(PayloadReader&, DataSet&, PayloadContext&);
};

std::span<const PayloadSection> SettingsSections();  // 1..14: header and settings
std::span<const PayloadSection> ListSections();      // 15..28: channels and lists
std::span<const PayloadSection> ClosingSections();   // 29..37: tones, APRS, roaming, keys

}  // namespace vesparin::datafile
