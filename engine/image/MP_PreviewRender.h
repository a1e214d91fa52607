#pragma once
// Letterboxed previews of the tool windows: a 16-bit picture fitted into a label-sized ARGB32
// buffer with the background colour around it.
//
// The pooled previews (crop, compare, geometry, picture slot) share task group 0, and the compare
// view and the luminance label share one marker table: run one at a time, on the GUI thread.
// They draw nothing while an operator runs.

#include <cstdint>

// Edges of the fitted rectangle as fractions of the view (left / view width, ...); null pointers
// are skipped. 1; 0 (nothing written) when a size is not positive.
int MP_UI_CalcFitRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                      float* right, float* bottom);
// The same rule in float, without truncation.
int MP_UI_CalcFitRectF(int viewWidth, int viewHeight, int imageWidth, int imageHeight, float* left, float* top,
                       float* right, float* bottom);

// The picture with the crop region in colour and a dimmed grey surround. With left, top and right
// all given it only measures. 1 when drawn or measured; 0 when the view or the image is null (the
// given result pointers then receive -1), a size is not positive or an operator runs.
int MP_UI_CalcCropPreview(int viewWidth, int viewHeight, std::uint32_t* view, int imageWidth, int imageHeight,
                          const std::uint16_t* image, float cropLeft, float cropTop, float cropRight,
                          float cropBottom, float* left, float* top, float* right, float* bottom);

// Before/after view split along the line through (x0, y0) and (x1, y1) (fractions of the fitted
// rectangle), with an inverted hatch over the tones chosen by the marker mode (0 none, 1 around
// low and high, 2 between, 3 outside). 1 when drawn; 0 otherwise.
int MP_UI_CalcCompareView(int viewWidth, int viewHeight, std::uint32_t* view, int imageWidth, int imageHeight,
                          const std::uint16_t* first, const std::uint16_t* second, int gammaFirst, int gammaSecond,
                          float x0, float y0, float x1, float y1, int swap, float markerLow, float markerHigh,
                          int markerMode, int colour);

// Grey scale with ten ticks and the hatched markers of the compare view; the phase animates the
// hatch. 1; 0 for a null buffer or a size that is not positive.
int MP_UI_DrawLuminanceLabel(int width, int height, std::uint32_t* buffer, float markerLow, float markerHigh,
                             int markerMode, int hatchPhase);

// The picture with the opacity of the selective-area sets of a geometry row laid over it. At most
// one row (256 floats) is read. 1 when drawn; 0 while a calculation runs or for a null buffer.
int MP_UI_CalcGeometryPreview(int viewWidth, int viewHeight, std::uint32_t* view, int imageWidth, int imageHeight,
                              const std::uint16_t* image, const float* geometryRow, int floatCount, float opacity);

// One of the 1,280 texture slots. 1 when drawn; 0 when the view is null, the slot holds no picture
// or an operator runs.
int MP_UI_CalcPictureSlotPreview(int viewWidth, int viewHeight, std::uint32_t* view, int slotIndex);

// Background with the bright centre line. 0; -2 (MP_ZEROPOINTER) when the view is null.
int MP_UI_ClearSplitPreview(std::uint32_t* view, int width, int height, int rowLength);
// 1:1 crop of before and after around (positionX, positionY): mode 0 split in the middle, mode 1
// the same region side by side; a frame not 0 adds a dashed outer frame. 0; -2 when the view is
// null or a picture that the mode needs is null.
int MP_UI_CalcSplitPreview(std::uint32_t* view, int viewWidth, int viewHeight, int rowLength, float positionX,
                           float positionY, int imageWidth, int imageHeight, const std::uint16_t* before,
                           const std::uint16_t* after, int mode, int frame);
