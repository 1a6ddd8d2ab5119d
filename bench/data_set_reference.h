#pragma once
// The references the data-file benchmarks measure against in the same run: a fresh data set
// (what BM_InitNewData times) and a copy of one data set into another (BM_CopyDataSet). A
// benchmark times its step and its reference alternately, so that a busy machine slows both
// alike, and reports the ratio of the medians.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "model/new_data.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::bench {

// The inputs BM_InitNewData builds its data set from.
NewDataInputs ReferenceNewDataInputs();

class RatioToReference {
public:
    explicit RatioToReference(std::function<void()> reference) : reference_(std::move(reference)) {}
    // Runs the reference with the benchmark's clock stopped, then the step with it running.
    template <class Step> void Time(benchmark::State& state, Step&& step) {
        state.PauseTiming();
        refSeconds_.push_back(seconds(reference_));
        state.ResumeTiming();
        stepSeconds_.push_back(seconds(step));
    }
    // Counters "ratio" (median step time / median reference time) and "ref_ms".
    void Report(benchmark::State& state);

private:
    template <class F> static double seconds(F&& f) {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::function<void()> reference_;
    std::vector<double> refSeconds_, stepSeconds_;
};

}  // namespace vesparin::bench
