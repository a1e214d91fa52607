#pragma once
// The focus and bokeh drivers' derived sizes, shared with their tests: the focus kernel, the
// sharp zone, the bokeh's work picture and shape slot, and the shape mask.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Params.h"

#include <cstdint>

namespace MP_Lens {

// Focus radius r (held at 1..500, a multiple of the step) and loop step s (at least 1).
struct MP_FocusKernel {
    int r;
    int step;
};
MP_FocusKernel MP_FocusKernelOf(const MP_Params* p);
// Sharp-zone size b = 2 - 1.99 (1 - p[1][0])^0.33: 2 at "Radius" 1, 0.01 at 0.
float MP_FocusZone(const MP_Params* p);

// The bokeh's work scale v = clamp(0.2 p[5][0] + 0.3, 0.01, 1) and reduced size trunc(W v) x
// trunc(H v).
struct MP_BokehWork {
    float scale;
    int width;
    int height;
};
MP_BokehWork MP_BokehWorkOf(int width, int height, const MP_Params* p);
// Shape slot of row 0: 68..99 for the bokeh, 660..677 for the light bokeh.
int MP_BokehSlotOf(const MP_Params* p, bool light);
// A slot the gather can read: 16-bit RGB, at most 256 wide (one-byte extents) and no taller
// than wide (one extent row holds every mask row).
bool MP_BokehShapeUsable(const TextureSlot& s);

} // namespace MP_Lens

// The mask of a turned shape (tw x th RGB16) into tw x (th + 2) bytes: the high byte of green,
// turned by 180 degrees, then per mask row the first column of at least 9 (tw when none) and
// the last one (0 when none).
void MP_BokehShapeMask(const std::uint16_t* shape, std::uint8_t* mask, int tw, int th);
