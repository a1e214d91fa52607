// Bubbles: lit glass domes over a grid of cells (Bubble) and bubble pictures scattered from an
// emitter (AirBubbles rising, SoapBubbles where they are born).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/operators/artistic/MP_ArtisticThree.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_ArtisticThree;

namespace {

// The six bubble pictures are read from texture slots 40 to 45.
constexpr int kBubbleSlot = 40;
constexpr int kBubbleSlots = 6;
// Radii beyond this only come from wild preview scales in stored stacks.
constexpr int kMaxBubbleRadius = 8192;

// k mixes each dome's cell average (0) with the source pixel under it (1). lx, ly and lz give the
// light direction, and c scales dome size. map holds the tallest dome height per pixel, starting
// at 0. stepX and stepY give the cell size.
struct Dome {
    float k, lx, ly, lz, c;
    int width, height;
    const std::uint16_t* src;
    std::uint16_t* effect;
    float* map;
    int stepX, stepY;
};

// Visits the domes cell by cell; paint(x, y, at, h, colour, S) decides what the pixel gets and
// returns whether the map takes h.
template <class Paint>
void drawDomes(const Dome& d, Paint&& paint)
{
    // For each cell it averages the source. It then draws a dome centred on the cell whose radius
    // grows with brightness, keeping a pixel only where the dome's height beats map.
    const std::size_t w = static_cast<std::size_t>(d.width);
    const float l2 = d.lx * d.lx + d.ly * d.ly + d.lz * d.lz;
    const float s = static_cast<float>(d.stepX);
    for (int y0 = 0; y0 < d.height; y0 += d.stepY) {
        const int y1 = MP_min(y0 + d.stepY, d.height);
        for (int x0 = 0; x0 < d.width; x0 += d.stepX) {
            const int x1 = MP_min(x0 + d.stepX, d.width);
            float sum[3] = {0.0f, 0.0f, 0.0f};
            for (int y = y0; y < y1; ++y) {
                // Each row is summed in integers and then added to the float totals once per row,
                // which limits rounding over large cells.
                long long row[3] = {0, 0, 0};
                const std::uint16_t* p = d.src + 3 * (w * static_cast<std::size_t>(y) + static_cast<std::size_t>(x0));
                for (int x = x0; x < x1; ++x, p += 3) {
                    row[0] += p[0];
                    row[1] += p[1];
                    row[2] += p[2];
                }
                for (int c = 0; c < 3; ++c)
                    sum[c] += static_cast<float>(row[c]);
            }
            const float count = static_cast<float>((x1 - x0) * (y1 - y0));
            const MP_float3 a{sum[0] * MP_INV65535 / count, sum[1] * MP_INV65535 / count, sum[2] * MP_INV65535 / count};
            const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            // The radius grows with the cell's brightness. For example, mid-grey (0.5 per channel)
            // with c = 10 gives D of about 6.67 and f of about 0.33. The box then runs from x0 - 3
            // to x0 + 13, clipped to the image.
            const float D = (a.g + a.r + a.b + 0.5f) * 0.3333f * d.c;
            const float u = 1.0f / (D + 0.001f);
            const float f = D / d.c * 0.5f;
            const int bx0 = MP_max(0, x0 - static_cast<int>(s * f));
            const int bx1 = MP_min(d.width, x0 + static_cast<int>((f + 1.0f) * s));
            const int by0 = MP_max(0, y0 - static_cast<int>(s * f));
            const int by1 = MP_min(d.height, y0 + static_cast<int>((f + 1.0f) * s));
            const float D2 = D * D;
            for (int y = by0; y < by1; ++y) {
                const float dy = static_cast<float>(y - cy);
                for (int x = bx0; x < bx1; ++x) {
                    const float dx = static_cast<float>(x - cx);
                    const float r2 = dx * dx + dy * dy;
                    if (!(r2 < D2))
                        continue;
                    // Height falls from 1 at the centre to about 0 at radius D.
                    const float h = 1.0f - sqrtf(r2) * u;
                    const std::size_t at = w * static_cast<std::size_t>(y) + static_cast<std::size_t>(x);
                    // Works as a depth test. Because map starts at 0, only pixels inside some dome
                    // pass, and an overlap keeps the taller dome.
                    if (!(h > d.map[at]))
                        continue;
                    // The normal uses offsets in cell units and nz = sqrt(h).
                    const float nx = dx / s, ny = dy / s, nz = sqrtf(h);
                    // The light term is raised to the 16th power by four squarings, then nz is
                    // added. The result can exceed 1.
                    float g = (nx * d.lx + ny * d.ly + nz * d.lz) / (sqrtf(nx * nx + ny * ny + nz * nz) * l2);
                    g *= g;
                    g *= g;
                    g *= g;
                    g *= g;
                    g += nz;
                    const MP_float3 S = MP_ArtPixel(d.src + 3 * at);
                    const MP_float3 colour{((1.0f - d.k) * a.r + d.k * S.r) * g, ((1.0f - d.k) * a.g + d.k * S.g) * g,
                                           ((1.0f - d.k) * a.b + d.k * S.b) * g};
                    // map is raised only when paint claims the pixel. A pixel refused by the blend
                    // path stays at 0, so a later dome can still paint it.
                    if (paint(x, y, at, colour, S))
                        d.map[at] = h;
                }
            }
        }
        // Since y0 steps by stepY, this reports once every 8 rows of cells.
        if (y0 % (8 * d.stepY) == 0)
            MP_ArtProgress(static_cast<float>(y0) / static_cast<float>(d.height));
    }
}

} // namespace

// Plain painting: each channel is capped at 1 and every pixel inside a dome claims map.
void MP_DrawBubbleCells(float k, float lx, float ly, float lz, float c, int width, int height,
                        const std::uint16_t* src, std::uint16_t* effect, float* heightMap, int stepX, int stepY)
{
    const Dome d{k, lx, ly, lz, c, width, height, src, effect, heightMap, stepX, stepY};
    drawDomes(d, [effect](int, int, std::size_t at, const MP_float3& colour, const MP_float3&) {
        MP_ArtStore(effect + 3 * at, MP_float3{MP_fmin(colour.r, 1.0f), MP_fmin(colour.g, 1.0f), MP_fmin(colour.b, 1.0f)});
        return true;
    });
}

// Painting with finishing at set 4. Where geometry opacity is 0 the source is kept and map is left
// alone. Elsewhere the dome is layer-blended over the source, then mixed back toward it when t <
// 1.
void MP_DrawBubbleCellsBlend(int blendType, float opacity, float k, float lx, float ly, float lz, float c, int width,
                             int height, const std::uint16_t* src, std::uint16_t* effect, float* heightMap,
                             int stepX, int stepY, MP_Params* params)
{
    const Dome d{k, lx, ly, lz, c, width, height, src, effect, heightMap, stepX, stepY};
    drawDomes(d, [&](int x, int y, std::size_t at, const MP_float3& colour, const MP_float3& S) {
        float t = 1.0f;
        if (params->geometry_needed != 0) {
            t = MP_calcGeometryMethodOpacity(x, y, width, height, 4, params);
            if (!(t > 0.0f)) {
                MP_ArtStore(effect + 3 * at, S);
                return false;
            }
        }
        MP_float3 dome = colour;
        MP_float3 L = MP_calcLayerMethodOpacity(S, dome, blendType, opacity);
        if (t < 1.0f)
            L = MP_calcGeometryMethodBlend(S, L, t);
        MP_ArtStore(effect + 3 * at, L);
        return true;
    });
}

// Invalid arguments return MP_SUCCESS without touching dst. The cell size grows with the shorter
// side. For example, 1000 x 800 with p = 0.5 gives c = 23, so cells are 23 x 23.
int MP_calcPixelBubble(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float c = static_cast<float>(MP_min(width, height)) * MP_ArtFraction(params, 0) * 0.05f + 3.0f;
    const int s = static_cast<int>(c + 0.05f);
    const float k = MP_ArtFraction(params, 1);
    // The light's x and y range from -0.5 to 0.5 and its z is 1.
    const float lx = MP_ArtFraction(params, 2, 0) - 0.5f, ly = MP_ArtFraction(params, 2, 1) - 0.5f, lz = 1.0f;
    const std::size_t pixels = MP_ArtPixels(width, height);
    auto* E = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6u));
    // map is allocated only when E exists, so one null test covers both failures.
    auto* map = E ? static_cast<float*>(MP_AllocImageMemory(pixels * sizeof(float))) : nullptr;
    if (!map)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    // E starts black where no dome lands, and a map value of 0 marks pixels no dome claimed.
    std::memset(E, 0, pixels * 6u);
    std::memset(map, 0, pixels * sizeof(float));
    // Fills g_ArtJob's finishing settings for set 3. MP_ArtNeedsFinish then selects the plain or
    // the blending path.
    MP_ArtFillFrame(width, height, params, 3);
    const MP_JobBlock& j = g_ArtJob;
    if (!MP_ArtNeedsFinish(params, 3)) {
        MP_DrawBubbleCells(k, lx, ly, lz, c, width, height, src, E, map, s, s);
    } else {
        MP_DrawBubbleCellsBlend(j.blend_type, j.opacity, k, lx, ly, lz, c, width, height, src, E, map, s, s, params);
        // Pixels no dome reached: the finish over black.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                // A nonzero height means a dome already claimed and painted this pixel.
                if (map[at] != 0.0f)
                    continue;
                const MP_float3 S = MP_ArtPixel(src + 3 * at);
                float t = 1.0f;
                if (params->geometry_needed != 0) {
                    t = MP_calcGeometryMethodOpacity(x, y, width, height, 4, params);
                    if (!(t > 0.0f)) {
                        MP_ArtStore(E + 3 * at, S);
                        continue;
                    }
                }
                MP_float3 black{0.0f, 0.0f, 0.0f};
                MP_float3 L = MP_calcLayerMethodOpacity(S, black, j.blend_type, j.opacity);
                if (t < 1.0f)
                    L = MP_calcGeometryMethodBlend(S, L, t);
                MP_ArtStore(E + 3 * at, L);
            }
    }
    // After an abort, dst keeps its previous contents.
    if (!MP_UI_GetAbort())
        std::memcpy(dst, E, pixels * 6u);
    std::free(map);
    return MP_SUCCESS;
}

namespace {

// image is the destination being drawn into. tex holds the six pictures, and tw and th are their
// shared size. q is the brightness gain, 0..16383 with 14 fraction bits. panorama wraps columns
// around the image width.
struct Scatter {
    int width, height;
    std::uint16_t* image;
    const std::uint16_t* tex[kBubbleSlots];
    int tw, th;
    int q;
    bool panorama;
};

// The six bubble pictures, all 16-bit and of the size of the first; else none.
bool bubbleTextures(Scatter& sc)
{
    const TextureSlot first = MP_GetTextureSlot(kBubbleSlot);
    for (int i = 0; i < kBubbleSlots; ++i) {
        const TextureSlot t = MP_GetTextureSlot(kBubbleSlot + i);
        if (!t.pixels || t.bytesPerPixel != 6 || t.width != first.width || t.height != first.height || t.width < 1
            || t.height < 1)
            return false;
        sc.tex[i] = reinterpret_cast<const std::uint16_t*>(t.pixels);
    }
    sc.tw = first.width;
    sc.th = first.height;
    return true;
}

// One bubble of radius R at (cx, cy); texel(ty, tx, pixel) adds the texel at (tx, ty).
template <class Row, class Add>
void drawBubble(const Scatter& sc, int cx, int cy, int R, Row&& texRow, Add&& add)
{
    if (R <= 0)
        return;
    const std::size_t w = static_cast<std::size_t>(sc.width);
    const float fR = static_cast<float>(R);
    const float kx = static_cast<float>((sc.tw >> 1) - 1) / fR;
    for (int y = MP_max(0, cy - R); y <= cy + R && y < sc.height; ++y) {
        const int ty = texRow(y - cy, fR);
        if (ty < 0 || ty >= sc.th)
            continue;
        for (int x = cx - R; x <= cx + R; ++x) {
            int col = x;
            if (sc.panorama) {
                col %= sc.width;
                if (col < 0)
                    col += sc.width;
            } else if (col < 0 || col >= sc.width) {
                continue;
            }
            const int tx = static_cast<int>(static_cast<float>(x - cx) * kx) + (sc.tw >> 1);
            if (tx < 0 || tx >= sc.tw)
                continue;
            add(sc.image + 3 * (w * static_cast<std::size_t>(y) + static_cast<std::size_t>(col)),
                static_cast<std::size_t>(ty) * static_cast<std::size_t>(sc.tw) + static_cast<std::size_t>(tx));
        }
    }
}

// The low 11 bits, scaled to 0..1.
inline float unit11(int r) { return static_cast<float>(r & 0x7FF) / 2047.0f; }

// For example, low byte 128, z = 0.5, psf = 1, tw = 64 and factor 1 give R = 16. The result is
// truncated and kept within 0..8192. A preview scale of 0 gives R = 0, and drawBubble then draws
// nothing.
inline int bubbleRadius(int r, float z, float psf, int tw, float factor)
{
    return MP_TruncToInt(static_cast<float>(r & 0xFF) / 256.0f * z * psf * static_cast<float>(tw) * factor, 0,
                         kMaxBubbleRadius);
}

// Copies the source aside and into the destination; the bubbles go into the destination, then
// the finish lays them over the saved source.
template <class Draw>
int scatterBubbles(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, Draw&& draw)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const std::size_t pixels = MP_ArtPixels(width, height);
    auto* saved = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6u));
    if (saved)
        std::memcpy(saved, src, pixels * 6u);
    if (dst != src)
        std::memcpy(dst, src, pixels * 6u);
    Scatter sc{};
    sc.width = width;
    sc.height = height;
    sc.image = dst;
    // The gain q comes from parameter 2.
    sc.q = static_cast<int>(MP_ArtFraction(params, 2) * 16383.0f);
    sc.panorama = MP_UI_GetPanoramaMode() != 0;
    if (bubbleTextures(sc))
        draw(sc);
    if (!saved)
        return MP_SUCCESS;
    MP_MT_PrepareGeometrySets(width, height, 6, params);
    if (MP_ArtNeedsFinish(params, 5)) {
        MP_JobBlock& j = g_ArtJob;
        MP_ArtFillFrame(width, height, params, 5);
        j.src = saved;
        j.aux = dst;
        j.dst = dst;
        MP_ArtRunGroups(MP_TaskArtisticBlendRow, height, 1, 0);
    }
    return MP_SUCCESS;
}

// Gives 10 to 1000 bubbles.
inline int bubbleCount(const MP_Params* params)
{
    return static_cast<int>((MP_ArtFraction(params, 0) * 0.99f + 0.01f) * 1000.0f);
}

// Caps the preview scale at 16. Zero, negative or NaN scales give 0, which makes every radius 0.
inline float previewScale(const MP_Params* params)
{
    const float psf = params->previewscalingfactor;
    return psf > 0.0f ? MP_fmin(psf, 16.0f) : 0.0f;
}

} // namespace

// Uses a fixed seed, so the same layout appears on every call. Each bubble draws seven numbers.
// They place it within half the spread around the emitter, move it for up to 255 steps with
// decaying sideways drift and upward speed growing by 0.0001 per step, and pick its size and
// picture.
int MP_calcPixelAirBubbles(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    return scatterBubbles(width, height, src, dst, params, [&](const Scatter& sc) {
        const int N = bubbleCount(params);
        const float z = MP_ArtFraction(params, 1) * 0.99f + 0.01f;
        const float e = MP_ArtFraction(params, 3) * 0.5f;
        const float ex = MP_ArtFraction(params, 4, 0), ey = MP_ArtFraction(params, 4, 1);
        const float psf = previewScale(params);
        MP_SetRandomSeed(0x12345678);
        for (int b = 0; b < N; ++b) {
            int r[7];
            for (int& v : r)
                v = MP_Random();
            float X = (unit11(r[0]) - 0.5f) * e + ex;
            float Y = (unit11(r[1]) - 0.5f) * e + ey;
            float vx = (unit11(r[2]) - 0.5f) * 0.002f;
            float vy = (unit11(r[3]) + 0.1f) * 0.001f;
            for (int step = r[4] & 0xFF; step > 0; --step) {
                X += vx;
                vx *= 0.99f;
                Y -= vy;
                vy += 0.0001f;
            }
            const int R = bubbleRadius(r[5], z, psf, sc.tw, 1.0f);
            const std::uint16_t* T = sc.tex[r[6] % kBubbleSlots];
            const int cx = static_cast<int>(static_cast<float>(width) * X);
            const int cy = static_cast<int>(static_cast<float>(height) * Y);
            // The row mapping puts offset 0 at row th/2 and offsets of +-R about one row inside
            // the texture edges.
            const float ky = static_cast<float>((sc.th >> 1) - 1);
            drawBubble(
                sc, cx, cy, R,
                [&](int dy, float fR) { return static_cast<int>(static_cast<float>(dy) * ky / fR) + (sc.th >> 1); },
                [&](std::uint16_t* p, std::size_t texel) {
                    const std::uint16_t* t = T + 3 * texel;
                    // Brightness weights the channels 1:2:1. Texels at 128 or below add nothing;
                    // brighter ones add the same amount to all three channels, capped at 65535.
                    // For example, v = 4000 with q = 8192 adds 2000.
                    const int v = (t[0] + 2 * t[1] + t[2]) >> 2;
                    if (v <= 128)
                        return;
                    const int add = (v * sc.q) >> 14;
                    for (int c = 0; c < 3; ++c)
                        p[c] = static_cast<std::uint16_t>(MP_min(65535, p[c] + add));
                });
        }
        // Reports progress only when the count is a multiple of 256, and then only once, after all
        // bubbles are drawn.
        if (N % 256 == 0)
            MP_ArtProgress(1.0f);
    });
}

// Uses a different fixed seed and four draws per bubble, places bubbles with no drift over the
// full spread around the emitter, and doubles the radius factor. Texture rows are taken mirrored
// vertically: with th = 64, offset 0 reads row 31 where AirBubbles reads row 32. Each channel gets
// its own texel scaled by q, capped at 65535.
int MP_calcPixelSoapBubbles(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    return scatterBubbles(width, height, src, dst, params, [&](const Scatter& sc) {
        const int N = bubbleCount(params);
        const float z = MP_ArtFraction(params, 1) * 0.99f + 0.01f;
        const float e = MP_ArtFraction(params, 3);
        const float ex = MP_ArtFraction(params, 4, 0), ey = MP_ArtFraction(params, 4, 1);
        const float psf = previewScale(params);
        MP_SetRandomSeed(static_cast<int>(0x86315279u));
        for (int b = 0; b < N; ++b) {
            const int r1 = MP_Random(), r2 = MP_Random(), r3 = MP_Random(), r4 = MP_Random();
            const float X = (unit11(r1) - 0.5f) * e + ex;
            const float Y = (unit11(r2) - 0.5f) * e + ey;
            const int R = bubbleRadius(r3, z, psf, sc.tw, 2.0f);
            const std::uint16_t* T = sc.tex[r4 % kBubbleSlots];
            const int cx = static_cast<int>(static_cast<float>(width) * X);
            const int cy = static_cast<int>(static_cast<float>(height) * Y);
            const float ky = static_cast<float>((sc.th >> 1) - 1);
            drawBubble(
                sc, cx, cy, R,
                [&](int dy, float fR) {
                    return sc.th - static_cast<int>(static_cast<float>(dy) * ky / fR) - (sc.th >> 1) - 1;
                },
                [&](std::uint16_t* p, std::size_t texel) {
                    const std::uint16_t* t = T + 3 * texel;
                    for (int c = 0; c < 3; ++c)
                        p[c] = static_cast<std::uint16_t>(MP_min(65535, p[c] + ((t[c] * sc.q) >> 14)));
                });
            // Reports progress every 128 bubbles, starting with the first.
            if (b % 128 == 0)
                MP_ArtProgress(static_cast<float>(b) / static_cast<float>(N));
        }
    });
}
