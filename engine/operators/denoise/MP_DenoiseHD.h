#pragma once
// The HD patch-weighted (non-local-means) filter frame: the job block, the quality rules, the
// table and conversion passes and the column-interleaved filter pass shared by the HD denoise
// and sharpen drivers.
//
// A run fills the one static job block, then runs three passes that never overlap: the table
// pass (range weights into MP_WorkTable, the masking curve into MP_SplineTable), the
// conversion pass (the float copy `fsource` in the scratch buffer) and the filter pass. The
// filter reads only the float copy and writes only `dest`, so source and destination may be one
// buffer, and a caller may point `dest` at an intermediate image of its own.
//
// Job-block rule of the noise-reduction and sharpening files: each source file declares its
// job-block type inside a namespace of its own (as here, MP_DenoiseHD::MP_JobBlock); there is no
// global type of that name.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

namespace MP_DenoiseHD {

// Work context of the HD drivers and their row workers. The driver writes it only while no
// task of the family runs.
struct MP_JobBlock {
    int width;
    int height;
    float layeropa;   // layer opacity, p[layer][1] x 0.01
    float a;          // spatial parameter of the patch weights, always 1
    float h;          // range parameter
    int layertype;    // layer blend type, p[layer][0] truncated
    int splinerow;    // row of the masking curve (MP_TaskRangeLUTRowJob)
    int georow;       // row of the selection sets
    int K;            // patch radius
    int L;            // search radius
    const std::uint16_t* source;
    std::uint16_t* dest;
    float* fsource;   // 4 floats a pixel (R, G, B, luminance) or 3 (R, G, B)
    int* distances;   // per-task buffers: task l owns MP_LumTaskEntries(L) entries at l x that
    // Mask steps of the masked drivers, run after the filter step has written `effect`.
    float maskgain;                 // mix gain of MP_TaskMaskBlendRGB16
    int showmask;                   // view amount 0..16384 of MP_TaskMaskShow
    const std::uint16_t* effect;    // RGB16: the source with the operator's full effect
    std::uint16_t* lumplane;        // Grey16 luminance of the source
    std::uint16_t* maskplane;       // Grey16 mask
    const std::uint16_t* prefiltered;  // RGB16 pre-filtered copy of the source, or null
};

extern MP_JobBlock g_HDJob;

// The members of the luminance family differ in their quality rule and chunking.
enum class MP_LumMember { HD, Iter, UHD, U2HD };

struct MP_Quality {
    int q;  // quality index (Q9 0..9, Q49 1..50)
    int K;  // patch radius
    int L;  // search radius
};

// Quality index, patch and search radius of a member for the "Qualität" value. Values outside
// 0..1 (and NaN) are clamped to the member's quality range first.
MP_Quality MP_LumQuality(MP_LumMember member, float quality);
// Range parameter h: (factor x strength^2 x psf) x (1 - (1 - psf)^0.5) + 1e-6. The luminance
// family uses the factor 0.09, the per-channel family 0.27.
float MP_RangeParameter(float strength, float psf, float factor);
// Chunks of the filter pass: max(1, int(sqrt(width x height) / (64 x workers))), times
// max(1, L / 8) for the UHD and U2HD members.
int MP_FilterChunkCount(int width, int height, int workers, MP_LumMember member, int L);
// Rows [first, end) of chunk k of P.
void MP_FilterChunkRows(int k, int chunks, int height, int* first, int* end);
// Entries of one task's window buffer for a search radius (clamped as the workers clamp it).
std::int64_t MP_WindowSize(int L);
// A luminance filter task's buffer: its window buffer, then (from MP_LumRingOffset(L) entries
// on) the row ring of its wide loops, 2 (L + 2) + 1 rows of four planes of MP_LumRingStride(L)
// floats, for runs of up to MP_LumRunColumns pixels and a reach L + K of up to MP_LumMaxReach.
constexpr int MP_LumRunColumns = 256;
constexpr int MP_LumMaxReach = 102;
std::int64_t MP_LumRingOffset(int L);
int MP_LumRingStride(int L);
std::int64_t MP_LumTaskEntries(int L);
// Whether a layer row and the record's geometry flag select the blended worker.
bool MP_UseBlendedWorker(const MP_Params* params, int layerRow);

// Table workers: range weights from the job block's h into MP_WorkTable and the masking curve
// into MP_SplineTable, for the table indices [y0, y1). RowJob takes the curve row from the
// job block's `splinerow`, Row2 and Row7 have theirs built in.
void MP_TaskRangeLUTRowJob(TaskFuncParams tp);
void MP_TaskRangeLUTRow2(TaskFuncParams tp);
void MP_TaskRangeLUTRow7(TaskFuncParams tp);
// Conversion workers for the rows [y0, y1): source to the float copy, R, G, B as value / 65535,
// with (RGBL) or without (RGB) the luminance lumr R + lumg G + lumb B of those floats.
void MP_TaskRGB16ToFloatRGBL(TaskFuncParams tp);
void MP_TaskRGB16ToFloatRGB(TaskFuncParams tp);

// Table pass (min(16, workers) parts) and conversion pass (MP_BandsPerThread x workers row
// bands); each waits for its tasks.
void MP_RunTablePass(MP_TaskFunc worker, MP_Params* params, int workers);
void MP_RunConversionPass(MP_TaskFunc worker, MP_Params* params, int workers);
// Filter pass in chunks of rows cut into column blocks: every non-empty chunk starts
// MP_BandsPerThread x workers tasks (band = task index l, columns [l W / tasks, (l + 1) W / tasks),
// bands = 1 for a column step of 1, so that a task's pixels are neighbours its wide loops take
// together), waits, and after every chunk the dispatcher's progress step gets
// offset + range x (k + 1) / chunks.
void MP_RunFilterPass(MP_TaskFunc worker, MP_Params* params, int workers, int chunks);

// The filter step of a luminance member: which rows hold its curve, layer and selection.
struct MP_LumFilterStep {
    MP_LumMember member;
    bool sharpen;
    int curveRow, layerRow, geometryRow;
};
// Every filter task's buffer (MP_LumTaskEntries), allocated before the first pass so that no task allocates;
// null when the memory cannot be had. Free with MP_Free.
int* MP_AllocLumDistances(const MP_LumFilterStep& step, const MP_Params* params);
// Table, conversion and filter passes of the member from src into dest, with fs a float buffer of
// width x height x 4 floats and distances from MP_AllocLumDistances. The selection sets must be
// prepared. dest may be src.
void MP_RunLumFilterStep(const MP_LumFilterStep& step, int width, int height, const std::uint16_t* src,
                         std::uint16_t* dest, float* fs, int* distances, MP_Params* params);

// Mask row workers, rows [y0, y1) of the job block: the luminance plane of `source` (14-bit
// truncated weights), the mix of `source` and `effect` by `maskplane` into `dest`, and the grey
// view of the mask painted over `dest` in place.
void MP_TaskMaskLuminance(TaskFuncParams tp);
void MP_TaskMaskBlendRGB16(TaskFuncParams tp);
void MP_TaskMaskShow(TaskFuncParams tp);

// Filter pass of the per-channel family in row stripes: max(1, int(height / (16 x workers)))
// stripes of MP_BandsPerThread x workers bands, a wait after each stripe and then, when q >= 5
// or the stripe index is a multiple of 4, progress offset + range x end / height.
void MP_RunStripePass(MP_TaskFunc worker, MP_Params* params, int workers, int q);
// Row workers of the per-channel family: weights from each channel's own patch distance.
// Denoise: v F + (1 - v) c0; sharpen: c0 + v (c0 - F), clamped on the plain path.
void MP_TaskDeNoiseHD(TaskFuncParams tp);
void MP_TaskDeNoiseHDBlend(TaskFuncParams tp);
void MP_TaskHDSharpen(TaskFuncParams tp);
void MP_TaskHDSharpenBlend(TaskFuncParams tp);

// Row workers of the luminance family; they read K, L and the rest from the job block. They
// take the pixels x = x0, x0 + bands, ... below x1 of the rows [y0, y1); with a column step of 1
// the interior pixels go through the wide loops where the processor has them, with the same
// samples.
// Denoise: c = (1 - v) c0 + v N; sharpen: E + 1.2 f (E - N), clamped. The blended workers add
// the selection test, the layer blend and the selection blend.
void MP_TaskDeNoiseLumHD(TaskFuncParams tp);
void MP_TaskDeNoiseLumHDPlain(TaskFuncParams tp);
void MP_TaskHDLumSharpen(TaskFuncParams tp);
void MP_TaskHDLumSharpenPlain(TaskFuncParams tp);

} // namespace MP_DenoiseHD
