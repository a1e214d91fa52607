#pragma once
// Selective-area geometry: up to 32 soft-edged shapes of an operator's geometry row turned
// into one area opacity per pixel.
//
// Set s occupies p[g][8s .. 8s+7]: direction (0 unused, 1 additive, 2 subtractive), half-width,
// half-height, sharpness, exponent, opacity, centre x, centre y (all 0..1 of the image).
// The CPU preparation rewrites floats 1..7 of every set in use, so a record is prepared once.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
// Entries of each set's opacity table; entry i stands for a shape value of i / 16383.
#define MP_GEOMETRY_TABLE_SIZE 16384

// The executor's count: one more than the index of the last set of row g whose direction float
// is non-zero (NaN counts as non-zero), or 0 (also for a row outside the record).
int MP_CalcGeometryNeeded(const MP_Params* params, int g);

// Grows the engine-wide working storage (never shrinks, contents not cleared).
// MP_SUCCESS, MP_BADSIZE for a size that is not positive, MP_OUTOFMEMORY.
int MP_AllocGeometryBuffers(int width, int height);
// Frees the term arrays and row lists. The opacity tables and their cache survive.
void MP_FreeGeometryBuffers();

// Prepares the sets of geometry row g for an image of width x height: fills geometry_addidx /
// geometry_addam, geometry_subidx / geometry_subam, sets geometry_needed to the number of sets
// in use and rewrites their floats. Call once per record, before the row bands.
// Returns MP_SUCCESS; MP_ZEROPOINTER without a record; MP_BADSIZE for a size that is not
// positive (geometry_needed 0); MP_OUTOFMEMORY when the working storage cannot grow, in which
// case geometry_needed still counts the sets and every pixel gets area opacity 0, so a driver
// that carries on leaves the image unchanged. An abort during the preparation has the same
// effect as a failed allocation.
int MP_MT_PrepareGeometrySets(int width, int height, int g, MP_Params* params);

// Area opacity 0..1 of pixel (x, y) for the record prepared last. Reads x, y and the record's
// geometry_addam; width, height and g are the caller's and are not needed. x and y are clamped
// to the prepared image. Safe to call from every row worker at once.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int g, const MP_Params* params);
// The same for the pixels x0 .. x1-1 of row y, written to out[0 .. x1-x0-1]: the shape loop runs
// per set over the row instead of per pixel.
void MP_calcGeometryRowOpacity(int y, int x0, int x1, const MP_Params* params, float* out);

// Pool workers of the preparation; they read the preparation's job block.
void MP_TaskGeometryOpacityTable(TaskFuncParams tp);
void MP_TaskGeometryColumnTerms(TaskFuncParams tp);
void MP_TaskGeometryRowTerms(TaskFuncParams tp);
void MP_TaskGeometryRowLists(TaskFuncParams tp);
