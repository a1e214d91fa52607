/*
 * Renders photo styles as chains of other operators. Each style is a recipe of steps. For each
 * step, setStepRows turns the style's slider fractions into that operator's parameter rows by
 * linear formulas, and the chained operator runs into one work image, so each step reads the
 * previous result. The finished work image is then blended over the source using the style's layer
 * mode, opacity and geometry, or copied if none of these apply. Indian Summer works differently:
 * its own per-pixel hue task runs first, then an optional bloom and an optional grain. All styles
 * share one job block, so styles cannot run concurrently.
 */
#include "engine/operators/texture/MP_PhotoStyles.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// The one job block of the style file: styles run one at a time.
MP_Operators::MP_JobBlock g_styleJob;

// Values a recipe is written in: the style's own slider fractions, its colour and centre, and
// the channel shifts of Cross.
enum StyleVar : unsigned char {
    // V_ONE is always 1 and marks the end of a recipe's slider list. The slider variables are
    // filled in the order a recipe lists them; any other variable stays 0.
    V_ONE, V_I, V_H, V_K, V_D, V_F, V_S, V_G, V_B, V_V,
    V_RED, V_GREEN, V_BLUE,    // Cross channel sliders
    V_CR, V_CG, V_CB,          // the style's colour
    V_CX, V_CY,                // the style's centre
    // Derived in readVars from the three Cross channel sliders.
    V_DR, V_DG, V_DB,          // Cross channel shifts d_c
    V_COUNT
};

// c + k x var (+ k2 x var2).
struct Lin {
    float c;
    float k;
    StyleVar v;
    float k2;
    StyleVar v2;
};
constexpr Lin C(float c) { return {c, 0.0f, V_ONE, 0.0f, V_ONE}; }
constexpr Lin L(float c, float k, StyleVar v) { return {c, k, v, 0.0f, V_ONE}; }
constexpr Lin L2(float k, StyleVar v, float k2, StyleVar v2) { return {0.0f, k, v, k2, v2}; }

enum RowKind : unsigned char { R_SLIDER, R_CURVE, R_COLOUR, R_POSITION };

// The row index refers to the chained operator's record. v holds up to six terms, and the kind
// decides which are read: slider uses v[0], curve v[0..5], colour v[0..2], position v[0..1].
struct StyleRow {
    int row;
    RowKind kind;
    Lin v[6];
};
constexpr StyleRow slider(int row, Lin a) { return {row, R_SLIDER, {a}}; }
constexpr StyleRow curve(int row, Lin y0, Lin y1, Lin y2, Lin y3, Lin y4, Lin y5)
{
    return {row, R_CURVE, {y0, y1, y2, y3, y4, y5}};
}
// flat is 1 at every x; mid rises from 0 at the ends to 1 at 0.4 and 0.6.
constexpr StyleRow flat(int row) { return curve(row, C(1), C(1), C(1), C(1), C(1), C(1)); }
constexpr StyleRow mid(int row) { return curve(row, C(0), C(0.8f), C(1), C(1), C(0.8f), C(0)); }
constexpr StyleRow colour(int row, Lin r, Lin g, Lin b) { return {row, R_COLOUR, {r, g, b}}; }
constexpr StyleRow styleColour(int row) { return colour(row, L(0, 1, V_CR), L(0, 1, V_CG), L(0, 1, V_CB)); }
constexpr StyleRow centre(int row) { return {row, R_POSITION, {L(0, 1, V_CX), L(0, 1, V_CY)}}; }

// A chained operator: its kernel key and the rows of its layer and geometry.
struct ChainOp {
    const char* key;
    int layerRow;
    int geometryRow;
};
constexpr ChainOp LightShadow{"MP_calcPixelLightShadow", 4, 5};
constexpr ChainOp ColorMix{"MP_calcPixelColorMix", 2, 3};
constexpr ChainOp Sepia{"MP_calcPixelSepia", 2, 3};
constexpr ChainOp BasicTools{"MP_calcPixelBasicTools", 4, 5};
constexpr ChainOp GammaColor{"MP_calcPixelGammaColor", 3, 4};
constexpr ChainOp GradationLagrange{"MP_calcPixelGradationLagrange", 1, 2};
constexpr ChainOp BleachBypass{"MP_calcPixelBleachBypass", 3, 4};
constexpr ChainOp ColorFilter{"MP_calcPixelColorFilter", 3, 4};
constexpr ChainOp ColorIntensity{"MP_calcPixelColorIntensity", 2, 3};
constexpr ChainOp ColorTint{"MP_calcPixelColorTint", 2, 3};
constexpr ChainOp ColorGradation{"MP_calcPixelColorGradation", 3, 4};
constexpr ChainOp DeNoiseAverage{"MP_calcPixelDeNoiseAverage", 2, 3};
constexpr ChainOp ImageBloom{"MP_calcPixelImageBloom", 4, 5};
constexpr ChainOp LocalContrast{"MP_calcPixelLocalContrast", 3, 4};
constexpr ChainOp ImageSmooth{"MP_calcPixelImageSmooth", 3, 4};
constexpr ChainOp Enhance{"MP_calcPixelEnhance", 4, 5};
constexpr ChainOp Sharpen{"MP_calcPixelSharpen", 2, 3};
constexpr ChainOp SoftBorderlight{"MP_calcPixelSoftBorderlight", 7, 8};
constexpr ChainOp SoftRGBContrast{"MP_calcPixelSoftRGBContrast", 3, 4};
constexpr ChainOp ChromaticMove{"MP_calcPixelChromaticMove", 5, 6};
constexpr ChainOp AddGrain{"MP_calcPixelAddGrain", 3, 4};
constexpr ChainOp CenterLight{"MP_calcPixelCenterLight", 4, 5};
constexpr ChainOp Focus{"MP_calcPixelFocus", 3, 4};
constexpr ChainOp DynamicLuminance{"MP_calcPixelDynamicLuminance", 2, 3};
constexpr ChainOp WeighedBW{"MP_calcPixelWeighedBW", 1, 2};

// A constexpr recipe step with more rows than this fails to compile, because writing out of range
// is not allowed in constant evaluation.
constexpr int kMaxRows = 7;

struct StyleStep {
    ChainOp op;
    int radius;  // kernel profile recomputed for this radius first; 0: left as it is
    int mode;    // the step's own layer row: blend mode and opacity (percent)
    // Percent: L(0, 100, V_I) at I=0.6 gives an opacity of 60.
    Lin opacity;
    int count;
    StyleRow rows[kMaxRows];
};

constexpr StyleStep step(ChainOp op, int radius, std::initializer_list<StyleRow> rows, int mode = 0,
                         Lin opacity = C(100))
{
    StyleStep s{op, radius, mode, opacity, 0, {}};
    for (const StyleRow& r : rows)
        s.rows[s.count++] = r;
    return s;
}

// Recurring rows of the recipes.
constexpr StyleStep dynLum() { return step(DynamicLuminance, 0, {slider(0, L(0, 1, V_H)), slider(1, C(0))}); }
constexpr StyleStep grain() { return step(AddGrain, 0, {slider(0, L(0, 1, V_K)), slider(1, C(0.1f)), mid(2)}); }

// Steps run in array order, each on the previous step's output; the Sepia step's opacity follows
// the intensity.
constexpr StyleStep kButtercream[] = {
    step(LightShadow, 0, {slider(0, C(1)), slider(1, C(0)), slider(2, L(0.5f, -0.25f, V_I)), slider(3, L(0.5f, 0.25f, V_I))}),
    step(ColorMix, 0, {slider(0, L(0, 0.8f, V_I)), styleColour(1)}),
    step(Sepia, 0, {curve(0, C(1), C(0.8f), C(0.2f), C(0.04f), C(0.02f), C(0)), colour(1, C(0.1f), C(0.1f), C(0.8f))}, 0,
         L(0, 100, V_I)),
    step(LocalContrast, 0, {slider(0, C(0.1f)), slider(1, L(0.25f, -0.25f, V_I)), mid(2)}),
    step(BasicTools, 0, {slider(0, C(0.5f)), slider(1, C(0.5f)), slider(2, L(0.5f, 0.25f, V_I)), flat(3)}),
    dynLum(),
    grain(),
};

// The ChromaticMove and Focus steps blend with their own modes 1 and 6, at an opacity that follows
// the intensity.
constexpr StyleStep kHolga[] = {
    step(ChromaticMove, 0, {slider(0, C(1)), slider(1, C(1)), slider(2, C(0)), slider(3, C(0)), centre(4)}, 1,
         L(0, 100, V_I)),
    step(Focus, 0, {slider(0, C(0.16f)), slider(1, C(0.7f)), centre(2)}, 6, L(0, 100, V_I)),
    step(LightShadow, 0, {slider(0, C(1)), slider(1, C(0)), slider(2, L(0.5f, -0.3f, V_I)), slider(3, L(0.5f, 0.25f, V_I))}),
    step(CenterLight, 0, {slider(0, L(0.5f, 0.25f, V_I)), slider(1, L(0.5f, -0.4f, V_I)), slider(2, C(1)), centre(3)}),
    dynLum(),
    grain(),
};

constexpr StyleStep kOrton[] = {
    step(BasicTools, 0, {slider(0, C(0.5f)), slider(1, C(0.5f)), slider(2, L(0.5f, 0.1f, V_I)), mid(3)}),
    step(ImageSmooth, 0, {slider(0, C(0.2f)), slider(1, C(0.5f)), mid(2)}, 0, L(0, 100, V_I)),
    step(LocalContrast, 0, {slider(0, C(0.2f)), slider(1, L(0.25f, 0.5f, V_I)), mid(2)}),
    step(SoftRGBContrast, 0, {slider(0, C(0.5f)), slider(1, L(0, 1, V_I)), curve(2, C(0), C(0.8f), C(1), C(0.9f), C(0.5f), C(0))}),
    dynLum(),
    grain(),
};

constexpr StyleStep kLomo[] = {
    step(CenterLight, 0, {slider(0, L(0.5f, 0.15f, V_I)), slider(1, L(0.5f, -0.5f, V_I)), slider(2, C(1)), centre(3)}),
    step(BasicTools, 0, {slider(0, L(0.5f, -0.05f, V_I)), slider(1, L(0.5f, 0.25f, V_I)), slider(2, C(0.5f)), mid(3)}),
    step(Focus, 0, {slider(0, C(0.2f)), slider(1, C(0.7f)), centre(2)}, 6, L(0, 100, V_I)),
    step(GammaColor, 0, {slider(0, L(0.5f, 0.15f, V_I)), slider(1, L(0.5f, 0.1f, V_I)), slider(2, L(0.5f, -0.075f, V_I))}),
    step(GradationLagrange, 0, {curve(0, C(0), L(0.2f, 0.04f, V_I), L(0.4f, 0.03f, V_I), C(0.6f), C(0.8f), C(1))}),
    dynLum(),
    grain(),
};

// The LocalContrast steps rebuild the kernel at radii 50, 150 and 500. The BleachBypass slider
// falls as F rises (F=0.3 gives 0.7), and Enhance mixes two sliders: 0.1*I + 0.5*D.
constexpr StyleStep kDragan[] = {
    step(BleachBypass, 0, {slider(0, L(0, 0.3f, V_I)), slider(1, L(1, -1, V_F)), mid(2)}),
    step(LocalContrast, 50, {slider(0, C(0.1f)), slider(1, L(0.25f, -0.125f, V_I)), flat(2)}),
    step(Enhance, 50, {slider(0, C(0.1f)), slider(1, L2(0.1f, V_I, 0.5f, V_D)), slider(2, L(0, 1, V_I)), flat(3)}),
    step(LocalContrast, 150, {slider(0, C(0.3f)), slider(1, L(0.25f, 0.5f, V_I)), mid(2)}),
    step(LocalContrast, 500, {slider(0, C(1)), slider(1, L(0.25f, 0.5f, V_I)), mid(2)}),
    step(Sharpen, 0, {slider(0, L(0, 1, V_I)), flat(1)}),
    step(DeNoiseAverage, 0, {slider(0, L(0, 1, V_I)), flat(1)}),
    step(Sharpen, 0, {slider(0, L(0, 1, V_I)), flat(1)}),
    dynLum(),
};

constexpr StyleStep kLithPrint[] = {
    step(GradationLagrange, 0,
         {curve(0, C(0), L(0.2f, -0.18f, V_I), L(0.4f, -0.12f, V_I), L(0.6f, 0.05f, V_I), L(0.8f, 0.1f, V_I), C(1))}),
    step(LocalContrast, 50, {slider(0, C(0.1f)), slider(1, L(0.25f, -0.25f, V_I)), mid(2)}),
    step(LocalContrast, 500, {slider(0, C(1)), slider(1, L(0.25f, 0.5f, V_I)), mid(2)}),
    step(Sepia, 0, {flat(0), styleColour(1)}),
    step(ImageBloom, 75, {slider(0, C(0.15f)), slider(1, L(0, 1, V_I)), slider(2, C(0.353852f)),
                          curve(3, C(0), C(0.04f), C(0.1f), C(0.6f), C(0.8f), C(1))}),
    dynLum(),
    grain(),
};

// Dynamic luminance runs second here, before the two colour filters.
constexpr StyleStep kInfrared[] = {
    step(LocalContrast, 50, {slider(0, C(0.1f)), slider(1, L(0.25f, -0.25f, V_I)), flat(2)}),
    dynLum(),
    step(ColorFilter, 0, {slider(0, C(0)), slider(1, L(0, 0.5f, V_I)), slider(2, C(0))}),
    step(ColorFilter, 0, {slider(0, C(0.291f)), slider(1, L(0, 0.95f, V_I)), slider(2, C(1))}),
    step(ImageBloom, 50, {slider(0, C(0.1f)), slider(1, L(0, 0.3f, V_I)), slider(2, C(0.348148f)),
                          curve(3, C(0), C(0.6f), C(1), C(1), C(0.6f), C(0))}),
    grain(),
};

// High-Key and Low-Key share their shape: masks and curves differ.
constexpr StyleRow highlightMask(int row) { return curve(row, C(0), C(0.1f), C(0.25f), C(0.65f), C(1), C(0)); }
// At I=1 the points at x = 0.2, 0.4, 0.6 and 0.8 rise to 0.28, 0.64, 0.82 and 0.93, lifting the
// mid-tones.
constexpr StyleRow highKeyCurve(int row)
{
    return curve(row, C(0), L(0.2f, 0.08f, V_I), L(0.4f, 0.24f, V_I), L(0.6f, 0.22f, V_I), L(0.8f, 0.13f, V_I), C(1));
}
constexpr StyleRow shadowMask(int row) { return curve(row, C(0), C(1), C(0.35f), C(0.1f), C(0.05f), C(0)); }
// The mirror of highKeyCurve: at I=1 the points fall to 0.07, 0.18, 0.36 and 0.72.
constexpr StyleRow lowKeyCurve(int row)
{
    return curve(row, C(0), L(0.2f, -0.13f, V_I), L(0.4f, -0.22f, V_I), L(0.6f, -0.24f, V_I), L(0.8f, -0.08f, V_I), C(1));
}

// Three rounds of LocalContrast at growing radii, each followed by the same curve, between two
// fine contrast passes; the image then goes to black and white and is tinted.
constexpr StyleStep kHighKey[] = {
    step(ColorIntensity, 0, {slider(0, L(0, 0.5f, V_S)), flat(1)}),
    step(LocalContrast, 25, {slider(0, C(0.05f)), slider(1, L(0.25f, -0.2f, V_G)), flat(2)}),
    step(LocalContrast, 50, {slider(0, C(0.1f)), slider(1, L(0.25f, 0.5f, V_D)), highlightMask(2)}),
    step(GradationLagrange, 0, {highKeyCurve(0)}),
    step(LocalContrast, 100, {slider(0, C(0.2f)), slider(1, L(0.25f, 0.5f, V_D)), highlightMask(2)}),
    step(GradationLagrange, 0, {highKeyCurve(0)}),
    step(LocalContrast, 150, {slider(0, C(0.3f)), slider(1, L(0.25f, 0.5f, V_D)), highlightMask(2)}),
    step(GradationLagrange, 0, {highKeyCurve(0)}),
    step(LocalContrast, 50, {slider(0, C(0.1f)), slider(1, L(0.25f, -0.2f, V_G)), flat(2)}),
    step(WeighedBW, 0, {slider(0, C(0))}),
    step(ColorTint, 0, {slider(0, L(0, 0.5f, V_B)), flat(1)}),
};

constexpr StyleStep kLowKey[] = {
    step(ColorIntensity, 0, {slider(0, L(0, 0.5f, V_S)), flat(1)}),
    step(LocalContrast, 25, {slider(0, C(0.05f)), slider(1, L(0.25f, -0.2f, V_G)), flat(2)}),
    step(LocalContrast, 50, {slider(0, C(0.1f)), slider(1, L(0.25f, 0.5f, V_D)), shadowMask(2)}),
    step(GradationLagrange, 0, {lowKeyCurve(0)}),
    step(LocalContrast, 100, {slider(0, C(0.2f)), slider(1, L(0.25f, 0.5f, V_D)), shadowMask(2)}),
    step(GradationLagrange, 0, {lowKeyCurve(0)}),
    step(LocalContrast, 150, {slider(0, C(0.3f)), slider(1, L(0.25f, 0.5f, V_D)), shadowMask(2)}),
    step(GradationLagrange, 0, {lowKeyCurve(0)}),
    step(LocalContrast, 50, {slider(0, C(0.1f)), slider(1, L(0.25f, -0.2f, V_G)), flat(2)}),
    step(WeighedBW, 0, {slider(0, C(0))}),
};

// Raising a channel lifts its shadows and lowers its highlights.
constexpr StyleRow crossCurve(int row, StyleVar d)
{
    // A shift of d=0.5 moves the points to 0.2975, 0.4475, 0.5525 and 0.7025; a negative d bends
    // the curve the other way.
    return curve(row, C(0), L(0.2f, 0.195f, d), L(0.4f, 0.095f, d), L(0.6f, -0.095f, d), L(0.8f, -0.195f, d), C(1));
}

constexpr StyleStep kCross[] = {
    step(ColorGradation, 0, {crossCurve(0, V_DR), crossCurve(1, V_DG), crossCurve(2, V_DB)}),
    dynLum(),
    grain(),
    step(SoftBorderlight, 0, {slider(0, C(0.75f)), slider(1, C(0.05f)), slider(2, L(0, 1, V_V)), slider(3, L(0, 1, V_V)),
                              slider(4, L(0, 1, V_V)), slider(5, L(0, 1, V_V)), flat(6)}),
};

// sliders[i] names the variable that p[i][0] fills. colourRow and centreRow point to rows in the
// caller's params; layerRow and geometryRow are the style's own rows.
struct StyleRecipe {
    StyleVar sliders[6];  // the style's slider rows p[0], p[1], ... (V_ONE ends the list)
    int colourRow;        // -1 without
    int centreRow;        // -1 without
    int layerRow;
    int geometryRow;
    MP_TaskFunc blend;
    const StyleStep* steps;
    int count;
};

// Unused slider entries are padded with V_ONE so readVars stops there.
template <std::size_t N>
constexpr StyleRecipe recipe(std::initializer_list<StyleVar> sliders, int colourRow, int centreRow, int layerRow,
                             int geometryRow, MP_TaskFunc blend, const StyleStep (&steps)[N])
{
    StyleRecipe r{{}, colourRow, centreRow, layerRow, geometryRow, blend, steps, static_cast<int>(N)};
    int i = 0;
    for (StyleVar v : sliders)
        r.sliders[i++] = v;
    for (; i < 6; ++i)
        r.sliders[i] = V_ONE;
    return r;
}

// In each recipe below, the blend task's suffix equals its geometry row.
const StyleRecipe kButtercreamRecipe = recipe({V_I, V_H, V_K}, 3, -1, 4, 5, MP_TaskLayerBlendGeo5, kButtercream);
const StyleRecipe kHolgaRecipe = recipe({V_I, V_H, V_K}, -1, 3, 4, 5, MP_TaskLayerBlendGeo5, kHolga);
const StyleRecipe kOrtonRecipe = recipe({V_I, V_H, V_K}, -1, -1, 3, 4, MP_TaskLayerBlendGeo4, kOrton);
const StyleRecipe kLomoRecipe = recipe({V_I, V_H, V_K}, -1, 3, 4, 5, MP_TaskLayerBlendGeo5, kLomo);
const StyleRecipe kDraganRecipe = recipe({V_I, V_H, V_D, V_F}, -1, -1, 4, 5, MP_TaskLayerBlendGeo5, kDragan);
const StyleRecipe kLithPrintRecipe = recipe({V_I, V_H, V_K}, 3, -1, 4, 5, MP_TaskLayerBlendGeo5, kLithPrint);
const StyleRecipe kInfraredRecipe = recipe({V_I, V_H, V_K}, -1, -1, 3, 4, MP_TaskLayerBlendGeo4, kInfrared);
const StyleRecipe kHighKeyRecipe = recipe({V_I, V_D, V_S, V_G, V_B}, -1, -1, 5, 6, MP_TaskLayerBlendGeo6, kHighKey);
const StyleRecipe kLowKeyRecipe = recipe({V_I, V_D, V_S, V_G}, -1, -1, 4, 5, MP_TaskLayerBlendGeo5, kLowKey);
const StyleRecipe kCrossRecipe =
    recipe({V_RED, V_GREEN, V_BLUE, V_H, V_K, V_V}, -1, -1, 6, 7, MP_TaskLayerBlendGeo7, kCross);

// A slider fraction from a preset, held to 0..1 (NaN as 0).
float fraction(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

// Slider i reads p[i][0], the colour is taken from columns 2 to 4 of its row, and the centre from
// columns 0 and 1. Each Cross slider is centred to -0.5..0.5, and a quarter of the other two is
// subtracted: Red=1 with Green=Blue=0.5 gives DR=0.5, DG=DB=-0.125.
void readVars(const StyleRecipe& r, const MP_Params* params, float* vars)
{
    for (int i = 0; i < V_COUNT; ++i)
        vars[i] = 0.0f;
    vars[V_ONE] = 1.0f;
    for (int i = 0; i < 6 && r.sliders[i] != V_ONE; ++i)
        vars[r.sliders[i]] = fraction(params->p[i][0]);
    if (r.colourRow >= 0) {
        vars[V_CR] = params->p[r.colourRow][2];
        vars[V_CG] = params->p[r.colourRow][3];
        vars[V_CB] = params->p[r.colourRow][4];
    }
    if (r.centreRow >= 0) {
        vars[V_CX] = params->p[r.centreRow][0];
        vars[V_CY] = params->p[r.centreRow][1];
    }
    const float sr = (2.0f * vars[V_RED] - 1.0f) * 0.5f;
    const float sg = (2.0f * vars[V_GREEN] - 1.0f) * 0.5f;
    const float sb = (2.0f * vars[V_BLUE] - 1.0f) * 0.5f;
    vars[V_DR] = sr - (sg + sb) * 0.25f;
    vars[V_DG] = sg - (sr + sb) * 0.25f;
    vars[V_DB] = sb - (sr + sg) * 0.25f;
}

float value(const Lin& l, const float* vars)
{
    if (l.k == 0.0f)
        return l.c;
    const float v = l.c + l.k * vars[l.v];
    return l.k2 == 0.0f ? v : v + l.k2 * vars[l.v2];
}

// Every curve of the recipes has its points at these x.
constexpr float kCurveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// Writes the step's rows, its layer row and an empty geometry row into the private record.
void setStepRows(const StyleStep& s, const float* vars, MP_Params* rec)
{
    for (int i = 0; i < s.count; ++i) {
        const StyleRow& r = s.rows[i];
        float* p = rec->p[r.row];
        switch (r.kind) {
        case R_SLIDER:
            p[0] = value(r.v[0], vars);
            break;
        case R_CURVE:
            for (int k = 0; k < 6; ++k) {
                p[2 * k] = kCurveX[k];
                p[2 * k + 1] = value(r.v[k], vars);
            }
            break;
        case R_COLOUR:
            for (int k = 0; k < 3; ++k)
                p[2 + k] = value(r.v[k], vars);
            break;
        case R_POSITION:
            p[0] = value(r.v[0], vars);
            p[1] = value(r.v[1], vars);
            break;
        }
    }
    // Written after the rows, so the layer values win over a row with the same index.
    rec->p[s.op.layerRow][0] = static_cast<float>(s.mode);
    rec->p[s.op.layerRow][1] = value(s.opacity, vars);
    std::memset(rec->p[s.op.geometryRow], 0, sizeof(rec->p[0]));
}

std::size_t imageBytes(int width, int height, int bytesPerPixel)
{
    // The product is taken in size_t: 30000x30000x6 bytes is 5.4e9, beyond int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(bytesPerPixel);
}

// The final blend of `processed` over the source into the destination, over all rows.
void runFinalBlend(MP_TaskFunc blend, int width, int height, const unsigned short* src, unsigned short* dst,
                   const unsigned short* processed, int mode, float opacity, MP_Params* params)
{
    // Fills the shared job block, then runs the blend task over row ranges on the UI's thread
    // count.
    MP_Operators::MP_JobBlock& j = g_styleJob;
    j.width = width;
    j.height = height;
    j.opacity = opacity;
    j.blend_type = mode;
    j.params = params;
    j.src = src;
    j.dst = dst;
    j.aux = processed;
    const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunRowPasses(blend, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
}

int runStyle(const StyleRecipe& r, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
             int dstBpp, MP_Params* params)
{
    // Null pointers give MP_ZEROPOINTER; an empty image succeeds without writing anything.
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || dstBpp <= 0)
        return MP_SUCCESS;
    float vars[V_COUNT];
    readVars(r, params, vars);
    const int mode = MP_GetLayerType(params->p[r.layerRow][0]);
    const float opacity = MP_GetLayerOpacity(params->p[r.layerRow][1]);

    const std::size_t bytes = imageBytes(width, height, dstBpp);
    auto* work = static_cast<unsigned short*>(MP_AllocImageMemory(bytes));
    if (!work)
        return MP_OUTOFMEMORY;
    // A first step that writes nothing then leaves the source, not stale memory.
    if (srcBpp == dstBpp)
        std::memcpy(work, src, bytes);
    else
        std::memset(work, 0, bytes);

    // Steps write into this copy, so the recipe rows and kernel shapes never reach the caller's
    // params.
    MP_Params rec = *params;
    // Each step advances the progress offset by one share: with 7 steps, a seventh of the range.
    MP_CurrentProgressRange /= static_cast<float>(r.count);
    for (int n = 0; n < r.count; ++n) {
        const StyleStep& s = r.steps[n];
        setStepRows(s, vars, &rec);
        // The kernel size is scaled: a preview factor of 0.5, radius 50 and multiplier 1 give 25.
        if (s.radius > 0)
            MP_calcKernelShape(static_cast<int>(rec.previewscalingfactor * static_cast<float>(s.radius) *
                                                rec.unit_kernel_multiplier),
                               &rec);
        // Only the first step reads the source; later steps read and write work in place.
        MP_RunChainedOperator(s.op.key, width, height, n == 0 ? src : work, work, srcBpp, dstBpp, &rec);
        MP_CurrentProgressOffset += MP_CurrentProgressRange;
    }

    MP_MT_PrepareGeometrySets(width, height, r.geometryRow, params);
    // A normal-mode step at full opacity with no geometry needs no blend, so the work image is
    // copied.
    if (mode > 0 || opacity < 1.0f || params->geometry_needed != 0)
        runFinalBlend(r.blend, width, height, src, dst, work, mode, opacity, params);
    else
        std::memcpy(dst, work, bytes);
    std::free(work);
    return MP_SUCCESS;
}

// Indian Summer: the hue turn of yellow-greens and greens towards autumn colours.
struct IndianSummerRows {
    enum { I = 0, H = 1, S = 2, K = 3, L = 4, Layer = 5, Geometry = 6 };
};

void setCurve(float* p, float y0, float y1, float y2, float y3, float y4, float y5)
{
    const float y[6] = {y0, y1, y2, y3, y4, y5};
    for (int k = 0; k < 6; ++k) {
        p[2 * k] = kCurveX[k];
        p[2 * k + 1] = y[k];
    }
}

} // namespace

// Works on rows y0 to y1 of 16-bit, three-channel pixels, moving yellow-green and green hues
// towards red and adjusting their value and saturation.
void MP_TaskIndianSummerHue(TaskFuncParams tp)
{
    const MP_Operators::MP_JobBlock& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    const float I = j.style_intensity;
    const float dv = j.style_value_shift;
    const float ds = j.style_saturation_shift;
    constexpr float kScale = 1.0f / 65535.0f;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x, s += 3, d += 3) {
            const float R = s[0] * kScale, G = s[1] * kScale, B = s[2] * kScale;
            const float mx = std::fmax(R, std::fmax(G, B));
            // Pixels where blue is the largest channel, near-black pixels and near-grey pixels
            // (every pair of channels within 0.05) are copied unchanged.
            if (B >= mx || mx < 0.001f ||
                (std::fabs(R - G) < 0.05f && std::fabs(R - B) < 0.05f && std::fabs(G - B) < 0.05f)) {
                const std::uint16_t r0 = s[0], g0 = s[1], b0 = s[2];
                d[0] = r0;
                d[1] = g0;
                d[2] = b0;
                continue;
            }
            const float mn = std::fmin(R, std::fmin(G, B));
            float delta = mx - mn;
            if (!(delta > 0.0f))
                delta = 0.001f;
            float v = mx;
            float sat = delta / v;
            float h;
            // Hexcone hue in sixths, turned into degrees below.
            if (R == mx)
                h = (G - B) / delta;
            else if (G == mx)
                h = (B - R) / delta + 2.0f;
            else
                h = (R - G) / delta + 4.0f;
            h *= 60.0f;
            if (h < 0.0f)
                h += 360.0f;
            // Only saturated hues between 50 and 130 degrees turn, by h*I, faded in from 50 to 75
            // and reduced in bright pixels. For example, h=100, I=0.3 and v=0.36 give a turn of
            // 30*0.8 = 24, so h becomes 76; h=60, I=0.3 and v=0 give 18*0.4 = 7.2.
            if (sat > 0.1f && h >= 50.0f && h < 130.0f) {
                float turn = h * I;
                if (h < 75.0f)
                    turn *= 1.0f - (75.0f - h) / 25.0f;
                turn *= std::sqrt(1.0f - v);
                h -= turn;
                if (h < 0.0f)
                    h += 360.0f;
                if (h >= 360.0f)
                    h -= 360.0f;
                v += dv;
                // Value is held to 0..1 and saturation to 0.001..1 after the slider shifts of up
                // to ±0.2.
                v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
                sat += ds;
                if (sat > 1.0f)
                    sat = 1.0f;
                if (sat < 0.001f)
                    sat = 0.001f;
            }
            // Pixels outside the band still go through the HSV round trip with their own h, sat
            // and v.
            float r = R, g = G, b = B;
            if (sat == 0.0f) {
                r = g = b = v;
            } else {
                // The sector index comes from h/60: h=76 gives k≈1.27, which is sector 1.
                const float k = h * 0.016666666f;
                const float fi = std::floor(k);
                const float f = k - fi;
                const float p = (1.0f - sat) * v;
                const float q = (1.0f - sat * f) * v;
                const float t = (1.0f - (1.0f - f) * sat) * v;
                switch (static_cast<int>(fi)) {
                case 0: r = v; g = t; b = p; break;
                case 1: r = q; g = v; b = p; break;
                case 2: r = p; g = v; b = t; break;
                case 3: r = p; g = q; b = v; break;
                case 4: r = t; g = p; b = v; break;
                case 5: r = v; g = p; b = q; break;
                default: break;
                }
            }
            // Channels are truncated, not rounded.
            d[0] = static_cast<std::uint16_t>(static_cast<int>(r * 65535.0f));
            d[1] = static_cast<std::uint16_t>(static_cast<int>(g * 65535.0f));
            d[2] = static_cast<std::uint16_t>(static_cast<int>(b * 65535.0f));
        }
    }
}

int MP_calcPixelStyleButtercream(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kButtercreamRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleHolga(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kHolgaRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleOrton(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kOrtonRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleLomo(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kLomoRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleDragan(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kDraganRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleLithPrint(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kLithPrintRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleInfrared(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kInfraredRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleHighKey(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kHighKeyRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleLowKey(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kLowKeyRecipe, w, h, s, d, sb, db, p);
}
int MP_calcPixelStyleCross(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return runStyle(kCrossRecipe, w, h, s, d, sb, db, p);
}

// Rows 0 to 4 are the sliders, row 5 the layer and row 6 the geometry; all three stages share one
// progress third each.
int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    using Row = IndianSummerRows;
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || dstBpp <= 0)
        return MP_SUCCESS;
    const float I = fraction(params->p[Row::I][0]);
    const float H = fraction(params->p[Row::H][0]);
    const float S = fraction(params->p[Row::S][0]);
    const float K = fraction(params->p[Row::K][0]);
    const float L = fraction(params->p[Row::L][0]);
    const int mode = MP_GetLayerType(params->p[Row::Layer][0]);
    const float opacity = MP_GetLayerOpacity(params->p[Row::Layer][1]);

    MP_Params rec = *params;
    // params is restored from this copy before the geometry sets are prepared again for the final
    // blend.
    const MP_Params untouched = *params;
    MP_CurrentProgressRange /= 3.0f;
    MP_MT_PrepareGeometrySets(width, height, Row::Geometry, params);
    const bool blend = mode > 0 || opacity < 1.0f || params->geometry_needed != 0;
    // Without a blend, the passes write straight into dst.
    unsigned short* work = dst;
    if (blend) {
        work = static_cast<unsigned short*>(MP_AllocImageMemory(imageBytes(width, height, dstBpp)));
        if (!work)
            return MP_OUTOFMEMORY;
    }

    MP_Operators::MP_JobBlock& j = g_styleJob;
    j.width = width;
    j.height = height;
    j.params = params;
    j.style_intensity = I;
    // The value and saturation shifts span -0.2..0.2: H=0.75 gives 0.1.
    j.style_value_shift = (H - 0.5f) * 2.0f * 0.2f;
    j.style_saturation_shift = (S - 0.5f) * 2.0f * 0.2f;
    j.src = src;
    j.dst = work;
    const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunRowPasses(MP_TaskIndianSummerHue, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
    MP_CurrentProgressOffset += MP_CurrentProgressRange;

    // Bloom with a kernel of radius 25 (scaled). Row 4 is its layer row (normal mode at 100
    // percent) and row 5 its zeroed geometry row; L=1 gives a strength of 0.75.
    if (L > 0.001f) {
        MP_calcKernelShape(static_cast<int>(rec.previewscalingfactor * 25.0f * rec.unit_kernel_multiplier), &rec);
        rec.p[0][0] = 0.05f;
        rec.p[1][0] = 0.75f * L;
        rec.p[2][0] = 0.348148f;
        setCurve(rec.p[3], 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f);
        rec.p[4][0] = 0.0f;
        rec.p[4][1] = 100.0f;
        std::memset(rec.p[5], 0, sizeof(rec.p[5]));
        MP_RunChainedOperator("MP_calcPixelImageBloom", width, height, work, work, srcBpp, dstBpp, &rec);
    }
    MP_CurrentProgressOffset += MP_CurrentProgressRange;
    // Grain reuses rec, so rows above 4 and the bloom kernel stay as the bloom left them; row 3 is
    // its layer row and row 4 its geometry row.
    if (K > 0.001f) {
        rec.p[0][0] = K;
        rec.p[1][0] = 0.1f;
        setCurve(rec.p[2], 0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f);
        rec.p[3][0] = 0.0f;
        rec.p[3][1] = 100.0f;
        std::memset(rec.p[4], 0, sizeof(rec.p[4]));
        MP_RunChainedOperator("MP_calcPixelAddGrain", width, height, work, work, srcBpp, dstBpp, &rec);
    }
    MP_CurrentProgressOffset += MP_CurrentProgressRange;

    *params = untouched;
    MP_MT_PrepareGeometrySets(width, height, Row::Geometry, params);
    if (blend) {
        // The blend task matches the style's geometry row 6.
        runFinalBlend(MP_TaskLayerBlendGeo6, width, height, src, dst, work, mode, opacity, params);
        std::free(work);
    }
    return MP_SUCCESS;
}
