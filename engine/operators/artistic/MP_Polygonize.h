#pragma once
// The vertex grid of the polygon operator.

#include <cstdint>

// Vertices (i, j) of a cx x cy cell grid, j outer and i inner, as x / (width - 1), y / (height - 1)
// pairs: from the fixed seed, inner columns and rows jittered, then each drawn to the first
// strictly stronger value of the Grey16 gradient plane in its window (scan order). Returns the
// number stored (at most capacity). Needs width, height >= 2 and cx, cy >= 1.
int MP_PolygonizePlaceVertices(const std::uint16_t* gradient, int width, int height, int cx, int cy, float* vertices,
                               int capacity);
