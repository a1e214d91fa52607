/*
 * Draws thumbnail views of 16-bit pictures into 32-bit pixels laid out as alpha, red, green, blue
 * from the high byte down. Each view pixel takes its nearest source sample: viewMap works out the
 * steps once, and sourceRow and sourceCol turn a view index into a source index, held to the last
 * row or column. RenderViewRGB16 draws interleaved RGB, as-is, through a gamma table, or as a
 * three-colour limits display; RenderViewLuminancePlanes draws grey from a base plane plus a
 * curve-mapped detail plane.
 */
#include "document/ExposurePictures.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"

#include <cmath>
#include <vector>

// The view mapping of the engine's thumbnail views: rows in float, columns in 14-bit fixed point,
// nearest samples.
namespace {

struct SViewMap {
    int rows, cols;
    float rowStep;
    int colStep;
};

SViewMap viewMap(int viewW, int viewH, int W, int H)
{
    SViewMap m;
    m.rows = viewH;
    m.cols = viewW;
    m.rowStep = float(H) / float(viewH);
    // A column step in 14-bit fixed point: W=1000, viewW=300 gives int(3.333 * 16384) = 54613, so
    // view column 299 reads source column (299 * 54613) >> 14 = 996.
    m.colStep = int(float(W) / float(viewW) * 16384.0f);
    return m;
}

inline int sourceRow(const SViewMap &m, int i, int H)
{
    const int r = int(float(i) * m.rowStep);
    // Float rounding of the product can reach H, so the index is held to the last row.
    return r < H ? r : H - 1;
}

inline int sourceCol(const SViewMap &m, int j, int W)
{
    // The product is formed in 64 bits, so a wide view with a large step cannot overflow int.
    const int c = int((int64_t(j) * m.colStep) >> 14);
    return c < W ? c : W - 1;
}

} // namespace

void RenderViewRGB16(int viewW, int viewH, int rowLength, int W, int H, const uint16_t *source, uint32_t *view,
                     bool gamma)
{
    // Nothing is drawn when a buffer is missing, a size is not positive, or the row length is
    // shorter than the view width.
    if (!source || !view || viewW <= 0 || viewH <= 0 || W <= 0 || H <= 0 || rowLength < viewW)
        return;
    const SViewMap m = viewMap(viewW, viewH, W, H);
    std::vector<uint16_t> table;
    if (gamma) {
        // One entry per 16-bit value, so each channel indexes the table directly; it is rebuilt on
        // every call with the current UI gamma.
        table.resize(65536);
        const float g = MP_UI_GetGamma();
        for (int i = 0; i < 65536; ++i)
            table[size_t(i)] = uint16_t(std::pow(float(i) / 65535.0f, g) * 65535.0f);
    }
    const bool limits = MP_UI_GetShowLimits() != 0;
    for (int i = 0; i < m.rows; ++i) {
        const uint16_t *row = source + size_t(sourceRow(m, i, H)) * size_t(W) * 3;
        uint32_t *out = view + size_t(i) * size_t(rowLength);
        for (int j = 0; j < m.cols; ++j) {
            const uint16_t *p = row + size_t(sourceCol(m, j, W)) * 3;
            uint32_t r = p[0], g = p[1], b = p[2];
            if (limits) {
                // Weighted luminance (r + 2g + b) / 4 stays within 0..65535. From 57344 up the
                // pixel is full red with green falling from 255 to 0 at 65535 (L=60000 gives green
                // 255 - 83 = 172). Below 8192 it is full blue with red rising from 0 to 255. In
                // between it is grey at L >> 8.
                const uint32_t L = (r + 2 * g + b) >> 2;
                if (L >= 57344)
                    out[j] = 0xFFFF0000u | ((255 - ((L - 57344) >> 5)) << 8);
                else if (L < 8192)
                    out[j] = 0xFF0000FFu | ((L >> 5) << 16);
                else
                    out[j] = 0xFF000000u | (L >> 8) * 0x010101u;
                // The limits display shows the luminance without gamma.
                continue;
            }
            if (gamma) {
                r = table[r];
                g = table[g];
                b = table[b];
            }
            // Each channel keeps its high byte; green masked with 0xFF00 already sits in bits
            // 8..15.
            out[j] = 0xFF000000u | ((r >> 8) << 16) | (g & 0xFF00u) | (b >> 8);
        }
    }
}

void RenderViewLuminancePlanes(int viewW, int viewH, int rowLength, int W, int H, const uint16_t *base,
                               const int16_t *detail, uint32_t *view)
{
    if (!base || !detail || !view || viewW <= 0 || viewH <= 0 || W <= 0 || H <= 0 || rowLength < viewW)
        return;
    const SViewMap m = viewMap(viewW, viewH, W, H);
    for (int i = 0; i < m.rows; ++i) {
        const size_t rowStart = size_t(sourceRow(m, i, H)) * size_t(W);
        uint32_t *out = view + size_t(i) * size_t(rowLength);
        for (int j = 0; j < m.cols; ++j) {
            const size_t k = rowStart + size_t(sourceCol(m, j, W));
            // The detail value is moved from -32768..32767 to a table index 0..65535. Base plus
            // twice the curve value, shifted down by 8, is held to 0..255 and repeated into all
            // three channels.
            int v = (int(base[k]) + 2 * int(MP_CurveTable[int(detail[k]) + 32768])) >> 8;
            v = v < 0 ? 0 : (v > 255 ? 255 : v);
            out[j] = 0xFF000000u | uint32_t(v) * 0x010101u;
        }
    }
}
