/*
 * Finds the group that owns a device and looks up its name, provided the group may both read and
 * write.
 */
#include "platform/serial/device_group.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace vesparin::platform {

std::string DeviceAccessGroup(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || (st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
    std::vector<char> buffer(1024);
    for (;;) {
        group entry {};
        group* found = nullptr;
        const int error = ::getgrgid_r(st.st_gid, &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small: it doubles from 1024 bytes up to 1 MiB, where the
        // lookup gives up with an empty name.
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return error == 0 && found && found->gr_name ? std::string(found->gr_name) : std::string();
    }
}

}  // namespace vesparin::platform
