#pragma once
// Natural cubic spline through n points, sampled at equal steps into a float table.

// Writes count + 1 entries: entry j is the spline at x0 plus j accumulated steps of
// (x1 - x0) / count. Negative (and NaN) values are stored as 0; there is no upper clamp. Beyond the last
// point the last segment's cubic continues. With one point the table holds its y value, with
// none (or null arrays) nothing is written.
void MP_CalcCubicSplineTable(float x0, float x1, int count, float* table, int n, const float* xs, const float* ys);
