#pragma once
// The group whose members may use a device: on Linux serial adapters belong to a group such
// as "dialout", and a user may open them only once a member of it.
#include <string>

namespace vesparin::platform {

// The name of the device's group when its members may read and write it; empty when the
// device is not there, its group has no such right, or the group has no name.
std::string DeviceAccessGroup(const std::string& path);

}  // namespace vesparin::platform
