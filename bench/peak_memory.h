#pragma once
// Memory a benchmarked step takes on top of what the process held before it (Linux /proc).
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace vesparin::bench {

// A /proc/self/status figure in kB (VmRSS: resident now, VmHWM: the resident peak).
inline long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return 0;
}

// Start() before the step, Stop() after it; Mb() is the largest rise seen over all steps.
class PeakAbove {
public:
    void Start() {
        malloc_trim(0);  // what earlier steps freed must not count as already there
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak restarts from the resident size
        before_ = statusKb("VmRSS");
    }
    void Stop() { mb_ = std::max(mb_, static_cast<double>(statusKb("VmHWM") - before_) / 1024.0); }
    double Mb() const { return mb_; }

private:
    long before_ = 0;
    double mb_ = 0;
};

}  // namespace vesparin::bench
