/*
 * Finds the patch whose ring of sample points best matches the surroundings of a stamp's target,
 * blends circular stamps, and builds the edge-emphasised stencil picture. The search precomputes a
 * ray pattern holding the target's colours and table normals. It masks every stamp disc grown by
 * the searched radius, then splits the candidate columns among up to 64 pool tasks, each keeping
 * its best in g_results; the lowest mean error wins. The edge picture runs a grey plane, a box
 * blur of it, the power-curve table and the edge blend, in that order. Both paths share g_job,
 * g_results and g_curve, so runs must not overlap: MP_StencilFindBestMatch and
 * MP_CreateStencilPicture take the engine-busy scope, and MP_StencilEdgePicture relies on its
 * caller holding it.
 */
#include "engine/operators/hdr/MP_Stencil.h"

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace MP_Stencil {

// Upper bound on search tasks; g_results has one slot per band, so the worker count is clamped to
// it.
constexpr int kMaxTasks = 64;
constexpr float kPi = 3.14159265358979f;

// One sample point of the ring pattern: its offset, and the target pixel's values there.
struct SPoint {
    int dx, dy;
    std::int64_t offset;  // (dy x width + dx) x 3, in channels
    int r, g, b;     // target channels
    int nr, ng, nb;  // target normal components
};

// One task's best candidate: its centre relative to the search size (negative when there is none),
// and its sum divided by 65535, by 3 and by the number of compared points.
struct SResult {
    float x, y;
    float meanError;
};

// The work context of this file's row workers.
struct MP_JobBlock {
    int width = 0, height = 0;  // search picture
    const std::uint16_t* picture = nullptr;
    const std::uint8_t* mask = nullptr;
    int radius = 0;             // R, the border every candidate keeps
    int pointsPerRay = 0;
    int rays = 0;
    // Starting best for every task: a candidate is taken only if its sum falls below it. It grows
    // with the ray count q, since each ray adds P points.
    double startBound = 0.0;    // P x q x 3 x 65535
    const SPoint* points = nullptr;  // rays x P, ray-major
    // One flag per ray, set when the ray's first point lies inside the search picture around the
    // target; unflagged rays are skipped for every candidate.
    const std::uint8_t* rayInTarget = nullptr;
    // Stencil picture.
    const std::uint16_t* src = nullptr;
    std::uint16_t* dst = nullptr;
    std::int16_t* grey = nullptr;
    float curveExponent = 0.f;
    int blend = 0;
};

MP_JobBlock g_job;
SResult g_results[kMaxTasks];
// Maps a 16-bit edge value to its power-curve value; TaskCurve fills it before TaskEdges reads it.
float g_curve[65536];

// The product is formed in 64 bits before narrowing, so large planes don't overflow int.
inline std::size_t At(std::int64_t x, std::int64_t y, int width) { return std::size_t(y * width + x); }

inline void Normal(const std::uint16_t* p, int& nr, int& ng, int& nb)
{
    // Keeps the top 5 bits of each channel and packs them as r<<10 | g<<5 | b, a 15-bit index into
    // MP_NormalTable. The entry holds three 8-bit components in bits 16..23, 8..15 and 0..7. For
    // example, p = {65535, 0, 2048} gives 31<<10 | 0 | 1 = 31745.
    const std::uint32_t e = MP_NormalTable[((p[0] >> 11) << 10) | ((p[1] >> 11) << 5) | (p[2] >> 11)];
    nr = int(e >> 16) & 255;
    ng = int(e >> 8) & 255;
    nb = int(e) & 255;
}

// NaN fails both comparisons, so it is rejected too.
inline bool InRange(float v) { return v >= 0.f && v <= 1.f; }

void TaskSearch(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // Task k takes every T-th column starting at k, over the whole row range. Each task therefore
    // sees the full height but only its own comb of columns.
    const int k = tp.band, T = tp.bands;
    const int W = j.width, H = j.height, R = j.radius, P = j.pointsPerRay;
    // Each task lowers only its own copy of the bound; tasks don't share their best while running.
    double best = j.startBound;
    int bestX = -1, bestY = -1, bestN = 0;
    // Candidates keep R pixels from every edge. x < R is skipped below because the column comb
    // starts at k, not at R.
    for (int y = std::max(R, tp.y0); y + R < H && y < tp.y1; ++y) {
        const std::uint8_t* maskRow = j.mask + At(0, y, W);
        const std::uint16_t* row = j.picture + 3 * At(0, y, W);
        for (int x = k; x + R < W; x += T) {
            // Masked pixels lie within some stamp's disc grown by r. Skipping them keeps the
            // source disc clear of every stamp, the target's own included.
            if (x < R || maskRow[x])
                continue;
            std::int64_t sum = 0;
            int n = 0;
            for (int ray = 0; ray < j.rays; ++ray) {
                if (!j.rayInTarget[ray])
                    continue;
                const SPoint* pt = j.points + std::size_t(ray) * P;
                const int fx = x + pt[0].dx, fy = y + pt[0].dy;
                // A ray whose first point falls outside around this candidate is left out of both
                // sum and n.
                if (fx < 0 || fx >= W || fy < 0 || fy >= H)
                    continue;
                const std::uint16_t* centre = row + 3 * std::size_t(x);
                for (int i = 0; i < P; ++i) {
                    const std::uint16_t* c = centre + pt[i].offset;
                    int nr, ng, nb;
                    Normal(c, nr, ng, nb);
                    // Colour differences count in 16-bit units. Normal differences are multiplied
                    // by 256, so a full normal difference of 255 weighs 65280, about the whole
                    // colour range.
                    sum += std::abs(pt[i].r - c[0]) + std::abs(pt[i].g - c[1]) + std::abs(pt[i].b - c[2]) +
                           256 * (std::abs(pt[i].nr - nr) + std::abs(pt[i].ng - ng) + std::abs(pt[i].nb - nb));
                }
                n += P;
                // Once the partial sum reaches the best, this candidate cannot win, so the
                // remaining rays are skipped; the check at the end then rejects it.
                if (double(sum) >= best)
                    break;
            }
            // A candidate with nothing compared says nothing about the fit.
            if (n > 0 && double(sum) < best) {
                best = double(sum);
                bestX = x;
                bestY = y;
                bestN = n;
            }
        }
    }
    SResult& out = g_results[k];
    if (bestN > 0) {
        // Stored relative to the search size, so the result maps back to the full picture.
        out.x = float(bestX) / float(W);
        out.y = float(bestY) / float(H);
        // Example: best = 196605 over bestN = 10 points gives 196605 / 65535 / 3 / 10 = 0.1.
        out.meanError = float(best / 65535.0 / 3.0 / double(bestN));
    } else {
        // -1 divided by the size keeps x and y negative, which the caller reads as no candidate.
        out.x = -1.f / float(W);
        out.y = -1.f / float(H);
        out.meanError = std::numeric_limits<float>::infinity();
    }
}

void TaskGrey(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * At(0, y, j.width);
        std::int16_t* g = j.grey + At(0, y, j.width);
        for (int x = 0; x < j.width; ++x, s += 3)
            g[x] = std::int16_t((int(s[0]) + 2 * int(s[1]) + int(s[2])) >> 3);
    }
}

void TaskCurve(TaskFuncParams tp)
{
    const float e = static_cast<const MP_JobBlock*>(tp.job)->curveExponent;
    // Each task fills its own index range; the i < 65536 test keeps a range past the table from
    // writing beyond it.
    for (int i = tp.y0; i < tp.y1 && i < 65536; ++i)
        g_curve[i] = std::pow(float(i) / 65535.f, e) * 65535.f;
}

void TaskEdges(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int W = j.width, H = j.height, b = j.blend;
    // The centre's own difference is 0, leaving eight squared differences of at most 32767² each,
    // so norm brings the root into 0..1.
    const double norm = 1.0 / (8.0 * 32767.0 * 32767.0);
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Rows and columns are clamped at the edges, so border pixels reuse themselves as
        // neighbours.
        const std::int16_t* rows[3] = {j.grey + At(0, std::max(y - 1, 0), W), j.grey + At(0, y, W),
                                       j.grey + At(0, std::min(y + 1, H - 1), W)};
        const std::uint16_t* s = j.src + 3 * At(0, y, W);
        std::uint16_t* d = j.dst + 3 * At(0, y, W);
        for (int x = 0; x < W; ++x) {
            const int xl = std::max(x - 1, 0), xr = std::min(x + 1, W - 1);
            const std::int64_t c = rows[1][x];
            std::int64_t sq = 0;
            for (int r = 0; r < 3; ++r) {
                const std::int64_t a = rows[r][xl] - c, m = rows[r][x] - c, z = rows[r][xr] - c;
                sq += a * a + m * m + z * z;
            }
            const double e = std::sqrt(double(sq) * norm) * 65535.0;
            const int idx = std::min(int(e), 65535);
            const int v = b * int(g_curve[idx]);
            for (int ch = 0; ch < 3; ++ch)
                d[3 * x + ch] = std::uint16_t((int(s[3 * x + ch]) * (256 - b) + v) >> 8);
        }
    }
}

// At least one worker, even when the thread-count setting reads 0 or less.
int Workers() { return std::max(1, MP_UI_GetThreadCount()); }

} // namespace MP_Stencil

using namespace MP_Stencil;

int MP_StencilMarkDisc(float centreX, float centreY, float radius, int width, int height, std::uint8_t* mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    // The radius is relative to the shorter side: radius 0.1 on a 400 x 300 plane gives rho = 30
    // pixels.
    float rho = float(std::min(width, height)) * radius;
    // Pixels beyond the plane are never set, so a huge disc needs no longer loop than the plane.
    const int e = int(std::min(rho, float(std::max(width, height))));
    // A zero radius still marks the centre pixel, because e = 0 and 0 < rho² holds.
    if (rho <= 0.f)
        rho = 0.001f;
    const int cx = int(float(width) * centreX), cy = int(float(height) * centreY);
    const float rho2 = rho * rho;
    for (int dy = -e; dy <= e; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= height)
            continue;
        const float limit = rho2 - float(dy) * float(dy);
        for (int dx = -e; dx <= e; ++dx) {
            const int x = cx + dx;
            // The strict < keeps the rim out: with rho = 2, the offset (2, 0) gives 4, which is
            // not below 4.
            if (x >= 0 && x < width && float(dx) * float(dx) < limit)
                mask[At(x, y, width)] = 1;
        }
    }
    return MP_SUCCESS;
}

int MP_StencilApplyStamp(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                         int height, std::uint16_t* destination, const std::uint16_t* source)
{
    if (!destination || !source)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    float f = float(std::min(width, height)) * radius;
    const int R = int(std::min(f, float(std::max(width, height))));
    if (f <= 0.f)
        f = 0.001f;
    const float f2 = f * f;
    // Centres scale by the plane size, truncated: targetX 0.5 on width 401 gives tx = 200.
    const int tx = int(float(width) * targetX), ty = int(float(height) * targetY);
    const int sx = int(float(width) * sourceX), sy = int(float(height) * sourceY);
    // Only offsets where both pixels exist.
    const int dy0 = std::max({-R, -ty, -sy}), dy1 = std::min({R, height - 1 - ty, height - 1 - sy});
    const int dx0 = std::max({-R, -tx, -sx}), dx1 = std::min({R, width - 1 - tx, width - 1 - sx});
    for (int dy = dy0; dy <= dy1; ++dy) {
        for (int dx = dx0; dx <= dx1; ++dx) {
            const float d2 = float(dx * dx + dy * dy);
            if (!(d2 < f2))
                continue;
            // The weight a falls from 4096 at the centre as 1 - q², with q = d²/f², and reaches 0
            // at the rim. Halfway out, q = 0.25 and a = int(0.9375 x 4096) = 3840.
            const float q = d2 / f2;
            const int a = int((1.f - q * q) * 4096.f);
            std::uint16_t* t = destination + 3 * At(tx + dx, ty + dy, width);
            const std::uint16_t* s = source + 3 * At(sx + dx, sy + dy, width);
            for (int c = 0; c < 3; ++c)
                t[c] = std::uint16_t((a * int(s[c]) + (4096 - a) * int(t[c])) >> 12);
        }
    }
    return MP_SUCCESS;
}

void MP_StencilApplyList(int count, const float* targetX, const float* targetY, const float* radius,
                         const float* sourceX, const float* sourceY, int width, int height, std::uint16_t* destination,
                         const std::uint16_t* source)
{
    // A null array leaves the picture untouched; a null picture is passed to MP_StencilApplyStamp,
    // which returns without drawing.
    if (!targetX || !targetY || !radius || !sourceX || !sourceY)
        return;
    for (int i = 0; i < count; ++i) {
        // Each stamp is checked on its own, so a bad entry skips only that stamp. Later stamps see
        // the earlier ones already drawn.
        if (InRange(targetX[i]) && InRange(targetY[i]) && InRange(sourceX[i]) && InRange(sourceY[i]) &&
            InRange(radius[i]))
            MP_StencilApplyStamp(targetX[i], targetY[i], radius[i], sourceX[i], sourceY[i], width, height,
                                 destination, source);
    }
}

int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const std::uint16_t* picture, float* sourceX,
                            float* sourceY)
{
    // The start time is taken first, so the verbose line covers the whole call.
    const double start = MP_GetTime();
    if (!targetX || !targetY || !radius || !sourceX || !sourceY || !picture)
        return MP_ZEROPOINTER;
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    const int points = MP_GetStencilSearchSettings().pointsPerRay;
    // Every exit after the busy check goes through finish, which writes both outputs and prints
    // the timing when verbose.
    const auto finish = [&](int result, float x, float y, float meanError, float r) {
        *sourceX = x;
        *sourceY = y;
        if (MP_UI_GetVerbose())
            std::printf("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n",
                        MP_GetTimeSince(start), double(r), double(meanError), points);
        return result;
    };
    if (index < 0 || index >= count || width < 1 || height < 1)
        return finish(-3, -1.f, -1.f, 0.f, 0.f);
    const float tx = targetX[index], ty = targetY[index], r = radius[index];
    if (!InRange(tx) || !InRange(ty) || !InRange(r))
        return finish(-3, -1.f, -1.f, 0.f, InRange(r) ? r : 0.f);

    // Search size.
    int sw = width, sh = height;
    if (scale < 1.f) {
        float w = float(width), h = float(height);
        // Both sides shrink by 1% per step until the area fits the limit. Scale 0.5 allows 0.55 of
        // the area, so each side ends near 0.74 of its length.
        const float limit = (0.9f * scale + 0.1f) * float(width) * float(height);
        while (w * h > limit && w >= 1.f && h >= 1.f) {
            w *= 0.99f;
            h *= 0.99f;
        }
        sw = int(w);
        sh = int(h);
        if (sw < 1 || sh < 1)
            return finish(-3, -1.f, -1.f, 0.f, r);
    }
    const std::size_t pixels = std::size_t(sw) * std::size_t(sh);
    std::unique_ptr<std::uint16_t[]> search;
    // With nothrow allocation, a failure leaves a null pointer, and the function returns -1 below
    // instead of throwing.
    std::unique_ptr<std::uint8_t[]> mask(new (std::nothrow) std::uint8_t[pixels]);
    search.reset(new (std::nothrow) std::uint16_t[3 * pixels]);
    if (search && scale < 1.f)
        MP_MT_ResampleRGB16(float(sw), float(sh), float(sw), float(width), float(height), 0.f, 0.f, float(width),
                            float(height), picture, search.get());
    else if (search)
        MP_MT_CopyRGB16(picture, search.get(), width, height);
    const std::uint16_t* pic = search.get();
    if (!pic || !mask)
        return finish(-1, -1.f, -1.f, 0.f, r);

    std::memset(mask.get(), 0, pixels);
    // One pixel in relative units, added as a margin to each grown disc.
    const float pixel = 1.f / float(std::min(width, height));
    for (int i = 0; i < count; ++i) {
        if (InRange(targetX[i]) && InRange(targetY[i]) && InRange(radius[i]))
            MP_StencilMarkDisc(targetX[i], targetY[i], radius[i] + r + pixel, sw, sh, mask.get());
    }

    // Sample pattern.
    const MP_StencilSearchSettings s = MP_GetStencilSearchSettings();
    const int P = std::max(1, s.pointsPerRay);
    // Rf is the target radius in search pixels. The ray count is rayDensity times its
    // circumference, at least 1: density 0.5 and Rf = 20 give q = 62.8 and 62 rays.
    const float Rf = float(std::min(sw, sh)) * r;
    const float q = std::max(1.f, s.rayDensity * 2.f * kPi * Rf);
    const int rays = int(q);
    std::vector<SPoint> pattern;
    std::vector<std::uint8_t> inTarget;
    try {
        pattern.resize(std::size_t(rays) * std::size_t(P));
        inTarget.resize(std::size_t(rays));
    } catch (const std::bad_alloc&) {
        return finish(-1, -1.f, -1.f, 0.f, r);
    }
    const int Tx = int(float(sw) * tx), Ty = int(float(sh) * ty);
    for (int ray = 0; ray < rays; ++ray) {
        const float a = float(ray) / q * 2.f * kPi;
        const float sa = std::sin(a), ca = std::cos(a);
        SPoint* pt = pattern.data() + std::size_t(ray) * P;
        for (int i = 0; i < P; ++i) {
            // Points step linearly from outerRing x Rf at i = 0 to innerRing x Rf at i = P - 1;
            // with one point only outerRing is used.
            const float rho =
                P > 1 ? (s.outerRing * float(P - 1 - i) + s.innerRing * float(i)) / float(P - 1) * Rf : s.outerRing * Rf;
            pt[i].dx = int(rho * sa);
            // dx takes the sine and dy the cosine, so ray 0 points along positive y.
            pt[i].dy = int(rho * ca);
            pt[i].offset = (std::int64_t(pt[i].dy) * sw + pt[i].dx) * 3;
        }
        const int fx = Tx + pt[0].dx, fy = Ty + pt[0].dy;
        // Rays whose first point leaves the picture around the target get no target colours, and
        // TaskSearch skips them for every candidate.
        inTarget[ray] = fx >= 0 && fx < sw && fy >= 0 && fy < sh;
        if (!inTarget[ray])
            continue;
        for (int i = 0; i < P; ++i) {
            const std::uint16_t* t = pic + 3 * At(Tx + pt[i].dx, Ty + pt[i].dy, sw);
            pt[i].r = t[0];
            pt[i].g = t[1];
            pt[i].b = t[2];
            Normal(t, pt[i].nr, pt[i].ng, pt[i].nb);
        }
    }

    g_job = MP_JobBlock{};
    g_job.width = sw;
    g_job.height = sh;
    g_job.picture = pic;
    g_job.mask = mask.get();
    // The truncated target radius in pixels becomes the border every candidate keeps.
    g_job.radius = int(Rf);
    g_job.pointsPerRay = P;
    g_job.rays = rays;
    g_job.startBound = double(P) * double(q) * 3.0 * 65535.0;
    g_job.points = pattern.data();
    g_job.rayInTarget = inTarget.data();

    const int T = std::min(Workers(), kMaxTasks);
    // The slots are reset so that a band with no candidate still reports an infinite error.
    for (int k = 0; k < T; ++k)
        g_results[k] = {-1.f, -1.f, std::numeric_limits<float>::infinity()};
    TaskFuncParams tp{};
    tp.y0 = 0;
    tp.y1 = sh;
    tp.bands = T;
    tp.job = &g_job;
    for (int k = 0; k < T; ++k) {
        // Every task gets the whole row range and its own band k, which picks its column comb in
        // TaskSearch.
        tp.band = k;
        MP_MT_StartTask(TaskSearch, &tp);
    }
    MP_MT_WaitForTasks();

    // Only a strictly lower error replaces the choice, so on ties the lower band is kept.
    SResult chosen = g_results[0];
    for (int k = 1; k < T; ++k) {
        if (g_results[k].meanError < chosen.meanError)
            chosen = g_results[k];
    }
    // A negative coordinate means no band found a candidate; this is reported as -3, with the
    // negative outputs.
    const int result = chosen.x < 0.f || chosen.y < 0.f ? -3 : 0;
    return finish(result, chosen.x, chosen.y, chosen.meanError, r);
}

bool MP_StencilEdgePicture(float strength, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination)
{
    if (!source || !destination || width < 1 || height < 1)
        return false;
    std::unique_ptr<std::int16_t[]> grey(new (std::nothrow) std::int16_t[std::size_t(width) * std::size_t(height)]);
    if (!grey)
        return false;
    // A NaN strength counts as 0, and the result lies in 0..1.
    const float s = std::clamp(std::isnan(strength) ? 0.f : strength, 0.f, 1.f);
    const int workers = Workers();
    g_job = MP_JobBlock{};
    g_job.width = width;
    g_job.height = height;
    g_job.src = source;
    g_job.dst = destination;
    g_job.grey = grey.get();
    // Strength 0 gives exponent 1.6 and blend 245; strength 1 gives exponent 0.6 and blend 256.
    g_job.curveExponent = 2.f * (0.8f - 0.5f * s);
    g_job.blend = int((0.96f + 0.04f * s) * 256.f);
    TaskFuncParams tp{};
    tp.job = &g_job;
    // The grey plane must exist before the blur, and the curve table before TaskEdges, so the
    // passes run in this order.
    MP_MT_RunSinglePass(TaskGrey, &tp, height, workers);

    MP_Params blur;
    std::memset(&blur, 0, sizeof(blur));
    blur.p[0][0] = 6.f;
    blur.p[1][0] = 2.f;
    // The plane is blurred in place, so TaskEdges measures the edges of the smoothed grey.
    MP_BlurBox(width, height, grey.get(), grey.get(), 2, 2, &blur);

    MP_MT_RunTableParts(TaskCurve, &tp, workers);
    MP_MT_RunSinglePass(TaskEdges, &tp, height, workers);
    return true;
}

void MP_CreateStencilPicture(float strength, int width, int height, const std::uint16_t* source,
                             std::uint16_t* destination)
{
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return;
    // When memory runs out, the edge picture writes nothing and the black and white point is
    // skipped as well.
    if (!MP_StencilEdgePicture(strength, width, height, source, destination))
        return;
    MP_Params bw;
    MP_InitParamsFromSettings(&bw, 1.0f);
    bw.lummin = 0.1f;
    bw.lummax = 0.9f;
    // The measured luminance range replaces the 0.1 / 0.9 starting values. The automatic black and
    // white point then works on the destination in place.
    MP_GetMinMaxLuminance(float(width), float(height), destination, &bw.lummin, &bw.lummax);
    bw.p[0][0] = 0.f;
    bw.p[0][1] = 100.f;
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, &bw);
}
