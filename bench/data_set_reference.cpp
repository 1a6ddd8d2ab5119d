#include "data_set_reference.h"

#include <algorithm>

namespace vesparin::bench {

namespace {
double median(std::vector<double> v) {
    if (v.empty()) return 0;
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

void RatioToReference::Report(benchmark::State& state) {
    const double ref = median(refSeconds_);
    state.counters["ref_ms"] = ref * 1000.0;
    state.counters["ratio"] = ref > 0 ? median(stepSeconds_) / ref : 0.0;
}

}  // namespace vesparin::bench
