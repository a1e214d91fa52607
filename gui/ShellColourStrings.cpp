// Colours written into style sheets.
#include "gui/ShellServices.h"

#include <algorithm>

// Each channel is scaled by factor, truncated and clamped to 0..255, then written as six lowercase
// hex digits: (200, 100, 50) at 1.5 gives ff964b.
QString IShellServices::hexColorString(int red, int green, int blue, float factor)
{
    auto scaled = [factor](int channel) {
        return std::clamp(static_cast<int>(static_cast<float>(channel) * factor), 0, 255);
    };
    const int packed = (scaled(red) << 16) | (scaled(green) << 8) | scaled(blue);
    return QStringLiteral("%1").arg(packed, 6, 16, QLatin1Char('0'));
}
