#pragma once
// Stencil retouch engine: finds the source patch that best continues the surroundings of a
// stamped spot, blends stamp lists onto their targets and draws the high-contrast stencil view.
// Positions and radii are relative (0..1; radii against min(width, height)), so one stamp list
// serves every picture size. Pictures are RGB16.

#include <cstdint>

// Best source centre for stamp `index` of the list, written to sourceX / sourceY.
// 0 found; -1 out of memory (outputs -1); -2 a missing array, picture or output (outputs
// untouched); -3 the stamp's target or radius is outside 0..1 or no candidate qualifies
// (outputs negative); MP_ENGINEBUSY while another engine run holds the engine (outputs untouched).
// A scale below 1 searches a reduced copy of about (0.9 x scale + 0.1) of the area.
int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const std::uint16_t* picture, float* sourceX,
                            float* sourceY);

// Applies the stamps in list order; stamps with a position or radius outside 0..1 (or NaN) are
// skipped. Source and destination may be one picture.
void MP_StencilApplyList(int count, const float* targetX, const float* targetY, const float* radius,
                         const float* sourceX, const float* sourceY, int width, int height, std::uint16_t* destination,
                         const std::uint16_t* source);

// Blends one circular patch from the source centre onto the target centre, fully at the centre
// and fading to nothing at the rim. 0, or -2 for a missing picture.
int MP_StencilApplyStamp(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                         int height, std::uint16_t* destination, const std::uint16_t* source);

// Sets the mask bytes of a disc to 1. 0, or -2 for a missing mask.
int MP_StencilMarkDisc(float centreX, float centreY, float radius, int width, int height, std::uint8_t* mask);

// The stencil picture of the source, strength 0..1, written to the destination (may be the
// source), followed by the automatic black and white point. Without memory nothing changes.
void MP_CreateStencilPicture(float strength, int width, int height, const std::uint16_t* source,
                             std::uint16_t* destination);

// The edge blend of the stencil picture alone, before the black and white point; false (nothing
// written) for missing pictures or memory. The caller holds the engine.
bool MP_StencilEdgePicture(float strength, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination);
