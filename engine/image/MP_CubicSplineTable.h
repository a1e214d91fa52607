#pragma once
// A natural cubic spline through n points, sampled at equal steps into a float table.

// Writes table[0 .. count]: the spline at x0, x0 + step, ... with step = (x1 - x0) x (1 / count)
// accumulated. Negative values are stored as 0; there is no upper clamp. Beyond the last point
// the last segment continues. Fewer than two points give a constant table (y of the only point,
// or 0); zero intervals count as 0.001 wide.
void MP_CalcCubicSplineTable(float x0, float x1, int count, float* table, int n, const float* xs, const float* ys);
