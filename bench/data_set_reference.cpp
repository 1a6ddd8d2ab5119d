/*
 * Supplies the fixed inputs, the processor clock and the median-based ratios for benchmarks that
 * time a step beside a reference.
 */
#include "data_set_reference.h"

#include <time.h>

#include <algorithm>

namespace vesparin::bench {

namespace {
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    // Partial ordering is enough to place the middle element; an even count takes the upper
    // middle, so {4, 1, 3, 2} gives 3. The vector is a copy, so the caller's samples keep their
    // order.
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}
}  // namespace

NewDataInputs ReferenceNewDataInputs() {
    NewDataInputs in;
    in.Limits.RxLow = {400.0, 136.0, -299.0};
    in.Limits.RxHigh = {480.0, 174.0, -299.0};
    return in;
}

double RatioToReference::cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RatioToReference::Report(benchmark::State& state) {
    const auto ratio = [](const std::vector<double>& step, const std::vector<double>& ref) {
        const double r = median(ref);
        return r > 0 ? median(step) / r : 0.0;
    };
    state.counters["ref_ms"] = median(ref_.wall) * 1000.0;
    state.counters["ratio"] = ratio(step_.wall, ref_.wall);
    state.counters["cpu_ratio"] = ratio(step_.cpu, ref_.cpu);
}

}  // namespace vesparin::bench
