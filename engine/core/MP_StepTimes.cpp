/*
 * Keeps an ordered list of named step durations behind a mutex. The atomic flag lets a mark return
 * without locking while timing is off. Take turns timing off and hands the list over by swap,
 * which leaves it empty.
 */
#include "engine/core/MP_StepTimes.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace {

std::atomic<bool> g_On{false};
std::mutex g_Mutex;
std::chrono::steady_clock::time_point g_Last;
std::vector<SStepTime> g_Steps;

} // namespace

void MP_StepTimesStart()
{
    const std::lock_guard<std::mutex> lock(g_Mutex);
    g_Steps.clear();
    g_Last = std::chrono::steady_clock::now();
    g_On.store(true, std::memory_order_release);
}

void MP_StepTimesMark(const char *name)
{
    if (!g_On.load(std::memory_order_acquire))
        return;
    // The clock is read before the lock, so time spent waiting for the lock counts toward the next
    // step.
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard<std::mutex> lock(g_Mutex);
    g_Steps.push_back({name, std::chrono::duration<double, std::milli>(now - g_Last).count()});
    g_Last = now;
}

std::vector<SStepTime> MP_StepTimesTake()
{
    const std::lock_guard<std::mutex> lock(g_Mutex);
    g_On.store(false, std::memory_order_release);
    std::vector<SStepTime> steps;
    steps.swap(g_Steps);
    return steps;
}
