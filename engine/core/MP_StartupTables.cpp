/*
 * Builds the start-up lookup tables and the colour-wheel picture in fixed global arrays. Each
 * filler commits its array's pages with one MP_PopulatePages call and then writes every entry in a
 * plain loop. Only the RGB-to-HSV table is split across the task pool, one band of red levels per
 * part, and it reads the worker count, so that count must be set first.
 */
#include "engine/core/MP_StartupTables.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_WarmUp.h"
#include "engine/image/MP_WidgetGraphics.h"

#include <cmath>
#include <initializer_list>

float MP_ExpTable[65536];
float MP_SqrtTable[65536];
float MP_Root4Table[65536];
float MP_Log2Table[65536];
std::int16_t MP_ClampShortTable[131072];
int ZoomTable[256];
std::uint32_t MP_NormalTable[32768];
std::uint16_t MP_RGBToHSVTable[MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS * 3];
std::uint16_t MP_ColorWheelPicture[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
std::uint16_t MP_MandelbrotPicture[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

namespace {

// Channel level i of the HSV table stands for i / 127.
constexpr float kHSVLevelStep = 0.007874016f;

} // namespace

// Writes red levels y0..y1 of the band, clamped to 0..128, so an empty or out-of-range band writes
// nothing. Row r starts at r x 128 x 128 x 3 values, so row 1 starts at entry 49152. Blue varies
// fastest, then green.
void MP_TaskRGBToHSVTable(TaskFuncParams tp)
{
    const int r0 = tp.y0 < 0 ? 0 : tp.y0;
    const int r1 = tp.y1 > MP_RGBTOHSV_LEVELS ? MP_RGBTOHSV_LEVELS : tp.y1;
    // The band's pages in one call: faulted one by one they cost more than the values.
    constexpr std::size_t kRowValues = static_cast<std::size_t>(MP_RGBTOHSV_LEVELS) * MP_RGBTOHSV_LEVELS * 3;
    if (r0 < r1)
        MP_PopulatePages(MP_RGBToHSVTable + static_cast<std::size_t>(r0) * kRowValues,
                         static_cast<std::size_t>(r1 - r0) * kRowValues * sizeof(std::uint16_t));
    for (int r = r0; r < r1; ++r) {
        std::uint16_t* out = MP_RGBToHSVTable + static_cast<std::size_t>(r) * MP_RGBTOHSV_LEVELS * MP_RGBTOHSV_LEVELS * 3;
        const float rf = static_cast<float>(r) * kHSVLevelStep;
        for (int g = 0; g < MP_RGBTOHSV_LEVELS; ++g) {
            const float gf = static_cast<float>(g) * kHSVLevelStep;
            for (int b = 0; b < MP_RGBTOHSV_LEVELS; ++b) {
                float h, s, v;
                MP_RGBtoHSV(rf, gf, static_cast<float>(b) * kHSVLevelStep, &h, &s, &v);
                out[0] = MP_StoreU16(h);
                out[1] = MP_StoreU16(s);
                out[2] = MP_StoreU16(v);
                out += 3;
            }
        }
    }
}

// A zeroed task record with all 128 red levels as rows; a thread count below 1 still runs one
// worker.
void MP_InitRGBToHSVTable()
{
    TaskFuncParams tp{};
    const int workers = MP_UI_GetThreadCount();
    MP_MT_RunSinglePass(MP_TaskRGBToHSVTable, &tp, MP_RGBTOHSV_LEVELS, workers < 1 ? 1 : workers);
}

// The 0.001 added to d keeps (0, 0, 0) from dividing by zero and keeps x / d below 1. Each channel
// is therefore at most 254 and stays inside its byte: i = 31, j = k = 0 gives 255 x 0.96875 /
// 0.96975, truncated to 254.
void MP_InitNormalTable()
{
    MP_PopulatePages(MP_NormalTable, sizeof MP_NormalTable);
    for (int i = 0; i < 32; ++i) {
        const float x = static_cast<float>(i) / 32.0f;
        for (int j = 0; j < 32; ++j) {
            const float y = static_cast<float>(j) / 32.0f;
            for (int k = 0; k < 32; ++k) {
                const float z = static_cast<float>(k) / 32.0f;
                const float d = sqrtf(x * x + y * y + z * z) + 0.001f;
                const auto r = static_cast<std::uint32_t>(255.0f * x / d);
                const auto g = static_cast<std::uint32_t>(255.0f * y / d);
                const auto b = static_cast<std::uint32_t>(255.0f * z / d);
                MP_NormalTable[(i * 32 + j) * 32 + k] = (r << 16) + (g << 8) + b;
            }
        }
    }
}

// All four arrays have MP_ExpTable's size, so one sizeof covers each. The exp value is worked out
// in double before it is narrowed.
void MP_FillScalarTables()
{
    for (float* table : {MP_ExpTable, MP_SqrtTable, MP_Root4Table, MP_Log2Table})
        MP_PopulatePages(table, sizeof MP_ExpTable);
    const float log2Denominator = static_cast<float>(std::log(2.0));
    for (int i = 0; i < 65536; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        MP_ExpTable[i] = static_cast<float>(std::exp(-static_cast<double>(i) / 65535.0));
        MP_SqrtTable[i] = sqrtf(x);
        MP_Root4Table[i] = sqrtf(sqrtf(x));
        float l = static_cast<float>(std::log(static_cast<double>(1.0f + x))) / log2Denominator;
        if (l <= 0.0f)
            l = 0.001f;
        MP_Log2Table[i] = l;
    }
}

// j = -65536 lands in entry 0 as -32767, and j = 40000 gives 32767; -32768 is never stored.
void MP_FillClampShortTable()
{
    MP_PopulatePages(MP_ClampShortTable, sizeof MP_ClampShortTable);
    for (int j = -65536; j < 65536; ++j)
        MP_ClampShortTable[j + 65536] = static_cast<std::int16_t>(MP_clampInt(j, -32767, 32767));
}

// k = 128 gives 16384 x 128 / 255 = 8224.1, stored as 8224; k = 255 gives the full 16384.
void MP_FillLinearZoomTable()
{
    for (int k = 0; k < 256; ++k)
        ZoomTable[k] = static_cast<int>(MP_clamp(static_cast<float>(k) / 255.0f, 0.0f, 1.0f) * 16384.0f);
}

// Both coordinates are divided by 80, not 79, so they run from 0 to 79/80 and never reach 1.
void MP_FillColorWheelPicture()
{
    MP_PopulatePages(MP_ColorWheelPicture, sizeof MP_ColorWheelPicture);
    std::uint16_t* out = MP_ColorWheelPicture;
    for (int r = 0; r < MP_COLORWHEEL_SIZE; ++r) {
        const float y = static_cast<float>(r) / static_cast<float>(MP_COLORWHEEL_SIZE);
        for (int c = 0; c < MP_COLORWHEEL_SIZE; ++c) {
            float red = 0.0f, green = 0.0f, blue = 0.0f;
            MP_GetColorWheelRGB(static_cast<float>(c) / static_cast<float>(MP_COLORWHEEL_SIZE), y, &red, &green, &blue);
            out[0] = MP_StoreU16(red);
            out[1] = MP_StoreU16(green);
            out[2] = MP_StoreU16(blue);
            out += 3;
        }
    }
}
