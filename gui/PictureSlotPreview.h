#pragma once
// Thumbnail of one of the engine's picture slots, drawn letterboxed into a view of
// viewWidth x viewHeight 0xFFRRGGBB pixels. 1 when drawn; 0 when the view is null, the index lies
// outside 0..1279 or the slot holds no picture (the view is then untouched).

#include <cstdint>

int MP_UI_CalcPictureSlotPreview(int viewWidth, int viewHeight, std::uint32_t *view, int slotIndex);
