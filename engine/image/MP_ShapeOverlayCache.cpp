/*
 * Defines the cached preview overlay and its release back to empty.
 */
#include "engine/image/MP_ShapeOverlayCache.h"

#include <cstdlib>

MP_ShapeOverlay MP_PreviewShapeOverlay;

void MP_FreePreviewShapeOverlay()
{
    std::free(MP_PreviewShapeOverlay.pixels);
    MP_PreviewShapeOverlay = MP_ShapeOverlay();
}
