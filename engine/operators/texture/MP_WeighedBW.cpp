// Weighed black and white point: a stretch between lummin and lummax set by one slider, and the
// half-strength stretch between histogram percentiles.

#include "engine/operators/texture/MP_WeighedBW.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/texture/MP_CompositeWorkers.h"

#include <cstring>

namespace {

std::vector<MP_WeighedBWCall> g_calls;

void noteCall(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* params)
{
    MP_WeighedBWCall call{width, height, src, dst, {}};
    for (int r = 0; r < 3; ++r)
        std::memcpy(call.rows[r].data(), params->p[r], sizeof params->p[r]);
    // Only the latest calls are kept: a long session must not grow the record.
    if (g_calls.size() >= 64)
        g_calls.erase(g_calls.begin());
    g_calls.push_back(call);
}

using Stretch = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Layer row 1, geometry row 2, with lummin and lummax already in the record: the stretch straight
// into the destination, or into a buffer laid over the source by the own layer.
int applyStretch(Stretch stretch, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    using namespace MP_Composite;
    MP_Operators::MP_JobBlock& j = g_CompositeJob;
    j.width = width;
    j.height = height;
    j.params = params;
    const int mode = MP_GetLayerType(params->p[1][0]);
    MP_Artistic::MP_SetLayerRow(j, params, 1);
    if (!(mode > 0 || j.opacity < 1.0f || params->geometry_needed != 0)) {
        const int rc = stretch(width, height, src, dst, 6, 6, params);
        ReportFraction(1.0f);
        return rc;
    }
    std::uint16_t* buffer = AllocImage(width, height);
    if (!buffer) {
        ReportFraction(1.0f);
        return MP_OUTOFMEMORY;
    }
    const int rc = stretch(width, height, src, buffer, 6, 6, params);
    if (rc == MP_SUCCESS) {
        j.src = src;
        j.aux = buffer;
        j.dst = dst;
        const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
        // Only the opacity: the integer mix.
        MP_MT_RunRowPasses(params->geometry_needed != 0 || mode != 0 ? MP_TaskLayerBlendGeo2 : MP_TaskOpacityMixInt,
                           &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
    }
    ReportFraction(1.0f);
    MP_Free(buffer);
    return rc;
}

} // namespace

const std::vector<MP_WeighedBWCall>& MP_WeighedBWCalls() { return g_calls; }

void MP_WeighedBWResetCalls() { g_calls.clear(); }

int MP_calcPixelWeighedBW(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    noteCall(width, height, src, dst, params);
    const float s = MP_Composite::Fraction(params, 0);
    MP_Composite::ReportFraction(0.5f);
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    // Written into the record it was given: its callers read them back.
    params->lummin = 0.45f * s;
    params->lummax = 1.0f - 0.45f * s;
    return applyStretch(MP_calcPixelbwpoint, width, height, src, dst, params);
}

int MP_calcPixelHalfWeighedBW(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const float s = MP_Composite::Fraction(params, 0);
    const float m = MP_clamp(0.25f * s * s + 0.00005f, 0.0f, 1.0f);
    auto* histograms = static_cast<std::int32_t*>(MP_Alloc(8u * 65536u * sizeof(std::int32_t)));
    if (!histograms)
        return MP_OUTOFMEMORY;  // the destination is not written: no success to report
    MP_Operators::MP_JobBlock& j = MP_Composite::g_CompositeJob;
    j.width = width;
    j.height = height;
    j.params = params;
    j.src = src;
    j.histogram_block = histograms;
    MP_MT_CountChannelHistograms(&j, params);

    // Black clips the fraction m of all channel values, white a quarter of that.
    const float inv = 1.0f / (3.0f * static_cast<float>(width) * static_cast<float>(height));
    const float whiteLimit = 1.0f - m / 4.0f;
    float black = 0.0f, white = 1.0f;
    bool whiteFound = false;
    std::int64_t cum = 0;
    for (int i = 0; i < 65536; ++i) {
        cum += histograms[i];
        const float f = static_cast<float>(cum) * inv;
        if (f <= m)
            black = static_cast<float>(i) / 65535.0f;
        if (!whiteFound && f > whiteLimit) {
            white = static_cast<float>(i) / 65535.0f;
            whiteFound = true;
        }
    }
    MP_Free(histograms);
    j.histogram_block = nullptr;

    MP_Composite::ReportFraction(0.5f);
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    params->lummin = black;
    params->lummax = white;
    return applyStretch(MP_CalcHalfBWPoint, width, height, src, dst, params);
}
