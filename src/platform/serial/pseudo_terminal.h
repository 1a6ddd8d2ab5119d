#pragma once
// A pseudo-terminal pair: the program opens the device path like any serial port, the
// other end (the master descriptor) plays the device. Used by the simulated radio.
#include <string>

namespace vesparin::platform {

class PseudoTerminal {
public:
    // Throws std::system_error when the system has no pseudo-terminal to give.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Non-blocking, raw. Reads what the program wrote; writes reach the program.
    int masterFd() const { return master_; }
    // The path the program opens (/dev/pts/N).
    const std::string& devicePath() const { return path_; }

private:
    int master_ = -1;
    // Held open so the master never sees a hang-up while the program has its side closed.
    int keepAlive_ = -1;
    std::string path_;
};

}  // namespace vesparin::platform
