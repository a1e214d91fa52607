// The soft shadow around the set pixels of a mask (the crop subtitle's shadow).

#include "engine/image/MP_ViewRender.h"

#include "engine/image/MP_RenderCommon.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr int kReach = 5;  // the window is (2 x 5 + 1) pixels square

struct ShadowJob {
    std::uint16_t* image;
    const std::uint16_t* mask;
    int imageWidth, maskWidth, maskHeight;
    int minX, minY;
    int xs, xe;  // processed columns, image coordinates, xe exclusive
    TaskFuncParams task;
};
ShadowJob g_Shadow;

inline bool isSet(const ShadowJob& j, int mx, int my)
{
    return j.mask[(static_cast<std::size_t>(my) * j.maskWidth + mx) * 3] != 0;
}

void shadowRows(TaskFuncParams tp)
{
    const ShadowJob& j = *static_cast<const ShadowJob*>(tp.job);
    if (j.xe <= j.xs)
        return;
    // Mask columns any window of the processed columns can touch.
    const int mc0 = std::max(j.xs - j.minX - kReach, 0);
    const int mc1 = std::min(j.xe - j.minX + kReach, j.maskWidth);  // exclusive
    std::vector<int> columnCount(static_cast<std::size_t>(mc1 > mc0 ? mc1 - mc0 : 0));
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int my = y - j.minY;
        const int r0 = std::max(my - kReach, 0), r1 = std::min(my + kReach + 1, j.maskHeight);
        // Set pixels per mask column over the window's rows.
        for (int mx = mc0; mx < mc1; ++mx) {
            int n = 0;
            for (int r = r0; r < r1; ++r)
                n += isSet(j, mx, r) ? 1 : 0;
            columnCount[static_cast<std::size_t>(mx - mc0)] = n;
        }
        const int rows = r1 - r0;
        for (int x = j.xs; x < j.xe; ++x) {
            const int mx = x - j.minX;
            if (isSet(j, mx, my))
                continue;
            const int c0 = std::max(mx - kReach, 0), c1 = std::min(mx + kReach + 1, j.maskWidth);
            int s = 0;
            for (int c = c0; c < c1; ++c)
                s += columnCount[static_cast<std::size_t>(c - mc0)];
            if (s == 0)
                continue;
            const int N = (c1 - c0) * rows;
            const int f = static_cast<int>(static_cast<float>(N - s) / static_cast<float>(N) * 256.0f);
            std::uint16_t* p = j.image + 3 * (static_cast<std::size_t>(y) * j.imageWidth + x);
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint16_t>((p[k] * f) >> 8);
        }
    }
}

// Start and end (exclusive) of the processed range along one axis.
void processedRange(int a0, int a1, int lo, int hi, int* start, int* end)
{
    *start = std::min(std::max(a0 - kReach, lo), hi);
    *end = std::min(std::max(a1 + kReach, lo), hi);
}

} // namespace

void MP_MT_ShadowAroundMaskRGB16(std::uint16_t* image, const std::uint16_t* mask, int imageWidth, int maskWidth,
                                 int maskHeight, int x0, int x1, int y0, int y1, int minX, int maxX, int minY,
                                 int maxY)
{
    if (!image || !mask || imageWidth <= 0 || maskWidth <= 0 || maskHeight <= 0)
        return;
    int xs, xe, ys, ye;
    processedRange(x0, x1, minX, maxX, &xs, &xe);
    processedRange(y0, y1, minY, maxY, &ys, &ye);
    // Stay inside the mask and the image row, whatever the rectangles say.
    xs = std::max({xs, minX, 0});
    xe = std::min({xe, minX + maskWidth, imageWidth});
    ys = std::max({ys, minY, 0});
    ye = std::min(ye, minY + maskHeight);
    if (xe <= xs || ye <= ys)
        return;
    ShadowJob& j = g_Shadow;
    j = ShadowJob{};
    j.image = image;
    j.mask = mask;
    j.imageWidth = imageWidth;
    j.maskWidth = maskWidth;
    j.maskHeight = maskHeight;
    j.minX = minX;
    j.minY = minY;
    j.xs = xs;
    j.xe = xe;
    j.task.job = &j;
    MP_MT_RunRectBands(shadowRows, &j.task, ys, ye, MP_RenderWorkerCount());
}
