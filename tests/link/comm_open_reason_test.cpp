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
    struct Case {
        const char* what;
        OpenError error;
        std::string path, group, expected;
    };
    const Case cases[] = {
        {"no port chosen", OpenError::Missing, "", "", text(70113)},
        {"no such device", OpenError::Missing, port, "", text(70110) + " " + port},
        {"held by another program", OpenError::Busy, port, "", text(70111) + " " + port},
        {"not this user's, the group named", OpenError::Denied, port, "dialout",
         text(70112) + " " + port + "\r\n" + text(70114) + " dialout"},
        {"not this user's, no group grants it", OpenError::Denied, port, "",
         text(70112) + " " + port + "\r\n" + text(70115)},
        {"opened", OpenError::None, port, "", ""},
        {"not a serial port", OpenError::NotSerial, port, "", ""},
        {"another error", OpenError::Other, port, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CommOpenFailureReason(c.error, c.path, c.group), c.expected) << c.what;
    for (const int id : {70110, 70111, 70112, 70113, 70114, 70115}) EXPECT_FALSE(text(id).empty()) << id;
}

}  // namespace
}  // namespace vesparin
