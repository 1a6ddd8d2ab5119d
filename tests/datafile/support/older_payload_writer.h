#pragma once
// Writes payloads and data files of an older file version (V1231..V1274), as the program
// versions of that time did, so the reader can be tested on every layout. The layout comes
// from the same section and field tables as the reader's, at the given version.
#include <cstdint>
#include <vector>

namespace vesparin {
class DataSet;
}

namespace vesparin::test {

// Files older than V1253 have no edition byte and always hold the contacts packed; the
// edition asked for applies from V1253 on.
std::vector<uint8_t> WriteOlderPayload(const DataSet& data, int fileVersion, int fileEdition = 1);

// The payload in its container, with the version text "V" + fileVersion.
std::vector<uint8_t> WriteOlderFile(const DataSet& data, int fileVersion, int fileEdition = 1);

}  // namespace vesparin::test
