// The colour palette and its spectrum twin (saturation of eight colour families), the colour
// balance (three power curves bent against each other) and the channel exchange.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ChannelTables.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"
#include "engine/operators/colour/MP_HsvPixel.h"

#include <cmath>
#include <cstdint>

using namespace colourdrv;

// Palette and spectrum ------------------------------------------------------------------------------

namespace {

constexpr int kFamilies = 8;
const float kFamilyColours[kFamilies][3] = {
    {1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f}, {0.01f, 1.0f, 0.01f},
    {0.01f, 1.0f, 1.0f},  {0.01f, 0.01f, 1.0f}, {1.0f, 0.01f, 1.0f}, {1.0f, 0.05f, 0.5f}};

struct Families {
    MP_Vec3 t[kFamilies];
};

// Scales each family colour to unit length, so it can be compared with unit pixel directions.
Families normalisedFamilies()
{
    Families f;
    for (int j = 0; j < kFamilies; ++j) {
        f.t[j] = MP_Vec3{kFamilyColours[j][0], kFamilyColours[j][1], kFamilyColours[j][2]};
        MP_normalize(&f.t[j]);
    }
    return f;
}

// The normalised family colours (fixed: computed once at load).
const Families kNormalisedFamilies = normalisedFamilies();

// Job constants: k[0..7] the weights of the families.
template <bool Spectrum>
void palettePixel(const MP_ColourJob& j, const std::uint16_t* px, float* out)
{
    const Families& fam = kNormalisedFamilies;
    float c[3];
    unitColour(px, c);
    // The small offset keeps the vector nonzero even for black, and normalising leaves only the
    // direction, not the brightness.
    MP_Vec3 u{c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
    MP_normalize(&u);
    float s[kFamilies];
    // Closeness to each family is 1 minus a third of the L1 distance between the unit directions,
    // so a perfect match gives 1.
    for (int k = 0; k < kFamilies; ++k)
        s[k] = 1.0f - (MP_fabs(u.x - fam.t[k].x) + MP_fabs(u.y - fam.t[k].y) + MP_fabs(u.z - fam.t[k].z)) * 0.3333f;
    // Powers from multiplications only.
    auto p4 = [](float x) { const float x2 = x * x; return x2 * x2; };
    auto p12 = [](float x) { const float x2 = x * x; const float x6 = x2 * x2 * x2; return x6 * x6; };
    auto p3 = [](float x) { return x * x * x; };
    auto p7 = [](float x) { const float x2 = x * x; return x2 * x2 * x2 * x; };
    const float I = j.k[0] * p4(s[0]) + j.k[1] * p12(s[1]) + j.k[2] * p12(s[2]) + j.k[3] * p3(s[3]) +
                    j.k[4] * p7(s[4]) + j.k[5] * (s[5] * s[5]) + j.k[6] * p12(s[6]) + j.k[7] * p12(s[7]);
    float H, S, V;
    hsvOf(c[0], c[1], c[2], H, S, V);
    // The change is scaled by √S, so greys stay grey. With S 0.25 and I 0.4, saturation becomes
    // 0.45, and the result is kept within 0.001..1.
    const float S1 = MP_clamp(S + MP_sqrt(S) * I, 0.001f, 1.0f);
    // The spectrum variant also lowers V by half of I; the palette keeps V.
    const float V1 = Spectrum ? MP_clamp(V - 0.5f * I, 0.001f, 1.0f) : V;
    // If the HSV sector conversion fails, the pixel keeps its source colour.
    if (!hsvSectorColour(H / 60.0f, S1, V1, out)) {
        out[0] = c[0];
        out[1] = c[1];
        out[2] = c[2];
    }
}

// The wide loop's constants as whole vectors, so that they enter the arithmetic straight from
// memory: sixteen registers do not hold them all, and broadcasting them anew costs an
// instruction each. The family colours are fixed; the weights and the mask of the families in
// use are set by each run (runs of the colour drivers never overlap).
struct alignas(64) PaletteLanes {
    // Each value is stored in sixteen lanes, so both the eight-lane and the sixteen-lane code read
    // whole vectors from the same rows.
    float t[kFamilies][3][16];
    float w[kFamilies][16];
};

PaletteLanes paletteFamilyLanes()
{
    // Weights start at 0 and are written by each run.
    PaletteLanes l{};
    for (int k = 0; k < kFamilies; ++k)
        for (int i = 0; i < 16; ++i) {
            l.t[k][0][i] = kNormalisedFamilies.t[k].x;
            l.t[k][1][i] = kNormalisedFamilies.t[k].y;
            l.t[k][2][i] = kNormalisedFamilies.t[k].z;
        }
    return l;
}

PaletteLanes gPaletteLanes = paletteFamilyLanes();
unsigned gPaletteActive = 0;  // bit k: family k's weight is not 0

} // namespace

// palettePixel over lanes at both widths.
MP_TARGET_AVX2_BEGIN
namespace {
namespace palette8 {
using namespace lanes8;
using namespace colourdrv::w8;
#include "engine/operators/colour/MP_PaletteLanes.inc"
} // namespace palette8
} // namespace
MP_TARGET_END

MP_TARGET_AVX512_BEGIN
namespace {
namespace palette16 {
using namespace lanes16;
using namespace colourdrv::w16;
#include "engine/operators/colour/MP_PaletteLanes.inc"
} // namespace palette16
} // namespace
MP_TARGET_AVX512_END

namespace {

template <bool Spectrum>
int runPalette(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 8, 9);
    MP_ColourJob& j = MP_ColourJobBlock;
    // The active mask is rebuilt from zero on each run.
    gPaletteActive = 0;
    for (int k = 0; k < kFamilies; ++k) {
        // A parameter of 0..1 maps to a weight of -1..1; at 0.5 the family stays out of the mask.
        j.k[k] = 2.0f * params->p[k][0] - 1.0f;
        // The weight is copied into every lane for the wide code.
        for (float& w : gPaletteLanes.w[k])
            w = j.k[k];
        if (j.k[k] != 0.0f)
            gPaletteActive |= 1u << k;
    }
    // The sixteen-lane routine is passed as a further alternative to the eight-lane one.
    MP_ColourRunPasses(full ? taskUnitFullWide<palettePixel<Spectrum>, palette8::palettePixels<Spectrum>, 2,
                                               palette16::palettePixels<Spectrum>>
                            : taskUnitFastWide<palettePixel<Spectrum>, palette8::palettePixels<Spectrum>, 2,
                                               palette16::palettePixels<Spectrum>>,
                       4);
    return MP_SUCCESS;
}

} // namespace

int MP_calcPixelColorPalette(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    return runPalette<false>(width, height, src, dst, params);
}

int MP_calcPixelColorSpectrum(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    return runPalette<true>(width, height, src, dst, params);
}

// Colour balance ------------------------------------------------------------------------------------

int MP_calcPixelColorBalance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    float g[3], d[3];
    for (int c = 0; c < 3; ++c) {
        // d is how far each channel's exponent lies from 1.
        g[c] = MP_ChannelGammaExponent(params->p[c][0]);
        d[c] = MP_fabs(1.0f - g[c]);
    }
    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int c = 0; c < 3; ++c) {
        // Each exponent is reduced by the mean distance of the other two from 1, then kept to
        // 0..4. For example, g (1.5, 1, 1) gives d (0.5, 0, 0) and exponents 1.5, 0.75 and 0.75.
        const float e = g[c] - (d[(c + 1) % 3] + d[(c + 2) % 3]) * 0.5f;
        // NaN from a damaged record counts as 0.
        j.k[c] = e > 0.0f ? MP_fmin(e, 4.0f) : 0.0f;
    }
    // The power tables are built from k[0..2] before the passes read them.
    MP_ColourRunTableStage(MP_TaskChannelPowTables, MP_UI_GetThreadCount());
    MP_ColourRunPasses(MP_ChannelTableTask(full), 8);
    return MP_SUCCESS;
}

// Channel exchange ------------------------------------------------------------------------------------

namespace {

// Job constants: k[0] a (red-green), k[1] b (red-blue), k[2] c (green-blue).
inline void exchange(const float* k, float R, float G, float B, float* out)
{
    const float a = k[0], b = k[1], c = k[2];
    // Three pairwise mixes run in order: red-green, red-blue, then green-blue, each using the
    // values already mixed by the one before. Every mix keeps the sum of its pair, so R + G + B
    // stays unchanged; a = 1 alone swaps red and green.
    const float R1 = (1.0f - a) * R + a * G;
    const float G1 = (1.0f - a) * G + a * R;
    const float R2 = (1.0f - b) * R1 + b * B;
    const float B1 = (1.0f - b) * B + b * R1;
    const float G2 = (1.0f - c) * G1 + c * B1;
    const float B2 = (1.0f - c) * B1 + c * G1;
    out[0] = R2;
    out[1] = G2;
    out[2] = B2;
}

// exchange for eight pixels, the same operations lane by lane.
MP_AVX2 inline void exchange8(const float* k, __m256 R, __m256 G, __m256 B, __m256* out)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 a = _mm256_set1_ps(k[0]), b = _mm256_set1_ps(k[1]), c = _mm256_set1_ps(k[2]);
    const __m256 ra = _mm256_sub_ps(one, a), rb = _mm256_sub_ps(one, b), rc = _mm256_sub_ps(one, c);
    const __m256 R1 = _mm256_add_ps(_mm256_mul_ps(ra, R), _mm256_mul_ps(a, G));
    const __m256 G1 = _mm256_add_ps(_mm256_mul_ps(ra, G), _mm256_mul_ps(a, R));
    const __m256 R2 = _mm256_add_ps(_mm256_mul_ps(rb, R1), _mm256_mul_ps(b, B));
    const __m256 B1 = _mm256_add_ps(_mm256_mul_ps(rb, B), _mm256_mul_ps(b, R1));
    out[0] = R2;
    out[1] = _mm256_add_ps(_mm256_mul_ps(rc, G1), _mm256_mul_ps(c, B1));
    out[2] = _mm256_add_ps(_mm256_mul_ps(rc, B1), _mm256_mul_ps(c, G1));
}

// The fast path mixes the 16-bit values themselves.
MP_AVX2 void exchangeFast8(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* d)
{
    using namespace rgblanes;
    __m256 R, G, B, out[3];
    // Raw 16-bit values are mixed directly and clamped back to 16 bits on store.
    load8f(s, R, G, B);
    exchange8(j.k, R, G, B, out);
    store8(d, clampU16x8(out[0]), clampU16x8(out[1]), clampU16x8(out[2]));
}

void taskExchangeFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fastRowsWide<exchangeFast8>(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        float r[3];
        exchange(j.k, s[0], s[1], s[2], r);
        d[0] = MP_ClampU16(r[0]);
        d[1] = MP_ClampU16(r[1]);
        d[2] = MP_ClampU16(r[2]);
    });
}

void exchangePixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    exchange(j.k, c[0], c[1], c[2], out);
}

MP_AVX2 void exchangePixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    exchange8(j.k, p.c[0], p.c[1], p.c[2], out);
}

} // namespace

int MP_calcPixelColorExchange(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    // Weights are taken as given, with no remapping: 0 leaves a pair alone, 1 swaps it and 0.5
    // averages it.
    j.k[0] = params->p[0][0];
    j.k[1] = params->p[1][0];
    j.k[2] = params->p[2][0];
    // The full path uses the unit-scale pixel routines; the fast path uses its own 16-bit task.
    MP_ColourRunPasses(full ? taskUnitFullWide<exchangePixel, exchangePixels8> : taskExchangeFast, 8);
    return MP_SUCCESS;
}
