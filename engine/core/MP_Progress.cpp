/*
 * Keeps the engine's progress as one running maximum in 0..1 that any thread may raise and the UI
 * reads, and forwards step reports to the progress thread when the progress-window option is not
 * 0. The three globals place the current operator's rows inside its step, and MP_ReportRowProgress
 * maps rows done onto that span. The maximum only rises, so MP_UI_ResetProgress has to run before
 * a new job starts.
 */
#include "engine/core/MP_Progress.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"

#include <atomic>

int MP_CurrentProgressStep = 0;
float MP_CurrentProgressOffset = 0.0f;
float MP_CurrentProgressRange = 0.0f;

namespace {
std::atomic<float> g_progressMax{0.0f};
}

float MP_UpdateProgress(float fraction)
{
    if (fraction < 0.0f)
        fraction = 0.0f;
    else if (fraction > 1.0f)
        fraction = 1.0f;
    // Reports come from several threads; a plain load and store could lower the maximum.
    float before = g_progressMax.load(std::memory_order_relaxed);
    // The loop stops when the stored maximum is already at least fraction or the exchange
    // succeeds; a failed exchange reloads before, so a higher value written meanwhile also ends
    // it.
    while (fraction > before && !g_progressMax.compare_exchange_weak(before, fraction, std::memory_order_relaxed)) {
    }
    // Returns the maximum as it stood before this call, or the higher value that another thread
    // stored.
    return before;
}

float MP_UI_GetProgress()
{
    float v = g_progressMax.load(std::memory_order_relaxed);
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

void MP_UI_ResetProgress() { g_progressMax.store(0.0f, std::memory_order_relaxed); }

float MP_ProgressStepWeights(unsigned int stepId)
{
    switch (stepId) {
    case 3: case 12: case 32: return 0.5f;
    case 33: return 1.5f;
    case 34: return 4.0f;
    case 35: case 36: return 0.25f;
    case 39: case 41: return 0.1f;
    case 42: return 0.001f;
    case 43: return 0.01f;
    case 46: return 2.0f;
    default: return 1.0f;
    }
}

void MP_ReportProgress(int stepId, float fraction)
{
    MP_UpdateProgress(fraction);
    // Option 0 keeps only the internal maximum, and a negative step id also skips the progress
    // thread.
    if (MP_UI_GetProgressWindowOption() == 0)
        return;
    if (stepId >= 0)
        HDRProgressThread::reportProgress(stepId, fraction);
}

void MP_ReportRowProgress(int rowsDone, int height)
{
    if (height <= 0)
        return;
    // For example, offset 0.5, range 0.25 and 100 of 200 rows report 0.625.
    MP_ReportProgress(MP_CurrentProgressStep,
                      MP_CurrentProgressOffset + MP_CurrentProgressRange * static_cast<float>(rowsDone) / static_cast<float>(height));
}
