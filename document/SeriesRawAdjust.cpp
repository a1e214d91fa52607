// RAW development settings turned into pixels: the fixed operator chain on one buffer, and its
// application to every real exposure of the series.
#include "document/ExposureSeries.h"
#include "document/SRawModuleData.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

using R = SRawModuleData;

namespace {

// Number of operator steps. run, weight, kStepKeys and the cases of fillRows are all indexed by
// the same step number.
constexpr int kSteps = 44;
// Step id for progress and log messages when the caller passes a negative one; RAWAdjust always
// uses it.
constexpr int kRawStep = 22;

// Re-applies the options window's luminance weights when that window exists; otherwise nothing
// changes.
void applyOptionsLuminanceWeights()
{
    if (g_pOptionsWindow)
        g_pOptionsWindow->applyLuminanceWeights();
}

// A value counts as set when it is at least eps from its neutral value. With the default 0.001,
// 0.5005 against 0.5 is unchanged and 0.501 is changed.
bool differs(float v, float neutral, float eps = 0.001f) { return std::fabs(v - neutral) >= eps; }

// ---- rows ----------------------------------------------------------------------------------

void flatMask(MP_Params &P, int row)
{
    // Six points at x = 0, 0.2, ..., 1.0, all at full strength 1.
    for (int i = 0; i < 6; ++i) {
        P.p[row][2 * i] = 0.2f * float(i);
        P.p[row][2 * i + 1] = 1.0f;
    }
}

void sixPointMask(MP_Params &P, int row, const float y[6])
{
    // Same x positions as flatMask. Each y is clamped to 0..1 so an extreme slider cannot push the
    // mask out of range.
    for (int i = 0; i < 6; ++i) {
        P.p[row][2 * i] = 0.2f * float(i);
        P.p[row][2 * i + 1] = std::clamp(y[i], 0.0f, 1.0f);
    }
}

void midtoneMask(MP_Params &P, int row)
{
    // Zero at both ends and 1 at x 0.4 and 0.6, so the step acts mainly on middle tones.
    const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    sixPointMask(P, row, y);
}

void layer(MP_Params &P, int row, float opacity = 100.0f)
{
    // Slot 0 of the layer row is 0; slot 1 carries the opacity, 100 by default.
    P.p[row][0] = 0.0f;
    P.p[row][1] = opacity;
}

// Clears all MP_MAX_PARAMETERSETS values of the row.
void noGeometry(MP_Params &P, int row) { std::fill_n(P.p[row], MP_MAX_PARAMETERSETS, 0.0f); }

// Mask, layer and no geometry from `row` on.
void flatTail(MP_Params &P, int row)
{
    // Takes three rows: the mask at row, the layer at row+1 and a cleared row at row+2.
    flatMask(P, row);
    layer(P, row + 1);
    noGeometry(P, row + 2);
}
void midtoneTail(MP_Params &P, int row)
{
    midtoneMask(P, row);
    layer(P, row + 1);
    noGeometry(P, row + 2);
}
void plainTail(MP_Params &P, int row, float opacity = 100.0f)
{
    // Takes two rows, with no mask row.
    layer(P, row, opacity);
    noGeometry(P, row + 1);
}

// ---- which steps run -----------------------------------------------------------------------

const char *const kStepKeys[kSteps] = {
    "MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding", "MP_calcPixelLocalContrast",
    "MP_calcPixelLocalContrast", "MP_calcPixelDeNoiseMedian", "MP_calcPixelColorTemperature",
    "MP_calcPixelWhitebalance", "MP_calcPixelChromaticZoom", "MP_calcPixelChromaticAberration",
    "MP_calcPixelColorBalance", "MP_calcPixelBWcorrection", "MP_calcPixelExposureValue",
    "MP_calcPixelWeighedBW", "MP_calcPixelBasicTools", "MP_calcPixelDynamicLuminance",
    "MP_calcPixelLightShadow", "MP_calcPixelSoftContrast", "MP_calcPixelBalanceShadowLight",
    "MP_calcPixelmanualbwpoint", "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast",
    "MP_calcPixelSoftDetail", "MP_calcPixelColorFilter", "MP_calcPixelColorFilter",
    "MP_calcPixelColorFilter", "MP_calcPixelColorFilter", "MP_calcPixelColorFilter",
    "MP_calcPixelColorFilter", "MP_calcPixelColorFilter", "MP_calcPixelColorFilter",
    "MP_calcPixelColorVibrance", "MP_calcPixelColorIntensity", "MP_calcPixelGammaColor", "MP_calcPixelHSL",
    "MP_calcPixelColorPalette", "MP_calcPixelColorLightShadow", "MP_calcPixelPastell",
    "MP_calcPixelBleachBypass", "MP_calcPixelVignette", "MP_calcPixelRAWGeometry", "MP_calcPixelHDLumSharpen"};

// Indexed by a filter's offset from eCOLORFILTER_RED. kFilterHue is what that step puts in row 0;
// kFilterScale multiplies its strength.
const float kFilterHue[8] = {0.0f, 1.0f / 12.0f, 1.0f / 6.0f, 0.25f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 5.0f / 6.0f};
const float kFilterScale[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};

bool anySet(const R &d, std::initializer_list<R::EValueFloat> values, float neutral)
{
    // Returns true as soon as one value differs from the shared neutral.
    for (R::EValueFloat e : values)
        if (differs(d.GetValue(e), neutral))
            return true;
    return false;
}

// Which steps run, with their weights.
void planSteps(const R &d, bool needsGeometry, bool run[kSteps], float weight[kSteps])
{
    // W1 and W2 grow with denoise quality. q = 0 gives W1 = 99.58 and q = 1 gives 3086.98, so
    // higher quality takes a larger share of the progress.
    const float q = d.GetValue(R::eDENOISE_QUALITY);
    const float W1 = (3.0f * q + 0.1f) * 995.8f;
    const float W2 = (3.0f * q + 0.1f) * 678.6f;
    const float r = d.GetValue(R::eWHITEBALANCE_RED), g = d.GetValue(R::eWHITEBALANCE_GREEN),
                b = d.GetValue(R::eWHITEBALANCE_BLUE);
    // One noise value drives steps 1 and 2 (0-based); one smoothing value drives steps 5 and 6.
    const bool noise = differs(d.GetValue(R::eDENOISE_NOISE), 0.0f);
    const bool smooth = differs(d.GetValue(R::eDENOISE_SMOOTH), 0.0f);

    // Entry i decides whether step i runs, so the order must match kStepKeys and fillRows. White
    // balance runs when any two channel gains differ. The geometry step runs on needsGeometry
    // alone.
    const bool runs[kSteps] = {
        differs(d.GetValue(R::eDENOISE_COLOR), 0.0f),
        noise,
        noise,
        differs(d.GetValue(R::eDENOISE_COLORCLOUDS), 0.0f),
        differs(d.GetValue(R::eDENOISE_BANDING), 0.0f),
        smooth,
        smooth,
        differs(d.GetValue(R::eDENOISE_HOTPIXEL), 0.0f),
        differs(d.GetValue(R::eWHITEBALANCE_TEMPERATURE), 0.3481481f),
        differs(r, g) || differs(g, b) || differs(r, b),
        anySet(d, {R::eCOLOR_CA_GREEN, R::eCOLOR_CA_BLUE, R::eCOLOR_CA_RED}, 0.5f),
        differs(d.GetValue(R::eCOLOR_ABERRATION), 0.0f),
        anySet(d, {R::eCOLORBALANCE_CR, R::eCOLORBALANCE_MG, R::eCOLORBALANCE_YB}, 0.5f),
        anySet(d,
               {R::eCOLORBALANCE_WHITE, R::eCOLORBALANCE_WHITE_CR, R::eCOLORBALANCE_WHITE_MG,
                R::eCOLORBALANCE_WHITE_YB, R::eCOLORBALANCE_BLACK, R::eCOLORBALANCE_BLACK_CR,
                R::eCOLORBALANCE_BLACK_MG, R::eCOLORBALANCE_BLACK_YB},
               0.5f),
        anySet(d, {R::eEXPOSE_EV, R::eEXPOSE_EV_FINE}, 0.5f),
        differs(d.GetValue(R::eEXPOSE_BRILLIANCE), 0.0f),
        anySet(d, {R::eEXPOSE_GAMMA, R::eEXPOSE_CONTRAST}, 0.5f),
        differs(d.GetValue(R::eEXPOSE_DYN_BRIGHTNESS), 0.5f),
        anySet(d, {R::eEXPOSE_LIGHTS, R::eEXPOSE_SHADOWS}, 0.5f),
        differs(d.GetValue(R::eEXPOSE_SOFTCONTRAST), 0.5f),
        anySet(d, {R::eEXPOSE_BALANCE_SHADOWS, R::eEXPOSE_BALANCE_LIGHTS}, 0.0f),
        differs(d.GetValue(R::eEXPOSE_BLACKPOINT), 0.0f) || differs(d.GetValue(R::eEXPOSE_WHITEPOINT), 1.0f),
        differs(d.GetValue(R::eDETAIL_CLARITY), 0.25f),
        differs(d.GetValue(R::eDETAIL_MICRODETAIL), 0.25f),
        differs(d.GetValue(R::eDETAIL_SOFTDETAIL), 0.5f),
        differs(d.GetValue(R::eCOLORFILTER_RED), 0.0f),
        differs(d.GetValue(R::eCOLORFILTER_ORANGE), 0.0f),
        differs(d.GetValue(R::eCOLORFILTER_YELLOW), 0.0f),
        differs(d.GetValue(R::eCOLORFILTER_YELLOGREEN), 0.0f),
        differs(d.GetValue(R::eCOLORFILTER_GREEN), 0.0f),
        differs(d.GetValue(R::eCOLORFILTER_CYAN), 0.0f),
        differs(d.GetValue(R::eCOLORFILTER_BLUE), 0.0f),
        differs(d.GetValue(R::eCOLORFILTER_PURPLE), 0.0f),
        differs(d.GetValue(R::eCOLOR_DYNAMIC), 0.5f),
        differs(d.GetValue(R::eCOLOR_INTENSITY), 0.5f),
        anySet(d, {R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN, R::eCOLOR_GAMMA_BLUE}, 0.0f),
        differs(d.GetValue(R::eCOLOR_HUE), 0.5f),
        anySet(d,
               {R::ePALETTE_RED, R::ePALETTE_ORANGE, R::ePALETTE_YELLOW, R::ePALETTE_GREEN, R::ePALETTE_CYAN,
                R::ePALETTE_BLUE, R::ePALETTE_PURPLE, R::ePALETTE_MAGENTA},
               0.5f),
        anySet(d, {R::eCOLOR_LIGHTS, R::eCOLOR_SHADOWS}, 0.5f),
        differs(d.GetValue(R::eCOLOR_PASTELL), 0.0f),
        differs(d.GetValue(R::eCOLOR_BLEACHBYPASS), 0.0f),
        differs(d.GetValue(R::eDISTORTION_VIGNETTE), 0.5f),
        needsGeometry,
        differs(d.GetValue(R::eDENOISE_SHARPEN), 0.0f)};
    // Each running step advances progress by its weight divided by the total. The denoise noise
    // weight is split 75/25 between its two passes.
    const float weights[kSteps] = {341.2f, 0.75f * W1, 0.25f * W1, 1285.4f, 1360.8f, 525.05f, 525.05f, 208.7f,
                                   24.7f,  14.5f,      130.0f,     660.1f,  17.7f,   138.6f,  131.2f,  16.8f,
                                   72.9f,  110.5f,     62.4f,      47.1f,   53.3f,   9.4f,    845.1f,  496.2f,
                                   47.8f,  47.2f,      47.2f,      47.2f,   47.2f,   47.2f,   47.2f,   47.2f,
                                   47.2f,  65.8f,      35.4f,      10.6f,   39.4f,   47.2f,   32.8f,   115.4f,
                                   11.4f,  68.4f,      361.2f,     W2};
    std::copy(runs, runs + kSteps, run);
    std::copy(weights, weights + kSteps, weight);
}

// The FX values enlarge the total though no step of the chain applies them.
float fxWeight(const R &d)
{
    struct Fx {
        R::EValueFloat e;
        float neutral;
        float weight;
    };
    static const Fx kFx[] = {{R::eFX_FOG, 0.0f, 219.5f},         {R::eFX_HIGHLIGHTS, 0.0f, 131.0f},
                             {R::eFX_VEILINGGLARE, 0.0f, 248.3f}, {R::eFX_POLFILTER, 0.0f, 304.7f},
                             {R::eFX_SEPIA, 0.0f, 10.2f},         {R::eFX_GRAIN, 0.0f, 41.9f},
                             {R::eFX_FRACTALGRAIN, 0.0f, 120.4f}, {R::eFX_GAUSS_BLUR, 0.0f, 181.7f},
                             {R::eFX_AURA, 0.0f, 211.5f},         {R::eFX_ND_TOP, 0.5f, 37.3f},
                             {R::eFX_ND_BOTTOM, 0.5f, 37.3f},     {R::eFX_ND_LEFT, 0.5f, 37.3f},
                             {R::eFX_ND_RIGHT, 0.5f, 37.3f}};
    float sum = 0.0f;
    for (const Fx &fx : kFx)
        if (differs(d.GetValue(fx.e), fx.neutral))
            sum += fx.weight;
    return sum;
}

// Rows of local contrast as clarity and micro detail write them.
void detailRows(MP_Params &P, float p0, float c, float S, float M, float L)
{
    // Row 0 gets p0 and row 1 the strength. Row 2 gets a six-point mask built from the shadow,
    // midtone and light amounts.
    P.p[0][0] = p0;
    // A strength above 0.25 is rescaled: 0.5 stays 0.5 and 0.75 becomes 1.0. At or below 0.25 the
    // value passes unchanged.
    P.p[1][0] = c > 0.25f ? (c - 0.25f) * 2.0f : c;
    // Example: S = M = L = 0.4 gives the points 0.4, 0.5, 0.5, 0.5, 0.5 and 0.4 before clamping.
    const float y[6] = {S, S + M / 4.0f, S / 4.0f + M, L / 4.0f + M, L + M / 4.0f, L};
    sixPointMask(P, 2, y);
    layer(P, 3);
    noGeometry(P, 4);
}

// Writes the rows of step i (0-based).
void fillRows(int i, const R &d, float s, MP_Params &P)
{
    const float q = d.GetValue(R::eDENOISE_QUALITY);
    auto v = [&d](R::EValueFloat e) { return d.GetValue(e); };
    // Cases use the 1-based step number i+1. A number with no case leaves P as the caller left it.
    switch (i + 1) {
    case 1:
        P.p[0][0] = 1.0f;
        P.p[1][0] = v(R::eDENOISE_COLOR);
        flatTail(P, 2);
        break;
    case 2:
    case 3: {
        const float n = v(R::eDENOISE_NOISE);
        const bool second = i + 1 == 3;
        // Strength grows as noise^1.2 and with sqrt of the preview scale s. The second pass uses a
        // third of it and half the quality value. Example: n = 0.5 and s = 1 give about 0.435,
        // then 0.145.
        P.p[0][0] = std::pow(n, 1.2f) * (second ? 0.33333f : 1.0f) * std::sqrt(s);
        // Quality plus 0.001, capped at 1.
        P.p[1][0] = std::min(q + 0.001f, 1.0f) * (second ? 0.5f : 1.0f);
        flatTail(P, 2);
        break;
    }
    case 4:
        P.p[0][0] = 0.5f;
        P.p[1][0] = v(R::eDENOISE_COLORCLOUDS);
        flatTail(P, 2);
        break;
    case 5:
        P.p[0][0] = 1.0f;
        P.p[1][0] = v(R::eDENOISE_BANDING);
        flatTail(P, 2);
        break;
    case 6:
    case 7:
        P.p[0][0] = 0.1f;
        // Smoothing 0 gives 0.25; full smoothing 1 gives 0.0625.
        P.p[1][0] = 0.25f - std::pow(v(R::eDENOISE_SMOOTH), 0.75f) * 0.1875f;
        flatTail(P, 2);
        break;
    case 8:
        P.p[0][0] = v(R::eDENOISE_HOTPIXEL);
        midtoneTail(P, 1);
        break;
    case 9:
        P.p[0][0] = v(R::eWHITEBALANCE_TEMPERATURE);
        flatTail(P, 1);
        break;
    case 10:
        P.p[0][2] = v(R::eWHITEBALANCE_RED);
        P.p[0][3] = v(R::eWHITEBALANCE_GREEN);
        P.p[0][4] = v(R::eWHITEBALANCE_BLUE);
        plainTail(P, 1);
        break;
    case 11:
        P.p[0][0] = v(R::eCOLOR_CA_GREEN);
        P.p[1][0] = v(R::eCOLOR_CA_BLUE);
        P.p[2][0] = v(R::eCOLOR_CA_RED);
        P.p[3][0] = 0.0f;
        P.p[4][0] = 0.5f;
        P.p[4][1] = 0.5f;
        plainTail(P, 5);
        break;
    case 12:
        P.p[0][0] = 0.4f;
        P.p[1][0] = v(R::eCOLOR_ABERRATION);
        plainTail(P, 2);
        break;
    case 13:
        // Moves each value halfway toward 0.5: 1.0 becomes 0.75 and 0.0 becomes 0.25.
        P.p[0][0] = (v(R::eCOLORBALANCE_CR) - 0.5f) * 0.5f + 0.5f;
        P.p[1][0] = (v(R::eCOLORBALANCE_MG) - 0.5f) * 0.5f + 0.5f;
        P.p[2][0] = (v(R::eCOLORBALANCE_YB) - 0.5f) * 0.5f + 0.5f;
        plainTail(P, 3);
        break;
    case 14:
        // Reads eight enum values from eCOLORBALANCE_WHITE onward by offset, so those values must
        // be consecutive in the enum.
        for (int k = 0; k < 8; ++k)
            P.p[k][0] = v(R::EValueFloat(R::eCOLORBALANCE_WHITE + k));
        plainTail(P, 8);
        break;
    case 15:
        P.p[0][0] = v(R::eEXPOSE_EV);
        P.p[1][0] = v(R::eEXPOSE_EV_FINE);
        plainTail(P, 2);
        break;
    case 16:
        // p0 is filled by the caller, which measures the buffer first.
        plainTail(P, 1);
        break;
    case 17:
        P.p[0][0] = 0.5f;
        P.p[1][0] = v(R::eEXPOSE_CONTRAST);
        P.p[2][0] = (v(R::eEXPOSE_GAMMA) - 0.5f) * 0.5f + 0.5f;
        flatTail(P, 3);
        break;
    case 18: {
        const float dyn = v(R::eEXPOSE_DYN_BRIGHTNESS);
        P.p[0][0] = dyn;
        P.p[1][0] = 0.0f;
        // Opacity is the distance from neutral scaled to 0..100: 0.75 gives 50 and 1.0 gives 100.
        plainTail(P, 2, std::fabs(dyn - 0.5f) * 200.0f);
        break;
    }
    case 19:
        P.p[0][0] = 1.0f;
        P.p[1][0] = 0.0f;
        P.p[2][0] = v(R::eEXPOSE_LIGHTS);
        P.p[3][0] = v(R::eEXPOSE_SHADOWS);
        plainTail(P, 4);
        break;
    case 20:
        P.p[0][0] = 1.0f;
        P.p[1][0] = 1.0f - v(R::eEXPOSE_SOFTCONTRAST);
        midtoneTail(P, 2);
        break;
    case 21:
        P.p[0][0] = v(R::eEXPOSE_BALANCE_SHADOWS);
        P.p[1][0] = v(R::eEXPOSE_BALANCE_LIGHTS);
        plainTail(P, 2);
        break;
    case 22:
        P.p[0][0] = v(R::eEXPOSE_BLACKPOINT);
        P.p[1][0] = v(R::eEXPOSE_WHITEPOINT);
        plainTail(P, 2);
        break;
    case 23:
        detailRows(P, 1.0f, v(R::eDETAIL_CLARITY), v(R::eDETAIL_CLARITY_SHADOWS), v(R::eDETAIL_CLARITY_MIDTONES),
                   v(R::eDETAIL_CLARITY_LIGHTS));
        break;
    case 24:
        detailRows(P, 0.1f, v(R::eDETAIL_MICRODETAIL), v(R::eDETAIL_MICRODETAIL_SHADOWS),
                   v(R::eDETAIL_MICRODETAIL_MIDTONES), v(R::eDETAIL_MICRODETAIL_LIGHTS));
        break;
    case 25:
        P.p[0][0] = 0.4f;
        P.p[1][0] = v(R::eDETAIL_SOFTDETAIL);
        midtoneTail(P, 2);
        break;
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33: {
        // i = 25 (case 26) gives k = 0, up to i = 32 with k = 7. eCOLORFILTER_RED + k must name
        // the k-th filter.
        const int k = i - 25;
        P.p[0][0] = kFilterHue[k];
        P.p[1][0] = v(R::EValueFloat(R::eCOLORFILTER_RED + k)) * kFilterScale[k];
        P.p[2][0] = 0.0f;
        plainTail(P, 3);
        break;
    }
    case 34:
        P.p[0][0] = v(R::eCOLOR_DYNAMIC);
        flatTail(P, 1);
        break;
    case 35:
        P.p[0][0] = v(R::eCOLOR_INTENSITY);
        flatTail(P, 1);
        break;
    case 36:
        // Each gamma value maps to 0.5 plus a quarter of it: 0.4 gives 0.6.
        P.p[0][0] = v(R::eCOLOR_GAMMA_RED) * 0.25f + 0.5f;
        P.p[1][0] = v(R::eCOLOR_GAMMA_GREEN) * 0.25f + 0.5f;
        P.p[2][0] = v(R::eCOLOR_GAMMA_BLUE) * 0.25f + 0.5f;
        plainTail(P, 3);
        break;
    case 37:
        P.p[0][0] = v(R::eCOLOR_HUE);
        P.p[1][0] = 0.5f;
        P.p[2][0] = 0.5f;
        flatTail(P, 3);
        break;
    case 38:
        for (int k = 0; k < 8; ++k)
            P.p[k][0] = v(R::EValueFloat(R::ePALETTE_RED + k));
        plainTail(P, 8);
        break;
    case 39:
        P.p[0][0] = v(R::eCOLOR_LIGHTS);
        P.p[1][0] = v(R::eCOLOR_SHADOWS);
        plainTail(P, 2);
        break;
    case 40:
        P.p[0][0] = v(R::eCOLOR_PASTELL);
        P.p[1][0] = 0.5f;
        P.p[2][0] = 0.5f;
        plainTail(P, 3);
        break;
    case 41: {
        const float b = v(R::eCOLOR_BLEACHBYPASS);
        // Both rows scale the one bleach bypass value, by 0.65 and by 0.9.
        P.p[0][0] = b * 0.65f;
        P.p[1][0] = b * 0.9f;
        flatTail(P, 2);
        break;
    }
    case 42: {
        // t is the vignette's distance from 0.5, doubled. The result keeps the sign of t and grows
        // as |t|^1.5. Example: 1.0 gives 0.85; 0.25 gives t = -0.5 and about 0.376.
        const float t = (v(R::eDISTORTION_VIGNETTE) - 0.5f) * 2.0f;
        P.p[0][0] = 0.5f + 0.35f * (t < 0.0f ? -1.0f : (t > 0.0f ? 1.0f : 0.0f)) * std::pow(std::fabs(t), 1.5f);
        P.p[1][0] = 0.0f;
        P.p[2][0] = 1.0f;
        P.p[3][0] = 0.5f;
        P.p[3][1] = 0.5f;
        P.p[4][2] = 1.0f;
        P.p[4][3] = 1.0f;
        P.p[4][4] = 1.0f;
        plainTail(P, 5);
        break;
    }
    case 43:
        // Geometry fills rows 0..9 directly, with no mask, layer or cleared rows. Zoom is sent
        // relative to 0.5.
        P.p[0][0] = v(R::eDISTORTION_LENS);
        P.p[1][0] = v(R::eDISTORTION_VERTICAL);
        P.p[2][0] = v(R::eDISTORTION_HORIZONTAL);
        P.p[3][0] = v(R::eDISTORTION_ROTATE);
        P.p[4][0] = v(R::eDISTORTION_ZOOM) - 0.5f;
        P.p[5][0] = v(R::eDISTORTION_ASPECT);
        P.p[6][0] = v(R::eDISTORTION_SCROLLH);
        P.p[6][1] = v(R::eDISTORTION_SCROLLV);
        P.p[7][0] = 0.5f;
        P.p[7][1] = 0.5f;
        P.p[8][0] = d.GetBool(R::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
        // Trapezoid and stretch settings are sent inverted, as 1 minus the setting.
        P.p[9][0] = 1.0f - v(R::eDISTORTION_TRAPEZH);
        P.p[9][1] = 1.0f - v(R::eDISTORTION_TRAPEZV);
        P.p[9][2] = 1.0f - v(R::eDISTORTION_STRETCHV);
        P.p[9][3] = 1.0f - v(R::eDISTORTION_STRETCHH);
        break;
    case 44:
        // Sharpening scales with sqrt of the preview scale, like the noise passes.
        P.p[0][0] = std::sqrt(s) * v(R::eDENOISE_SHARPEN);
        P.p[1][0] = std::min(q + 0.001f, 1.0f);
        flatTail(P, 2);
        break;
    default:
        break;
    }
}

// ---- brilliance mix ------------------------------------------------------------------------

struct MixJob {
    // copy holds the pixels from before the step. image holds them after it and receives the
    // blend. j is the weight of image in units of 1/16384.
    const std::uint16_t *copy;
    std::uint16_t *image;
    int width;
    std::uint32_t j;
};

void taskBrillianceMix(TaskFuncParams tp)
{
    const auto *job = static_cast<const MixJob *>(tp.job);
    // Turns this task's row range y0..y1 into indices of 16-bit values, three per pixel.
    const std::size_t from = std::size_t(tp.y0) * std::size_t(job->width) * 3;
    const std::size_t to = std::size_t(tp.y1) * std::size_t(job->width) * 3;
    // With j in 0..16384 the two factors add up to 16384, so each sum fits in 32 bits and >>14
    // divides by 16384. j = 8192 gives the plain average.
    const std::uint32_t j = job->j, k = 16384u - job->j;
    for (std::size_t i = from; i < to; ++i)
        job->image[i] = std::uint16_t((std::uint32_t(job->copy[i]) * k + std::uint32_t(job->image[i]) * j) >> 14);
}

} // namespace

// True when any geometry setting is away from 0.5. Lens and rotation use the tighter eps of
// 0.0001.
bool CExposureSeries::NeedsRAWGeometry(const SRawModuleData &data) const
{
    if (differs(data.GetValue(R::eDISTORTION_LENS), 0.5f, 0.0001f) ||
        differs(data.GetValue(R::eDISTORTION_ROTATE), 0.5f, 0.0001f))
        return true;
    // Walks the enum by value from eDISTORTION_VERTICAL to eDISTORTION_SCROLLV, so every setting
    // in that span is checked with the default eps.
    for (int e = R::eDISTORTION_VERTICAL; e <= R::eDISTORTION_SCROLLV; ++e)
        if (differs(data.GetValue(R::EValueFloat(e)), 0.5f))
            return true;
    return false;
}

// Copies src to dst, then runs each planned step in place on dst through OpenCLManager kernels,
// reporting progress inside offset..offset+range. Returns false only for bad arguments or a busy
// engine.
bool CExposureSeries::CalcRAWAdjustOnBuffer(const SRawModuleData &data, int width, int height,
                                            std::uint16_t *src, std::uint16_t *dst, int stepId, float offset,
                                            float range, float divisor)
{
    // Progress is reset even when the call returns early.
    MP_UI_ResetProgress();
    if (!src || !dst || width <= 0 || height <= 0)
        return false;
    // The whole chain owns the engine: its steps must not interleave with another chain or with
    // an operator run from elsewhere (the RAW preview runs this off the GUI thread).
    const MP_EngineHoldScope hold;
    if (!hold.held()) {
        HDRProgressThread::logMessage(stepId < 0 ? kRawStep : stepId,
                                      QStringLiteral("CalcRAWAdjustOnBuffer: the engine is busy, nothing applied"), 1);
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    const int verbose = MP_UI_GetVerbose();
    // Verbose output is muted during the steps and restored before the timing lines are printed.
    MP_UI_SetVerbose(0);
    // Six bytes per pixel: three 16-bit channels.
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    // When src equals dst, nothing is copied and the buffer is processed in place.
    if (src != dst)
        std::memcpy(dst, src, bytes);
    const int panorama = MP_UI_GetPanoramaMode();
    // The panorama mode comes from these settings for the whole chain and is restored at the end.
    MP_UI_SetPanoramaMode(data.GetBool(R::ePANORAMA_MODE) ? 1 : 0);
    // The negated test also turns a NaN divisor into 1.
    if (!(divisor > 0.0f))
        divisor = 1.0f;

    bool run[kSteps];
    float weight[kSteps];
    planSteps(data, NeedsRAWGeometry(data), run, weight);
    // The total starts above zero, so the divisions by it stay defined when no step runs.
    float total = 0.001f;
    for (int i = 0; i < kSteps; ++i)
        if (run[i])
            total += weight[i];
    total += fxWeight(data);

    float s = MP_UI_CalcPreviewScaling(m_iWidth, m_iHeight, width, height);
    // A series without a size yet (the RAW module's own preview) makes the buffer the full size.
    if (!std::isfinite(s) || s <= 0.0f)
        s = 1.0f;
    auto P = std::make_unique<MP_Params>();
    // All rows that no step writes read as 0.
    std::memset(P.get(), 0, sizeof(MP_Params));
    P->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&P->lumr, &P->lumg, &P->lumb);
    P->kernel_exponent = MP_UI_GetKernelExponent();
    P->previewscalingfactor = s;
    applyOptionsLuminanceWeights();

    OpenCLManager *manager = OpenCLManager::getInstance();
    float done = 0.0f;
    for (int i = 0; i < kSteps; ++i) {
        // The luminance weights are refreshed before steps 22 and 43 (0-based), whether or not
        // those steps run.
        if (i == 22 || i == 43)
            applyOptionsLuminanceWeights();
        if (!run[i])
            continue;
        fillRows(i, data, s, *P);
        std::uint16_t *copy = nullptr;
        // Step 15 is brilliance. p0 is the current average luminance to the power 1.5 times the
        // brilliance setting, and the pixels from before the step are kept for a blend.
        if (i == 15) {
            const float L = MP_GetAverageLuminanceFast(float(width), float(height), dst);
            P->p[0][0] = std::pow(std::max(L, 0.0f), 1.5f) * data.GetValue(R::eEXPOSE_BRILLIANCE);
            copy = static_cast<std::uint16_t *>(MP_Alloc(bytes));
            // If the copy cannot be allocated, the step's result is kept unblended.
            if (copy)
                std::memcpy(copy, dst, bytes);
        }
        // Progress starts at offset plus done/total divided by divisor and spans weight/total
        // times range. Example from RAWAdjust with n = 2: the second exposure starts at 0.5, and a
        // step with half the total weight covers 0.25.
        manager->executeKernel(kStepKeys[i], width, height, dst, dst, 6, 6, P.get(), stepId,
                               offset + (done / total) / divisor, (weight[i] / total) * range, true, true);
        if (copy) {
            MixJob job{copy, dst, width,
                       std::uint32_t(std::sqrt(data.GetValue(R::eEXPOSE_BRILLIANCE)) * 16384.0f)};
            TaskFuncParams tp{};
            tp.job = &job;
            // The blend runs over all rows, split among the workers.
            MP_MT_RunSinglePass(taskBrillianceMix, &tp, height, MP_WorkerCount());
            MP_Free(copy);
        }
        done += weight[i];
    }

    MP_UI_SetVerbose(verbose);
    if (verbose)
        std::printf("CalcRAWAdjustOnBuffer: %lld ms\n - GlobalCalculationProgress(End of Calc): %f", qint64(timer.elapsed()),
                    double(MP_UI_GetProgress()));
    // Progress is forced to 1 however far the steps reported.
    MP_UpdateProgress(1.0f);
    if (verbose)
        std::printf("\n - Progress: %f / %f\n - GlobalCalculationProgress(forced to 1): %f\n", double(done),
                    double(total), double(MP_UI_GetProgress()));
    MP_UI_SetPanoramaMode(panorama);
    return true;
}

// Applies the settings to the full-size image of each real exposure, meaning one that is not
// synthetic, dark or flat. It then refreshes that exposure's preview and finally rebuilds the
// synthetic exposures.
void CExposureSeries::RAWAdjust(const SRawModuleData &data)
{
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    auto real = [](const CExposure *e) { return !e->m_bSynthetic && !e->m_bDark && !e->m_bFlat; };
    // n is at least 1, so the progress fractions never divide by zero.
    const int n = std::max(1, int(std::count_if(m_Exposures.begin(), m_Exposures.end(), real)));
    int k = 0;
    for (CExposure *e : m_Exposures) {
        if (!real(e))
            continue;
        ++k;
        QElapsedTimer timer;
        timer.start();
        const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung") +
                              QString::asprintf(" %d/%d", k, n);
        HDRProgressThread::setProgressTitle(title);
        if (e->m_pImage) {
            // Each exposure gets its own copy of the settings.
            const SRawModuleData copy = data;
            // The offset, range and divisor give exposure k the k-th of n equal slices of the
            // progress.
            CalcRAWAdjustOnBuffer(copy, m_iWidth, m_iHeight, e->m_pImage, e->m_pImage, kRawStep,
                                  float(k - 1) / float(n), 1.0f / float(n), float(n));
            // The preview is resampled from the adjusted full image, not adjusted on its own.
            if (e->m_pPreviewImage)
                MP_MT_ResampleRGB16(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                                    float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth),
                                    float(m_iHeight), e->m_pImage, e->m_pPreviewImage);
        }
        HDRProgressThread::setProgressTitle(title);
        HDRProgressThread::reportProgress(kRawStep, float(k) / float(n));
        HDRProgressThread::logMessage(kRawStep,
                                      QStringLiteral("RAW-Adjust %1/%2: %3 ms").arg(k).arg(n).arg(timer.elapsed()), 0);
    }
    UpdateSyntheticExposures();
    MP_UI_SetVerbose(verbose);
}
