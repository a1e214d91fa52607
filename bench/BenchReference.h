#pragma once
// The reference every image benchmark is measured against in the same run: a copy of the same
// image in row bands on the engine's task pool, with the same worker count as the operator.
// Reporting an operator's time as a ratio to it keeps the figure stable on a busy machine.

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace benchref {

struct CopyJob {
    const std::uint8_t* src;
    std::uint8_t* dst;
    std::size_t rowBytes;
};

inline void copyRows(TaskFuncParams tp)
{
    const CopyJob& j = *static_cast<const CopyJob*>(tp.job);
    const std::size_t at = j.rowBytes * static_cast<std::size_t>(tp.y0);
    std::memcpy(j.dst + at, j.src + at, j.rowBytes * static_cast<std::size_t>(tp.y1 - tp.y0));
}

// Seconds of one copy of height rows of rowBytes on the configured workers.
inline double timedCopy(const void* src, void* dst, std::size_t rowBytes, int height)
{
    CopyJob job{static_cast<const std::uint8_t*>(src), static_cast<std::uint8_t*>(dst), rowBytes};
    TaskFuncParams tp{};
    tp.job = &job;
    const auto t0 = std::chrono::steady_clock::now();
    MP_MT_RunSinglePass(copyRows, &tp, height, MP_UI_GetThreadCount());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

template <class F>
double timed(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Times run once per iteration beside copy (the same bytes moved once) and keeps the median ratio
// as the counter, which stays comparable when the machine is busy.
template <class Copy, class Run>
void timeBesideCopy(benchmark::State& state, Copy&& copy, Run&& run, const char* counter = "per_memcpy")
{
    std::vector<double> ratios;
    for (auto _ : state) {
        const double c = timed(copy);
        const double t = timed(run);
        benchmark::ClobberMemory();
        state.SetIterationTime(t);
        ratios.push_back(t / c);
    }
    state.counters[counter] = median(ratios);
}

// Beside a peer: the mean milliseconds of both sides (engine_ms, <peer>_ms) and the ratio
// engine_per_<peer>, from the summed seconds of all iterations.
inline void peerCounters(benchmark::State& state, double ours, double theirs, const std::string& peer)
{
    const double n = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["engine_ms"] = ours / n * 1000.0;
    state.counters[peer + "_ms"] = theirs / n * 1000.0;
    state.counters["engine_per_" + peer] = theirs > 0.0 ? ours / theirs : 0.0;
}

// Worker count of a benchmark argument: 0 is every core.
inline int workersOf(long long arg, int all) { return arg <= 0 ? all : static_cast<int>(arg); }

} // namespace benchref
