#pragma once
// The message of a file that cannot be opened: language text 99113 and, on the next line,
// which refusal it was, with the detail that names it (the value refused, the version).
#include <string>
#include <string_view>

namespace vesparin::datafile {

enum class FileRefusal {
    NotADataFile,    // not a data file of any model this program knows
    CutShort,        // the file ends early or its parts do not fit together
    UnknownVersion,  // a file version this program cannot open
    RefusedValue,    // a value the import refused
};

// The reason line alone, for a message that opens with a technical text of its own.
std::string FileRefusalReason(FileRefusal why, std::string_view detail = {});
std::string FileRefusalText(FileRefusal why, std::string_view detail = {});
void ShowFileRefusal(FileRefusal why, std::string_view detail = {});

}  // namespace vesparin::datafile
