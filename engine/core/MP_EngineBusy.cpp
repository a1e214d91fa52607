#include "engine/core/MP_EngineBusy.h"

#include <atomic>

namespace {
std::atomic<bool> g_busy{false};
}

bool MP_IsEngineBusy() { return g_busy.load(std::memory_order_acquire); }

bool MP_TryEnterEngine()
{
    bool expected = false;
    return g_busy.compare_exchange_strong(expected, true, std::memory_order_acq_rel);
}

void MP_LeaveEngine() { g_busy.store(false, std::memory_order_release); }
