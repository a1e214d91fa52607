/*
 * Shared steps of the fitted previews. MP_LetterboxRect places the picture in the view, and
 * MP_FillOutsideRect paints the margins with MP_BackgroundPixel. MP_MT_RunRectBands then cuts the
 * rectangle's rows into bands on the task pool and waits for them, so the caller may reuse its job
 * once it returns. MP_RenderEngineBusy gates the renderers, and MP_FillGammaIntTable overwrites
 * the engine-wide MP_IntTable that every later reader sees.
 */
#include "engine/image/MP_RenderCommon.h"

#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"

#include <cstddef>
#include <cstdint>

bool MP_LetterboxRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, MP_FitRect* rect)
{
    if (!rect || viewWidth <= 0 || viewHeight <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return false;
    // Example: a 4000 x 2000 picture in a 400 x 300 view gives fw 600, wider than the view, so the
    // else branch fits the width with fh 200, top 50 and bottom 250. A 1000 x 1000 picture gives
    // fw 300, so left is 50 and right 350.
    const float fw = static_cast<float>(imageWidth) * static_cast<float>(viewHeight) / static_cast<float>(imageHeight);
    const float fh = static_cast<float>(viewWidth) * static_cast<float>(imageHeight) / static_cast<float>(imageWidth);
    // Both stay within a few times the view size for sane pictures; the clamp keeps the
    // conversion defined for extreme aspect ratios.
    const int fittedWidth = fw < 2.0e9f ? static_cast<int>(fw) : 2000000000;
    const int fittedHeight = fh < 2.0e9f ? static_cast<int>(fh) : 2000000000;
    MP_FitRect r;
    if (fittedWidth <= viewWidth) {
        r.left = (viewWidth - fittedWidth) / 2;
        r.right = r.left + fittedWidth;
        if (r.left < 0)
            r.left = 0;
        r.top = 0;
        r.bottom = viewHeight;
    } else {
        // 64-bit arithmetic, so a clamped fittedHeight of 2000000000 cannot overflow the
        // difference.
        const std::int64_t top = (static_cast<std::int64_t>(viewHeight) - fittedHeight) / 2;
        const std::int64_t bottom = top + fittedHeight;
        r.top = static_cast<int>(top < 0 ? 0 : top);
        r.bottom = static_cast<int>(bottom > viewHeight ? viewHeight : (bottom < 0 ? 0 : bottom));
        r.left = 0;
        r.right = viewWidth;
    }
    // These final clamps keep every edge inside 0..view size, whichever branch ran.
    if (r.left > viewWidth)
        r.left = viewWidth;
    r.right = r.right < 0 ? 0 : (r.right > viewWidth ? viewWidth : r.right);
    r.top = r.top < 0 ? 0 : (r.top > viewHeight ? viewHeight : r.top);
    r.bottom = r.bottom < 0 ? 0 : (r.bottom > viewHeight ? viewHeight : r.bottom);
    *rect = r;
    return true;
}

std::uint32_t MP_BackgroundPixel()
{
    return 0xFF000000u | (static_cast<std::uint32_t>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
}

void MP_FillOutsideRect(std::uint32_t* view, int viewWidth, int viewHeight, const MP_FitRect& rect,
                        std::uint32_t pixel)
{
    if (!view || viewWidth <= 0 || viewHeight <= 0)
        return;
    const std::size_t w = static_cast<std::size_t>(viewWidth);
    for (int y = 0; y < viewHeight; ++y) {
        std::uint32_t* row = view + static_cast<std::size_t>(y) * w;
        if (y < rect.top || y >= rect.bottom) {
            for (int x = 0; x < viewWidth; ++x)
                row[x] = pixel;
            continue;
        }
        for (int x = 0; x < rect.left && x < viewWidth; ++x)
            row[x] = pixel;
        // A negative right starts the fill at column 0, so the whole row is painted.
        for (int x = rect.right < 0 ? 0 : rect.right; x < viewWidth; ++x)
            row[x] = pixel;
    }
}

void MP_MT_RunRectBands(MP_TaskFunc fn, const TaskFuncParams* tp, int top, int bottom, int bands)
{
    if (!fn || !tp)
        return;
    if (bands < 1)
        bands = 1;
    // The row count is 64-bit so that i x rows cannot overflow. When bottom is not above top,
    // every band gets the empty range top..top.
    const std::int64_t rows = bottom > top ? static_cast<std::int64_t>(bottom) - top : 0;
    TaskFuncParams rec = *tp;
    rec.bands = bands;
    int first = top;
    for (int i = 1; i <= bands; ++i) {
        // Example: top 10, bottom 110 and 3 bands give ends 43, 76 and 110, so the bands cover
        // rows 10..42, 43..75 and 76..109.
        std::int64_t end = top + static_cast<std::int64_t>(i) * rows / bands;
        if (end > bottom)
            end = bottom;
        rec.y0 = first;
        rec.y1 = end > first ? static_cast<int>(end) : first;
        rec.band = i - 1;
        MP_MT_StartTask(fn, &rec);
        first = rec.y1;
    }
    // Returns only after every band has finished.
    MP_MT_WaitForTasks();
}

int MP_RenderWorkerCount()
{
    const int n = MP_UI_GetThreadCount();
    return n < 1 ? 1 : n;
}

bool MP_RenderEngineBusy()
{
    return MP_IsEngineBusy() || MP_UI_GetCalculating() != 0;
}

void MP_FillGammaIntTable(float gamma)
{
    for (int i = 0; i < 65536; ++i)
        MP_IntTable[i] = MP_TruncToInt(MP_pow(static_cast<float>(i) / 65535.0f, gamma) * 65535.0f, 0, 65535);
}
