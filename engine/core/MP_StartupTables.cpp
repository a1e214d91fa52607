// Reference pictures of the engine, filled at engine start.
// Temporary: the start-up tables replace this file.

#include "engine/core/MP_StartupTables.h"

std::uint16_t MP_ColorWheelPicture[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
std::uint16_t MP_MandelbrotPicture[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];
