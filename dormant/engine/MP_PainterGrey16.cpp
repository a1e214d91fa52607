// Pasting one mask into another, and the two mask filters under the painter's names.

#include "dormant/engine/MP_PainterBands.h"
#include "dormant/engine/MP_PainterMasks.h"

#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// Job block for the band runner. `task.job` points back at the block, so `pasteRows` recovers
// width, operation and both masks from the TaskFuncParams each band receives.
struct PasteJob {
    int width;
    int operation;
    const std::uint16_t* source;
    std::uint16_t* target;
    TaskFuncParams task;
};

// One block serves every paste call, so two pastes must not run at the same time; `pasteBoolean`
// rebuilds it from scratch on each call.
PasteJob g_PasteJob;

void pasteRows(TaskFuncParams tp)
{
    const PasteJob& jb = *static_cast<const PasteJob*>(tp.job);
    // Offsets are counted in samples, and the product is taken in size_t so that large masks do
    // not overflow int. Each band touches only its own rows [y0, y1), so bands never write the
    // same samples.
    const std::size_t first = static_cast<std::size_t>(tp.y0) * static_cast<std::size_t>(jb.width);
    const std::size_t count = static_cast<std::size_t>(tp.y1 - tp.y0) * static_cast<std::size_t>(jb.width);
    const std::uint16_t* s = jb.source + first;
    std::uint16_t* t = jb.target + first;
    // `pasteBoolean` passes only operations 0..3, so the default branch is operation 3. For
    // example, target 1000 and source 3000 give 3000 under max, 1000 under min and 2000 under
    // difference.
    switch (jb.operation) {
    case 0:
        std::memcpy(t, s, count * sizeof(std::uint16_t));
        break;
    case 1:
        for (std::size_t i = 0; i < count; ++i)
            t[i] = t[i] > s[i] ? t[i] : s[i];
        break;
    case 2:
        for (std::size_t i = 0; i < count; ++i)
            t[i] = t[i] < s[i] ? t[i] : s[i];
        break;
    default:
        for (std::size_t i = 0; i < count; ++i)
            t[i] = static_cast<std::uint16_t>(t[i] > s[i] ? t[i] - s[i] : s[i] - t[i]);
        break;
    }
}

// The checks run in a fixed order: null masks, then size, then the engine. An operation outside
// 0..3 is only seen after the engine is taken, and it returns success with the target untouched.
int pasteBoolean(int operation, int width, int height, const std::uint16_t* source, std::uint16_t* target)
{
    if (!source || !target)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    if (operation < 0 || operation > 3)
        return MP_SUCCESS;
    // Resetting the block first clears any value left over from the previous paste, and the reset
    // also clears `task`. That is why `task.job` is set again right after it.
    g_PasteJob = PasteJob{};
    g_PasteJob.task.job = &g_PasteJob;
    g_PasteJob.width = width;
    g_PasteJob.operation = operation;
    g_PasteJob.source = source;
    g_PasteJob.target = target;
    MP_SPRunBands(pasteRows, &g_PasteJob.task, 0, height);
    return MP_SUCCESS;
}

// Gives a mask operator the same null, size and engine checks as the paste. Once those checks
// pass, the operator's own return code is passed through unchanged.
int filter(int (*fn)(int, int, int, std::uint16_t*), int passes, int width, int height, std::uint16_t* mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    return fn(passes, width, height, mask);
}

} // namespace

int MP_MT_CalcSPGrey16PasteBoolean(int operation, int width, int height, const std::uint16_t* source,
                                   std::uint16_t* target)
{
    // The time is read before the call, so the verbose line covers the checks and the wait for the
    // bands as well.
    const double start = MP_GetTime();
    const int result = pasteBoolean(operation, width, height, source, target);
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", MP_GetTimeSince(start));
    return result;
}

int MP_MT_CalcGrey16SoftErode(int passes, int width, int height, std::uint16_t* mask)
{
    return filter(MP_MT_SoftErodeGrey16, passes, width, height, mask);
}

int MP_MT_CalcGrey16Median3x3(int passes, int width, int height, std::uint16_t* mask)
{
    return filter(MP_MT_MedianGrey16, passes, width, height, mask);
}
