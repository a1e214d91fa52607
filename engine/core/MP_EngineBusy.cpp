#include "engine/core/MP_EngineBusy.h"

#include <atomic>
#include <thread>

namespace {
std::atomic<bool> g_busy{false};
// The thread that holds the engine across its runs; a default id when nobody does.
std::atomic<std::thread::id> g_holder{std::thread::id()};
} // namespace

bool MP_IsEngineBusy()
{
    if (g_busy.load(std::memory_order_acquire))
        return true;
    const std::thread::id holder = g_holder.load(std::memory_order_acquire);
    return holder != std::thread::id() && holder != std::this_thread::get_id();
}

bool MP_TryEnterEngine()
{
    bool expected = false;
    if (!g_busy.compare_exchange_strong(expected, true, std::memory_order_seq_cst))
        return false;
    // The flag is taken first, so a hold taken at the same moment is seen here (the hold is set
    // only while its taker owns the flag).
    const std::thread::id holder = g_holder.load(std::memory_order_seq_cst);
    if (holder != std::thread::id() && holder != std::this_thread::get_id()) {
        g_busy.store(false, std::memory_order_seq_cst);
        return false;
    }
    return true;
}

void MP_LeaveEngine() { g_busy.store(false, std::memory_order_release); }

bool MP_TakeEngineHold()
{
    bool expected = false;
    if (!g_busy.compare_exchange_strong(expected, true, std::memory_order_seq_cst))
        return false;
    std::thread::id none;
    const bool taken = g_holder.compare_exchange_strong(none, std::this_thread::get_id(), std::memory_order_seq_cst);
    g_busy.store(false, std::memory_order_seq_cst);
    return taken;
}

void MP_ReleaseEngineHold()
{
    std::thread::id mine = std::this_thread::get_id();
    g_holder.compare_exchange_strong(mine, std::thread::id(), std::memory_order_seq_cst);
}
