#pragma once
// The file version the writer produces and the range the reader has the layouts of.
#include <string_view>

namespace vesparin::datafile {

inline constexpr std::string_view kCurrentFileVer = "V1274";
inline constexpr int kCurrentFileVersion = 1274;
// The format's history reaches back to V1231; versions older than this one are refused like
// unknown ones until their version gates are in the section tables.
inline constexpr int kOldestReadableFileVersion = 1274;

}  // namespace vesparin::datafile
