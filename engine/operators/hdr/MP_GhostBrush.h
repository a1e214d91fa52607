#pragma once
// Editing a circular area of a ghost map (signed 16-bit correction plane, values kept in
// -32767..32767): a soft brush stroke and a local blur. Neither wraps at the sides; callers
// working on panoramas repeat the call at x - width and x + width.

#include <cstdint>

// Adds strength (clamped to -1..1) x 32767 x (r² - d²) / radius² at distance d from (x, y),
// r = trunc(radius). A null map, a disc wholly outside or a non-finite argument change nothing.
void MP_AddGrey16BrushAtPos(int width, int height, float x, float y, std::int16_t* map, float radius,
                            float strength);
// Blends the disc of the given radius around (x, y) with a box blur (radius 35) of its
// surroundings, fully at the centre, not at all at the rim. Columns of the window wrap around
// with the panorama-image switch. Nothing changes when the window cannot be had.
void MP_BlurGrey16AtPos(int width, int height, float x, float y, std::int16_t* map, float radius);
