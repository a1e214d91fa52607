#pragma once
// Colour temperature gains.

// Red, green and blue gains 0..1 of a colour temperature in kelvin; each output may be null.
void MP_ColorTemperatureToRGB(float kelvin, float* red, float* green, float* blue);
