#pragma once
// Pictures and marks of particular windows: scaled thumbnails of a series, the magnifier, the soft
// round overlay of the central preview, the image-sequence player frame, and the shadow around a
// mask that the result writer gives a crop subtitle.
//
// The gamma table and the overlay cache are engine-wide: none of these may run twice at once.

#include <cstdint>

// Nearest sampling of the source rectangle x0, y0 .. x1, y1 (source pixels) into a view of
// trunc(viewWidth) x trunc(viewHeight) pixels, rows trunc(rowLength) apart. Columns step in 14-bit
// fixed point, rows in float. Clip marks when the show-limits switch is on, else the engine gamma
// when gammaFlag is set, else the high bytes. Samples outside the source read its nearest edge.
void MP_UI_CalcARGB32ViewFromRGB16(float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                                   float sourceHeight, float x0, float y0, float x1, float y1,
                                   const std::uint16_t* source, std::uint32_t* view, int gammaFlag);
// The same in row bands on the task pool, for the GUI thread: the same pixels. While an operator run
// holds the engine the rows are drawn on the calling thread.
void MP_MT_CalcARGB32ViewFromRGB16(float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                                   float sourceHeight, float x0, float y0, float x1, float y1,
                                   const std::uint16_t* source, std::uint32_t* view, int gammaFlag);
// The same mapping over a Grey16 base plane and a signed detail plane: grey (base + 2 x curve(detail)) >> 8.
void MP_UI_CalcARGB32ViewFromLuminancePlanes(float viewWidth, float viewHeight, float rowLength, float sourceWidth,
                                             float sourceHeight, float x0, float y0, float x1, float y1,
                                             const std::uint16_t* basePlane, const std::int16_t* detailPlane,
                                             std::uint32_t* view);

// Each patch pixel as a cell of (viewWidth / patchWidth) x (viewHeight / patchHeight) pixels with a
// grey grid, white at the view's edge and around the centre cell.
void MP_UI_CalcPixelMagnifier(int viewWidth, int viewHeight, int patchWidth, int patchHeight,
                              const std::uint32_t* patch, std::uint32_t* view);

// Soft disc of the colour with alpha falling toward its rim (not premultiplied), drawn into the
// engine's overlay cache MP_PreviewShapeOverlay (MP_ShapeOverlayCache.h) and kept until an
// argument changes. Its pixels are null when no overlay could be made.
void MP_UI_CalcPreviewShapeOverlay(int width, int height, int red, int green, int blue, float strength);

// Sequence player view: frames A and B blended by `blend` and lit by their tone-mapped luminance
// planes by `tone`. Mode 1 is the only mode. 0; -2 when a buffer is null.
int MP_UI_CalcSequencePlayerFrame(int imageWidth, int imageHeight, const std::uint16_t* frameA,
                                  const std::uint16_t* baseA, const std::int16_t* detailA,
                                  const std::uint16_t* frameB, const std::uint16_t* baseB,
                                  const std::int16_t* detailB, int viewWidth, int viewHeight, std::uint32_t* view,
                                  float blend, float tone, int mode, int blendEnabled);

// Film strip of the sequence player: frameCount frames of frameWidth x frameHeight spread as
// thumbnails of the strip's height from its left to its right end on a dark ground with
// perforated edges; with blend the thumbnails between two frames mix them. 0; -1 (MP_OUTOFMEMORY)
// when a working buffer cannot be allocated; -2 for a null buffer or frame; -99 (MP_BADSIZE) for a
// size or count that is not positive. Nothing is written unless the result is 0.
int MP_UI_CalcSequenceStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                            const std::uint16_t* const* frames, std::uint32_t* strip, int blend);

// Darkens the image around the set pixels of a mask (first channel not 0) that covers the image
// rectangle minX .. maxX - 1 by minY .. maxY - 1: each unset pixel within 5 of the content extent
// x0..x1, y0..y1 keeps the share of unset pixels of its 11 x 11 window. Row bands on the pool.
void MP_MT_ShadowAroundMaskRGB16(std::uint16_t* image, const std::uint16_t* mask, int imageWidth, int maskWidth,
                                 int maskHeight, int x0, int x1, int y0, int y1, int minX, int maxX, int minY,
                                 int maxY);
