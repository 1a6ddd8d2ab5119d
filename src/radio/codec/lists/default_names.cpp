/*
 * Builds numbered names from a fixed stem and a list index; the data set is not consulted, so
 * existing names play no part.
 */
#include "radio/codec/lists/default_names.h"

namespace vesparin::codec {

namespace {
// The index counts from 0, the name from 1: "Zone " with 2 gives "Zone 3".
std::u16string numbered(const char* stem, int index) {
    std::u16string name;
    for (const char* c = stem; *c; ++c) name += static_cast<char16_t>(*c);
    for (char c : std::to_string(index + 1)) name += static_cast<char16_t>(c);
    return name;
}
}  // namespace

std::u16string DefaultChannelName(const DataSet&, int index) { return numbered("Channel ", index); }
std::u16string DefaultZoneName(const DataSet&, int index) { return numbered("Zone ", index); }
std::u16string DefaultScanListName(const DataSet&, int index) { return numbered("Scan List ", index); }

}  // namespace vesparin::codec
