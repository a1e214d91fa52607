#pragma once
// Detail and micro alignment: a grid of control points, each moved to where the exposure's
// bitmap best matches the reference in a patch around it, the displacements smoothed, and the
// exposure warped piecewise-affinely through the triangles of the displaced grid.

#include "engine/operators/hdr/MP_AlignSearch.h"

#include <cstdint>
#include <vector>

namespace MP_Align {

// The values the grid and the point search derive from the image size and the arguments.
struct SDetailGeometry {
    int n = 2;        // grid points per side
    int r0 = 4;       // base search radius
    int rx = 0, ry = 0;
    int patch = 10;   // patch radius P
    int samples = 0;  // V, diamond samples of a patch
    int need = 0;     // matches a position must exceed
};
SDetailGeometry DetailGeometry(int width, int height, float accuracy, float radiusFactor, int cellSize,
                               float fraction);

struct SGridPoint {
    float x, y;
};
// Regular grid A of n x n points, row-major.
std::vector<SGridPoint> DetailGrid(int width, int height, int n);
// Searches every point of `moved` (a copy of `grid`) and smooths the displacements.
void SearchDetailGrid(const SBitmapPair& p, const SDetailGeometry& geometry, const std::vector<SGridPoint>& grid,
                      std::vector<SGridPoint>& moved);
// Warps image into dst (a copy of image) through the triangles whose points moved.
void WarpDetailGrid(int interpolation, int width, int height, int n, const std::vector<SGridPoint>& grid,
                    const std::vector<SGridPoint>& moved, const std::uint16_t* image, std::uint16_t* dst);

} // namespace MP_Align
