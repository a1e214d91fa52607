#pragma once
// The conversion lives with the FreeImage helpers of the gui library, which the main window's
// image reading shares.
#include "gui/ConvertFiBitmap.h"
