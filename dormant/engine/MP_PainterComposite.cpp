// The composite and texture steps of the painter's effect pass and its luminance plane.

#include "dormant/engine/MP_PainterComposite.h"

#include "dormant/engine/MP_PainterBands.h"

#include "engine/core/MP_Buffers.h"
#include "engine/image/MP_Samplers.h"

#include <cmath>
#include <cstddef>

namespace {

// Inputs of one luminance run: an RGB16 picture with three values per pixel, an output plane with
// one value per pixel, and the row length in pixels that both share.
struct LuminanceJob {
    const std::uint16_t* picture;
    std::uint16_t* plane;
    int width;
};

// Kept at namespace scope so that the pointer handed to the tasks through tp.job still points at
// live data after the calling frame; each call overwrites it, so only one luminance run can use it
// at a time.
LuminanceJob g_LuminanceJob;

// The engine-wide tables of the last composite and texture mask rendered.
int g_CompositeTable[65536];
// For x = i / 65535, g_PhongS[i] holds x^pS + 0.5 and the R, G and B tables hold x^p for their own
// exponent; MP_CalcSPPhongTable fills them and MP_TaskSPTextureMask reads them.
float g_PhongS[65536];
float g_PhongR[65536];
float g_PhongG[65536];
float g_PhongB[65536];

// Only MP_CalcSPCompositeTable writes p, and only MP_CalcSPCompositeMask writes the other fields,
// so each call leaves the other's part as it was; cf and sf are fixed-point factors where 1024
// means 1, and h0 is the strength on 0..16384.
struct CompositeJob {
    float p;  // exponent of the curve table
    SPEffectData* data;
    int k;
    int width, height;
    int x0, x1;
    const int* columns;
    const int* rows;
    float z, a;  // magnification and aspect
    int cf, sf, h0;
};
CompositeJob g_CompositeJob;

// plane holds a width x height luminance plane followed at once by two gradient values per pixel,
// so the buffer needs 3 x width x height values.
struct GradientJob {
    std::uint16_t* plane;
    int width, height;
    float scale;
};
GradientJob g_GradientJob;

struct PhongJob {
    float pS, pR, pG, pB;
};
PhongJob g_PhongJob;

// pixels is an 8-bit RGB texture of tw x th texels; map has the same layout and receives the grey
// and slope bytes.
struct UVMapJob {
    const unsigned char* pixels;
    unsigned char* map;
    int tw, th;
};
UVMapJob g_UVMapJob;

// The fields are shared by every texture task; each task gets its own starting column through
// tp.x0.
struct TextureJob {
    SPEffectData* data;
    int k;
    int width, height;
    int y0, y1;
    int step;  // columns of the region a task skips between its column chunks
    const int* columns;
    const int* rows;
    const std::uint16_t* scratch;
    const unsigned char* map;
    const unsigned char* pixels;
    int tw, th;
};
TextureJob g_TextureJob;

// Column chunks of the texture tasks: interleaved so that every task meets the same mix of
// covered and uncovered pixels, wide enough that two tasks do not share cache lines.
constexpr int kTextureChunk = 32;

// Saturating float-to-int truncation: NaN gives 0.
int truncInt(float v)
{
    // NaN is the only value that compares unequal to itself.
    if (!(v == v))
        return 0;
    // 2147483520 is the largest float below 2^31, so any value at or above it would overflow the
    // cast and is saturated instead.
    if (v >= 2147483520.0f)
        return 2147483647;
    if (v <= -2147483648.0f)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

// Index of a 65,536-entry table from a value of 0..1 (NaN as 0).
int tableIndex(float v)
{
    // A NaN fails the comparison below and gives 0. Example: 0.5 gives 32767.5, which truncates to
    // 32767.
    const float i = v * 65535.0f;
    if (!(i > 0.0f))
        return 0;
    return i >= 65535.0f ? 65535 : static_cast<int>(i);
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// ((v mod n) + n) mod n: also for offsets larger than the size.
inline int wrapIndex(int v, int n)
{
    // n must be positive. Because % keeps the sign of the dividend, the negative remainder is
    // moved up by n: wrapIndex(-7, 5) takes -7 % 5 = -2 and returns 3.
    if (v >= 0 && v < n)
        return v;
    const int m = v % n;
    return m < 0 ? m + n : m;
}

// A slot the texture steps can read: pixels, a size of at least 1 x 1 and packed 8-bit RGB.
bool textureUsable(const TextureSlot& t) { return t.pixels && t.width >= 1 && t.height >= 1 && t.bytesPerPixel == 3; }

} // namespace

void MP_TaskSPLuminanceMap(TaskFuncParams tp)
{
    const LuminanceJob& jb = *static_cast<const LuminanceJob*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* p = jb.picture + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* out = jb.plane + static_cast<std::size_t>(y) * w;
        for (int x = tp.x0; x < tp.x1; ++x) {
            const int sum = p[3 * x] + p[3 * x + 1] + p[3 * x + 2];
            // The multiplication by 5461 followed by >> 14 approximates sum / 3, since 16384 / 3
            // is about 5461.3. Example: white gives 196605 x 5461 >> 14 = 65531, so the plane
            // never quite reaches 65535.
            out[x] = static_cast<std::uint16_t>((sum * 5461) >> 14);
        }
    }
}

// The plane is indexed by the full picture width, and only the rectangle, widened by border, is
// rewritten.
void MP_CalcSPLuminanceMap(SPEffectData* data, std::uint16_t* plane, int x0, int y0, int x1, int y1, int border)
{
    if (!data || !data->result || !plane)
        return;
    const int w = static_cast<int>(data->width);
    const int h = static_cast<int>(data->height);
    // A negative border counts as 0. The widened rectangle is clipped to the picture, and an empty
    // result means nothing runs.
    const int b = border > 0 ? border : 0;
    const int cx0 = x0 - b > 0 ? x0 - b : 0;
    const int cx1 = x1 + b < w ? x1 + b : w;
    const int cy0 = y0 - b > 0 ? y0 - b : 0;
    const int cy1 = y1 + b < h ? y1 + b : h;
    if (cx1 <= cx0 || cy1 <= cy0)
        return;
    g_LuminanceJob = LuminanceJob{data->result, plane, w};
    TaskFuncParams tp{};
    tp.x0 = cx0;
    tp.x1 = cx1;
    tp.job = &g_LuminanceJob;
    MP_SPRunEffectBands(MP_TaskSPLuminanceMap, &tp, cy0, cy1);
}


// --- composite masks ---

const int* MP_SPCompositeTable() { return g_CompositeTable; }

void MP_TaskSPCompositeTable(TaskFuncParams tp)
{
    const float p = static_cast<const CompositeJob*>(tp.job)->p;
    for (int i = tp.y0; i < tp.y1; ++i)
        g_CompositeTable[i] = static_cast<int>(powf(static_cast<float>(i) * (1.0f / 65535.0f), p) * 65535.0f);
}

void MP_CalcSPCompositeTable(SPEffectData* data, int k)
{
    if (!data || k < 0 || k >= SP_COMPOSITE_MASKS)
        return;
    // The window sends 0.1..1.9; outside that (or NaN) the exponent could leave the table's range.
    float v = data->composite_luminance[k];
    // NaN ends up as 1.0, which gives the exponent 1 and leaves the curve unchanged.
    v = v > 0.1f ? (v < 1.9f ? v : 1.9f) : (v == v ? 0.1f : 1.0f);
    // Traced: v = 1 gives p = 1, which the else branch keeps at 1. v = 0.5 gives p = 1.5, squared
    // to 2.25. v = 1.9 gives p = 0.1, remapped to 0.325, which lightens.
    float p = 2.0f - v;
    if (p > 1.0f)
        p = p * p;
    else
        p = (p - 1.0f) * 0.75f + 1.0f;
    g_CompositeJob.p = p;
    TaskFuncParams tp{};
    tp.job = &g_CompositeJob;
    MP_MT_RunTableParts(MP_TaskSPCompositeTable, &tp, MP_WorkerCount());
}

// w is a per-channel weight that is 1024 at mid grey (c = 32768) and falls to 0 at both ends.
// Contrast therefore acts fully on the middle tones and not at all on black or white. Example: cf
// = 2048 and c = 49152 give w = 512 and c1 = 57344. Saturation then moves each channel away from
// the three-channel mean by sf / 1024 and clamps the result to 0..65535, which keeps the T[]
// indices valid.
void MP_CalcSPContrastSaturation(int r, int g, int b, int cf, int sf, int* outR, int* outG, int* outB)
{
    const int in[3] = {r, g, b};
    int c1[3];
    for (int i = 0; i < 3; ++i) {
        const int c = in[i];
        const int d = 32768 - c;
        const int w = (32768 - (d < 0 ? -d : d)) >> 5;
        c1[i] = ((1024 - w) * c + w * (((cf * (c - 32768)) >> 10) + 32768)) >> 10;
    }
    const int mean = (c1[0] + c1[1] + c1[2]) / 3;
    int* out[3] = {outR, outG, outB};
    for (int i = 0; i < 3; ++i)
        *out[i] = clampInt(c1[i] + ((sf * (c1[i] - mean)) >> 10), 0, 65535);
}

// Maps each covered picture point to mask coordinates through the row and column tables, and
// samples the slot's picture in mask pixel units. The picture is treated as an RGB16 image of
// mask_width x mask_height.
void MP_TaskSPCompositeMask(TaskFuncParams tp)
{
    const CompositeJob& j = *static_cast<const CompositeJob*>(tp.job);
    const SPEffectData& d = *j.data;
    const int k = j.k;
    const std::size_t mw = d.mask_width, mh = d.mask_height;
    const int imw = static_cast<int>(mw), imh = static_cast<int>(mh);
    const std::uint16_t* mask = d.composite_mask[k];
    const std::uint16_t* picture = d.composite_picture[k];
    const bool tiling = d.composite_tiling[k] != 0;
    // The aspect stretches one axis and shrinks the other by the same factor, so their product
    // stays z x z.
    const float zy = j.z / j.a, zx = j.z * j.a;
    // With no scroll, the picture's centre row lands on mask row mh / 2. Scrolling moves that
    // point by half the zoomed span for each unit.
    const float offV = 0.5f - d.composite_scroll_v[k] * (zy * 0.5f);
    const float offH = 0.5f - d.composite_scroll_h[k] * (zx * 0.5f);
    const float fw = static_cast<float>(j.width), fh = static_cast<float>(j.height);
    const int* T = g_CompositeTable;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const float v = ((static_cast<float>(y) / fh - 0.5f) * zy + offV) * static_cast<float>(mh);
        // When tiling, out-of-range coordinates are left to the wrapping sampler. Otherwise the
        // whole row is skipped, and columns that fall outside are skipped one by one below.
        const bool rowOutside = v < 0.0f || v > static_cast<float>(mh - 1);
        if (rowOutside && !tiling)
            continue;
        const std::uint16_t* maskRow = mask + static_cast<std::size_t>(j.rows[y]) * mw;
        std::uint16_t* out = d.result + static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) * 3;
        for (int x = j.x0; x < j.x1; ++x) {
            const int e = maskRow[j.columns[x]];
            if (e == 0)
                continue;
            const float u = ((static_cast<float>(x) / fw - 0.5f) * zx + offH) * static_cast<float>(mw);
            int r, g, b;
            if (tiling) {
                MP_SampleRGB16BilinearWrapInt(u, v, imw, imh, picture, &r, &g, &b);
            } else {
                if (u < 0.0f || u > static_cast<float>(mw - 1))
                    continue;
                MP_SampleRGB16BilinearInt(u, v, imw, imh, picture, &r, &g, &b);
            }
            MP_CalcSPContrastSaturation(r, g, b, j.cf, j.sf, &r, &g, &b);
            // Example: h0 = 16384 and e = 65535 give h = 16383, so the pixel becomes T[c] x 16383
            // >> 14, which is almost a full replacement; e = 0 pixels were already skipped.
            const int h = (j.h0 * e) >> 16;
            std::uint16_t* px = out + static_cast<std::size_t>(x) * 3;
            px[0] = static_cast<std::uint16_t>(((16383 - h) * px[0] + h * T[r]) >> 14);
            px[1] = static_cast<std::uint16_t>(((16383 - h) * px[1] + h * T[g]) >> 14);
            px[2] = static_cast<std::uint16_t>(((16383 - h) * px[2] + h * T[b]) >> 14);
        }
    }
}

// Reads g_CompositeTable as MP_CalcSPCompositeTable last left it, so that call must come first for
// the same slot; any invalid argument or empty rectangle means nothing is drawn.
void MP_CalcSPCompositeMask(SPEffectData* data, int k, int x0, int y0, int x1, int y1, const int* columnTable,
                            const int* rowTable)
{
    if (!data || k < 0 || k >= SP_COMPOSITE_MASKS || !data->result || !data->composite_mask[k]
        || !data->composite_picture[k] || !columnTable || !rowTable || data->mask_width == 0
        || data->mask_height == 0 || x1 <= x0 || y1 <= y0)
        return;
    CompositeJob& j = g_CompositeJob;
    j.data = data;
    j.k = k;
    j.width = static_cast<int>(data->width);
    j.height = static_cast<int>(data->height);
    j.x0 = x0;
    j.x1 = x1;
    j.columns = columnTable;
    j.rows = rowTable;
    // z = zoom^-5. Example: zoom 2 gives z = 1/32, so each picture step moves 32 times less across
    // the mask, which magnifies it.
    j.z = 1.0f / powf(data->composite_zoom[k], 5.0f);
    // Contrast 0..1 gives cf 0..2048. Values below 1024 are compressed to cf x 0.8 + 204, so
    // contrast 0 still keeps 204 / 1024 and contrast 0.25 gives 613.
    int cf = static_cast<int>(MP_SPClamp01(data->composite_contrast[k]) * 2.0f * 1024.0f);
    if (cf < 1024)
        cf = cf * 80 / 100 + 204;
    j.cf = cf;
    // Saturation 0.5 gives sf = 0, which leaves colour as it is. 0 gives -1024, which pulls every
    // channel to the mean (grey). 1 gives 1024, doubled to 2048.
    int sf = static_cast<int>((MP_SPClamp01(data->composite_saturation[k]) - 0.5f) * 2.0f * 1024.0f);
    if (sf > 0)
        sf *= 2;
    j.sf = sf;
    float a;
    // The auto aspect is the square root of the mask aspect over the picture aspect. Example: a
    // 2000 x 1000 mask over a square picture gives about 1.414. Picture sizes below 2 count as 1.
    if (data->composite_auto_aspect[k] == 1) {
        const float mw = static_cast<float>(data->mask_width), mh = static_cast<float>(data->mask_height);
        const float pw = data->composite_picture_width[k] > 1 ? static_cast<float>(data->composite_picture_width[k]) : 1.0f;
        const float ph = data->composite_picture_height[k] > 1 ? static_cast<float>(data->composite_picture_height[k]) : 1.0f;
        a = sqrtf((mw / mh) / (pw / ph));
    } else {
        // A manual aspect above 1 is squared and one below 1 is square-rooted. Example: 2 becomes
        // 4 and 0.25 becomes 0.5.
        a = data->composite_aspect[k];
        if (a > 1.0f)
            a = a * a;
        else if (a < 1.0f)
            a = sqrtf(a);
    }
    j.a = a;
    j.h0 = static_cast<int>(MP_SPClamp01(data->composite_strength[k]) * 16384.0f);
    TaskFuncParams tp{};
    tp.x0 = x0;
    tp.x1 = x1;
    tp.job = &j;
    MP_SPRunEffectBands(MP_TaskSPCompositeMask, &tp, y0, y1);
}

// --- relief of the picture ---

void MP_TaskSPGradientFromLuminanceMap(TaskFuncParams tp)
{
    const GradientJob& j = *static_cast<const GradientJob*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const std::size_t plane = w * static_cast<std::size_t>(j.height);
    const std::uint16_t* L = j.plane;
    // The gradient pairs follow the luminance plane in the same buffer.
    std::uint16_t* pairs = j.plane + plane;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* up = L + static_cast<std::size_t>(wrapIndex(y - 1, j.height)) * w;
        const std::uint16_t* mid = L + static_cast<std::size_t>(y) * w;
        const std::uint16_t* down = L + static_cast<std::size_t>(wrapIndex(y + 1, j.height)) * w;
        for (int x = tp.x0; x < tp.x1; ++x) {
            const std::size_t l = static_cast<std::size_t>(wrapIndex(x - 1, j.width));
            const std::size_t r = static_cast<std::size_t>(wrapIndex(x + 1, j.width));
            // These are 3 x 3 sums: gx is the right column minus the left and gy the bottom row
            // minus the top, with neighbours wrapping to the opposite edge of the picture.
            const int gx = up[r] + mid[r] + down[r] - up[l] - mid[l] - down[l];
            const int gy = down[l] + down[x] + down[r] - up[l] - up[x] - up[r];
            std::uint16_t* pair = pairs + 2 * (static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x));
            // The result is scaled, divided by 16 and offset so that 32768 means no slope.
            // Example: scale 1 and gx = 1600 store 32868.
            pair[0] = static_cast<std::uint16_t>((truncInt(static_cast<float>(gx) * j.scale) >> 4) + 32768);
            pair[1] = static_cast<std::uint16_t>((truncInt(static_cast<float>(gy) * j.scale) >> 4) + 32768);
        }
    }
}

// Widens and clips the rectangle as MP_CalcSPLuminanceMap does, but reads luminance across the
// whole plane because neighbours wrap at the picture edges.
void MP_CalcGradientFromLuminanceMap(SPEffectData* data, std::uint16_t* plane, int x0, int y0, int x1, int y1,
                                     int border, float scale)
{
    if (!data || !plane || data->width == 0 || data->height == 0)
        return;
    const int w = static_cast<int>(data->width);
    const int h = static_cast<int>(data->height);
    const int e = border > 0 ? border : 0;
    const int cx0 = x0 - e > 0 ? x0 - e : 0;
    const int cx1 = x1 + e < w ? x1 + e : w;
    const int cy0 = y0 - e > 0 ? y0 - e : 0;
    const int cy1 = y1 + e < h ? y1 + e : h;
    if (cx1 <= cx0 || cy1 <= cy0)
        return;
    g_GradientJob = GradientJob{plane, w, h, scale};
    TaskFuncParams tp{};
    tp.x0 = cx0;
    tp.x1 = cx1;
    tp.job = &g_GradientJob;
    MP_SPRunBands(MP_TaskSPGradientFromLuminanceMap, &tp, cy0, cy1);
}

// --- texture masks ---

const float* MP_SPPhongTable(int which)
{
    switch (which) {
    case 0: return g_PhongS;
    case 1: return g_PhongR;
    case 2: return g_PhongG;
    case 3: return g_PhongB;
    default: return nullptr;
    }
}

void MP_TaskSPPhongTable(TaskFuncParams tp)
{
    const PhongJob& j = *static_cast<const PhongJob*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        // The +0.5 makes the specular factor run from 0.5 at i = 0 to 1.5 at i = 65535.
        g_PhongS[i] = powf(x, j.pS) + 0.5f;
        g_PhongR[i] = powf(x, j.pR);
        g_PhongG[i] = powf(x, j.pG);
        g_PhongB[i] = powf(x, j.pB);
    }
}

void MP_CalcSPPhongTable(SPEffectData* data, int k)
{
    if (!data || k < 0 || k >= SP_TEXTURE_MASKS)
        return;
    // Specularity 1 gives e = 0 and 256 gives e = 1.
    const float e = powf((data->texture_specularity[k] - 1.0f) / 255.0f, 1.5f);
    // This is picture pixels over mask pixels; the +1 keeps the divisor positive when the mask is
    // empty.
    const float ratio = static_cast<float>(static_cast<std::uint64_t>(data->width) * data->height)
                        / static_cast<float>(static_cast<std::uint64_t>(data->mask_width) * data->mask_height + 1u);
    // Maps a gamma of 0..1 to an exponent of 1.995..0.005, with 0.5 giving exactly 1.
    auto prime = [](float g) { return (1.0f - g) * 1.99f + 0.005f; };
    const float r = prime(data->texture_gamma_r[k]);
    const float g = prime(data->texture_gamma_g[k]);
    const float b = prime(data->texture_gamma_b[k]);
    // Each channel's exponent is its own exponent less half of how far the other two are from 1,
    // clamped to 0..4. Example: all gammas at 0.5 give 1 for each channel, which leaves the tables
    // linear.
    auto exponent = [](float own, float o1, float o2) {
        const float p = own - (std::fabs(1.0f - o1) + std::fabs(1.0f - o2)) / 2.0f;
        return p > 0.0f ? (p < 4.0f ? p : 4.0f) : 0.0f;
    };
    // Example: specularity 1 and a picture the size of the mask give ratio of about 1 and pS of
    // about 1.2.
    g_PhongJob.pS = (e * 255.0f + 1.0f) * ratio * 0.2f + 1.0f;
    g_PhongJob.pR = exponent(r, g, b);
    g_PhongJob.pG = exponent(g, r, b);
    g_PhongJob.pB = exponent(b, r, g);
    TaskFuncParams tp{};
    tp.job = &g_PhongJob;
    MP_MT_RunTableParts(MP_TaskSPPhongTable, &tp, MP_WorkerCount());
}

// Fills only the middle byte of each map texel with the mean of the texture's three bytes, leaving
// bytes 0 and 2 for the slopes pass.
void MP_TaskSPUVMapGrey(TaskFuncParams tp)
{
    const UVMapJob& j = *static_cast<const UVMapJob*>(tp.job);
    const std::size_t tw = static_cast<std::size_t>(j.tw);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const unsigned char* p = j.pixels + static_cast<std::size_t>(y) * tw * 3;
        unsigned char* m = j.map + static_cast<std::size_t>(y) * tw * 3;
        for (std::size_t x = 0; x < tw; ++x)
            m[3 * x + 1] = static_cast<unsigned char>((p[3 * x] + p[3 * x + 1] + p[3 * x + 2]) / 3);
    }
}

void MP_TaskSPUVMapSlopes(TaskFuncParams tp)
{
    const UVMapJob& j = *static_cast<const UVMapJob*>(tp.job);
    const int tw = j.tw, th = j.th;
    // A window of (2n + 1) x (2n + 1) texels: 9 x 9 for textures wider than 499 and 7 x 7
    // otherwise. The rows[9] array fits both sizes.
    const int n = tw > 499 ? 4 : 3;
    const int shift = n + 1;
    // Rows and columns taken modulo the size, so textures smaller than the window wrap too.
    const unsigned char* rows[9];
    for (int y = tp.y0; y < tp.y1; ++y) {
        for (int d = -n; d <= n; ++d)
            rows[d + n] = j.map + static_cast<std::size_t>(wrapIndex(y + d, th)) * static_cast<std::size_t>(tw) * 3 + 1;
        unsigned char* out = j.map + static_cast<std::size_t>(y) * static_cast<std::size_t>(tw) * 3;
        for (int x = 0; x < tw; ++x) {
            int sx = 0, sy = 0;
            for (int dx = 1; dx <= n; ++dx) {
                const std::size_t right = 3 * static_cast<std::size_t>(wrapIndex(x + dx, tw));
                const std::size_t left = 3 * static_cast<std::size_t>(wrapIndex(x - dx, tw));
                for (int r = 0; r <= 2 * n; ++r)
                    sx += rows[r][right] - rows[r][left];
            }
            for (int dx = -n; dx <= n; ++dx) {
                const std::size_t c = 3 * static_cast<std::size_t>(wrapIndex(x + dx, tw));
                for (int d = 1; d <= n; ++d)
                    sy += rows[n + d][c] - rows[n - d][c];
            }
            // Stores the horizontal slope in byte 0 and the vertical slope in byte 2, with 128
            // meaning flat. Example: n = 3 and grey rising by 1 per column give sx = 12 x 7 = 84,
            // and 84 >> 4 = 5, stored as 133.
            out[3 * static_cast<std::size_t>(x)] = static_cast<unsigned char>(clampInt(sx >> shift, -127, 127) + 128);
            out[3 * static_cast<std::size_t>(x) + 2] = static_cast<unsigned char>(clampInt(sy >> shift, -127, 127) + 128);
        }
    }
}

// Returns a map of 3 bytes per texel for the slot's texture, or nullptr for an invalid slot, an
// unusable texture or missing memory.
unsigned char* MP_CalcSPUVMap(SPEffectData* data, int k)
{
    if (!data || k < 0 || k >= SP_TEXTURE_MASKS)
        return nullptr;
    const TextureSlot t = MP_GetTextureSlot(data->texture_index[k]);
    // Other loaders leave 16-bit RGB in a slot: read with a 3-byte stride it would be garbage.
    if (!textureUsable(t))
        return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 3;
    unsigned char* map = MP_GetBuffer(bytes);
    if (!map)
        return nullptr;
    g_UVMapJob = UVMapJob{t.pixels, map, t.width, t.height};
    TaskFuncParams tp{};
    tp.x1 = t.width;
    tp.job = &g_UVMapJob;
    // Every grey byte is complete before any slope reads its neighbours.
    MP_SPRunBands(MP_TaskSPUVMapGrey, &tp, 0, t.height);
    MP_SPRunBands(MP_TaskSPUVMapSlopes, &tp, 0, t.height);
    return map;
}

namespace {

// A sample offset in picture pixels: i across, j down.
struct SampleOffset {
    float i, j;
};

// Sample patterns of the qualities 0..4: rows -2..2 with their half-widths, step a.
int samplePattern(int quality, SampleOffset* out)
{
    // A half-width of -1 marks a row with no samples. The five qualities give 1, 5, 9, 13 and 21
    // samples, so a 21-entry array always fits. Quality 0 is the single centre point, since its
    // step is 0.
    static const int halves[5][5] = {
        {-1, -1, 0, -1, -1}, {-1, 0, 1, 0, -1}, {-1, 1, 1, 1, -1}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};
    static const float steps[5] = {0.0f, 1.0f / 3.0f, 1.0f / 3.0f, 0.2f, 0.2f};
    if (quality < 0 || quality > 4)
        quality = 0;
    int n = 0;
    for (int row = 0; row < 5; ++row) {
        const int half = halves[quality][row];
        for (int i = -half; i <= half && half >= 0; ++i)
            out[n++] = SampleOffset{static_cast<float>(i) * steps[quality], static_cast<float>(row - 2) * steps[quality]};
    }
    return n;
}

// s in -1..0 maps linearly to 0.1..1, and s >= 0 maps to (2s + 1)^2. Example: s = 0.5 gives 4 and
// s = 1 gives 9.
float zoomOf(float s) { return s < 0.0f ? 0.9f * (s + 1.0f) + 0.1f : (2.0f * s + 1.0f) * (2.0f * s + 1.0f); }

// A colour value of the result: at most 1, and NaN or below 0 as 0.
std::uint16_t storeUnit(float v)
{
    // NaN fails the comparison and stores 0.
    if (!(v > 0.0f))
        return 0;
    return static_cast<std::uint16_t>(v >= 1.0f ? 65535.0f : v * 65535.0f);
}

} // namespace

// Fills n weights from f. Zero or NaN gives all zeros. For |f| below 0.5 it gives a ramp of height
// 2|f|. From 0.5 up it gives a peak of 1 at index c, and at f = 1 it falls from 1 to 0.1.
void MP_SPTextureProfile(float* profile, int n, float f)
{
    if (!profile || n <= 0)
        return;
    const float len = static_cast<float>(n);
    // The divisor is at least 1, so n = 1 or 2 never divides by zero.
    const float d = n - 1 < 2 ? 1.0f : static_cast<float>(n - 1);
    const float af = std::fabs(f);
    for (int i = 0; i < n; ++i)
        profile[i] = 0.0f;
    if (!(af > 0.0f))
        return;
    // Example: n = 5 and f = 0.25 give 0, 0.125, 0.25, 0.375 and 0.5.
    if (f > 0.0f && f < 0.5f) {
        for (int i = 0; i < n; ++i)
            profile[i] = 2.0f * f * static_cast<float>(i) / d;
        return;
    }
    if (f < 0.0f && f > -0.5f) {
        for (int i = 0; i < n; ++i)
            profile[i] = 2.0f * af * static_cast<float>(n - i) / d;
        return;
    }
    const float s = 2.0f * (af - 0.5f);
    const bool rising = f >= 0.5f;
    // Example: n = 10 and f = 0.75 give s = 0.5 and c = 5. That traces 0.5 up to 0.9 over indices
    // 0..4, then 1 down to 0.6 over 5..9. A loop whose span would be empty does not run, so
    // neither division meets zero.
    int c = truncInt(rising ? len - (f - 0.5f) * 2.0f * len : (af - 0.5f) * 2.0f * len);
    c = clampInt(c, 0, n);
    // Rising: s .. 1 over [0, c), then 1 toward 1 - s; falling: 1 - s .. 1, then 1 toward s.
    const float start = rising ? s : 1.0f - s;
    const float end = rising ? 1.0f - s : s;
    for (int i = 0; i < c; ++i)
        profile[i] = start + (1.0f - start) * static_cast<float>(i) / static_cast<float>(c);
    for (int i = c; i < n; ++i)
        profile[i] = 1.0f + (end - 1.0f) * static_cast<float>(i - c) / static_cast<float>(n - c);
}

// Covers the job's rows, but only its own 32-column chunks starting at tp.x0 and then every step
// columns. Chunks in different tasks never overlap.
void MP_TaskSPTextureMask(TaskFuncParams tp)
{
    const TextureJob& j = *static_cast<const TextureJob*>(tp.job);
    if (!j.map || !j.pixels)
        return;
    const SPEffectData& d = *j.data;
    const int k = j.k;
    SampleOffset pattern[21];
    // The pattern decides how many texture samples are summed into acc for each pixel; inv turns
    // those sums into 0..1 means.
    const int n = samplePattern(d.texture_quality[k], pattern);
    const int s16 = static_cast<int>(MP_SPClamp01(d.texture_strength[k]) * 16384.0f);
    const float inv = 1.0f / static_cast<float>(n) / 65535.0f;
    const float W = static_cast<float>(j.width), H = static_cast<float>(j.height);
    const float tw = static_cast<float>(j.tw), th = static_cast<float>(j.th);
    const float scale = d.texture_scale[k];
    const float sc = powf(scale, 1.1f);
    const float M = W > H ? W : H;
    // Texture texels per picture pixel, taken from the longer picture side so that the texture
    // keeps its shape, then scaled by texture_scale^1.1 and each axis's zoomOf factor.
    const float kx = tw / M * sc * zoomOf(d.texture_scale_h[k]);
    const float ky = th / M * sc * zoomOf(d.texture_scale_v[k]);
    // Displacement per unit of luminance, which shifts the texture by up to tw x distort on bright
    // pixels.
    const float dx = tw / 65535.0f * d.texture_distort_h[k] * (scale * 0.25f + 1.0f);
    const float dy = th / 65535.0f * d.texture_distort_v[k] * (scale * 0.25f + 1.0f);
    const float ox = tw * d.texture_offset_h[k];
    const float oy = th * d.texture_offset_v[k];
    const float q = d.texture_image_structure[k];
    const float spec = d.texture_specularity[k];
    const float gs = q * 1000.0f / 65535.0f;
    const float lq = sqrtf(q / 2.0f), ls = sqrtf((spec - 1.0f) / 255.0f);
    const float lambda = lq > ls ? lq : ls;
    const float sigma = spec / 2048.0f;
    const float b = 2.0f * powf(d.texture_luminance[k] / 2.0f, 1.5f);
    const float contrast = d.texture_contrast[k];
    const float kappa = contrast >= 0.0f ? contrast * 2.0f : contrast * 0.75f;
    const float chi = d.texture_color_source[k];
    const std::size_t w = static_cast<std::size_t>(j.width);
    const std::size_t mw = d.mask_width;
    const std::uint16_t* L = j.scratch;
    const std::uint16_t* pairs = j.scratch + w * static_cast<std::size_t>(j.height);
    const std::uint16_t* mask = d.texture_mask[k];
    // Contrast around 0.5. Example: kappa = 1 (contrast 0.5) turns 0.75 into 1.0 and 0.25 into 0.
    auto shape = [kappa](float t) { return MP_SPClamp01(t + (t - 0.5f) * kappa); };

    for (int y = j.y0; y < j.y1; ++y) {
        const std::uint16_t* maskRow = mask + static_cast<std::size_t>(j.rows[y]) * mw;
        const std::size_t row = static_cast<std::size_t>(y) * w;
        for (int cx = tp.x0; cx < tp.x1; cx += j.step) {
            const int cend = cx + kTextureChunk < tp.x1 ? cx + kTextureChunk : tp.x1;
            for (int x = cx; x < cend; ++x) {
                const int m = maskRow[j.columns[x]];
                if (m == 0)
                    continue;
                // The mask weight times the strength, on 0..1. Example: m = 65535 and strength 1
                // give an omega just below 1.
                const float omega = static_cast<float>((m * s16) >> 14) / 65535.0f;
                std::uint16_t* px = d.result + (row + static_cast<std::size_t>(x)) * 3;
                const float R = px[0] / 65535.0f, G = px[1] / 65535.0f, B = px[2] / 65535.0f;
                const float Lp = static_cast<float>(L[row + static_cast<std::size_t>(x)]);
                MP_SampleAccumulators acc{0, 0, 0, 0, 0};
                const float bu = -W / 2.0f, bv = -H / 2.0f;
                for (int s = 0; s < n; ++s) {
                    // Coordinates are measured from the picture centre, scaled into texels,
                    // shifted by the offset and displaced by the pixel's luminance.
                    const float u = (static_cast<float>(x) + pattern[s].i + bu) * kx - ox - Lp * dx;
                    const float v = (static_cast<float>(y) + pattern[s].j + bv) * ky - oy - Lp * dy;
                    MP_SampleRGB24BilinearWrapFmod(u, v, j.tw, j.th, j.pixels, j.map, &acc);
                }
                const float tR = shape(static_cast<float>(acc.r1) * inv);
                const float tG = shape(static_cast<float>(acc.g1) * inv);
                const float tB = shape(static_cast<float>(acc.b1) * inv);
                const std::uint16_t* pair = pairs + 2 * (row + static_cast<std::size_t>(x));
                // Combines the picture gradient, scaled by structure, with the texture sum mapped
                // from 0..1 to -1..1, into a normal tilt.
                const float nx = (static_cast<float>(pair[0]) - 32768.0f) * gs
                                 - (static_cast<float>(acc.r2) * inv * 2.0f - 1.0f);
                const float ny = (static_cast<float>(pair[1]) - 32768.0f) * gs
                                 - (static_cast<float>(acc.b2) * inv * 2.0f - 1.0f);
                // A flat normal (nx = ny = 0) gives 65535, where g_PhongS is 1.5; steeper tilts
                // index lower entries.
                const float flat = 65535.0f / (nx * nx + ny * ny + 1.0f);
                const int si = flat > 0.0f ? (flat < 65535.0f ? static_cast<int>(flat) : 65535) : 0;
                // lambda blends between no shading (1) and the Phong term, and the result is
                // scaled by omega.
                const float sh = (lambda * g_PhongS[si] + (1.0f - lambda)) * omega;
                float mx = R > G ? R : G;
                mx = mx > B ? mx : B;
                // Brightness comes from luminance, specularity and the brightest channel, times
                // the luminance factor b.
                const float N = (1.5f * Lp / 65535.0f + sigma + mx) * b;
                const float aR = g_PhongR[tableIndex(tR)] * N;
                const float aG = g_PhongG[tableIndex(tG)] * N;
                const float aB = g_PhongB[tableIndex(tB)] * N;
                float sum = R + G + B;
                if (!(sum > 0.0f))
                    sum = 0.001f;
                // With chi = 0 the texture's total brightness is spread over the pixel's own
                // channels in proportion, which keeps its hue. With chi = 1 the texture colour is
                // used directly. Black pixels use 0.001 to avoid dividing by zero.
                const float f = (1.0f - chi) * (aR + aG + aB) / sum;
                px[0] = storeUnit((1.0f - omega) * R + sh * (f * R + chi * aR));
                px[1] = storeUnit((1.0f - omega) * G + sh * (f * G + chi * aG));
                px[2] = storeUnit((1.0f - omega) * B + sh * (f * B + chi * aB));
            }
        }
    }
}

// Reads the luminance and gradient pairs from scratch, the map from MP_CalcSPUVMap and the tables
// from MP_CalcSPPhongTable. width sets the row stride of scratch and of the result.
void MP_CalcSPTextureMask(SPEffectData* data, int k, int x0, int y0, int x1, int y1, int width, int height,
                          const int* columnTable, const int* rowTable, std::uint16_t* scratch,
                          unsigned char* normalMap)
{
    if (!data || k < 0 || k >= SP_TEXTURE_MASKS || !data->result || !data->texture_mask[k] || !columnTable
        || !rowTable || !scratch || !normalMap || width <= 0 || height <= 0 || x1 <= x0 || y1 <= y0)
        return;
    const TextureSlot t = MP_GetTextureSlot(data->texture_index[k]);
    if (!textureUsable(t))
        return;
    float* profileH = static_cast<float*>(MP_Alloc(static_cast<std::size_t>(width) * sizeof(float)));
    float* profileV = profileH ? static_cast<float*>(MP_Alloc(static_cast<std::size_t>(height) * sizeof(float))) : nullptr;
    // If either allocation fails, the first block is released and nothing is drawn.
    if (!profileV) {
        MP_Free(profileH);
        return;
    }
    MP_SPTextureProfile(profileH, width, data->texture_profile_h[k]);
    MP_SPTextureProfile(profileV, height, data->texture_profile_v[k]);
    const int workers = MP_WorkerCount();
    // The step is workers x 32. Example: 4 workers over columns 0..299 give task 0 columns 0-31,
    // 128-159 and 256-287, and task 1 columns 32-63, 160-191 and 288-299.
    g_TextureJob = TextureJob{data,     k,         width,    height, y0,       y1,     workers * kTextureChunk,
                              columnTable, rowTable, scratch, normalMap, t.pixels, t.width, t.height};
    TaskFuncParams tp{};
    tp.x1 = x1;
    tp.y0 = y0;
    tp.y1 = y1;
    tp.bands = workers;
    tp.job = &g_TextureJob;
    // A task whose first chunk would start at or past x1 is not started, so narrow regions use
    // fewer tasks.
    for (int i = 0; i < workers; ++i) {
        tp.x0 = x0 + i * kTextureChunk;
        if (tp.x0 >= x1)
            break;
        tp.band = i;
        MP_MT_StartTask(MP_TaskSPTextureMask, &tp);
    }
    // Every task must finish before the profile blocks are freed and the call returns.
    MP_MT_WaitForTasks();
    MP_Free(profileH);
    MP_Free(profileV);
}
