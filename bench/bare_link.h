#pragma once
// The fastest any program can talk to the simulated radio: the given commands sent one at a
// time through a plain raw descriptor, each reply awaited by a blocking poll, no processing.
// Paced sessions measure against it to tell the link's own cost from the pseudo-terminal's.
#include <cstdint>
#include <string>
#include <vector>

namespace vesparin {

struct BareRun {
    double seconds = 0;
    uint64_t wireBytes = 0;  // command and reply bytes moved
    bool ok = false;
};

// Sends each command and waits for its reply (its length known by the command's lead byte).
BareRun ReplayCommands(const std::string& devicePath, const std::vector<std::vector<uint8_t>>& commands);

}  // namespace vesparin
