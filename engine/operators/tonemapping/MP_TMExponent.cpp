// Exponent, attenuation and intensity tone mapping: a power of the luminance ratio to the local
// mean, an attenuation of the local mean whose exponent grows with local contrast, and a power
// of the colour normalised by its own luminance.

#include "engine/core/MP_DriversToneMapping.h"
#include "engine/operators/tonemapping/MP_ToneMapping.h"
#include "engine/operators/tonemapping/MP_ToneMapWorkers.h"

namespace {

using namespace MP_ToneMap;

// The gain is ((a + lum0) x 0.75 / lumsum)^(1.5a), with a = 0.999 x strength. Strength 0 makes the
// exponent 0 and the gain 1, and a zero luminance sum also leaves the colour unchanged.
struct LawMeanexp {
    static constexpr unsigned kSums = kSumL | kSumD;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float a = j.strength * 0.999f;
        const float g = st.lumsum > 0.0f ? powf((a + st.lum0) * 0.75f / st.lumsum, 1.5f * a) : 1.0f;
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * g;
    }
};

// f reduces to (lumsum / s)^(lumdist - 0.95), so a distance sum of 0.95 gives f = 1 and gain 1. A
// zero luminance sum gives f = 0 and gain 1 - s.
struct LawFattal {
    static constexpr unsigned kSums = kSumL | kSumD;
    static constexpr bool kFloatCentre = true;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float s = j.strength;
        const float f = st.lumsum > 0.0f ? (s / st.lumsum) * powf(st.lumsum / s, st.lumdist + 0.05f) : 0.0f;
        const float g = (1.0f - s) + s * f;
        for (int c = 0; c < 3; ++c)
            ce[c] = c0b[c] * g;
    }
};

// The 3x3 worker of the attenuation law takes the plane value as its centre.
struct LawFattalPlaneCentre : LawFattal {
    // Only the centre source changes; the law is inherited unchanged.
    static constexpr bool kFloatCentre = false;
};

// Needs only the distance sum, since the law reads the centre luminance alone. With strength 1 and
// lum0 = 0.5, q = 0.5 x 1.5 / 0.5 = 1.5 and e = 1, so each colour is scaled by 1.5. Zero luminance
// gives q = 0 and a black result.
struct LawIntense {
    static constexpr unsigned kSums = kSumD;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float q = st.lum0 > 0.0f ? (j.strength * 0.4f + 0.1f) / st.lum0 * 1.5f : 0.0f;
        const float e = 1.5f - st.lum0;
        for (int c = 0; c < 3; ++c)
            ce[c] = powf(c0b[c] * q, e);
    }
};

// Each shape pairs one law's blended, plain and 3x3 workers with the common LUT preparation.
// runDriver then uses the shape to allocate buffers and pick a worker; the attenuation shape keeps
// the copy in scratch instead of the plane.
const OperatorShape kMeanexp{OperatorShape::PlaneInScratch, true, false, false, MP_TaskTMPrepareLUTs, nullptr,
                             MP_TaskTMmeanexpBlend, MP_TaskTMmeanexp, MP_TaskTMmeanexp3x3};
const OperatorShape kFattal{OperatorShape::CopyInScratch, false, false, true, MP_TaskTMPrepareLUTs, nullptr,
                            MP_TaskTMfattalBlend, MP_TaskTMfattal, MP_TaskTMfattal3x3};
const OperatorShape kIntense{OperatorShape::PlaneInScratch, false, false, false, MP_TaskTMPrepareLUTs, nullptr,
                             MP_TaskTMintenseBlend, MP_TaskTMintense, MP_TaskTMintense3x3};

} // namespace

void MP_TaskTMmeanexpBlend(TaskFuncParams tp) { rowsBlended<LawMeanexp>(tp); }
void MP_TaskTMmeanexp(TaskFuncParams tp) { rowsPlain<LawMeanexp>(tp); }
void MP_TaskTMmeanexp3x3(TaskFuncParams tp) { rows3x3<LawMeanexp>(tp); }
void MP_TaskTMfattalBlend(TaskFuncParams tp) { rowsBlended<LawFattal>(tp); }
void MP_TaskTMfattal(TaskFuncParams tp) { rowsPlain<LawFattal>(tp); }
void MP_TaskTMfattal3x3(TaskFuncParams tp) { rows3x3<LawFattalPlaneCentre>(tp); }
void MP_TaskTMintenseBlend(TaskFuncParams tp) { rowsBlended<LawIntense>(tp); }
void MP_TaskTMintense(TaskFuncParams tp) { rowsPlain<LawIntense>(tp); }
void MP_TaskTMintense3x3(TaskFuncParams tp) { rows3x3<LawIntense>(tp); }

// The three entry points differ only in the shape handed to the shared driver.
int MP_calcPixelTMmeanexp(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                          int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kMeanexp, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelTMfattal(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                         int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kFattal, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelTMintense(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                          int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kIntense, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
