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
        ref_.Run(reference_);
        state.ResumeTiming();
        step_.Run(step);
    }
    // Counters "ratio" (median step time / median reference time, by the clock on the wall),
    // "cpu_ratio" (the same by the process's processor time: what a save spends waiting for
    // the disk to flush is left out) and "ref_ms".
    void Report(benchmark::State& state);

private:
    struct Times {
        std::vector<double> wall, cpu;  // seconds
        template <class F> void Run(F&& f) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = cpuSeconds();
            f();
            cpu.push_back(cpuSeconds() - cpuStart);
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    };
    static double cpuSeconds();

    std::function<void()> reference_;
    Times ref_, step_;
};

}  // namespace vesparin::bench
