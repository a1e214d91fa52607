// Brush stroke and local blur of the ghost maps. Both cost only the disc (and the blur's window),
// never the whole map, whatever position and radius the painter hands over.

#include "engine/operators/hdr/MP_GhostBrush.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/hdr/MP_AlignJob.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Centres this far out leave any map even with the largest radius handled below.
constexpr double kFarAway = 8589934592.0; // 2^33
// With centres below 2^33 and radii at most 2^31 - 1, r² and every coordinate sum stay well inside
// the 64-bit range.
constexpr std::int64_t kMaxRadius = 2147483647;

// Integer disc of a stroke: false when an argument is not usable.
bool Disc(float x, float y, float radius, std::int64_t& xc, std::int64_t& yc, std::int64_t& r)
{
    // r is the radius truncated toward zero and capped, so radii below 1, negative radii and NaN
    // leave nothing to do. Centres truncate toward zero as well, so x = -0.5 becomes 0.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius))
        return false;
    if (std::fabs(double(x)) >= kFarAway || std::fabs(double(y)) >= kFarAway)
        return false;
    xc = std::int64_t(x);
    yc = std::int64_t(y);
    r = std::int64_t(std::min(double(radius), double(kMaxRadius)));
    return r > 0;
}

std::int64_t Clamp64(std::int64_t v, std::int64_t lo, std::int64_t hi) { return std::min(std::max(v, lo), hi); }

// Clamping first keeps the index v + 65536 in 0..131071, whatever the sum.
std::int16_t ClampShort(std::int64_t v)
{
    return MP_ClampShortTable[Clamp64(v, -65536, 65535) + 65536];
}

} // namespace

// Each visited pixel gains (r² - d²) k with k = strength x 32767 / radius², truncated and then
// clamped through the table. With strength 0.5 and radius 10, k is about 163.8: the centre gains
// 16383, a pixel at distance 6 gains 10485 and the rim gains nothing. A negative strength lowers
// the map in the same way.
void MP_AddGrey16BrushAtPos(int width, int height, float x, float y, std::int16_t* map, float radius, float strength)
{
    std::int64_t xc = 0, yc = 0, r = 0;
    if (!map || width <= 0 || height <= 0 || std::isnan(strength) || !Disc(x, y, radius, xc, yc, r))
        return;
    if (xc + r < 0 || yc + r < 0 || xc - r >= width || yc - r >= height)
        return;
    strength = std::clamp(strength, -1.0f, 1.0f);
    const float k = radius > 0.0f ? strength * 32767.0f / (radius * radius) : strength * 32767.0f;
    // Only rows and columns inside the map are visited.
    const std::int64_t dy0 = std::max(-r, -yc), dy1 = std::min(r, height - 1 - yc);
    for (std::int64_t dy = dy0; dy <= dy1; ++dy) {
        const std::int64_t q = r * r - dy * dy;
        const std::int64_t o = std::int64_t(std::sqrt(float(q)));
        const std::int64_t dx0 = std::max(-o, -xc), dx1 = std::min(o, width - 1 - xc);
        std::int16_t* row = map + std::size_t(yc + dy) * std::size_t(width);
        for (std::int64_t dx = dx0; dx <= dx1; ++dx) {
            std::int16_t& v = row[xc + dx];
            v = ClampShort(std::int64_t(v) + std::int64_t(float(q - dx * dx) * k));
        }
    }
}

// Copies a square window around the disc, blurs it in place and blends it back with weight (r² -
// d²) / radius², clamped to 0..1. With radius 10, a pixel 5 from the centre takes three quarters
// of the blurred value.
void MP_BlurGrey16AtPos(int width, int height, float x, float y, std::int16_t* map, float radius)
{
    std::int64_t xc = 0, yc = 0, r = 0;
    if (!map || width <= 0 || height <= 0 || !Disc(x, y, radius, xc, yc, r))
        return;
    const std::int64_t row0 = Clamp64(yc - r, 0, height - 1), row1 = Clamp64(yc + r, 0, height - 1);
    // The blend loops stop before row1 and before the last clamped column, so a range of a single
    // row or column would blend nothing.
    if (row1 <= row0 || Clamp64(xc + r, 0, width - 1) <= Clamp64(xc - r, 0, width - 1))
        return; // nothing of the disc is blended back
    // The 35-pixel margin matches the box radius, so pixels near the disc are blurred with their
    // real surroundings. r = 10 gives a 90-pixel window starting 45 pixels left of and above the
    // centre.
    const std::int64_t n = 2 * r + 70, x0 = xc - r - 35, y0 = yc - r - 35;
    // The window and its column map; one larger than the memory there is counts as unavailable.
    const std::uint64_t values = std::uint64_t(n) * std::uint64_t(n);
    const std::uint64_t bytes = values * 2 + std::uint64_t(n) * sizeof(int);
    const Platform::MemoryStatus memory = Platform::QueryMemory();
    void* block = nullptr;
    if (n < (std::int64_t(1) << 31) && (!memory.ok || bytes <= memory.availableBytes))
        block = MP_Alloc(std::size_t(bytes));
    if (!block) {
        MP_Align::LogOutOfMemory("MP_BlurGrey16AtPos", std::size_t(std::min<std::uint64_t>(bytes, SIZE_MAX)));
        return;
    }
    auto* window = static_cast<std::int16_t*>(block);
    auto* columns = reinterpret_cast<int*>(window + values);
    const std::size_t w = std::size_t(width), side = std::size_t(n);
    // Windows wholly inside the map are copied row by row. Others are built pixel by pixel, with
    // rows clamped to the edge.
    if (x0 >= 0 && y0 >= 0 && x0 + n < width && y0 + n < height) {
        for (std::size_t j = 0; j < side; ++j)
            std::memcpy(window + j * side, map + (std::size_t(y0) + j) * w + std::size_t(x0), side * 2);
    } else {
        const bool wrap = MP_UI_GetPanoramaImage() == 1;
        for (std::int64_t i = 0; i < n; ++i)
            columns[i] = int(wrap ? ((x0 + i) % width + width) % width : Clamp64(x0 + i, 0, width - 1));
        for (std::int64_t j = 0; j < n; ++j) {
            const std::int16_t* source = map + std::size_t(Clamp64(y0 + j, 0, height - 1)) * w;
            std::int16_t* target = window + std::size_t(j) * side;
            for (std::int64_t i = 0; i < n; ++i)
                target[i] = source[columns[i]];
        }
    }
    MP_Params params{};
    params.p[0][0] = 35.0f;
    params.p[1][0] = 1.0f;
    if (MP_BlurBox(int(n), int(n), window, window, 2, 2, &params) == 0) {
        const float area = radius * radius;
        for (std::int64_t row = row0; row < row1; ++row) {
            const std::int64_t dy = row - yc, q = r * r - dy * dy;
            const std::int64_t o = std::int64_t(std::sqrt(float(q)));
            const std::int64_t c0 = Clamp64(xc - o, 0, width - 1), c1 = Clamp64(xc + o, 0, width - 1);
            std::int16_t* line = map + std::size_t(row) * w;
            // Window row row - y0, column column - x0 holds the blurred value of map pixel
            // (column, row).
            const std::int16_t* blurred = window + std::size_t(row - y0) * side;
            for (std::int64_t column = c0; column < c1; ++column) {
                const std::int64_t dx = column - xc;
                const float weight = std::clamp(float(q - dx * dx) / area, 0.0f, 1.0f);
                line[column] = std::int16_t((1.0f - weight) * float(line[column]) +
                                            weight * float(blurred[column - x0]));
            }
        }
    } else {
        // A failed blur is logged as an allocation failure of the window's size and leaves the map
        // unchanged.
        MP_Align::LogOutOfMemory("MP_BlurGrey16AtPos", std::size_t(values) * 2);
    }
    MP_Free(block);
}
