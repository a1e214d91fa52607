#pragma once
// The crop settings record that the crop window edits and hands back, and that the image writer
// and the video export read: the relative crop rectangle, the fixed ratio with its preset, the
// composition guides and the subtitle.

#include "gui/ValueHelpers.h"

#include <QtCore/QString>
#include <cstdint>

class QPainter;

// The selected aspect preset: its index and its two terms, each kept in [1, 999.99].
struct SCropAspectPreset {
    static constexpr int kCount = 72;

    void Set(float width, float height, int index);
    // Both terms become -1 first; an index outside 0..71 keeps the old index and leaves them so.
    // Preset 1 takes the current image's ratio (fImageWidth x fImageHeight).
    void Select(int index);

    std::int32_t iIndex = 0;
    float fImageWidth = 1.0f;
    float fImageHeight = 1.0f;
    float fWidth = -1.0f;
    float fHeight = -1.0f;
};

struct SCropData {
    SCropData();
    // Every setting to its default; the image ratio kept for preset 1 stays.
    void Reset();

    bool bUsed = false;
    Helper::CClampedRect<float> rectRelative;  // left, top, right, bottom as fractions of the image
    float fAspect = -1.0f;                      // fixed width / height; not above 0 means free
    float fGuideRatio = -1.0f;                  // division of grid and spiral; not above 0 means none
    bool bDiagonals = false;
    bool bSymmetric = false;
    bool bSpiralFlipX = false;
    bool bSpiralFlipY = false;
    std::int32_t iGuideType = 0;  // 0 none, 1 grid, 2 spiral
    SCropAspectPreset sAspectPreset;
    bool bTextBottom = true;
    bool bTextBackground = false;
    std::int32_t iTextSize = 1;  // 0 small, 1 medium, 2 large
    QString strText;
    QString strFontName;
};

// What the crop window hands back: whether the user cancelled, and the settings.
struct SCropResult {
    bool bCancelled = true;
    SCropData sCropData;
};

// The subtitle of the crop data inside rect: white text, with the grey box behind it only when
// withBackground is set. Touches no widget, so the image writer may call it on any thread.
void DrawCropSubtitle(QPainter *painter, const Helper::CClampedRect<int> &rect, const SCropData *data,
                      bool withBackground);
