// The mask-remove operator: ends the effect of the mask operators.
#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Types.h"

#if __has_include("engine/core/MP_Buffers.h")
#include "engine/core/MP_Buffers.h"
#else
void MP_FreeMaskBuffers();
#endif

int MP_calcPixelMaskRemove(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    MP_FreeMaskBuffers();
    return MP_SUCCESS;
}
