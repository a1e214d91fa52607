#include "engine/image/MP_ImageStatistics.h"

#include <cmath>

namespace {

// Clamped to 0..255 (NaN to 0), scaled to 0..1 and squared: the white-balance exponent is 2.
float gain(float v)
{
    if (!(v > 0.0f))
        v = 0.0f;
    else if (v > 255.0f)
        v = 255.0f;
    return static_cast<float>(std::pow(static_cast<double>(v / 255.0f), 2.0));
}

} // namespace

void MP_ColorTemperatureToRGB(float kelvin, float* red, float* green, float* blue)
{
    const float a = static_cast<float>(std::pow(static_cast<double>(kelvin), -1.5));
    const float l = static_cast<float>(std::log(static_cast<double>(kelvin)));
    const float r = kelvin >= 800.0f ? 56100000.0f * a + 148.0f : 36.09f * l - 2204.0f;
    const float g = kelvin > 6500.0f ? 35200000.0f * a + 184.0f : 100.04f * l - 623.6f;
    const float b = 194.18f * l - 1448.6f;
    if (red)
        *red = gain(r);
    if (green)
        *green = gain(g);
    if (blue)
        *blue = gain(b);
}
