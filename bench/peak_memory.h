#pragma once
// The memory an operation takes on top of what the process held before it (Linux /proc):
// hand free heap memory back (so that what earlier runs freed does not count as already
// there), reset the peak, note the resident size, run, read the peak.
#include <malloc.h>

#include <fstream>
#include <string>

namespace vesparin::bench {

// Resident (VmRSS) or peak resident (VmHWM) memory of the process in kB.
inline long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return 0;
}

// The resident size once free heap memory has gone back to the system.
inline long ResidentKbAfterTrim() {
    malloc_trim(0);
    return StatusKb("VmRSS");
}

class PeakAbove {
public:
    PeakAbove() {
        before_ = ResidentKbAfterTrim();
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from the resident size
    }
    long beforeKb() const { return before_; }
    double mb() const { return static_cast<double>(StatusKb("VmHWM") - before_) / 1024.0; }

private:
    long before_ = 0;
};

}  // namespace vesparin::bench
