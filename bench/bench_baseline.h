// Memory-bound baselines measured in the same run as the work they stand beside, so that a
// benchmark's figure is read as a ratio that a busy machine does not move much.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "draw/image_draw.h"

// Nanoseconds per call of `work`, timed over about `seconds`, best of five tries (the least
// disturbed one).
template <typename Work>
double NanosecondsPerCall(Work&& work, double seconds = 0.004) {
    using Clock = std::chrono::steady_clock;
    double best = 1e30;
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::int64_t calls = 0;
        auto start = Clock::now();
        double elapsed = 0;
        do {
            for (int i = 0; i < 16; ++i) work();
            calls += 16;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < seconds);
        best = std::min(best, elapsed * 1e9 / static_cast<double>(calls));
    }
    return best;
}

// Times the benchmark's own loop with the same clock and reports how many times the baseline's
// time each iteration took, as the counter `name`.
class RatioTimer {
public:
    explicit RatioTimer(benchmark::State& state) : state_(state), start_(std::chrono::steady_clock::now()) {}
    void Report(const char* name, double baselineNanoseconds) {
        double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() * 1e9;
        double perIteration = total / static_cast<double>(std::max<std::int64_t>(state_.iterations(), 1));
        state_.counters[name] = perIteration / baselineNanoseconds;
    }

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
};

// Copies `bytes` bytes between two buffers of their own: the memcpy baseline.
inline double MemcpyNanoseconds(std::size_t bytes) {
    static std::vector<std::uint8_t> from;
    static std::vector<std::uint8_t> to;
    from.assign(bytes, 1);
    to.assign(bytes, 2);
    return NanosecondsPerCall([&] {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    });
}

// Forces the blitter's portable or wide loops for a case; false (the case skipped) when the
// processor has no wide loops.
inline bool ForcePixelLoops(benchmark::State& state, bool wide) {
    if (wide && !WidePixelPathAvailable()) {
        state.SkipWithError("no wide loops on this processor");
        return false;
    }
    UseWidePixelPath(wide);
    return true;
}
