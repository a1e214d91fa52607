#pragma once
// The update flags every part of the colour module reports with SigUpdate(uint); the dialog's
// update road rebuilds what they name, in its fixed order.

#include <QtGui/QColor>

enum ECMUpdateFlag : unsigned int {
    eCMU_CALC = 0x01,         // recompute the result
    eCMU_IMAGE = 0x02,        // rebuild the view's displayed picture
    eCMU_REPAINT = 0x04,      // repaint the view
    eCMU_RADAR = 0x08,        // rebuild the radar picture
    eCMU_WHEELS = 0x10,       // rebuild the open layers' colour-wheel pictures
    eCMU_HISTOGRAM = 0x20,    // rebuild the histogram picture
    eCMU_MASK = 0x40,         // rebuild the view's mask overlay
    eCMU_COLOR_WHEEL = 0x80,  // rebuild the view's colour-wheel picture
};

namespace ColorModule {

constexpr int kMaxLayers = 6;
// Values the parts send.
constexpr unsigned int kUpdateLayerList = eCMU_CALC | eCMU_IMAGE | eCMU_HISTOGRAM;                 // 35
constexpr unsigned int kUpdatePick = kUpdateLayerList | eCMU_MASK;                                   // 99
constexpr unsigned int kUpdateLayerValue = kUpdatePick | eCMU_WHEELS;                                // 115
constexpr unsigned int kUpdateOpenLayer = kUpdateLayerList | eCMU_WHEELS;                            // 51
constexpr unsigned int kUpdateAll = 0xFF;

// The overlay colour of a selected layer mask, by the display section's button id 0..7; white
// for any other id.
QColor MarkingColor(int id);
// The colour of the pixels that cannot be picked: white for 1, black for 0 and anything else.
QColor PickableMaskColor(int value);

} // namespace ColorModule
