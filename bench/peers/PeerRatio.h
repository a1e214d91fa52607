#pragma once
// Counters of a benchmark that times the engine beside a peer in the same iterations: the mean of
// each in milliseconds and the engine's time as a multiple of the peer's.

#include <benchmark/benchmark.h>

#include <string>

inline void MP_BenchPeerCounters(benchmark::State& state, double ours, double theirs, const std::string& label)
{
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = ours / n * 1000.0;
    state.counters["peer_ms"] = theirs / n * 1000.0;
    state.counters["engine_per_peer"] = theirs > 0.0 ? ours / theirs : 0.0;
    state.SetLabel(label);
}
