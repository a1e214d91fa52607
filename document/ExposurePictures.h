#pragma once
// Pixmaps of 16-bit pictures: the picture scaled into a box and its histogram, each rendered into
// the picture's own memory, which the QPixmap takes over on the GUI thread (a worker's picture is
// handed to the GUI thread). Pictures may be made at the same time; the border colour is shared.

#include <QtGui/QPixmap>
#include <cstdint>

// Fits the box (w x h) to the aspect of a W x H source; a box that is not inside the source
// becomes the source size (never enlarged). Returns whether a box was given (w > 0 or h > 0).
bool CalcFitSize(int *w, int *h, int W, int H);
// With measureBorder, the border colour is taken from the rendered picture.
QPixmap CreatePixmapFromRGB48(const uint16_t *buffer, int W, int H, int w, int h, bool measureBorder = false);
QPixmap CreateHistogramPixmap(const uint16_t *buffer, int W, int H, int w, int h, int s1, int s2, int s3, int s4,
                              int s5);

