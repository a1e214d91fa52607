#pragma once
// The extra width the program's layouts grow by on larger screens.

#include "engine/core/MP_Settings.h"

namespace GUI {

// 50 below 2560 pixels of screen width, 100 below 3840, 150 from 3840 on.
inline int ScreenStep(int screenWidth)
{
    return screenWidth < 2560 ? 50 : screenWidth < 3840 ? 100 : 150;
}
inline int ScreenStep() { return ScreenStep(MP_UI_GetScreenWidth()); }

// From 3840 pixels of screen width on, controls are drawn larger.
inline bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

} // namespace GUI
