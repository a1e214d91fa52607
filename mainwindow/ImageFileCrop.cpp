// The writer's crop: the crop rectangle cut out of the picture, the subtitle rendered into a
// QImage within its size limits, a shadow around the text, an optional darkened background and
// the text composed at 180/256 coverage.
#include "mainwindow/HDRMainWindow.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ViewRender.h"
#include "gui/Modal.h"
#include "mainwindow/ImageFileWriterDetail.h"
#include "tools/CCropWindow.h"
#include "tools/SCropData.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace ImageWriter {

namespace {

using Pixels = std::unique_ptr<std::uint16_t[]>;

// Returns null for a count of zero or less, and when the allocation fails, since it uses nothrow.
// With zeroed set, the memory is value-initialised. The subtitle mask needs this, because every
// pixel the text does not mark must read as 0.
Pixels allocate(std::int64_t values, bool zeroed)
{
    if (values <= 0)
        return nullptr;
    const std::size_t n = std::size_t(values);
    return Pixels(zeroed ? new (std::nothrow) std::uint16_t[n]() : new (std::nothrow) std::uint16_t[n]);
}

// Whole milliseconds since the given start time, as text for the timing log lines.
QString ms(double since) { return QString::number(std::int64_t(MP_GetTimeSince(since))); }

// White wherever the rendered subtitle is not black. False when nothing could be rendered.
bool renderSubtitle(const SCropData *cropData, std::uint16_t *out, int width, int height)
{
    const double start = MP_GetTime();
    int sw = 0, sh = 0;
    // For a crop too large for QImage, the text is painted at the reduced size. Each output pixel
    // then reads its nearest scaled pixel. For example, width 40000 gives sw 20000 and fx 0.5, so
    // column 39999 reads column int(19999.5) = 19999.
    const int factor = SubtitleScale(width, height, sw, sh);
    GUI::Log(QStringLiteral("QImage scaling Faktor: %1 - %2,%3").arg(factor).arg(sw).arg(sh));
    QImage text(sw, sh, QImage::Format_RGB32);
    if (text.isNull())
        return false;
    // A black background, so that only painted text differs from it in the test below.
    text.fill(QColor(0, 0, 0, 255));
    {
        QPainter painter(&text);
        CCropWindow::PaintSubtitle(&painter, cropData);
    }
    const double fx = double(sw) / double(width), fy = double(sh) / double(height);
    for (int j = 0; j < height; ++j) {
        const int ty = factor > 1 ? std::min(int(fy * j), sh - 1) : j;
        const QRgb *row = reinterpret_cast<const QRgb *>(text.constScanLine(ty));
        std::uint16_t *o = out + std::size_t(j) * std::size_t(width) * 3;
        for (int k = 0; k < width; ++k, o += 3) {
            const int tx = factor > 1 ? std::min(int(fx * k), sw - 1) : k;
            // Format_RGB32 keeps 0xFF in the top byte, so only the colour bits are tested. Pixels
            // left unmarked keep their value, which is 0 in the zeroed crop buffer.
            if ((row[tx] & 0xFFFFFFu) != 0)
                o[0] = o[1] = o[2] = 65535;
        }
    }
    GUI::Log(QStringLiteral("CropData.strText=") + cropData->strText);
    GUI::Log(ms(start) + QStringLiteral(" ms - Paint subtitle to QImage"));
    return true;
}

// Multiplies every channel inside [l, r] x [t, b] (inclusive) by 240 / 256.
void darken(std::uint16_t *source, int width, int l, int t, int r, int b)
{
    for (int y = t; y <= b; ++y) {
        // Row y starts y * width pixels in, at three values per pixel; the inner loop then walks
        // from column l.
        std::uint16_t *p = source + (std::size_t(y) * std::size_t(width) + std::size_t(l)) * 3;
        for (int x = l; x <= r; ++x, p += 3)
            for (int c = 0; c < 3; ++c)
                p[c] = std::uint16_t((std::uint32_t(p[c]) * 240u) >> 8);
    }
}

} // namespace

int SubtitleScale(int width, int height, int &scaledWidth, int &scaledHeight)
{
    int factor = 1;
    std::int64_t w = width, h = height;
    // Halves both sides until each is at most 32767 and the width squared is at most 536870911.
    // For example, 30000 x 20000 fails the square test (9e8) once and becomes 15000 x 10000 with
    // factor 2.
    while (w > 32767 || h > 32767 || w * w > 536870911) {
        w /= 2;
        h /= 2;
        factor *= 2;
    }
    // Clamped to at least 1, so a tiny positive size never asks for a zero-sized QImage.
    scaledWidth = int(std::max<std::int64_t>(w, 1));
    scaledHeight = int(std::max<std::int64_t>(h, 1));
    return factor;
}

bool CropPicture(const SCropData *cropData, const std::uint16_t *pixels, int width, int height,
                 SCroppedPicture &result)
{
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0, nw = 0, nh = 0;
    // Below, x2 and y2 act as exclusive ends (the clamping uses x2 - 1 and y2 - 1), and nw and nh
    // act as the crop size.
    HDRMainWindow::CalcCropRectFromCropData(cropData, width, height, &x1, &x2, &y1, &y2, &nw, &nh);
    if (nw < 1 || nh < 1 || width < 1 || height < 1)
        return false;
    // The crop buffer starts zeroed because it first holds the subtitle mask, where non-zero means
    // text.
    Pixels out = allocate(std::int64_t(nw) * nh * 3, true);
    Pixels source = allocate(std::int64_t(width) * height * 3, false);
    if (!out || !source) {
        HDRProgressThread::logMessage(4, HDRMainWindow::tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."),
                                      0);
        return false;
    }
    // The whole picture is copied because the shadow and background steps change it, while the
    // caller's pixels are const.
    std::memcpy(source.get(), pixels, std::size_t(width) * std::size_t(height) * 3 * sizeof(std::uint16_t));

    const bool hasText = !cropData->strText.isEmpty();
    // The mask is drawn at crop size, so mask pixel (k, j) lies over picture pixel (k + x1, j +
    // y1).
    if (hasText)
        renderSubtitle(cropData, out.get(), nw, nh);
    GUI::Log(QStringLiteral("Crop Dimension: %1,%2 to %3,%4").arg(width).arg(height).arg(nw).arg(nh));

    if (hasText) {
        double start = MP_GetTime();
        // Starts as an empty box (right < left, bottom < top). A text that paints no pixel
        // therefore skips both the shadow and the background.
        int left = x2, top = y2, right = x1 - 1, bottom = y1 - 1;
        for (int j = 0; j < nh; ++j) {
            const std::uint16_t *o = out.get() + std::size_t(j) * std::size_t(nw) * 3;
            for (int k = 0; k < nw; ++k)
                if (o[std::size_t(k) * 3] != 0) {
                    left = std::min(left, k + x1);
                    right = std::max(right, k + x1);
                    top = std::min(top, j + y1);
                    bottom = std::max(bottom, j + y1);
                }
        }
        GUI::Log(QStringLiteral("%1 ms - Find minimum rectangle of Text (%2,%3)-(%4,%5)")
                     .arg(ms(start)).arg(left).arg(top).arg(right).arg(bottom));
        if (right >= left && bottom >= top) {
            start = MP_GetTime();
            MP_MT_ShadowAroundMaskRGB16(source.get(), out.get(), width, nw, nh, left, right, top, bottom, x1, x2, y1,
                                        y2);
            GUI::Log(ms(start) + QStringLiteral(" ms - Paint Text Shadows"));
            if (cropData->bTextBackground) {
                start = MP_GetTime();
                // The margin grows with the text height. For example, 60 rows give
                // floor((60/6)^0.8) = floor(6.31) = 6, plus 1 gives 7. The margin is never below
                // 2.
                const int m = std::max(2, int(std::floor(std::pow(double(bottom - top) / 6.0, 0.8))) + 1);
                int l = left - m, t = top - m, r = right + m, b = bottom + m;
                // Four passes over rectangles that grow by one pixel each, each clamped to the
                // crop. The inner area is darkened four times (to about 0.77) and the outermost
                // ring once, which softens the edge.
                for (int pass = 0; pass < 4; ++pass) {
                    const int cl = std::max(l, x1), ct = std::max(t, y1);
                    const int cr = std::min(r, x2 - 1), cb = std::min(b, y2 - 1);
                    if (cr >= cl && cb >= ct)
                        darken(source.get(), width, cl, ct, cr, cb);
                    --l, --t, ++r, ++b;
                }
                GUI::Log(ms(start) + QStringLiteral(" ms - Paint Text Background"));
            }
        }
    }

    const double start = MP_GetTime();
    for (int j = 0; j < nh; ++j) {
        std::uint16_t *o = out.get() + std::size_t(j) * std::size_t(nw) * 3;
        const std::uint16_t *s = source.get() + (std::size_t(j + y1) * std::size_t(width) + std::size_t(x1)) * 3;
        for (int k = 0; k < nw * 3; k += 3) {
            // Unmarked pixels take the picture unchanged. Marked pixels mix 76/256 of the picture
            // with 180/256 of the mask value, so white 65535 over black gives 46079.
            if (o[k] == 0) {
                o[k] = s[k];
                o[k + 1] = s[k + 1];
                o[k + 2] = s[k + 2];
            } else {
                for (int c = 0; c < 3; ++c)
                    o[k + c] = std::uint16_t((std::uint32_t(s[k + c]) * 76u + std::uint32_t(o[k + c]) * 180u) >> 8);
            }
        }
    }
    GUI::Log(ms(start) + QStringLiteral(" ms - Copy Text to Image"));
    // The crop buffer now belongs to the result; the source copy is freed on return.
    result.pixels = std::move(out);
    result.width = nw;
    result.height = nh;
    return true;
}

} // namespace ImageWriter
