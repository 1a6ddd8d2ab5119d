#pragma once
// The payload as a whole: the writer of the current version ("V1274") and the reader of
// every version from V1231 on.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vesparin {
class DataSet;
struct BandRxLimits;
}

namespace vesparin::datafile {

class PayloadWriter;
struct DeferredContactDb;

// 1 (contacts stored packed) for the edition word "Soft_English", else 0.
int FileEditionFor(std::string_view editionWord);

// The payload of the data set; nothing (message shown) when it cannot be built or would be
// larger than the container can record. The data set is not changed.
std::optional<std::vector<uint8_t>> MakeFileData(const DataSet& image, int fileEdition,
                                                 std::size_t maxPayloadBytes);
std::optional<std::vector<uint8_t>> MakeFileData(const DataSet& image, int fileEdition);
// The same payload appended to w (a file's container around it): false, message shown, when
// it cannot be built or would be larger than maxPayloadBytes.
bool AppendFileData(PayloadWriter& w, const DataSet& image, int fileEdition, std::size_t maxPayloadBytes);

// Reads a payload of the given file version into out, which should hold the default data
// set (fields the file does not carry keep what out holds; fields an older version lacks get
// their defaults, the auto-repeater ranges from rxLimits, the current band set's limits). True only when
// every section was read and the payload ended exactly at its last byte; otherwise the refusal naming
// where the reader failed is shown and out is partly overwritten (callers read into a scratch copy).
// outIsReaderDefaults: out comes untouched from MakeReaderDefaults (saves clearing the
// contact database again).
bool Get_FileData_Ver(std::span<const uint8_t> payload, int fileVersion, const BandRxLimits& rxLimits,
                      DataSet& out, bool outIsReaderDefaults = false);
// The same, leaving out's contact database untouched: its block and friend marks are checked
// and handed back in contactDb, for FillContactDb once the read has succeeded.
bool Get_FileData_Ver(std::span<const uint8_t> payload, int fileVersion, const BandRxLimits& rxLimits,
                      DataSet& out, DeferredContactDb& contactDb);

}  // namespace vesparin::datafile
