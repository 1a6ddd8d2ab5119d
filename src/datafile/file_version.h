#pragma once
// The file version the writer produces and the range the reader has the layouts of.
#include <string_view>

namespace vesparin::datafile {

inline constexpr std::string_view kCurrentFileVer = "V1274";
inline constexpr int kCurrentFileVersion = 1274;
// The oldest version whose layout the version gates describe; older ones are refused.
inline constexpr int kOldestReadableFileVersion = 1231;

}  // namespace vesparin::datafile
