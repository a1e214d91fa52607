#pragma once
// What every tonal and colour driver shares: the family's job block, the shared 65,536-entry
// tables, the row and table schedules, and the per-pixel epilogue that lays an operator's
// result over the unprocessed source (selective-area weight, layer blend, opacity, clamp).

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

// 16-bit channel value to 0..1 (the float nearest 1/65535, bits 0x37800080) and back.
constexpr float MP_COLOUR_SCALE = 1.5259022e-05f;
constexpr float MP_COLOUR_BACKSCALE = 65535.0f;

// Shared tables; their contents belong to the driver that filled them last.
extern float MP_SharedFloatTable[65536];
extern float MP_SharedCurveTable[65536];
extern float MP_SharedFloatTable2[65536];
// 131,071 entries: the luminance-difference table of the local white balance shares it.
constexpr int MP_SHAREDFLOATTABLE3_SIZE = 131071;
extern float MP_SharedFloatTable3[MP_SHAREDFLOATTABLE3_SIZE];
extern std::int32_t MP_SharedChannelTables[3][65536];
extern std::int32_t MP_SharedIntTable[65536];

// The family's job block: filled by a driver after geometry preparation and table stages,
// read by its row workers. One driver runs at a time.
struct MP_ColourJob {
    TaskFuncParams task;            // template copied into every band
    int width;
    int height;
    float opacity;                  // layer opacity x 0.01
    int blendMode;                  // layer blend mode, truncated
    int geometryRow;
    const std::uint16_t* src;       // the unprocessed image
    std::uint16_t* dst;
    void* intermediate;             // intermediate image or an operator's own table
    MP_Params* params;
    const float* table;             // an operator's float table
    float k[24];                    // operator constants
    int ik[8];
};
extern MP_ColourJob MP_ColourJobBlock;

// Layer and geometry rows of the record: blend mode truncated (NaN and non-modes to a neutral
// value), opacity in percent as a fraction.
int MP_ColourBlendMode(const MP_Params* params, int layerRow);
float MP_ColourOpacity(const MP_Params* params, int layerRow);
// Fills width, height, opacity, blend mode, rows, buffers and the task template; clears the
// operator constants. Returns true when the full-epilogue worker is needed (call after the
// geometry row was prepared).
bool MP_ColourFillJob(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                      int layerRow, int geometryRow);

// The row schedule of the family: passes of worker-count bands; after a pass whose index is a
// multiple of progressInterval (0 = never) the row progress is reported.
void MP_ColourRunPasses(MP_TaskFunc fn, int progressInterval);
// One pass of `bands` bands over the whole height (bands <= 0: the worker-count bands).
void MP_ColourRunSinglePass(MP_TaskFunc fn, int bands);

// Rows of a pass handed out in small chunks to whichever of the pass's tasks asks first, for
// row workers that write only their own rows (which task does which rows then changes nothing).
// A task that starts late or shares its core takes fewer chunks instead of holding up the pass.
// Each user keeps one static MP_SharedRowPass and starts its bands with MP_TaskSharedRows<it>.
struct MP_SharedRowPass {
    MP_TaskFunc fn;
    std::atomic<int> next;
    int end;
    int chunk;
};
void MP_RunSharedChunks(MP_SharedRowPass& pass, TaskFuncParams tp);
template <MP_SharedRowPass& Pass>
void MP_TaskSharedRows(TaskFuncParams tp)
{
    MP_RunSharedChunks(Pass, tp);
}
// Starts pass k of schedule s (its bands from row `first` on, records copied from rec) with
// `worker` (an MP_TaskSharedRows of `pass`) sharing out the rows to fn; returns the pass's end row.
// The caller waits.
int MP_StartSharedRowPass(MP_SharedRowPass& pass, MP_TaskFunc worker, MP_TaskFunc fn, const TaskFuncParams& rec,
                          const MP_BandSchedule& s, int k, int first);
// The 65,536-entry table range cut into `parts` parts, one task each, then a wait.
void MP_ColourRunTableStage(MP_TaskFunc fn, int parts);
// min(16, workers): the table stages of several operators.
int MP_ColourSmallTableParts();
// end / height x range + offset against the dispatcher's progress step.
void MP_ColourReportProgress(int endRow, int height);

// A step of an epilogue loop that is left out (0), taken (1), or taken where the call's flag says
// so (MP_COLOUR_STEP_CHOSEN): loops that carry a layer rule are compiled once per rule, not once
// per combination of steps.
constexpr int MP_COLOUR_STEP_CHOSEN = 2;
constexpr bool MP_ColourStepTaken(int step, bool flag) { return step == MP_COLOUR_STEP_CHOSEN ? flag : step == 1; }

// The per-pixel epilogue for pixels x0 .. x0+n-1 of image row y (n <= MP_COLOUR_SPAN):
// src and dst point at pixel x0 of the row, res holds the operator's 3n results.
constexpr int MP_COLOUR_SPAN = 512;
void MP_ColourEpilogueSpan(const std::uint16_t* src, const float* res, std::uint16_t* dst, int x0, int n, int y,
                           const MP_ColourJob& job);

// The epilogue in two steps, for drivers that can skip their own work where the area leaves the
// source as it is. MP_ColourSpanArea fills area (n weights) when the record has an area and
// returns false when no pixel of the span lies in it; MP_ColourEpilogueSpanArea is then
// MP_ColourEpilogueSpan with that area (nullptr without an area), and MP_ColourSourceSpan writes
// what the epilogue writes for a span outside the area: the source, each sample stored again.
bool MP_ColourSpanArea(int x0, int n, int y, const MP_ColourJob& job, float* area);
void MP_ColourEpilogueSpanArea(const std::uint16_t* src, const float* res, std::uint16_t* dst, int n,
                               const float* area, const MP_ColourJob& job);
void MP_ColourSourceSpan(const std::uint16_t* src, std::uint16_t* dst, int n);

// Table lookup of `count` samples starting at a pixel: dst[i] = tables[(i mod 3) x stride + src[i]]
// (stride 0: one table for every channel). Each table is readable one entry beyond index 65535;
// tables sized MP_COLOUR_LOOKUP_STRIDE per channel have room for that. dst may be src.
constexpr int MP_COLOUR_LOOKUP_STRIDE = 65537;
void MP_ColourLookupSamples(const std::uint16_t* tables, int stride, const std::uint16_t* src, std::uint16_t* dst,
                            std::size_t count);

// Final-blend row workers: the epilogue with the result read from the job block's intermediate
// RGB16 image, geometry row 4 or 10 of the task's record.
void MP_TaskFinalBlendRow4(TaskFuncParams tp);
void MP_TaskFinalBlendRow10(TaskFuncParams tp);

// Index of a luminance value kept to its low 16 bits (NaN and values beyond int range give 0).
inline int MP_ColourLowIndex(float v)
{
    if (!(v > -2147483648.0f && v < 2147483648.0f))
        return 0;
    return static_cast<int>(v) & 0xFFFF;
}
