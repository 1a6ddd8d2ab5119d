/*
 * Turns the error of a failed open into advice for the user, made of language texts and the device
 * path. The error picks the text, and one without advice gives an empty string, which tells the
 * caller to add nothing. The shorter overload looks up the device's group only for a denied open,
 * then hands over to the other.
 */
#include "radio/link/comm_open_reason.h"

#include "platform/lang_text.h"
#include "platform/serial/device_group.h"

namespace vesparin {

namespace {
std::string text(int id) { return GetLangText(id, "OTHER"); }

bool letterOrDigit(std::string_view c) {
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z') || (c[0] >= '0' && c[0] <= '9'));
}
}  // namespace

std::string KeepPathOnOneLine(std::string_view path) {
    // Lines may break after "/" or "-" and between two ideographs, among others: a joiner
    // goes beside every character that is not a plain letter or digit.
    std::string shown;
    std::string_view previous;
    for (size_t i = 0; i < path.size();) {
        // Takes in the UTF-8 continuation bytes (10xxxxxx) after the first byte, so that a joiner
        // never lands inside a character.
        size_t length = 1;
        while (i + length < path.size() && (static_cast<unsigned char>(path[i + length]) & 0xC0) == 0x80) ++length;
        const std::string_view c = path.substr(i, length);
        // In "/dev/ttyS0" joiners go after the first "/" and on both sides of the second; nothing
        // precedes the first character, so none goes there.
        if (!previous.empty() && (!letterOrDigit(previous) || !letterOrDigit(c))) shown += "\u2060";
        shown += c;
        previous = c;
        i += length;
    }
    return shown;
}

std::string CommOpenFailureReason(platform::OpenError error, const std::string& path, const std::string& accessGroup) {
    using platform::OpenError;
    const std::string shownPath = KeepPathOnOneLine(path);
    switch (error) {
        case OpenError::Missing: return path.empty() ? text(70113) : text(70110) + " " + shownPath;
        case OpenError::Busy: return text(70111) + " " + shownPath;
        case OpenError::Denied:
            return text(70112) + " " + shownPath + "\r\n" +
                   (accessGroup.empty() ? text(70115) : text(70114) + " " + accessGroup);
        case OpenError::None:
        case OpenError::NotSerial:
        case OpenError::Other: return {};
    }
    return {};
}

std::string CommOpenFailureReason(platform::OpenError error, const std::string& path) {
    const std::string group = error == platform::OpenError::Denied ? platform::DeviceAccessGroup(path) : std::string();
    return CommOpenFailureReason(error, path, group);
}

}  // namespace vesparin
