// Chalk drawing: smoothed edges widened into soft discs, roughened by a chalk-grain texture,
// laying the bleached full-brightness colours over a paper colour. Each disc band gathers the
// discs that reach its own rows, so the per-pixel maximum loses nothing and needs no atomics.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_Painting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace MP_Painting;

namespace {

// State shared by the chalk workers, refilled by `MP_calcPixelChalkPaint` before any pass runs.
// `A` first holds the smoothed picture and later receives the composed result. `B` holds the
// bleached colours, `E` the curved edge strength and `K` the disc coverage.
struct ChalkJob {
    int width = 0, height = 0;
    const std::uint16_t* src = nullptr;
    std::uint16_t* A = nullptr;
    std::uint16_t* B = nullptr;
    std::uint16_t* E = nullptr;
    std::uint16_t* K = nullptr;
    // Weight towards white in 14-bit fixed point, 0..16384.
    int bleach = 0;
    // Power applied in the edge curve table, 0.25..0.9 from the driver.
    float exponent = 1.0f;
    // Disc radius given to a full-strength edge; any weaker edge gets a proportionally smaller
    // disc.
    float discScale = 7.0f;
    // Number of texture repeats across the longer image side.
    float texScale = 1.0f;
    const std::uint8_t* tex = nullptr;
    int tw = 0, th = 0;
    // Weight of the source against the paper colour in the base under the chalk.
    float mix = 0.0f;
    // Paper colour in 0..1 per channel.
    float paper[3] = {0.0f, 0.0f, 0.0f};
};

ChalkJob g_Chalk;

// Row-major pixel index; the RGB planes multiply it by 3.
inline std::size_t at(int x, int y) { return static_cast<std::size_t>(y) * g_Chalk.width + x; }

// Frees all four planes on every return path of the driver. Allocation stops at the first failure,
// so some pointers may stay null.
struct ChalkBuffers {
    std::uint16_t* A = nullptr;
    std::uint16_t* B = nullptr;
    std::uint16_t* E = nullptr;
    std::uint16_t* K = nullptr;
    ~ChalkBuffers()
    {
        std::free(A);
        std::free(B);
        std::free(E);
        std::free(K);
    }
};

} // namespace

// Pulls `A` towards white by `bleach`, then rescales each pixel so its largest channel is 65535
// and the channel ratios are kept.
void MP_TaskChalkBleach(TaskFuncParams tp)
{
    const ChalkJob& j = g_Chalk;
    const int b = j.bleach;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::uint16_t* s = j.A + 3 * at(x, y);
            std::uint16_t* d = j.B + 3 * at(x, y);
            float f[3];
            // Per channel this computes (s*(16384-b) + 65535*b) >> 14, plus 1, so no channel is
            // zero and the length is never zero. Example: s = 0 and b = 8192 gives 32767 + 1 =
            // 32768, about 0.5.
            for (int c = 0; c < 3; ++c)
                f[c] = static_cast<float>(((s[c] * (16384 - b) + 65535 * b) >> 14) + 1) * (1.0f / 65535.0f);
            const float len = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
            for (float& v : f)
                v /= len;
            // Example: f in ratio (0.5, 0.25, 0.25) becomes (65535, 32767, 32767).
            const float k = 65535.0f / std::max(f[0], std::max(f[1], f[2]));
            for (int c = 0; c < 3; ++c)
                d[c] = MP_ClampU16(f[c] * k);
        }
}

// Fills the edge curve for its part of 0..65535: ((i/65535)^e - 0.2)/0.8 scaled to 65535, floored
// at zero. Example: e = 0.5 and i = 16384 give (0.5 - 0.2)/0.8 = 0.375, about 24575. Edges reads
// this table, so it must run first.
void MP_TaskChalkCurve(TaskFuncParams tp)
{
    const float e = g_Chalk.exponent;
    for (int i = MP_max(tp.y0, 0); i < tp.y1 && i < 65536; ++i)
        MP_WorkTable[i] = std::max(0.0f, std::pow(static_cast<float>(i) * (1.0f / 65535.0f), e) - 0.2f) / 0.8f
                        * 65535.0f;
}

// Edge strength from the sum of absolute differences between the pixel's channel sum and its 8
// neighbours, with border pixels repeated at the edges. The strength is read through the curve
// table into `E`.
void MP_TaskChalkEdges(TaskFuncParams tp)
{
    const ChalkJob& j = g_Chalk;
    const int W = j.width, H = j.height;
    auto S = [&](int x, int y) {
        const std::uint16_t* p = j.A + 3 * at(MP_clampInt(x, 0, W - 1), MP_clampInt(y, 0, H - 1));
        return p[0] + p[1] + p[2];
    };
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const int s = S(x, y);
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        sum += std::abs(s - S(x + dx, y + dy));
            // Dividing by 8 averages over the neighbours and dividing by 3 over the channels,
            // giving 0..65535. Example: a sum of 24000 gives 3000, then 1000.
            const int d = MP_min(65535, (sum >> 3) / 3);
            j.E[at(x, y)] = MP_ClampU16(MP_WorkTable[d]);
        }
}

// Each band clears its own rows of `K`, then visits every disc centre whose disc can reach those
// rows. It writes only inside the band, so bands share no pixels and keep a per-pixel maximum.
void MP_TaskChalkSplat(TaskFuncParams tp)
{
    const ChalkJob& j = g_Chalk;
    const int W = j.width, H = j.height;
    for (int y = tp.y0; y < tp.y1; ++y)
        std::memset(j.K + at(0, y), 0, sizeof(std::uint16_t) * W);
    // A disc radius never exceeds `discScale`, so centres more than this many rows away cannot
    // touch the band.
    const int reach = MP_TruncToInt(j.discScale, 0, 1 << 20);
    const int cy0 = MP_max(0, tp.y0 - reach), cy1 = MP_min(H - 1, tp.y1 - 1 + reach);
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = 0; cx < W; ++cx) {
            const int u = j.E[at(cx, cy)];
            // Example: u = 65535 and discScale = 10 give r = 10, covering rows cy-9..cy+9.
            const int r = static_cast<int>(static_cast<float>(u) * (1.0f / 65535.0f) * j.discScale);
            if (r <= 0)
                continue;
            const int ya = MP_max(tp.y0, cy - r + 1), yb = MP_min(tp.y1 - 1, cy + r - 1);
            if (ya > yb)
                continue;
            const float inv = 1.0f / static_cast<float>(r * r);
            const float uf = static_cast<float>(u);
            for (int y = ya; y <= yb; ++y) {
                const int dy = y - cy;
                std::uint16_t* row = j.K + at(0, y);
                for (int dx = -r + 1; dx < r; ++dx) {
                    const int x = cx + dx;
                    const int d2 = dx * dx + dy * dy;
                    if (x < 0 || x >= W || d2 >= r * r)
                        continue;
                    // Falls off with squared distance from the centre. Example: u = 65535, r = 10,
                    // dx = 3, dy = 4 give d2 = 25 and v = 0.75*65535 = 49151.
                    const int v = static_cast<int>((1.0f - static_cast<float>(d2) * inv) * uf);
                    if (v > row[x])
                        row[x] = static_cast<std::uint16_t>(v);
                }
            }
        }
}

// Scales the coverage by a grain texture, wrapped and sampled on its green channel. Both axes use
// the longer side `f`, so texels stay square, and coordinates start at -0.5 of the span at x = 0.
void MP_TaskChalkTexture(TaskFuncParams tp)
{
    const ChalkJob& j = g_Chalk;
    const float f = static_cast<float>(MP_max(j.width, j.height));
    const float sx = static_cast<float>(j.tw) * j.texScale, sy = static_cast<float>(j.th) * j.texScale;
    // One pixel advances `tw*texScale/f` texels, so the longer side spans `texScale` widths of the
    // texture.
    const float step = (1.0f / f) * sx;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const float ty = (static_cast<float>(y) / f - 0.5f) * sy;
        float tx = -0.5f * sx;
        std::uint16_t* k = j.K + at(0, y);
        for (int x = 0; x < j.width; ++x, tx += step) {
            const int sample = MP_SampleRGB24GreenBilinearWrap(tx, ty, j.tw, j.th, j.tex);
            // Multiplies by the sample shifted down two bits, in 14-bit fixed point.
            k[x] = static_cast<std::uint16_t>(((sample >> 2) * k[x]) >> 14);
        }
    }
}

// Mixes source and paper into a base, then blends towards the bleached colour by coverage. The
// result is written into `A`, whose smoothed picture is no longer read by then.
void MP_TaskChalkCompose(TaskFuncParams tp)
{
    const ChalkJob& j = g_Chalk;
    const float m = j.mix;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t i = at(x, y);
            const float c = static_cast<float>(j.K[i]) * (1.0f / 65535.0f);
            const std::uint16_t* s = j.src + 3 * i;
            const std::uint16_t* b = j.B + 3 * i;
            std::uint16_t* d = j.A + 3 * i;
            for (int ch = 0; ch < 3; ++ch) {
                // Example: m = 0, paper white, c = 0.5 and B = (65535, 0, 0) give (65535, 32767,
                // 32767).
                const float base = static_cast<float>(s[ch]) * m + j.paper[ch] * 65535.0f * (1.0f - m);
                d[ch] = MP_ClampU16(base * (1.0f - c) + static_cast<float>(b[ch]) * c);
            }
        }
}

// Invalid arguments return success and leave dst unwritten. Any failure to get the texture, memory
// or smoothing returns `MP_OUTOFMEMORY`.
int MP_calcPixelChalkPaint(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Picks texture 0..3. The +0.05 keeps fractions just under a third from truncating down, e.g.
    // 0.3167*3 + 0.05 = 1.0.
    const int k = static_cast<int>(MP_PaintFraction(params, 0) * 3.0f + 0.05f);
    const TextureSlot tex = MP_GetTextureSlot(510 + k);
    // Only 3-byte-per-pixel textures are accepted, as the RGB24 sampler needs.
    if (!tex.pixels || tex.width <= 0 || tex.height <= 0 || tex.bytesPerPixel != 3)
        return MP_OUTOFMEMORY;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    ChalkBuffers buf;
    buf.A = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6u));
    buf.B = buf.A ? static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6u)) : nullptr;
    buf.E = buf.B ? static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 2u)) : nullptr;
    buf.K = buf.E ? static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 2u)) : nullptr;
    if (!buf.K)
        return MP_OUTOFMEMORY;

    {
        // Min-max smoothing at the soft end, flat masking, no blend, no selection.
        MP_Params* smooth = new MP_Params(*params);
        // The copy keeps the caller's params unchanged and is deleted before its result code is
        // checked.
        smooth->p[0][0] = 1.0f;
        for (int i = 0; i < 6; ++i) {
            smooth->p[1][2 * i] = 0.2f * static_cast<float>(i);
            smooth->p[1][2 * i + 1] = 1.0f;
        }
        smooth->p[2][0] = 0.0f;
        smooth->p[2][1] = 100.0f;
        std::memset(smooth->p[3], 0, sizeof(smooth->p[3]));
        const int rc = MP_calcPixelDeNoiseMinMax(width, height, src, buf.A, 6, 6, smooth);
        delete smooth;
        if (rc != MP_SUCCESS)
            return MP_OUTOFMEMORY;
    }

    const float fine = MP_PaintFraction(params, 2);
    ChalkJob& j = g_Chalk;
    // Resetting the job stops pointers from an earlier run carrying over.
    j = ChalkJob{};
    j.width = width;
    j.height = height;
    j.src = src;
    j.A = buf.A;
    j.B = buf.B;
    j.E = buf.E;
    j.K = buf.K;
    j.bleach = static_cast<int>(MP_PaintFraction(params, 3) * 16384.0f);
    // Slider 0 gives 0.9 and slider 1 gives 0.25.
    j.exponent = (1.0f - std::sqrt(MP_PaintFraction(params, 1))) * 0.65f + 0.25f;
    // At least 7, otherwise 2% of the longer side, halved as `fine` reaches 1. Example: 4000 px
    // gives 80, or 40 at `fine` 1.
    j.discScale = std::max(7.0f, 0.02f * static_cast<float>(MP_max(width, height))) * ((1.0f - fine) * 0.5f + 0.5f);
    // 2..22 repeats, reduced to 40% for textures 1 and 2.
    j.texScale = (fine * 20.0f + 2.0f) * ((k == 1 || k == 2) ? 0.4f : 1.0f);
    j.tex = tex.pixels;
    j.tw = tex.width;
    j.th = tex.height;
    j.mix = MP_PaintFraction(params, 4);
    for (int c = 0; c < 3; ++c)
        j.paper[c] = MP_PaintFraction(params, 5, 2 + c);

    // The chunk runner builds its task from `g_PaintingJob`, so these fields must be set before
    // the passes.
    g_PaintingJob.width = width;
    g_PaintingJob.height = height;
    g_PaintingJob.params = params;
    // The order matters: bleach reads `A`, the curve table feeds edges, splat reads `E`, and
    // texture scales the finished `K`.
    MP_PaintRunChunks(MP_TaskChalkBleach, height, false);
    MP_PaintRunTables(MP_TaskChalkCurve, params);
    MP_PaintRunChunks(MP_TaskChalkEdges, height, false);
    MP_PaintRunChunks(MP_TaskChalkSplat, height, true);
    MP_PaintRunChunks(MP_TaskChalkTexture, height, false);

    // Stretches the coverage so its largest value becomes 65535. When all coverage is zero, F =
    // 0.001 and the zeros stay zero.
    int kmax = 0;
    for (std::size_t i = 0; i < pixels; ++i)
        kmax = MP_max(kmax, static_cast<int>(buf.K[i]));
    float F = static_cast<float>(kmax) * (1.0f / 65535.0f);
    if (!(F > 0.0f))
        F = 0.001f;
    const float inv = 1.0f / F;
    for (std::size_t i = 0; i < pixels; ++i)
        buf.K[i] = MP_ClampU16(static_cast<float>(buf.K[i]) * inv);

    MP_PaintRunChunks(MP_TaskChalkCompose, height, false);
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    // After an abort, dst is left unwritten.
    if (MP_UI_GetAbort())
        return MP_SUCCESS;
    // Blends the chalk picture in `A` over the source using layer row 6 and geometry set 7;
    // otherwise `A` is copied as is.
    if (MP_PaintNeedsBlend(params, 6)) {
        MP_PaintFillFrame(width, height, src, params, 6);
        g_PaintingJob.aux = buf.A;
        g_PaintingJob.dst = dst;
        MP_PaintRunChunks(MP_TaskLayerBlendGeo7, height, false);
    } else {
        std::memcpy(dst, buf.A, pixels * 6u);
    }
    return MP_SUCCESS;
}
