#include "engine/core/MP_Cpu.h"

#include <atomic>

namespace {

bool processorHasAVX2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}

const bool g_hasAVX2 = processorHasAVX2();
std::atomic<int> g_limit{1};

} // namespace

bool MP_CpuUseAVX2() { return g_hasAVX2 && g_limit.load(std::memory_order_relaxed) >= 1; }

void MP_CpuSetVectorLimit(int level) { g_limit.store(level, std::memory_order_relaxed); }
