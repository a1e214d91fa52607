/*
 * Detects AVX2 and full AVX-512 once, at static initialisation, and combines each with a limit
 * that tests may lower at run time.
 */
#include "engine/core/MP_Cpu.h"

#include <atomic>

namespace {

bool processorHasAVX2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}

bool processorHasAVX512()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
}

const bool g_hasAVX2 = processorHasAVX2();
// AVX-512 counts only when AVX2 is also present, since the AVX-512 regions also target avx2.
const bool g_hasAVX512 = g_hasAVX2 && processorHasAVX512();
std::atomic<int> g_limit{MP_VECTOR_LIMIT_ALL};

} // namespace

bool MP_CpuUseAVX2() { return g_hasAVX2 && g_limit.load(std::memory_order_relaxed) >= 1; }

bool MP_CpuUseAVX512() { return g_hasAVX512 && g_limit.load(std::memory_order_relaxed) >= 2; }

void MP_CpuSetVectorLimit(int level) { g_limit.store(level, std::memory_order_relaxed); }
