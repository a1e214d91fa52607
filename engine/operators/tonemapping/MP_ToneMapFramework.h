#pragma once
// Local tone mapping: the job block, tables, luminance plane, spatial weights and driver run
// shared by every local tone-mapping operator. One operator runs at a time (the engine is
// busy while it does), so the statics here are shared without locks.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_TaskPool.h"

#include <cstddef>
#include <cstdint>

// The family's 65,536-entry tables, indexed by a 16-bit value.
extern float TMRangeWeightLUT[65536];  // 1 / (i/65535 + 0.001)
extern float TMGradationLUT[65536];    // gradation spline of row 5
extern float TMSqrtLUT[65536];         // sqrt(i/65535)
extern float TMLogRatioLUT[65536];     // (log2 level / MP_Log2Table[i])^e of the log operator
extern float TMGradPowerLUT[65536];    // (i/65535)^(1 - 0.5 s)
extern float TMBaseCurveLUT[65536];    // attenuation of the base tone mapping over the local mean

namespace MP_ToneMap {

constexpr float kQ = 1.0f / 65535.0f;
constexpr float kEpsilon = 0.001f;
constexpr float kDampBrightness = 0.7f;

struct MP_JobBlock {
    // Record of the core's weight and luminance-plane workers; it must stay first.
    MP_RowWorkerJob rowJob;
    TaskFuncParams task;
    int width;
    int height;
    int radius;
    int loopstep;
    float kernelScale;
    float strength;
    float microDetail;
    float detail;
    float lightCompression;
    float opacity;
    int layerType;
    const std::uint16_t* src;
    std::uint16_t* result;
    std::uint16_t* plane;
    std::uint16_t* copy;
    int panorama;      // columns wrap around
    int weightReach;   // the weight table holds columns -weightReach..weightReach
};

extern MP_JobBlock g_job;

// Where the drivers take the engine's scratch block from; tests replace it to simulate a
// failed allocation.
using ScratchSource = unsigned char* (*)(std::size_t bytes);
extern ScratchSource g_scratchSource;

// Entries first..end-1 of a 65,536-entry table: the six-point spline of row 5, clamped to 0..1.
void fillSplineRow5(float* table, int first, int end, const MP_Params* p);

// Gradation pass of the family: TMGradationLUT from row 5 of the task's record.
void MP_TaskSplineLUTRow5(TaskFuncParams tp);

// How one operator's driver differs from the others.
struct OperatorShape {
    enum Buffers {
        ResultInScratch,     // result in the scratch, plane and copy allocated, copied out at the end
        PlaneInScratch,      // plane from the scratch, copy allocated, destination written directly
        CopyInScratch        // plane allocated, copy from the scratch, destination written directly
    };
    Buffers buffers;
    bool gaussianWeights;    // scale 65535 / (2 r²) instead of 1 / r²
    bool meandiffStrength;   // s = 0.99 p + 0.01 instead of p + 0.001
    bool smallTableBands;    // min(16, n) table bands instead of n
    MP_TaskFunc tablePass;   // run over 0..65535 before the rows
    MP_TaskFunc tablePass2;  // a second table pass, or null
    MP_TaskFunc blended;
    MP_TaskFunc plain;
    MP_TaskFunc small3x3;
};

// Rows 0..6 as every driver takes them (sliders NaN-safe in 0..1), the geometry sets of row 7
// prepared, and the radius R on the loop-step grid (reduced, and r = max(reduced, 1)).
struct DriverRows {
    float radiusSlider, strengthSlider, lightCompression, detail, microDetail, opacity;
    int layerType;
    int R, step, reduced, r;
};
DriverRows readDriverRows(int width, int height, MP_Params* params);
// The job block of one run with strength s and kernel scale `scale`.
void fillJob(const DriverRows& d, float s, float scale, int width, int height, const std::uint16_t* src,
             std::uint16_t* result, std::uint16_t* plane, std::uint16_t* copy, MP_Params* params);
// Pre-filter (while its flag word is positive), luminance plane and spatial weights of the job.
void prepareLuminanceAndWeights(const DriverRows& d, int width, int height, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params);
// Blended with layer, opacity or geometry; else 3x3 at radius 1, else plain.
MP_TaskFunc chooseWorker(const DriverRows& d, const MP_Params* params, MP_TaskFunc blended, MP_TaskFunc plain,
                         MP_TaskFunc small3x3);

// The whole driver: parameters, buffers, pre-filter, plane, weights, tables, worker choice,
// row passes with progress and the copy out. MP_SUCCESS, MP_OUTOFMEMORY or MP_ZEROPOINTER.
int runDriver(const OperatorShape& op, int width, int height, unsigned short* src, unsigned short* dst,
              int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params);

} // namespace MP_ToneMap

// The luminance plane of the job block's source on the pool: weighted channels in 14-bit fixed
// point, or the pre-filter copy's weights in 15-bit fixed point while the pre-filter flag word
// is positive; capped at 65535.
void MP_MT_CalcTMLuminancePlane(int width, int height, const std::uint16_t* source, std::uint16_t* plane,
                                const std::uint16_t* copy, const MP_Params* params);
void MP_TaskTMLuminancePlane(TaskFuncParams tp);
// Spatial weights of rows -r..r and every column the walk can visit (max(r, lx_max), at most
// 500) into MP_RadialWeightTable.
void MP_MT_CalcTMKernelWeights(int r, float scale);

// Table passes; the task's rows are the table index range.
void MP_TaskTMRangeWeightLUT(TaskFuncParams tp);
void MP_TaskTMPrepareLUTs(TaskFuncParams tp);
void MP_TaskTMmeanlogLUTs(TaskFuncParams tp);
void MP_TaskTMlummeangradLUTs(TaskFuncParams tp);
