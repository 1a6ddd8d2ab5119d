// Why the port did not open, as the user reads it under the message that it did not.
#include "radio/link/comm_open_reason.h"

#include <gtest/gtest.h>

#include "platform/lang_text.h"

namespace vesparin {
namespace {

using platform::OpenError;

std::string text(int id) { return GetLangText(id, "OTHER"); }

TEST(CommOpenReason, SaysWhyAndWhatToDo) {
    const std::string port = "/dev/ttyUSB0";
    const std::string shown = "/\u2060dev\u2060/\u2060ttyUSB0";  // kept on one line
    struct Case {
        const char* what;
        OpenError error;
        std::string path, group, expected;
    };
    const Case cases[] = {
        {"no port chosen", OpenError::Missing, "", "", text(70113)},
        {"no such device", OpenError::Missing, port, "", text(70110) + " " + shown},
        {"held by another program", OpenError::Busy, port, "", text(70111) + " " + shown},
        {"not this user's, the group named", OpenError::Denied, port, "dialout",
         text(70112) + " " + shown + "\r\n" + text(70114) + " dialout"},
        {"not this user's, no group grants it", OpenError::Denied, port, "",
         text(70112) + " " + shown + "\r\n" + text(70115)},
        {"opened", OpenError::None, port, "", ""},
        {"not a serial port", OpenError::NotSerial, port, "", ""},
        {"another error", OpenError::Other, port, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CommOpenFailureReason(c.error, c.path, c.group), c.expected) << c.what;
    for (const int id : {70110, 70111, 70112, 70113, 70114, 70115}) EXPECT_FALSE(text(id).empty()) << id;
}

// A message box may break a line after a "/" or "-" or between ideographs: word joiners
// beside every character that is no letter or digit keep the path whole; the characters of
// the path stay as they were.
TEST(CommOpenReason, APathIsKeptOnOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/ttyUSB0", "/\u2060dev\u2060/\u2060ttyUSB0"},
        {"/dev/by-id/usb-A_B", "/\u2060dev\u2060/\u2060by\u2060-\u2060id\u2060/\u2060usb\u2060-\u2060A\u2060_\u2060B"},
        {"/tmp/电台", "/\u2060tmp\u2060/\u2060电\u2060台"},
        {"COM3", "COM3"},
        {"", ""},
    };
    for (const auto& [path, shown] : cases) EXPECT_EQ(KeepPathOnOneLine(path), shown) << path;
}

}  // namespace
}  // namespace vesparin
