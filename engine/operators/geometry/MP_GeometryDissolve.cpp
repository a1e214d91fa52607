// Dissolve: every pixel takes a neighbour at most three pixels away per pass, a random walk
// whose radius grows with the pass count. Sixteen fixed bands with their own random streams make
// the result independent of the worker count.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_Geometry;

namespace {

// Seeds are looked up by band & 15, so the count must stay a power of two.
constexpr int kBands = 16;

// End row of band b: (b + 1) x height / 16, truncated. Height 100 gives 6 for band 0 and 93 for
// band 14; the caller sets the last band's end to the height itself.
int bandEnd(int height, int b)
{
    const int e = static_cast<int>(static_cast<float>(b + 1) * static_cast<float>(height) * 0.0625f);
    return MP_min(e, height);
}

// Runs `fn` over the sixteen bands of the job and waits.
void runSixteenBands(MP_TaskFunc fn, MP_Params* params)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_GeometryJob, params);
    tp.bands = kBands;
    int first = 0;
    for (int b = 0; b < kBands; ++b) {
        const int end = b == kBands - 1 ? g_GeometryJob.height : bandEnd(g_GeometryJob.height, b);
        // Bands that come out empty on short pictures are skipped but keep their number. Height 10
        // skips band 0, and band 1 covers row 0, so each band still reads its own seed.
        if (end > first) {
            tp.y0 = first;
            tp.y1 = end;
            tp.band = b;
            MP_MT_StartTask(fn, &tp);
            first = end;
        }
    }
    MP_MT_WaitForTasks();
}

// Joins two 15-bit draws of the global stream into a non-negative int: hi in bits 16..30, lo in
// bits 0..14.
int seedFromGlobal()
{
    const int hi = MP_Random() & 0x7FFF;
    const int lo = MP_Random() & 0x7FFF;
    return (hi << 16) + lo;
}

} // namespace

// Each pixel advances the band's linear congruential state twice and takes bits 16..18 as indices
// into T. That gives an offset of -3..3 per axis, with 0 twice as likely, and the neighbour is
// clamped to the picture edge. The state runs through the band's rows in order from the band's own
// seed, so the result does not depend on which thread runs the band.
void MP_TaskDissolveRow(TaskFuncParams tp)
{
    static constexpr int T[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    std::uint32_t s = j.band_seeds[tp.band & (kBands - 1)];
    // Smoothing is at most 0.25, so c runs 0..64; at 64 the pixel is 3/4 neighbour and 1/4 its own
    // value.
    const int c = static_cast<int>(j.smoothing * 256.0f);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        const std::uint16_t* v = j.src + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3, v += 3) {
            s = s * 214013u + 2531011u;
            const int dx = T[(s >> 16) & 7];
            s = s * 214013u + 2531011u;
            const int dy = T[(s >> 16) & 7];
            const int xs = MP_clampInt(x + dx, 0, j.width - 1);
            const int ys = MP_clampInt(y + dy, 0, j.height - 1);
            const std::uint16_t* q = j.src + 3 * (static_cast<std::size_t>(ys) * w + static_cast<std::size_t>(xs));
            if (c == 0) {
                d[0] = q[0];
                d[1] = q[1];
                d[2] = q[2];
            } else {
                for (int k = 0; k < 3; ++k)
                    d[k] = static_cast<std::uint16_t>((q[k] * (256 - c) + c * v[k]) >> 8);
            }
        }
    }
}

int MP_calcPixelDissolve(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    const float psf = MP_clamp01(params->previewscalingfactor);
    // Passes run 1..50, scaled down by the preview factor: fraction 0.5 at full scale gives 25.
    const int passes = static_cast<int>(MP_GeoFraction(params, 0) * 49.0f * psf + 1.0f);
    const int stirs = static_cast<int>(MP_GeoFraction(params, 1) * 100.0f);
    const float smoothing = MP_GeoFraction(params, 2) * 0.25f;

    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    auto* A = static_cast<std::uint16_t*>(MP_Alloc(bytes));
    // The second block is asked for only when the first exists; either failure frees both and
    // returns -1.
    auto* B = A ? static_cast<std::uint16_t*>(MP_Alloc(bytes)) : nullptr;
    if (!A || !B) {
        MP_Free(A);
        MP_Free(B);
        return -1;
    }

    // Each video frame starts from its own seed; the frame index itself, not rate x time,
    // which truncates to the previous index for some frames.
    MP_SetRandomSeed(0x12345678);
    // Frame k takes its seed after k draws from the fixed start; a negative index counts as frame
    // 0.
    const int frames = MP_max(0, MP_UI_GetVideoFrameIndex());
    for (int f = 0; f < frames; ++f)
        MP_SetRandomSeed(seedFromGlobal());

    MP_JobBlock& j = g_GeometryJob;
    MP_GeoFillFrame(width, height, src, params, 3);
    j.smoothing = smoothing;
    const std::uint16_t* last = src;
    for (int i = 0; i < passes && !MP_UI_GetAbort(); ++i) {
        // All band seeds of a pass are drawn on the calling thread before the workers start, so
        // the global stream is used in one fixed order. Each band takes a fresh seed and stirs it
        // `stirs` times through its own stream.
        for (int b = 0; b < kBands; ++b) {
            int state = seedFromGlobal();
            MP_SetRandomSeedAt(b, state);
            for (int k = 0; k < stirs; ++k) {
                const int r1 = MP_RandomAt(b);
                const int r2 = MP_RandomAt(b);
                state = static_cast<int>((static_cast<std::uint32_t>(r1) << 16) + static_cast<std::uint32_t>(r2));
                MP_SetRandomSeedAt(b, state);
            }
            j.band_seeds[b] = static_cast<std::uint32_t>(state);
        }
        // Ping-pong: pass 0 reads src into B, pass 1 reads B into A, pass 2 reads A into B, and so
        // on; `last` keeps the latest output.
        j.src = i == 0 ? src : (i % 2 ? B : A);
        j.dst = i % 2 ? A : B;
        runSixteenBands(MP_TaskDissolveRow, params);
        last = j.dst;
        // The passes fill the first 90 % of the progress range.
        MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset
                                                      + MP_CurrentProgressRange
                                                            * (static_cast<float>(i + 1) * 0.9f
                                                               / static_cast<float>(passes)));
    }
    // On abort the destination stays as it was.
    if (MP_UI_GetAbort()) {
        MP_Free(A);
        MP_Free(B);
        return 0;
    }
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    // When layer row 3 asks for a blend type, opacity or area, the last pass is blended over the
    // source with area row 4; otherwise it is copied as is.
    if (MP_GeoNeedsFinish(params, 3)) {
        j.src = src;
        j.dst = dst;
        j.aux = last;
        runSixteenBands(MP_TaskGeometryBlendRow, params);
    } else {
        std::memcpy(dst, last, bytes);
    }
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange);
    MP_Free(A);
    MP_Free(B);
    return 0;
}
