#pragma once
// The paint modes and update flags of the selective painter, and the brush at the pointer that
// the painter fills and the mask container and the view read.

#include <QtCore/QPoint>
#include <QtGui/QImage>

enum ESePa_PaintMode : int {
    eSPM_NONE = 0,
    eSPM_ADD = 1,
    eSPM_ADD_TO_VALUE = 2,
    eSPM_ERASE = 3,
    eSPM_ERASE_TO_VALUE = 4,
    eSPM_BLUR = 5,
    eSPM_PICK = 6,
    eSPM_PIPETTE = 7,
    eSPM_FILL = 8
};

inline bool SePa_IsBrushMode(int mode)
{
    return mode >= eSPM_ADD && mode <= eSPM_BLUR;
}

enum ESePa_UpdateFlag : quint32 {
    eSPU_IMAGE = 0x01,
    eSPU_RADAR = 0x02,
    eSPU_BRUSH = 0x04,
    eSPU_PICK = 0x08,
    eSPU_MASK_PARAMS = 0x10,
    eSPU_OUTLINE = 0x20
};

// A request that is not valid stands for the whole picture.
struct SSePa_PaintRequest {
    int m_iDiameter = 0;
    float m_fDiameterRel = 0.0f;  // diameter / 1414 clamped to 0..1
    QPoint m_PointerPos{-1, -1};  // in the view's widget coordinates
    QPoint m_Pixel{-1, -1};       // brush centre in picture pixels
    QImage m_Preview;
    bool m_bValid = false;

    void Clear() { *this = SSePa_PaintRequest(); }
    void Set(const QPoint &pointerPos, const QPoint &pixel, int diameter, float diameterRel, const QImage &preview)
    {
        m_PointerPos = pointerPos;
        m_Pixel = pixel;
        m_iDiameter = diameter;
        m_fDiameterRel = diameterRel;
        m_Preview = preview;
        m_bValid = true;
    }
    bool IsValid() const
    {
        return m_bValid && m_iDiameter > 0 && m_fDiameterRel > 0.0f && m_PointerPos.x() >= 0 && m_PointerPos.y() >= 0
            && m_Pixel.x() >= 0 && m_Pixel.y() >= 0 && !m_Preview.isNull();
    }
};
