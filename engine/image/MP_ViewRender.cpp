// Scaled thumbnails, the magnifier, the preview overlay and the sequence player frame.

#include "engine/image/MP_ViewRender.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_RenderCommon.h"
#include "engine/image/MP_ShapeOverlayCache.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Upper limit, in both directions, for converting float sizes and fixed-point positions to int.
constexpr int kBig = 1 << 30;

// The nearest-sampling grid of the scaled views. Source rows and columns are kept inside the
// source, so a rectangle that reaches past it repeats the edge instead of reading beyond it.
struct ScaledGrid {
    int rows = 0;
    int cols = 0;
    std::size_t rowLength = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    std::vector<int> sourceColumn;  // per view column

    // x0 and x1 are source column positions in pixels. The per-column step is held in 14-bit fixed
    // point. Example: x0 0, x1 200 and viewWidth 100 give step 32768, so view column j reads
    // source column 2j. A NaN or non-positive view size is rejected.
    bool init(float viewWidth, float viewHeight, float rowLen, float srcWidth, float srcHeight, float x0, float x1)
    {
        if (!(viewWidth > 0.0f) || !(viewHeight > 0.0f))
            return false;
        rows = MP_TruncToInt(viewHeight, 0, kBig);
        cols = MP_TruncToInt(viewWidth, 0, kBig);
        const int rl = MP_TruncToInt(rowLen, 0, kBig);
        sourceWidth = MP_TruncToInt(srcWidth, 0, kBig);
        sourceHeight = MP_TruncToInt(srcHeight, 0, kBig);
        if (rows <= 0 || cols <= 0 || rl < cols || sourceWidth <= 0 || sourceHeight <= 0)
            return false;
        rowLength = static_cast<std::size_t>(rl);
        const std::int64_t start = MP_TruncToInt(x0 * 16384.0f, -kBig, kBig);
        const std::int64_t step = MP_TruncToInt(((x1 - x0) / viewWidth) * 16384.0f, -kBig, kBig);
        sourceColumn.resize(static_cast<std::size_t>(cols));
        for (int j = 0; j < cols; ++j) {
            // step is 64-bit, so j * step is computed in 64 bits and cannot overflow for large
            // views.
            const std::int64_t c = (start + j * step) >> 14;
            sourceColumn[static_cast<std::size_t>(j)] =
                static_cast<int>(c < 0 ? 0 : (c >= sourceWidth ? sourceWidth - 1 : c));
        }
        return true;
    }

    int sourceRow(int i, float viewHeight, float y0, float y1) const
    {
        // View row i maps to y0 + i * (y1 - y0) / viewHeight, truncated and clamped to the source
        // rows.
        return MP_TruncToInt(static_cast<float>(i) * ((y1 - y0) / viewHeight) + y0, 0, sourceHeight - 1);
    }
};

// L is a 0..65535 luminance. At 57344 and above the pixel is red with green falling from 255 to 0,
// going from yellow toward red. Below 8192 it is blue with red rising from 0 to 255. Values in
// between become grey with level L >> 8.
inline std::uint32_t clipMarkPixel(int L)
{
    if (L >= 57344)
        return 0xFFFF0000u | static_cast<std::uint32_t>(255 - ((L - 57344) >> 5)) << 8;
    if (L < 8192)
        return 0xFF0000FFu | static_cast<std::uint32_t>(L >> 5) << 16;
    return MP_GreyPixel(L >> 8);
}

// g is the weight of frame B and h the tone weight, each 0..256. The rows read this job through
// task.job.
struct PlayerJob {
    int imageWidth, imageHeight;
    const std::uint16_t* frameA;
    const std::uint16_t* baseA;
    const std::int16_t* detailA;
    const std::uint16_t* frameB;
    const std::uint16_t* baseB;
    const std::int16_t* detailB;
    int viewWidth, viewHeight;
    std::uint32_t* view;
    int g, h;
    TaskFuncParams task;
};
PlayerJob g_Player;

inline int toneLuminance(std::uint16_t base, std::int16_t detail)
{
    // Adding 32768 maps the signed detail onto a 0..65535 table index. A negative total luminance
    // becomes 0.
    const int l = base + 2 * MP_CurveTable[detail + 32768];
    return l < 0 ? 0 : l;
}

void playerRows(TaskFuncParams tp)
{
    const PlayerJob& j = *static_cast<const PlayerJob*>(tp.job);
    const float fx = (1.0f / static_cast<float>(j.viewWidth)) * static_cast<float>(j.imageWidth);
    const float vh = static_cast<float>(j.viewHeight), ih = static_cast<float>(j.imageHeight);
    const int g = j.g, ig = 256 - j.g, h = j.h, ih8 = 256 - j.h;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int sy = MP_TruncToInt(static_cast<float>(y) / vh * ih, 0, j.imageHeight - 1);
        std::uint32_t* d = j.view + static_cast<std::size_t>(y) * j.viewWidth;
        for (int x = 0; x < j.viewWidth; ++x) {
            const int sx = MP_TruncToInt(static_cast<float>(x) * fx, 0, j.imageWidth - 1);
            const std::size_t i = static_cast<std::size_t>(sx) + static_cast<std::size_t>(sy) * j.imageWidth;
            const int la = toneLuminance(j.baseA[i], j.detailA[i]);
            const int lb = toneLuminance(j.baseB[i], j.detailB[i]);
            // H is a gain in 1/256 steps: the blended luminance >> 16, times 1.5. Example: la = lb
            // = 32768 gives 128 and then H = 192, a gain of 0.75.
            const int H = (((ig * la + g * lb) >> 16) * 3) >> 1;
            std::uint32_t out = 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const int c = (g * j.frameB[3 * i + k] + ig * j.frameA[3 * i + k]) >> 8;
                // h mixes the toned value with the untoned one, and >> 16 brings the 16-bit value
                // down to 8 bits. Example: c = 40000 and H = 192 give 117 when h = 256, and 156
                // when h = 0.
                int v = (h * ((c * H) >> 8) + ih8 * c) >> 16;
                if (v > 255)
                    v = 255;
                out |= static_cast<std::uint32_t>(v) << (16 - 8 * k);
            }
            d[x] = out;
        }
    }
}

} // namespace

namespace {

// One view conversion: the grid, the mode and the buffers, shared read-only by the row bands.
struct ViewJob {
    ScaledGrid grid;
    float viewHeight, y0, y1;
    bool limits, gamma;
    const std::uint16_t* source;
    std::uint32_t* view;
};

// Limits mode marks clipping on the luminance (R + 2G + B) / 4 and takes precedence. Gamma mode
// reads bits 8..15 of each channel's MP_IntTable entry. Otherwise the high byte of each channel is
// used.
void viewRows(const ViewJob& job, int first, int last)
{
    const ScaledGrid& grid = job.grid;
    const int* T = MP_IntTable;
    for (int i = first; i < last; ++i) {
        const std::uint16_t* srow =
            job.source + static_cast<std::size_t>(grid.sourceRow(i, job.viewHeight, job.y0, job.y1)) * grid.sourceWidth * 3;
        std::uint32_t* d = job.view + static_cast<std::size_t>(i) * grid.rowLength;
        for (int j = 0; j < grid.cols; ++j) {
            const std::uint16_t* p = srow + static_cast<std::size_t>(grid.sourceColumn[static_cast<std::size_t>(j)]) * 3;
            if (job.limits)
                d[j] = clipMarkPixel((p[0] + 2 * p[1] + p[2]) >> 2);
            else if (job.gamma)
                d[j] = 0xFF000000u | static_cast<std::uint32_t>(T[p[0]] >> 8) << 16
                       | static_cast<std::uint32_t>(T[p[1]] & 0xFF00) | static_cast<std::uint32_t>(T[p[2]] >> 8);
            else
                d[j] = MP_HighBytesPixel(p);
        }
    }
}

void viewBand(TaskFuncParams tp)
{
    viewRows(*static_cast<const ViewJob*>(tp.job), tp.y0, tp.y1);
}

// False when there is nothing to draw; the gamma table is filled once, before any row.
bool prepareView(ViewJob& job, float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                 float sourceHeight, float x0, float y0, float x1, float y1, const std::uint16_t* source,
                 std::uint32_t* view, int gammaFlag)
{
    // A null buffer, an empty view, a row length shorter than the view width, or an empty source
    // draws nothing.
    if (!source || !view || !job.grid.init(viewWidth, viewHeight, rowLength, sourceWidth, sourceHeight, x0, x1))
        return false;
    job.viewHeight = viewHeight;
    job.y0 = y0;
    job.y1 = y1;
    job.limits = MP_UI_GetShowLimits() != 0;
    // Gamma is used only when limits are off.
    job.gamma = !job.limits && gammaFlag;
    job.source = source;
    job.view = view;
    if (job.gamma)
        MP_FillGammaIntTable(MP_UI_GetGamma());
    return true;
}

} // namespace

// Converts every row on the calling thread.
void MP_UI_CalcARGB32ViewFromRGB16(float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                                   float sourceHeight, float x0, float y0, float x1, float y1,
                                   const std::uint16_t* source, std::uint32_t* view, int gammaFlag)
{
    ViewJob job;
    if (prepareView(job, viewWidth, viewHeight, rowLength, sourceWidth, sourceHeight, x0, y0, x1, y1, source, view,
                    gammaFlag))
        viewRows(job, 0, job.grid.rows);
}

void MP_MT_CalcARGB32ViewFromRGB16(float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                                   float sourceHeight, float x0, float y0, float x1, float y1,
                                   const std::uint16_t* source, std::uint32_t* view, int gammaFlag)
{
    ViewJob job;
    if (!prepareView(job, viewWidth, viewHeight, rowLength, sourceWidth, sourceHeight, x0, y0, x1, y1, source, view,
                     gammaFlag))
        return;
    // While an operator run holds the pool its bands must not mix with ours; an abort would drop them.
    if (MP_RenderEngineBusy() || MP_UI_GetAbort() || MP_RenderWorkerCount() < 2) {
        viewRows(job, 0, job.grid.rows);
        return;
    }
    TaskFuncParams tp{};
    tp.job = &job;
    // Row bands share the read-only job and write disjoint rows of `view`.
    MP_MT_RunRectBands(viewBand, &tp, 0, job.grid.rows, MP_RenderWorkerCount());
}

void MP_UI_CalcARGB32ViewFromLuminancePlanes(float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                                             float sourceHeight, float x0, float y0, float x1, float y1,
                                             const std::uint16_t* basePlane, const std::int16_t* detailPlane,
                                             std::uint32_t* view)
{
    ScaledGrid grid;
    if (!basePlane || !detailPlane || !view
        || !grid.init(viewWidth, viewHeight, rowLength, sourceWidth, sourceHeight, x0, x1))
        return;
    for (int i = 0; i < grid.rows; ++i) {
        const std::size_t rowStart = static_cast<std::size_t>(grid.sourceRow(i, viewHeight, y0, y1)) * grid.sourceWidth;
        std::uint32_t* d = view + static_cast<std::size_t>(i) * grid.rowLength;
        for (int j = 0; j < grid.cols; ++j) {
            const std::size_t s = rowStart + static_cast<std::size_t>(grid.sourceColumn[static_cast<std::size_t>(j)]);
            // Grey level is (base + 2 x curve of detail) >> 8, clamped to 0..255. Example: base
            // 30000 and curve 1000 give 32000 >> 8 = 125.
            int v = (basePlane[s] + 2 * MP_CurveTable[detailPlane[s] + 32768]) >> 8;
            v = v < 0 ? 0 : (v > 255 ? 255 : v);
            d[j] = MP_GreyPixel(v);
        }
    }
}

// Each patch pixel becomes a cell of cw x ch view pixels, drawn opaque in its colour. Cell borders
// get the grid colour, white around the centre pixel's cell and on the view's outer edge. Example:
// a 200 x 200 view with a 9 x 9 patch gives 22 x 22 cells, and the last two rows and columns are
// not written.
void MP_UI_CalcPixelMagnifier(int viewWidth, int viewHeight, int patchWidth, int patchHeight,
                              const std::uint32_t* patch, std::uint32_t* view)
{
    if (!patch || !view || patchWidth <= 0 || patchHeight <= 0 || viewWidth <= 0 || viewHeight <= 0)
        return;
    const int cw = viewWidth / patchWidth, ch = viewHeight / patchHeight;
    if (cw <= 0 || ch <= 0)
        return;
    const int cx = patchWidth >> 1, cy = patchHeight >> 1;
    for (int py = 0; py < patchHeight; ++py) {
        for (int px = 0; px < patchWidth; ++px) {
            // Alpha is forced opaque, and only the patch pixel's low 24 bits are kept.
            const std::uint32_t colour = 0xFF000000u | (patch[static_cast<std::size_t>(py) * patchWidth + px] & 0xFFFFFFu);
            const std::uint32_t grid = px == cx && py == cy ? 0xFFFFFFFFu : 0xFF2E2E2Eu;
            for (int i = 0; i < ch; ++i) {
                const int y = py * ch + i;
                std::uint32_t* d = view + static_cast<std::size_t>(y) * viewWidth;
                for (int k = 0; k < cw; ++k) {
                    const int x = px * cw + k;
                    const bool border = i == 0 || i == ch - 1 || k == 0 || k == cw - 1;
                    if (!border)
                        d[x] = colour;
                    else if (x == 0 || y == 0 || x == viewWidth - 1 || y == viewHeight - 1)
                        d[x] = 0xFFFFFFFFu;
                    else
                        d[x] = grid;
                }
            }
        }
    }
}

void MP_UI_CalcPreviewShapeOverlay(int width, int height, int red, int green, int blue, float strength)
{
    MP_ShapeOverlay& c = MP_PreviewShapeOverlay;
    // A cached buffer drawn for the same size, colour and strength is reused unchanged.
    if (c.pixels && c.width == width && c.height == height && c.red == red && c.green == green && c.blue == blue
        && c.strength == strength)
        return;
    MP_FreePreviewShapeOverlay();
    if (width <= 0 || height <= 0)
        return;
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // calloc leaves every pixel outside the circle at zero, fully transparent.
    auto* buffer = static_cast<std::uint32_t*>(std::calloc(n, sizeof(std::uint32_t)));
    if (!buffer)
        return;
    c.pixels = buffer;
    c.width = width;
    c.height = height;
    c.red = red;
    c.green = green;
    c.blue = blue;
    c.strength = strength;

    // The radius is half the larger side, so a non-square overlay's circle runs past the shorter
    // sides. Example: 200 x 100 gives radius 100, centred at (100, 50).
    const float half = static_cast<float>(width > height ? width : height) * 0.5f;
    const float r2 = half * half;
    const float inv = 1.0f / r2;
    const std::uint32_t rgb = static_cast<std::uint32_t>(MP_clampInt(red, 0, 255)) << 16
                              | static_cast<std::uint32_t>(MP_clampInt(green, 0, 255)) << 8
                              | static_cast<std::uint32_t>(MP_clampInt(blue, 0, 255));
    const float cxf = static_cast<float>(width) * 0.5f, cyf = static_cast<float>(height) * 0.5f;
    for (int i = 0; i < height; ++i) {
        const float dy = cyf - static_cast<float>(i);
        for (int j = 0; j < width; ++j) {
            const float dx = cxf - static_cast<float>(j);
            const float d2 = dx * dx + dy * dy;
            if (d2 >= r2)
                continue;
            // The alpha falls from 255 >> 3 = 31 at the centre toward 0 at the rim and is floored
            // at 1. It is then scaled by strength and clamped to 0..255, so strength 2 gives 62 at
            // the centre.
            int a = (255 - MP_TruncToInt((1.0f - (r2 - d2) * inv) * 255.0f, 0, 255)) >> 3;
            if (a < 1)
                a = 1;
            a = MP_TruncToInt(static_cast<float>(a) * strength, 0, 255);
            buffer[static_cast<std::size_t>(i) * width + j] = static_cast<std::uint32_t>(a) << 24 | rgb;
        }
    }
}

// Returns MP_ZEROPOINTER for a null buffer and 0 otherwise. Nothing is drawn when mode is not 1, a
// size is not positive, or the render engine is busy.
int MP_UI_CalcSequencePlayerFrame(int imageWidth, int imageHeight, const std::uint16_t* frameA,
                                  const std::uint16_t* baseA, const std::int16_t* detailA,
                                  const std::uint16_t* frameB, const std::uint16_t* baseB,
                                  const std::int16_t* detailB, int viewWidth, int viewHeight, std::uint32_t* view,
                                  float blend, float tone, int mode, int blendEnabled)
{
    if (!frameA || !baseA || !detailA || !frameB || !baseB || !detailB || !view)
        return MP_ZEROPOINTER;
    if (mode != 1 || imageWidth <= 0 || imageHeight <= 0 || viewWidth <= 0 || viewHeight <= 0
        || MP_RenderEngineBusy())
        return 0;
    float b = blend;
    // With blending off the weight snaps to one frame. For example, 0.3 shows frame A only.
    if (blendEnabled != 1)
        b = blend < 0.5f ? 0.0f : 1.0f;
    PlayerJob& j = g_Player;
    // The single global job is cleared and refilled, so two player frames must not be drawn at the
    // same time.
    j = PlayerJob{};
    j.imageWidth = imageWidth;
    j.imageHeight = imageHeight;
    j.frameA = frameA;
    j.baseA = baseA;
    j.detailA = detailA;
    j.frameB = frameB;
    j.baseB = baseB;
    j.detailB = detailB;
    j.viewWidth = viewWidth;
    j.viewHeight = viewHeight;
    j.view = view;
    // Weights beyond 0..256 would overflow the 32-bit products.
    j.g = MP_TruncToInt(b * 256.0f, 0, 256);
    j.h = MP_TruncToInt(tone * 255.0f, 0, 256);
    j.task.job = &j;
    // Rows are spread over the render workers. Each one reads the shared job and writes its own
    // rows of `view`.
    MP_MT_RunSinglePass(playerRows, &j.task, viewHeight, MP_RenderWorkerCount());
    return 0;
}
