#pragma once
// Local contrast and its masked variant: the caller-plane entry, the table workers and the row
// workers. The row workers read an MP_Operators::MP_JobBlock (src, dst, lum_plane, mask_plane,
// radius, loop_step, amount = the strength s, opacity, blend_type) and the kernel half-widths
// of the record.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

// The local-contrast run with the caller's detail mask plane (w x h values) and denoised copy
// (w x h RGB16) in place of its own; secondPlane is neither read nor written. Reports no progress
// of its own and leaves the progress values alone. -1 before any work when a plane is missing;
// otherwise as the driver.
int MP_calcPixelLocalContrastWithBuffers(int width, int height, unsigned short* src, unsigned short* dst,
                                         int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                                         std::uint16_t* maskPlane, void* secondPlane, std::uint16_t* denoisePlane);

// The strength s of "Stärke": 0.25 is neutral, -1.25 at 0, 7.5 at 1.
float MP_LocalContrastStrength(float slider);

// For the table indices [y0, y1): the masking curve (row 2, row 7 for the masked variant) into
// MP_SplineTable, the contrast curve (i / 65535)^(4 i / 65535 + 1) into MP_SharedLUT3 and
// MP_RangeWeightTable with e = 0.01.
void MP_TaskLocalContrastTables(TaskFuncParams tp);
void MP_TaskMaskLocalContrastTables(TaskFuncParams tp);
// Rows [y0, y1): the plain 16-bit form (shared by both operators) and the blended forms with
// the selection of row 4 or row 9.
void MP_TaskLocalContrastRow(TaskFuncParams tp);
void MP_TaskLocalContrastBlendRow(TaskFuncParams tp);
void MP_TaskMaskLocalContrastBlendRow(TaskFuncParams tp);
