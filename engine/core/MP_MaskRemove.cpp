// The mask-remove operator: ends the effect of the mask operators.
#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Types.h"

#include "engine/core/MP_Buffers.h"

int MP_calcPixelMaskRemove(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    MP_FreeMaskBuffers();
    return MP_SUCCESS;
}
