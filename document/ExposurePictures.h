#pragma once
// Pixmaps of 16-bit pictures: the picture scaled into a box and its histogram, rendered into the
// shared exposure display buffer and turned into a QPixmap on the GUI thread. Two pictures must
// not be made at the same time.

#include <QtGui/QPixmap>
#include <cstdint>

// Fits the box (w x h) to the aspect of a W x H source; a box that is not inside the source
// becomes the source size (never enlarged). Returns whether a box was given (w > 0 or h > 0).
bool CalcFitSize(int *w, int *h, int W, int H);
// The W x H picture drawn into a w x h pixmap (limited to the engine's sizes); null without
// memory. With measureBorderColour the border colour of the view is measured from it.
QPixmap CreatePixmapFromRGB48(const uint16_t *buffer, int W, int H, int w, int h, bool measureBorderColour = false);
QPixmap CreateHistogramPixmap(const uint16_t *buffer, int W, int H, int w, int h, int s1, int s2, int s3, int s4,
                              int s5);

