/*
 * Builds the user's message for a refused file in layers: the reason's language text, the detail
 * after a space unless it is empty, then text 99113 and a CRLF in front.
 */
#include "datafile/file_refusal.h"

#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

namespace {

int reasonText(FileRefusal why) {
    switch (why) {
        case FileRefusal::NotADataFile: return 99160;
        case FileRefusal::CutShort: return 99161;
        case FileRefusal::UnknownVersion: return 99162;
        case FileRefusal::RefusedValue: return 99163;
    }
    // Only a value outside the four enumerators gets here, such as one cast from an integer; it
    // reads as CutShort.
    return 99161;
}

}  // namespace

std::string FileRefusalReason(FileRefusal why, std::string_view detail) {
    std::string text = GetLangText(reasonText(why), "OTHER");
    if (!detail.empty()) text.append(" ").append(detail);
    return text;
}

std::string FileRefusalText(FileRefusal why, std::string_view detail) {
    return GetLangText(99113, "OTHER") + "\r\n" + FileRefusalReason(why, detail);
}

void ShowFileRefusal(FileRefusal why, std::string_view detail) { platform::notify(FileRefusalText(why, detail)); }

}  // namespace vesparin::datafile
