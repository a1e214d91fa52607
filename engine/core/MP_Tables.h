#pragma once
// The engine's shared 65,536-entry lookup tables, their fillers on the task pool, and the
// six-point cubic spline behind every curve control.
//
// Entry i stands for the value (float)i x 1.5259022e-05. One operator runs at a time, so the
// tables are plain arrays shared without locks.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

extern float MP_InvPowTable[65536];  // 1 - (i/65535)^p x a
extern float MP_PowTable[65536];     // (i/65535)^e
extern short MP_CurveTable[65536];   // signed curve over t = (i - 32768)/32768
extern float MP_SplineTable[65536];  // a spline row, clamped to 0..1
extern float MP_WorkTable[65536];    // whatever the running driver last put there
extern float MP_SharedLUT2[65536];   // a second float table; valid only within the run that filled it
extern float MP_SharedLUT3[65536];   // a third float table; valid only within the run that filled it
// Integer table of 65,536 entries; valid only within the run that filled it (Ornament's disc falloff).
extern std::int32_t MP_SharedIntLUT[65536];

// Fillers; each waits for its tasks. The first two keep the table while their arguments repeat.
void MP_CalcInvPowTable(float p, float a);
void MP_CalcPowTable(float x);
void MP_CalcCurveTable(float x);

// Row workers: the task's first and end row are the table index range [first, end).
void MP_TaskInvPowTable(TaskFuncParams tp);
void MP_TaskPowTable(TaskFuncParams tp);
void MP_TaskCurveTable(TaskFuncParams tp);
// MP_SplineTable from the spline of row 1, 2, 3, 5, 6 or 7 of the task's record.
void MP_TaskSplineLUTRow1(TaskFuncParams tp);
void MP_TaskSplineLUTRow2(TaskFuncParams tp);
void MP_TaskSplineLUTRow3(TaskFuncParams tp);
void MP_TaskSplineLUTRow5(TaskFuncParams tp);
void MP_TaskSplineLUTRow6(TaskFuncParams tp);
void MP_TaskSplineLUTRow7(TaskFuncParams tp);
// MP_WorkTable[i] = sin(i x q x 2 x pi).
void MP_TaskSineLUT(TaskFuncParams tp);
// MP_WorkTable[i] = (i x q)^e. The task's job block starts with an MP_PowLUTJob holding e.
void MP_TaskPowLUT(TaskFuncParams tp);

struct MP_PowLUTJob {
    float exponent;
};

// Natural cubic spline through (-0.01, y1), (x2, y2) .. (x5, y5), (1.01, y6); x1 and x6 are
// not used. A spline row keeps x_k in p[k][0], p[k][2], ... and y_k in p[k][1], p[k][3], ...
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6, int clampFlag);
// Writes a, b, c, d and xp of the record for the device kernels.
void MP_CalcSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6,
                               float y1, float y2, float y3, float y4, float y5, float y6,
                               MP_Params* params);
// table[i] = spline(i x q) clamped to 0..1 for first <= i < end (the range is kept in 0..65536).
void MP_CalcSplineTable(int first, int end, float* table,
                        float x1, float x2, float x3, float x4, float x5, float x6,
                        float y1, float y2, float y3, float y4, float y5, float y6);
