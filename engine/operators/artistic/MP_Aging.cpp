// Ageing: grain, colour intensity, sepia, contrast and grain again on a working copy, each step
// an operator of its own with a record filled here, then blended over the source.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;

namespace {

// The file's own job block, filled only for the final blend pass and handed to the row workers
// through MP_JobTask.
MP_JobBlock g_job;
// A working copy of the caller's parameters. Each step overwrites the rows its operator reads
// before calling it, so the caller's record is never changed.
MP_Params g_chain;

// Writes six spline points as (x, y) pairs into columns 0..11 of one row, with x at 0, 0.2, ...,
// 1.0. For example, i = 3 stores 0.6 in column 6 and y[3] in column 7.
void setSpline(MP_Params& p, int row, const float (&y)[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * static_cast<float>(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

// Puts 0 and 100 into the first two entries of the layer row and zeroes the whole following row.
// Every step's operator then sees these fixed values there, whatever the caller's copy held.
void setLayerAndClear(MP_Params& p, int layerRow)
{
    p.p[layerRow][0] = 0.0f;
    p.p[layerRow][1] = 100.0f;
    std::memset(p.p[layerRow + 1], 0, sizeof p.p[layerRow + 1]);
}

} // namespace

int MP_calcPixelAging(int width, int height, unsigned short* src, unsigned short* dst, int srcBytes, int dstBytes,
                      MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    // The working image uses the destination pixel size, or 6 bytes (three 16-bit channels) when
    // dstBytes is not positive. The copy at the end relies on this same byte count.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              static_cast<std::size_t>(dstBytes > 0 ? dstBytes : 6);
    auto* work = static_cast<unsigned short*>(MP_AllocImageMemory(bytes));
    if (!work)
        return MP_OUTOFMEMORY;
    // Both step parameters are clamped to 0..1, so the derived settings below stay in known
    // ranges.
    const float A = MP_clamp01(params->p[0][0]);
    const float V = MP_clamp01(params->p[1][0]);
    MP_Params& c = g_chain;
    c = *params;
    // Each of the five steps reports within a fifth of the caller's progress range. The offset is
    // advanced by that fifth after every step.
    MP_CurrentProgressRange /= 5.0f;
    const float fifth = MP_CurrentProgressRange;
    const float midTones[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    const float ones[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    const float sepia[6] = {A, 0.9f * A, 0.6f * A, 0.4f * A, 0.1f * A, 0.0f};

    int rc = MP_SUCCESS;
    // The loop stops after the first step that does not return MP_SUCCESS.
    for (int step = 0; step < 5 && rc == MP_SUCCESS; ++step) {
        switch (step) {
        case 0:
        case 4:
            // Step 0 reads the source with srcBytes and writes the working image; step 4 grains
            // the working image again. With A = 1 the amounts are 0.13 and 0.11. With V = 0.5 the
            // second value is 0.5^0.81 ≈ 0.57 first and 0.5^0.75 ≈ 0.59 last.
            c.p[0][0] = A * (step == 0 ? 0.13f : 0.11f);
            c.p[1][0] = step == 0 ? std::pow(V, 0.81f) : std::pow(1.0f - V, 0.75f);
            // Maps A from 0..1 onto 0.5..1.
            c.p[2][0] = A * 0.5f + 0.5f;
            setSpline(c, 3, midTones);
            setLayerAndClear(c, 4);
            rc = MP_calcPixelFractalGrain(width, height, step == 0 ? src : work, work, step == 0 ? srcBytes : dstBytes,
                                          dstBytes, &c);
            break;
        case 1:
            // Falls from 0.5 at A = 0 to 0.25 at A = 1.
            c.p[0][0] = 0.5f - A * 0.25f;
            setSpline(c, 1, ones);
            setLayerAndClear(c, 2);
            rc = MP_calcPixelColorIntensity(width, height, work, work, dstBytes, dstBytes, &c);
            break;
        case 2:
            // The sepia curve falls from A to 0 across the six points. Entries 2..4 of the
            // caller's row 2 are copied into row 1 for this operator.
            setSpline(c, 0, sepia);
            c.p[1][2] = params->p[2][2];
            c.p[1][3] = params->p[2][3];
            c.p[1][4] = params->p[2][4];
            setLayerAndClear(c, 2);
            rc = MP_calcPixelSepia(width, height, work, work, dstBytes, dstBytes, &c);
            break;
        default:
            // Step 3 runs the basic tools. Its second value falls from 0.5 to 0.3 as A goes from 0
            // to 1.
            c.p[0][0] = 0.5f;
            c.p[1][0] = 0.5f - A * 0.2f;
            c.p[2][0] = 0.5f;
            setSpline(c, 3, ones);
            setLayerAndClear(c, 4);
            rc = MP_calcPixelBasicTools(width, height, work, work, dstBytes, dstBytes, &c);
            break;
        }
        MP_CurrentProgressOffset += fifth;
    }
    // A failed step (or a stop) leaves the working image unfinished: keep the destination.
    if (rc != MP_SUCCESS || MP_UI_GetAbort()) {
        MP_Free(work);
        return rc;
    }
    // Prepares the geometry sets before the blend workers run; row 3 of the caller's parameters
    // holds the layer type and opacity.
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.blend_type = MP_GetLayerType(params->p[3][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[3][1]));
    // When no blend is needed, the finished working image is copied straight to the destination.
    if (MP_NeedsLayerBlend(j.blend_type, j.opacity, params)) {
        j.width = width;
        j.height = height;
        j.params = params;
        j.src = src;
        j.aux = work;
        j.dst = dst;
        // MP_JobTask sets the row width and job pointer; RunRowPasses fills in the row ranges of
        // each band.
        TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
        MP_MT_RunRowPasses(MP_TaskGeometryBlendRow, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
    } else {
        std::memcpy(dst, work, bytes);
    }
    MP_Free(work);
    return MP_SUCCESS;
}
