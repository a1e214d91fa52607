#pragma once
// The crop settings record that the crop window edits and the image writer reads. Stands in with
// the fields and defaults until the crop window is built.

#include "gui/ValueHelpers.h"

#include <QtCore/QString>
#include <cstdint>

struct SCropData {
    SCropData() { Reset(); }
    void Reset()
    {
        bUsed = false;
        rectRelative.SetValues(0.0f, 0.0f, 1.0f, 1.0f);
        fAspect = -1.0f;
        fGuideRatio = -1.0f;
        bDiagonals = bSymmetric = bSpiralFlipX = bSpiralFlipY = false;
        iGuideType = 0;
        bTextBottom = true;
        bTextBackground = false;
        iTextSize = 1;
        strText.clear();
        strFontName = QStringLiteral("Arial");
    }

    bool bUsed = false;
    Helper::CClampedRect<float> rectRelative;  // left, top, right, bottom as fractions of the image
    float fAspect = -1.0f;                      // fixed width / height; not above 0 means free
    float fGuideRatio = -1.0f;
    bool bDiagonals = false;
    bool bSymmetric = false;
    bool bSpiralFlipX = false;
    bool bSpiralFlipY = false;
    std::int32_t iGuideType = 0;
    bool bTextBottom = true;
    bool bTextBackground = false;
    std::int32_t iTextSize = 1;  // 0 small, 1 medium, 2 large
    QString strText;
    QString strFontName;
};
