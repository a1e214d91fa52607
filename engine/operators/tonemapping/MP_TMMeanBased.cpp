// Mean-based local tone mapping: the pixel against the bilateral mean of its neighbourhood
// (mean colour, log ratio of mean luminance, linear mean with a square-root detail term).

#include "engine/core/MP_DriversToneMapping.h"
#include "engine/operators/tonemapping/MP_ToneMapping.h"
#include "engine/operators/tonemapping/MP_ToneMapWorkers.h"

namespace {

using namespace MP_ToneMap;

// Mixes (1−s) of the pixel with the neighbourhood mean colour. The mean is divided by the fourth
// root of the product of its channels and scaled by s·lum0/lumsum. For example, a mean of (0.25,
// 0.25, 0.25) gives a ≈ 0.354 and mean/a ≈ 0.707 per channel.
struct LawMeandiff {
    static constexpr unsigned kSums = kSumL | kSumD | kSumC;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float s = j.strength;
        const float a = sqrtf(sqrtf(st.mean[0] * st.mean[1] * st.mean[2] + kEpsilon));
        const float m = (st.lum0 + kEpsilon) / (st.lumsum + kEpsilon) * s;
        for (int c = 0; c < 3; ++c)
            ce[c] = (1.0f - s) * c0b[c] + m * st.mean[c] / a;
    }
};

// Strength is not read here. MP_TaskTMmeanlogLUTs has already built it into TMLogRatioLUT, so the
// factor is a single table lookup at meanIndex. At strength 0 every entry is 1 and pixels pass
// unchanged.
struct LawMeanlog {
    static constexpr unsigned kSums = kSumL | kSumD;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock&, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float g = TMLogRatioLUT[st.meanIndex];
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * g;
    }
};

// u is lumsum − lumdet clamped to 0..1. The gain is s·(lum0+1)/((u+1)·|c|) + (1−s). For example, s
// = 1, lum0 = 0.5, u = 0.5 and |c| = 1 give a gain of 1.5/1.5 = 1.
struct LawMeanlin {
    static constexpr unsigned kSums = kSumL | kSumD | kSumT;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float s = j.strength;
        const float u = MP_clamp01(st.lumsum - st.lumdet);
        const float nc = sqrtf(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + kEpsilon);
        const float g = s * (st.lum0 + 1.0f) / ((u + 1.0f) * nc) + (1.0f - s);
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * g;
    }
};

// Meandiff is the only shape here that renders into scratch, with its own plane and copy buffers.
// It runs the range-weight table first, then the row-5 gradation table as a second table pass.
const OperatorShape kMeandiff{OperatorShape::ResultInScratch, false, true, false,
                              MP_TaskTMRangeWeightLUT, MP_ToneMap::MP_TaskSplineLUTRow5,
                              MP_TaskTMmeandiffBlend, MP_TaskTMmeandiff, MP_TaskTMmeandiff3x3};
// Meanlog's table task also builds TMLogRatioLUT from the current strength, so g_job.strength must
// be set before the tables are filled.
const OperatorShape kMeanlog{OperatorShape::PlaneInScratch, true, false, false, MP_TaskTMmeanlogLUTs, nullptr,
                             MP_TaskTMmeanlogBlend, MP_TaskTMmeanlog, MP_TaskTMmeanlog3x3};
const OperatorShape kMeanlin{OperatorShape::PlaneInScratch, true, false, false, MP_TaskTMPrepareLUTs, nullptr,
                             MP_TaskTMmeanlinBlend, MP_TaskTMmeanlin, MP_TaskTMmeanlin3x3};

} // namespace

// chooseWorker selects one of each law's three workers per run, from layer type, opacity, geometry
// and the reduced radius.
void MP_TaskTMmeandiffBlend(TaskFuncParams tp) { rowsBlended<LawMeandiff>(tp); }
void MP_TaskTMmeandiff(TaskFuncParams tp) { rowsPlain<LawMeandiff>(tp); }
void MP_TaskTMmeandiff3x3(TaskFuncParams tp) { rows3x3<LawMeandiff>(tp); }
void MP_TaskTMmeanlogBlend(TaskFuncParams tp) { rowsBlended<LawMeanlog>(tp); }
void MP_TaskTMmeanlog(TaskFuncParams tp) { rowsPlain<LawMeanlog>(tp); }
void MP_TaskTMmeanlog3x3(TaskFuncParams tp) { rows3x3<LawMeanlog>(tp); }
void MP_TaskTMmeanlinBlend(TaskFuncParams tp) { rowsBlended<LawMeanlin>(tp); }
void MP_TaskTMmeanlin(TaskFuncParams tp) { rowsPlain<LawMeanlin>(tp); }
void MP_TaskTMmeanlin3x3(TaskFuncParams tp) { rows3x3<LawMeanlin>(tp); }

// Null pointers or an empty image are handled in runDriver before any buffer is allocated.
int MP_calcPixelTMmeandiff(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                           int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kMeandiff, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelTMmeanlog(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                          int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kMeanlog, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelTMmeanlin(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                          int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kMeanlin, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
