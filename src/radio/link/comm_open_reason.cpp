#include "radio/link/comm_open_reason.h"

#include "platform/lang_text.h"

namespace vesparin {

namespace {
std::string text(int id) { return GetLangText(id, "OTHER"); }
}  // namespace

std::string CommOpenFailureReason(platform::OpenError error, const std::string& path, const std::string& accessGroup) {
    using platform::OpenError;
    switch (error) {
        case OpenError::Missing: return path.empty() ? text(70113) : text(70110) + " " + path;
        case OpenError::Busy: return text(70111) + " " + path;
        case OpenError::Denied:
            return text(70112) + " " + path + "\r\n" +
                   (accessGroup.empty() ? text(70115) : text(70114) + " " + accessGroup);
        case OpenError::None:
        case OpenError::NotSerial:
        case OpenError::Other: return {};
    }
    return {};
}

}  // namespace vesparin
