// Gradient-based local tone mapping: one scalar factor per pixel from the local mean, the mean
// absolute difference and the signed mean difference of the luminance plane.

#include "engine/core/MP_DriversToneMapping.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/operators/tonemapping/MP_ToneMapping.h"
#include "engine/operators/tonemapping/MP_ToneMapWorkers.h"

namespace {

using namespace MP_ToneMap;

inline float colourLength(const float c[3]) { return sqrtf(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + kEpsilon); }

inline void scale(const float c0b[3], float f, float ce[3])
{
    for (int c = 0; c < 3; ++c)
        ce[c] = c0b[c] * f;
}

struct LawGradlum {
    static constexpr unsigned kSums = kSumL | kSumD;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float m = 0.99f * j.strength;
        const float a = st.lumsum * st.lumdist / (st.lum0 + 0.01f);
        const float f = a / colourLength(c0b) + (1.0f - m + 0.75f * m / (st.lum0 + 0.01f)) * (1.0f - a);
        scale(c0b, f, ce);
    }
};

struct LawConstgradlum {
    static constexpr unsigned kSums = kSumL | kSumD;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float s = j.strength;
        const float t = sqrtf(sqrtf(st.lumdist));
        scale(c0b, (1.0f - s) + s * (t + 0.75f * (1.0f - t) / (st.lumsum + 0.01f)), ce);
    }
};

struct LawSigmoid {
    static constexpr unsigned kSums = kSumD | kSumG;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float s = j.strength;
        const float e = expf(16.0f * st.delta - (8.0f * MP_Log2Table[st.lum0i] - 4.0f));
        scale(c0b, (1.0f - s) + 0.5f * s * (1.0f / colourLength(c0b) + 1.0f) * st.lum0 * (1.0f + e), ce);
    }
};

struct LawLummeangrad {
    static constexpr unsigned kSums = kSumL | kSumD | kSumG;
    static constexpr bool kFloatCentre = false;
    static void apply(const MP_JobBlock& j, const PixelStats& st, const float c0b[3], float ce[3])
    {
        const float s = j.strength;
        const float p = TMGradPowerLUT[MP_TruncToInt(MP_fabs(st.delta) * 65535.0f, 0, 65535)];
        const float inv = 1.0f / (st.lumsum + 0.01f);
        scale(c0b, (1.0f - s) + s * (st.delta >= 0.0f ? inv + p : inv - p), ce);
    }
};

const OperatorShape kGradlum{OperatorShape::PlaneInScratch, false, false, false, MP_TaskTMPrepareLUTs, nullptr,
                             MP_TaskTMgradlumBlend, MP_TaskTMgradlum, MP_TaskTMgradlum3x3};
const OperatorShape kConstgradlum{OperatorShape::PlaneInScratch, false, false, false, MP_TaskTMPrepareLUTs, nullptr,
                                  MP_TaskTMconstgradlumBlend, MP_TaskTMconstgradlum, MP_TaskTMconstgradlum3x3};
const OperatorShape kSigmoid{OperatorShape::PlaneInScratch, false, false, false, MP_TaskTMPrepareLUTs, nullptr,
                             MP_TaskTMsigmoidBlend, MP_TaskTMsigmoid, MP_TaskTMsigmoid3x3};
const OperatorShape kLummeangrad{OperatorShape::PlaneInScratch, false, false, false, MP_TaskTMlummeangradLUTs, nullptr,
                                 MP_TaskTMlummeangradBlend, MP_TaskTMlummeangrad, MP_TaskTMlummeangrad3x3};

} // namespace

void MP_TaskTMgradlumBlend(TaskFuncParams tp) { rowsBlended<LawGradlum>(tp); }
void MP_TaskTMgradlum(TaskFuncParams tp) { rowsPlain<LawGradlum>(tp); }
void MP_TaskTMgradlum3x3(TaskFuncParams tp) { rows3x3<LawGradlum>(tp); }
void MP_TaskTMconstgradlumBlend(TaskFuncParams tp) { rowsBlended<LawConstgradlum>(tp); }
void MP_TaskTMconstgradlum(TaskFuncParams tp) { rowsPlain<LawConstgradlum>(tp); }
void MP_TaskTMconstgradlum3x3(TaskFuncParams tp) { rows3x3<LawConstgradlum>(tp); }
void MP_TaskTMsigmoidBlend(TaskFuncParams tp) { rowsBlended<LawSigmoid>(tp); }
void MP_TaskTMsigmoid(TaskFuncParams tp) { rowsPlain<LawSigmoid>(tp); }
void MP_TaskTMsigmoid3x3(TaskFuncParams tp) { rows3x3<LawSigmoid>(tp); }
void MP_TaskTMlummeangradBlend(TaskFuncParams tp) { rowsBlended<LawLummeangrad>(tp); }
void MP_TaskTMlummeangrad(TaskFuncParams tp) { rowsPlain<LawLummeangrad>(tp); }
void MP_TaskTMlummeangrad3x3(TaskFuncParams tp) { rows3x3<LawLummeangrad>(tp); }

int MP_calcPixelTMgradlum(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                          int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kGradlum, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelTMconstgradlum(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kConstgradlum, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelTMsigmoid(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                          int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kSigmoid, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}

int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                              int dstBytesPerPixel, MP_Params* params)
{
    return runDriver(kLummeangrad, width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params);
}
