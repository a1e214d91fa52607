#pragma once
// The pre-filter: a guide image for an operator, made from the source by reducing every pixel to
// its channel proportions (chroma normalisation) and optionally smoothing it with a multi-pass
// box blur, everywhere or only in flat areas (guided by a detail mask). The engine's pre-filter
// flag word chooses what happens (in each group the highest set bit wins):
//   0x10..0x80        blur passes 1..4 (none: 1)
//   0x100..0x800      normalisation power 1..4 (none: no normalisation)
//   0x1000..0x8000    blur radius 0.025..0.1 of the smaller side times the radius argument
//                     (none: no blur)
//   0x10000..0x80000  detail-mask blur 0.025..0.1 of the smaller side (none: blur without mask)
// Four working buffers are kept between calls and grow with the image.

#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// Builds the guide image (RGB16, channels 0..32767 after normalisation) from the source. The two
// trailing byte counts are not used.
void MP_MT_PreFilter(float radius, const std::uint16_t* source, std::uint16_t* guide, int width, int height,
                     int sourceBpp = 6, int guideBpp = 6);
// n passes of a box of 2a samples per direction (a = R / n, at most width - 1), samples x - a + 1
// .. x + a with the edge samples repeated, each scaled as (65536 / (2a) x (sum >> 8)) >> 8.
// Nothing happens when a is below 1 or the temporary image is missing; on an image one pixel
// wide, where no box fits, the source is copied. Returns 0, or -1 (nothing written) when the
// column sums cannot be allocated. Source and destination may be one buffer.
int MP_MT_PreFilterBoxBlur(int radius, int passes, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination, std::uint16_t* temporary, int unused1 = 0, int unused2 = 0);
// Frees the four working buffers.
void MP_free_TMcalcColmap();

// Row workers.
void MP_TaskPreFilterNormalize(TaskFuncParams tp);
void MP_TaskPreFilterBoxBlurRows(TaskFuncParams tp);
void MP_TaskPreFilterBoxBlurColumns(TaskFuncParams tp);
void MP_TaskPreFilterMaskBlend(TaskFuncParams tp);
