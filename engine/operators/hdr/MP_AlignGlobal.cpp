// The global alignment passes: translation, rotation and zoom of one exposure onto the master.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_AlignDetail.h"
#include "engine/operators/hdr/MP_AlignResample.h"
#include "engine/operators/hdr/MP_AlignSearch.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "engine/operators/hdr/MP_StandInCalls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace MP_Align;

namespace {

// The three work buffers: carved from the caller's scratch, or allocated for one pass.
class CWorkBuffers {
public:
    bool Take(std::uint8_t* scratch, int width, int height)
    {
        const std::size_t wh = PixelCount(width, height);
        if (scratch) {
            bitmap = scratch;
            smooth = scratch + wh;
            moved = reinterpret_cast<std::uint16_t*>(scratch + 2 * wh);
            return true;
        }
        m_owned = true;
        bitmap = static_cast<std::uint8_t*>(MP_Alloc(wh));
        smooth = static_cast<std::uint8_t*>(MP_Alloc(wh));
        moved = static_cast<std::uint16_t*>(MP_Alloc(wh * 6));
        return bitmap && smooth && moved;
    }
    ~CWorkBuffers()
    {
        if (m_owned) {
            MP_Free(bitmap);
            MP_Free(smooth);
            MP_Free(moved);
        }
    }
    std::uint8_t* bitmap = nullptr;
    std::uint8_t* smooth = nullptr;
    std::uint16_t* moved = nullptr;

private:
    bool m_owned = false;
};

struct SPass {
    int g;
    std::uint16_t* image;
    int width;
    int height;
    const std::uint8_t* reference;
    CWorkBuffers buffers;
    float eq0;
    float eq1;
};

// Bitmap of the exposure, its information test and smoothing: 0 to go on, else the result.
int PrepareBitmap(SPass& p, std::uint8_t* scratch, bool equalThresholdsTest)
{
    if (!p.buffers.Take(scratch, p.width, p.height) || !p.reference)
        return eALIGN_OUT_OF_MEMORY;
    float low = 0, mid = 0, high = 0;
    MP_CalcMTB(p.g, p.image, p.buffers.bitmap, p.width, p.height, &low, &mid, &high);
    if (high < 0.001f || low > 0.999f)
        return eALIGN_TOO_LITTLE_INFORMATION;
    if (equalThresholdsTest && std::fabs(low - mid) < 0.0001f && std::fabs(high - mid) < 0.0001f)
        return eALIGN_TOO_LITTLE_INFORMATION;
    MP_ReduceMTB(p.g, 2, p.width, p.height, p.buffers.bitmap, p.buffers.smooth);
    return 0;
}

SBitmapPair Pair(const SPass& p) { return {p.buffers.bitmap, p.reference, p.width, p.height}; }

// The new equality of the moved image (or the search's own best share) and the acceptance;
// (sdx, sdy): the shift the equality is measured with (rotation), else none.
int Conclude(SPass& p, bool useSearchShare, float searchShare, int sdx = 0, int sdy = 0)
{
    if (useSearchShare) {
        p.eq1 = searchShare;
    } else {
        MP_CalcMTB(p.g, p.buffers.moved, p.buffers.bitmap, p.width, p.height, nullptr, nullptr, nullptr);
        MP_ReduceMTB(p.g, 2, p.width, p.height, p.buffers.bitmap, p.buffers.smooth);
        p.eq1 = ShiftedEquality(Pair(p), sdx, sdy);
    }
    if (p.eq1 > p.eq0 + MP_align_minimum_improvement && p.eq1 >= MP_def_pic_min_equality) {
        MP_MT_CopyRGB16InGroup(MP_UI_GetThreadCount(), p.g, p.width, p.height, p.buffers.moved, p.image);
        return eALIGN_IMPROVED;
    }
    return eALIGN_NO_IMPROVEMENT;
}

int ScrollPass(SPass& p, std::uint8_t* scratch, float radiusFactor, int* left, int* top, int* right, int* bottom)
{
    if (const int r = PrepareBitmap(p, scratch, true))
        return r;
    p.eq0 = MP_CalcMTBEquality(p.reference, p.buffers.bitmap, p.width, p.height);
    if (p.eq0 >= MP_def_pic_percentil_for_equal)
        return eALIGN_NOT_NEEDED;
    int dx = 0, dy = 0;
    if (!SearchShift(Pair(p), radiusFactor, &dx, &dy))
        return eALIGN_NO_IMPROVEMENT;
    MP_JobBlock job;
    job.width = p.width;
    job.height = p.height;
    job.src = p.image;
    job.dst = p.buffers.moved;
    job.dx = dx;
    job.dy = dy;
    RunBands(p.g, MP_UI_GetThreadCount(), p.height, MP_TaskShiftImageRows, job);
    const int result = Conclude(p, false, 0.0f);
    if (result == eALIGN_IMPROVED) {
        *left = -dx;
        *top = -dy;
        *right = p.width - dx;
        *bottom = p.height - dy;
    }
    return result;
}

using Measure = float (*)(const SBitmapPair&, float, float, float, float);

// Bitmap, starting share and search baseline of rotation and zoom (rest: angle 0 or zoom 1):
// 0 to go on, else the result. The starting share is that of the full bitmaps, or with self
// congruence the pass's own measure at rest, which then is the baseline too.
int PrepareSearch(SPass& p, std::uint8_t* scratch, Measure measure, float rest, float* b0)
{
    if (const int r = PrepareBitmap(p, scratch, false))
        return r;
    const float mx = float(p.width) / 2.0f, my = float(p.height) / 2.0f;
    const bool self = MP_align_use_self_congruence == 1;
    p.eq0 = self ? measure(Pair(p), rest, mx, my, 0.0f)
                 : MP_CalcMTBEquality(p.reference, p.buffers.bitmap, p.width, p.height);
    if (p.eq0 >= MP_def_pic_percentil_for_equal)
        return eALIGN_NOT_NEEDED;
    *b0 = self ? p.eq0 : measure(Pair(p), rest, mx, my, 0.0f);
    return 0;
}

// The moved image starts as the exposure's own, so whatever has no source keeps it; the job
// then resamples the exposure into it.
MP_JobBlock MoveJob(SPass& p, int interpolation)
{
    MP_MT_CopyRGB16InGroup(MP_UI_GetThreadCount(), p.g, p.width, p.height, p.image, p.buffers.moved);
    MP_JobBlock job;
    job.width = p.width;
    job.height = p.height;
    job.src = p.image;
    job.dst = p.buffers.moved;
    job.interpolation = interpolation;
    return job;
}

int RotatePass(SPass& p, std::uint8_t* scratch, int pass, int interpolation, int* left, int* top, int* right,
               int* bottom)
{
    float b0 = 0.0f;
    if (const int r = PrepareSearch(p, scratch, MP_CalcRotateEquality, 0.0f, &b0))
        return r;
    SBitmapPair pair = Pair(p);
    if (MP_align_use_self_congruence != 1) {
        // Turns about a centre away from the middle move the picture too: on an exposure that is
        // also shifted (the shift pass runs after this one) they won over the true angle and left
        // an error no shift can take out, and a true turn gained too little to be taken. Angles,
        // and the equalities before and after, are judged with the exposure's shift taken out.
        SearchShift(pair, 1.0f, &pair.dx, &pair.dy);
        b0 = MP_CalcRotateEquality(pair, 0.0f, float(p.width) / 2.0f, float(p.height) / 2.0f, 0.0f);
        p.eq0 = ShiftedEquality(pair, pair.dx, pair.dy);
    }
    SMove m = SearchRotation(pair, pass, b0);
    if (MP_align_use_self_congruence != 1)
        m = RefineRotation(pair, m);
    if (std::fabs(m.value) * 180.0f / 3.14159265358979f <= 0.0001f)
        return eALIGN_NO_IMPROVEMENT;
    MP_JobBlock job = MoveJob(p, interpolation);
    RotationCorners(m.value, m.cx, m.cy, p.width, p.height, job.corners);
    RunBands(p.g, MP_UI_GetThreadCount(), p.height, MP_TaskRotateImageRows, job);
    const int result = Conclude(p, MP_align_use_self_congruence == 1, m.best, pair.dx, pair.dy);
    if (result == eALIGN_IMPROVED) {
        const float* c = job.corners;
        if (left)
            *left = std::max(0, int(std::max(c[0], c[4])));
        if (right)
            *right = std::min(p.width, int(std::min(c[2], c[6])));
        if (top)
            *top = std::max(0, int(std::max(c[1], c[3])));
        if (bottom)
            *bottom = std::min(p.height, int(std::min(c[5], c[7])));
    }
    return result;
}

int ZoomPass(SPass& p, std::uint8_t* scratch, int pass, int interpolation, int* left, int* top, int* right,
             int* bottom)
{
    float b0 = 0.0f;
    if (const int r = PrepareSearch(p, scratch, MP_CalcZoomEquality, 1.0f, &b0))
        return r;
    const SMove m = SearchZoom(Pair(p), pass, b0);
    if (std::fabs(m.value - 1.0f) <= 0.0001f)
        return eALIGN_NO_IMPROVEMENT;
    MP_JobBlock job = MoveJob(p, interpolation);
    ZoomCorners(m.value, m.cx, m.cy, p.width, p.height, job.corners);
    SColumn* columns = nullptr;
    if (interpolation >= 1) {
        // Without the table the rows compute their columns themselves.
        columns = static_cast<SColumn*>(MP_Alloc(std::size_t(p.width) * sizeof(SColumn)));
        if (columns)
            MP_CalcResampleColumnTable(job.corners[0], (job.corners[2] - job.corners[0]) / float(p.width), p.width,
                                       columns);
    }
    job.columns = columns;
    RunBands(p.g, MP_UI_GetThreadCount(), p.height, MP_TaskZoomImageRows, job);
    MP_Free(columns);
    const int result = Conclude(p, MP_align_use_self_congruence == 1, m.best);
    if (result == eALIGN_IMPROVED && m.value > 1.0f) {
        const float* c = job.corners;
        if (left)
            *left = int(-c[0]);
        if (top)
            *top = int(-c[1]);
        if (right)
            *right = p.width - int(c[2] - float(p.width));
        if (bottom)
            *bottom = p.height - int(c[5] - float(p.height));
    }
    return result;
}

// Grid search, smoothing and warp; the frame as for the global passes, without a rectangle.
int DetailPass(SPass& p, std::uint8_t* scratch, int interpolation, float accuracy, float radiusFactor, int cellSize,
               float fraction)
{
    if (const int r = PrepareBitmap(p, scratch, false))
        return r;
    p.eq0 = MP_CalcMTBEquality(p.reference, p.buffers.bitmap, p.width, p.height);
    if (p.eq0 >= MP_def_pic_percentil_for_equal)
        return eALIGN_NOT_NEEDED;
    const SDetailGeometry geometry = DetailGeometry(p.width, p.height, accuracy, radiusFactor, cellSize, fraction);
    const std::vector<SGridPoint> grid = DetailGrid(p.width, p.height, geometry.n);
    std::vector<SGridPoint> moved = grid;
    SearchDetailGrid(Pair(p), geometry, grid, moved);
    MP_MT_CopyRGB16InGroup(MP_UI_GetThreadCount(), p.g, p.width, p.height, p.image, p.buffers.moved);
    WarpDetailGrid(interpolation, p.width, p.height, geometry.n, grid, moved, p.image, p.buffers.moved);
    return Conclude(p, false, 0.0f);
}

void PrintPass(const char* label, float eq0, float eq1, double start)
{
    if (label && MP_UI_GetVerbose())
        printf("%s %f -> %f | Time:%9.2f ms \r\n", label, double(eq0), double(eq1), MP_GetTimeSince(start));
}

bool Missing(const std::uint16_t* master, const std::uint16_t* image, int width, int height)
{
    return !master || !image || width <= 0 || height <= 0;
}

// The frame every pass shares: timer, the missing-image test, the work buffers freed before the
// verbose line, the equalities written out, and the call record as the last word.
template <class Fn>
int RunPass(const char* name, const char* label, int g, const std::uint16_t* master, std::uint16_t* image, int width,
            int height, const std::uint8_t* reference, float* eq0, float* eq1, Fn body)
{
    const double start = MP_GetTime();
    if (Missing(master, image, width, height))
        return MP_StandInCall(name, eALIGN_MISSING_BUFFER);
    float e0 = eq0 ? *eq0 : 0.0f, e1 = eq1 ? *eq1 : 0.0f;
    int result = 0;
    {
        SPass p{g, image, width, height, reference, {}, e0, e1};
        result = body(p);
        e0 = p.eq0;
        e1 = p.eq1;
    }
    if (eq0)
        *eq0 = e0;
    if (eq1)
        *eq1 = e1;
    PrintPass(label, e0, e1, start);
    return MP_StandInCall(name, result);
}

} // namespace

int AlignScroll(int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width, int height,
                float, float radiusFactor, float* eq0, float* eq1, int* left, int* top, int* right, int* bottom,
                const std::uint8_t* reference)
{
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = height;
    return RunPass("AlignScroll", "AlignScroll", g, master, image, width, height, reference, eq0, eq1,
                   [&](SPass& p) {
                       int l = 0, t = 0, r = width, b = height;
                       const int result = ScrollPass(p, scratch, radiusFactor, &l, &t, &r, &b);
                       if (result == eALIGN_IMPROVED) {
                           if (left)
                               *left = l;
                           if (top)
                               *top = t;
                           if (right)
                               *right = r;
                           if (bottom)
                               *bottom = b;
                       }
                       return result;
                   });
}

int AlignRotate(int pass, int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width,
                int height, int interpolation, float, float, float, float* eq0, float* eq1, int* left, int* top,
                int* right, int* bottom, const std::uint8_t* reference)
{
    return RunPass("AlignRotate", "AlignRotate", g, master, image, width, height, reference, eq0, eq1,
                   [&](SPass& p) { return RotatePass(p, scratch, pass, interpolation, left, top, right, bottom); });
}

int AlignZoom(int pass, int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width,
              int height, int interpolation, float, float, float, float* eq0, float* eq1, int* left, int* top,
              int* right, int* bottom, const std::uint8_t* reference)
{
    return RunPass("AlignZoom", "AlignZoom  ", g, master, image, width, height, reference, eq0, eq1,
                   [&](SPass& p) { return ZoomPass(p, scratch, pass, interpolation, left, top, right, bottom); });
}

int AlignDetail(int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width, int height,
                int interpolation, float accuracy, float radiusFactor, int cellSize, float fraction, float* eq0,
                float* eq1, const std::uint8_t* reference)
{
    return RunPass("AlignDetail", nullptr, g, master, image, width, height, reference, eq0, eq1, [&](SPass& p) {
        return DetailPass(p, scratch, interpolation, accuracy, radiusFactor, cellSize, fraction);
    });
}

int AlignMikro(int g, std::uint8_t* scratch, std::uint16_t* master, std::uint16_t* image, int width, int height,
               int interpolation, float* eq0, float* eq1, const std::uint8_t* reference)
{
    return RunPass("AlignMikro", nullptr, g, master, image, width, height, reference, eq0, eq1,
                   [&](SPass& p) { return DetailPass(p, scratch, interpolation, 0.0f, 0.0f, 10, 0.9f); });
}
