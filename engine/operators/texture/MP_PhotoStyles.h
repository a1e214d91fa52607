#pragma once
// Photo styles: fixed chains of other operators on a private copy of the picture, laid over the
// source with the style's own layer and geometry rows. The drivers are declared with the
// family's others in engine/core/MP_DriversTexture.h.

#include "engine/core/MP_TaskPool.h"

// The Indian Summer hue turn, rows [tp.y0, tp.y1): reads src, writes dst of the style file's job
// block (style_intensity, style_value_shift, style_saturation_shift).
void MP_TaskIndianSummerHue(TaskFuncParams tp);
