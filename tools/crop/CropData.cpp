// The crop settings record and its aspect presets.
#include "tools/SCropData.h"

#include <algorithm>

namespace {

// Width and height terms of one preset, with no units; only their ratio is used by callers.
struct SPresetTerms {
    float width, height;
};

// Preset 0 is free and preset 1 the image's own ratio; both are resolved in Select. Equal ratios
// at different indices are separate entries of separate groups of the list.
constexpr SPresetTerms kPresets[SCropAspectPreset::kCount] = {
    {-1, -1}, {0, 0}, {1, 1},
    {10, 7}, {7, 10}, {13, 9}, {9, 13}, {13, 10}, {10, 13}, {15, 10}, {10, 15}, {18, 13}, {13, 18},
    {19, 13}, {13, 19}, {24, 18}, {18, 24}, {30, 20}, {20, 30},
    {4, 3}, {3, 4}, {6, 6}, {7, 6}, {6, 7}, {9, 6}, {6, 9}, {17, 13}, {13, 17}, {28, 28}, {24, 24},
    {11, 8}, {8, 11},
    {2, 1}, {1, 2}, {3, 2}, {2, 3}, {4, 3}, {3, 4},
    {29.7f, 21}, {21, 29.7f}, {35.3f, 25}, {25, 35.3f}, {32.4f, 22.9f}, {22.9f, 32.4f}, {27.2f, 19.2f},
    {19.2f, 27.2f}, {16.18f, 10}, {10, 16.18f}, {14.8f, 10}, {10, 14.8f}, {23.5f, 12.5f}, {12.5f, 23.5f},
    {15.24f, 10.16f}, {10.16f, 15.24f}, {17.78f, 12.7f}, {12.7f, 17.78f},
    {3, 2}, {2, 3}, {4, 3}, {3, 4}, {5, 3}, {3, 5}, {5, 4}, {4, 5}, {16, 9}, {9, 16}, {16, 10}, {10, 16},
    {17, 10}, {10, 17}, {25, 16}, {16, 25},
};

// Terms are held within 1 to 999.99, so 0 becomes 1 and 29.7 stays 29.7.
float clampTerm(float v)
{
    return std::clamp(v, 1.0f, 999.99f);
}

} // namespace

void SCropAspectPreset::Set(float width, float height, int index)
{
    iIndex = index;
    fWidth = clampTerm(width);
    fHeight = clampTerm(height);
}

// Width and height are reset first, so an index outside 0..kCount-1 leaves them at -1 and iIndex
// unchanged.
void SCropAspectPreset::Select(int index)
{
    fWidth = -1.0f;
    fHeight = -1.0f;
    if (index < 0 || index >= kCount)
        return;
    // Index 1 takes the stored image size, so fImageWidth and fImageHeight must be set before
    // selecting it.
    if (index == 1)
        Set(fImageWidth, fImageHeight, index);
    else
        Set(kPresets[index].width, kPresets[index].height, index);
}

SCropData::SCropData()
{
    // Image terms start at 1:1, so selecting preset 1 before an image is known gives a square
    // ratio.
    sAspectPreset.fImageWidth = 1.0f;
    sAspectPreset.fImageHeight = 1.0f;
    sAspectPreset.fWidth = -1.0f;
    sAspectPreset.fHeight = -1.0f;
    sAspectPreset.Set(-1.0f, -1.0f, 0);
    Reset();
}

void SCropData::Reset()
{
    bUsed = false;
    rectRelative.SetValues(0.0f, 0.0f, 1.0f, 1.0f);
    fAspect = -1.0f;
    fGuideRatio = -1.0f;
    bDiagonals = false;
    bSymmetric = false;
    bSpiralFlipX = false;
    bSpiralFlipY = false;
    iGuideType = 0;
    // Reset returns the preset to index 0 but keeps the image terms; the text settings go back to
    // medium size, bottom position and no background.
    sAspectPreset.Set(-1.0f, -1.0f, 0);
    bTextBottom = true;
    bTextBackground = false;
    iTextSize = 1;
    strText.clear();
    strFontName = QStringLiteral("Arial");
}
