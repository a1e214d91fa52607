// The crop settings' relative rectangle in pixels of a picture, fitted to a fixed aspect ratio.
#include "mainwindow/HDRMainWindow.h"

#include "document/ExposureSeries.h"
#include "tools/SCropData.h"

#include <algorithm>
#include <cmath>

namespace {

// Moves the span [a, b] back inside [0, size] while keeping its length. For example, a = -3 and b
// = 7 with size 20 become 0 and 10. The final clamps catch a span longer than size.
void shiftInside(int &a, int &b, int size)
{
    if (a < 0) {
        b -= a;
        a = 0;
    }
    if (b > size) {
        a -= b - size;
        b = size;
    }
    a = std::clamp(a, 0, size);
    b = std::clamp(b, 0, size);
}

} // namespace

// Without crop data the whole picture is used, with no aspect. The fractions are scaled by the
// size and truncated, and the crop height is returned.
int HDRMainWindow::CalcCropRectFromCropData(const SCropData *cropData, int width, int height, int *x1Out, int *x2Out,
                                            int *y1Out, int *y2Out, int *widthOut, int *heightOut)
{
    float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
    float aspect = -1.0f;
    if (cropData) {
        cropData->rectRelative.GetValues(left, top, right, bottom);
        aspect = cropData->fAspect;
    }
    // Sides of at least 1 keep each clamp's upper bound at or above its lower bound.
    const int W = std::max(width, 1), H = std::max(height, 1);
    int x1 = std::clamp(int(float(W) * left), 0, W - 1);
    int x2 = std::clamp(int(float(W) * right), 1, W);
    int y1 = std::clamp(int(float(H) * top), 0, H - 1);
    int y2 = std::clamp(int(float(H) * bottom), 1, H);
    if (aspect > 0.0f) {
        const float w = float(x2 - x1), h = float(y2 - y1);
        const float cx = float(x1 + x2) / 2.0f, cy = float(y1 + y2) / 2.0f;
        // For an aspect near 1, the longer side is cut to the shorter one about the centre. For
        // example, x from 0 to 200 and y from 0 to 100 give cx = 100, then x1 = 50 and x2 = 150.
        if (std::fabs(aspect - 1.0f) < 0.001f) {
            if (w > h) {
                x1 = int(cx - h / 2.0f);
                x2 = int(cx + h / 2.0f);
            } else if (h > w) {
                y1 = int(cy - w / 2.0f);
                y2 = int(cy + w / 2.0f);
            }
        } else if (h != 0.0f) {
            const float q = w / h;
            // A box too wide for the aspect gets the width h * aspect; otherwise its height
            // becomes w / aspect. For example, w = 400, h = 100 and aspect 1.5 give a width of 150
            // around cx.
            if (q > aspect) {
                x1 = int(cx - h * aspect / 2.0f);
                x2 = int(cx + h * aspect / 2.0f);
            } else if (q < aspect) {
                y1 = int(cy - w / (2.0f * aspect));
                y2 = int(cy + w / (2.0f * aspect));
            }
        }
        // The centred box can stick out past an edge, so it is pushed back inside.
        shiftInside(x1, x2, W);
        shiftInside(y1, y2, H);
    }
    if (x1Out)
        *x1Out = x1;
    if (x2Out)
        *x2Out = x2;
    if (y1Out)
        *y1Out = y1;
    if (y2Out)
        *y2Out = y2;
    if (widthOut)
        *widthOut = x2 - x1;
    if (heightOut)
        *heightOut = y2 - y1;
    return y2 - y1;
}

void HDRMainWindow::CalcCropSizeFromCropData(const SCropData *cropData, int *cropWidth, int *cropHeight)
{
    int width = 0, height = 0;
    // A batch run can drop the current series, and a side of 0 would turn the clamps around.
    const CExposureSeries *series = g_pCurrentExposureSeries;
    // With no current series, or a side below 1, the size reported is 0 x 0.
    if (series && series->m_iWidth >= 1 && series->m_iHeight >= 1)
        CalcCropRectFromCropData(cropData, series->m_iWidth, series->m_iHeight, nullptr, nullptr, nullptr, nullptr,
                                 &width, &height);
    if (cropWidth)
        *cropWidth = width;
    if (cropHeight)
        *cropHeight = height;
}
