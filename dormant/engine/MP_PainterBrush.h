#pragma once
// The selective painter's brush: a 1414 x 1414 weight plane centred on the brush position, built
// from the picture around it so that it stops at edges, and the strokes that change a Grey16 mask
// through it. Brush-plane point (column c, row r) lies over image point (x + c - 707, y + r - 707).
// GUI thread only; the entry points take the engine for their run and do nothing while an
// operator run holds it.

#include <cstdint>

constexpr int MP_SP_BRUSH_SIZE = 1414;
constexpr int MP_SP_BRUSH_CENTRE = 707;
constexpr int MP_SP_BRUSH_POINTS = MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE;
constexpr int MP_SP_FRONTIER_CAPACITY = 11311;

// Engine-wide brush planes (rows packed, 1414 values or pixels each).
extern std::uint16_t SPBrushShape[MP_SP_BRUSH_POINTS];       // weights 0..65535
extern std::uint16_t SPBrushWindow[MP_SP_BRUSH_POINTS * 3];  // RGB16 copy of the picture, softened
extern std::uint16_t SPBrushEdgeMap[MP_SP_BRUSH_POINTS];     // 65535 outside the detection disc
extern std::uint8_t SPBrushRegionMap[MP_SP_BRUSH_POINTS];    // 0 free, 1 outside the disc, 2 taken
extern std::uint16_t SPBrushEdgePenalty[65536];              // strength a ray loses per edge step
extern float SPBrushEdgePenaltyParameter;                    // f the table holds; -1 before the first

// The values derived from the slider fractions (each clamped to 0..1, NaN taken as 0).
struct MP_SPBrushValues {
    int r;      // radius max(1, trunc(size x 705))
    int r2;     // max(1, r x r)
    int d;      // detection radius max(1, trunc(size x 704))
    int rays;   // trunc(r x 6.2831855)
    float f;    // edge detection (0 below 0.001) ^ 0.166
    int T;      // edge threshold; 65536 when f < 0.001
    float P;    // peak opacity x 65535
};
MP_SPBrushValues MP_SPCalcBrushValues(float size, float opacity, float edgeDetection);
// Half-width sum of the final softening, trunc(softness^1.5 x r x 0.1).
int MP_SPBrushSoftening(float softness, int r);
// Box radius of the brush blur: 4, 5 or 6 for width x height / 1,000,000 below 8, below 33, else.
int MP_SPBrushBlurRadius(int width, int height);

std::uint16_t* MP_UI_GetSPBrushBuffer();
// Rebuilds SPBrushShape for a brush at (x, y): type 1 rays that lose strength on edges, type 2 a
// region grown from the centre that stops at edges; any other type only softens the last shape
// again. Nothing happens without a picture or for a non-positive picture size.
void MP_UI_CalcSPBrushShape(int type, int x, int y, int width, int height, const std::uint16_t* image, float size,
                            float opacity, float edgeDetection, float softness);
// Moves mask values under the brush toward target, only in the given direction (+1 up, -1 down),
// with the weight shape >> 3 of 16384, in two passes. Nothing happens without a mask.
void MP_MT_CalcSPBrushStroke(int x, int y, int width, int height, std::uint16_t* mask, std::uint16_t target,
                             int direction);
void MP_UI_CalcSPBrushAdd(int x, int y, int width, int height, std::uint16_t* mask);
void MP_UI_CalcSPBrushErase(int x, int y, int width, int height, std::uint16_t* mask);
void MP_UI_CalcSPBrushAddToValue(int x, int y, int width, int height, std::uint16_t* mask, std::uint16_t target);
void MP_UI_CalcSPBrushEraseToValue(int x, int y, int width, int height, std::uint16_t* mask, std::uint16_t target);
// Softens the mask under the brush toward the box mean around each point (means taken from an
// unchanged copy in the engine scratch buffer). Nothing happens without a mask or scratch memory.
void MP_UI_CalcSPBrushBlur(int x, int y, int width, int height, std::uint16_t* mask);
