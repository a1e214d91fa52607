// Oil painting: a rank test over a circular neighbourhood sampled on a grid of the loop step.
// A pixel with at most a quarter or at least three quarters darker samples takes the mean.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/artistic/MP_Painting.h"

#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_Painting;

namespace {

// The result of one neighbourhood walk, judged by oilKeeps and averaged by oilRows.
struct OilSums {
    long long r, g, b; // 64 bits: a step-1 window of radius 500 overflows 32
    // The number of samples taken.
    int t;
    // The samples whose channel sum is strictly below the centre's.
    int darker;
};

// The grid walk around (x, y): channel sums, sample count and the samples whose channel sum
// is strictly below s0.
OilSums oilWalk(const MP_JobBlock& j, int x, int y, long long s0, bool panorama)
{
    const int R = j.paint_radius, s = j.paint_step, W = j.width;
    const std::size_t w = static_cast<std::size_t>(W);
    OilSums acc{0, 0, 0, 0, 0};
    int ys;
    // The first row offset is the top of the circle. When that would leave the image, panorama
    // starts at the image's first row; otherwise it starts at the first row on the −R + k·s grid
    // inside the image (R = 10, s = 4, y = 3 gives −10 + 2·4 = −2, which is row 1).
    if (panorama)
        ys = y >= R ? -R : -y;
    else
        ys = y >= R ? -R : -R + ((R - y + s - 1) / s) * s;
    // The last offset stops at R or at the image's bottom row, whichever comes first.
    const int ye = MP_min(R, j.height - 1 - y);
    for (int dy = ys; dy <= ye; dy += s) {
        const std::uint16_t* row = j.src + 3 * w * static_cast<std::size_t>(y + dy);
        // Half width of the kernel's row at offset dy, taken from the shape in the parameter
        // record.
        const int L = MP_PaintHalfWidth(j.params, dy);
        if (panorama) {
            // Columns wrap around the image width. Each sample moves s columns and is reduced
            // modulo W once it passes the edge.
            int cx = MP_PaintWrap(x - L, W);
            for (int dx = -L; dx <= L; dx += s) {
                const std::uint16_t* p = row + 3 * static_cast<std::size_t>(cx);
                acc.r += p[0];
                acc.g += p[1];
                acc.b += p[2];
                acc.darker += static_cast<long long>(p[0]) + p[1] + p[2] < s0;
                ++acc.t;
                cx += s;
                if (cx >= W)
                    cx %= W;
            }
        } else {
            // The same grid alignment as for the rows, clipped at the left; xe clips at the right.
            const int xs = x >= L ? -L : -L + ((L - x + s - 1) / s) * s;
            const int xe = MP_min(L, W - 1 - x);
            for (int dx = xs; dx <= xe; dx += s) {
                const std::uint16_t* p = row + 3 * static_cast<std::size_t>(x + dx);
                acc.r += p[0];
                acc.g += p[1];
                acc.b += p[2];
                acc.darker += static_cast<long long>(p[0]) + p[1] + p[2] < s0;
                ++acc.t;
            }
        }
    }
    return acc;
}

// The centre stays when (t >> 2) < j < ((3 t) >> 2); a walk without samples keeps it too.
bool oilKeeps(const OilSums& a)
{
    // With t = 20, t >> 2 = 5 and (3t) >> 2 = 15, so 6 to 14 darker samples keep the centre and
    // any other count takes the mean.
    return a.t == 0 || ((a.t >> 2) < a.darker && a.darker < ((3 * a.t) >> 2));
}

void oilRows(const TaskFuncParams& tp, bool blended)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    // Panorama mode is read once per task.
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const bool area = blended && params->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            if (!blended) {
                // The direct path compares and averages on the 16-bit integers.
                const OilSums a = oilWalk(j, x, y, static_cast<long long>(s[0]) + s[1] + s[2], panorama);
                if (oilKeeps(a)) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                } else {
                    // t is above zero here, since oilKeeps keeps any walk without samples.
                    const float k = 1.0f / static_cast<float>(a.t);
                    d[0] = MP_ClampU16(static_cast<float>(a.r) * k);
                    d[1] = MP_ClampU16(static_cast<float>(a.g) * k);
                    d[2] = MP_ClampU16(static_cast<float>(a.b) * k);
                }
                continue;
            }
            const MP_float3 C = MP_PaintPixel(s);
            float opacity = 1.0f;
            if (area) {
                opacity = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 2, params);
                // Outside the area, where the opacity is not above zero, the source pixel is
                // copied.
                if (!(opacity > 0.0f)) {
                    MP_PaintStore(d, C);
                    continue;
                }
            }
            // The float centre is brought back to the 16-bit scale of the sums and truncated: 0.5
            // per channel gives 98302 (1.5 × 65535 = 98302.5).
            const long long s0 = static_cast<long long>((C.r + C.g + C.b) * 65535.0f);
            const OilSums a = oilWalk(j, x, y, s0, panorama);
            MP_float3 R = C;
            if (!oilKeeps(a)) {
                // The mean is brought to the 0..1 scale of C.
                const float k = MP_INV65535 / static_cast<float>(a.t);
                R = MP_float3{static_cast<float>(a.r) * k, static_cast<float>(a.g) * k, static_cast<float>(a.b) * k};
            }
            // The blend type, opacity and area opacity decide how much of the mean replaces C.
            MP_PaintStore(d, MP_PaintFinish(C, R, j.blend_type, j.opacity, opacity));
        }
    }
}

} // namespace

void MP_TaskOilpaintBlend(TaskFuncParams tp) { oilRows(tp, true); }
void MP_TaskOilpaintDirect(TaskFuncParams tp) { oilRows(tp, false); }

int MP_calcPixelOilpaint(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytesPerPixel,
                         MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The radius is fraction 0 times 500, scaled by the preview scale and the unit kernel
    // multiplier, then passed through MP_PaintRadius.
    const int R0 = MP_PaintRadius(MP_PaintFraction(params, 0) * 500.0f * params->previewscalingfactor
                                  * params->unit_kernel_multiplier);
    // A record with loop step 0 and a small radius would give step 0 (and R0 mod 0).
    const int s = MP_max(1, MP_calcLoopstep(params->loopstep, R0, params));
    // The radius drops to a multiple of the step, so the grid −R, −R + s, … passes through 0 and
    // ends at R. For example, R0 = 23 and s = 4 give 20, and anything below s gives 1.
    const int R = MP_max(1, R0 - R0 % s);
    (void)dstBytesPerPixel;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    // Scratch comes from the shared buffer and is not freed here. The passes write into it, so dst
    // is only replaced once the passes are done.
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    // Geometry row 2 matches the row the blend path asks for.
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    MP_PaintFillFrame(width, height, src, params, 1);
    g_PaintingJob.dst = scratch;
    g_PaintingJob.paint_radius = R;
    g_PaintingJob.paint_step = s;
    // The blend path runs only when MP_PaintNeedsBlend asks for it. The direct path works on
    // integers, with no area or blend.
    MP_PaintRunChunks(MP_PaintNeedsBlend(params, 1) ? MP_TaskOilpaintBlend : MP_TaskOilpaintDirect, height, true);
    // Stopped passes leave scratch rows uncomputed: keep the destination then.
    if (MP_UI_GetAbort())
        return MP_SUCCESS;
    std::memcpy(dst, scratch, bytes);
    return MP_SUCCESS;
}
