#pragma once
// Blending a computed result over its source in whole rows: the layer step of the blend type,
// the opacity, the clamp and the selective-area opacity of the record prepared last, stored
// as 16-bit samples. The blend type is resolved once per row.

#include "engine/core/MP_Params.h"

#include <cstdint>

// One row of `width` RGB pixels at image row y. O = src x 1.5259022e-05; R = res.
// With geometry (params->geometry_needed non-zero, sets prepared): pixels with area opacity
// g <= 0 keep their source sample; otherwise the layer step, then (1 - g) x O + g x R when g < 1.
// Every channel is stored as trunc(v x 65535), NaN as 0. dst may be src (or res).
void MP_BlendLayerRow(const std::uint16_t* src, const float* res, std::uint16_t* dst, int width, int y, int type,
                      float opacity, const MP_Params* params);
// The same with a 16-bit result row (R = res x 1.5259022e-05).
void MP_BlendLayerRowRGB16(const std::uint16_t* src, const std::uint16_t* res, std::uint16_t* dst, int width, int y,
                           int type, float opacity, const MP_Params* params);

// The whole image on the task pool. When the layer is neutral (type not above 0, opacity 1 or
// more, no geometry) the result is copied as it is.
// MP_SUCCESS, MP_ZEROPOINTER for a missing buffer, MP_BADSIZE for a size that is not positive.
int MP_MT_BlendLayerImage(int width, int height, const std::uint16_t* src, const std::uint16_t* res,
                          std::uint16_t* dst, int type, float opacity, const MP_Params* params);
