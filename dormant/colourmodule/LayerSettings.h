#pragma once
// The settings of one colour-module layer: a source colour range (hue range through red when the
// start lies above the end, saturation range, value, softness) and the destination colour the
// selected colours move towards. A plain value type; hue, saturation and value are 0..1 as QColor
// gives them in HSV.

#include <QtCore/QPointF>

class QColor;
class QSettings;

namespace ColorModule {

// Hue fractions taken round the circle into 0..1: below 0 whole turns are added, above 1 whole
// turns taken off, exactly 1 is 0. Whole turns above 1 stay at 1, as Helper::WrapAngle keeps 360.
float WrapTurn(float x);

// What is the layer's own state rather than its colours: these survive a reset of the colours.
struct SLayerFlags {
    bool m_bActive = false;
    bool m_bSrcFirstSet = true;
    bool m_bDstFirstSet = true;
    bool m_bShowModifiedMask = false;
    bool m_bShowSrcBaseCtrls = false;
    QPointF m_pntSrcImagePosRel{-1.0, -1.0};
    QPointF m_pntDstImagePosRel{-1.0, -1.0};
};

// The colour part of a layer; what a reset replaces and what two layers compare by.
struct SColorValues {
    bool m_bInverted = false;
    float m_fSrcHue = 0.0f;
    float m_fSrcHueMin = 0.0f;
    float m_fSrcHueMax = 0.0f;
    float m_fSrcHueReset = 0.0f;
    float m_fSrcSat = 0.0f;
    float m_fSrcSatMin = 0.0f;
    float m_fSrcSatMax = 0.0f;
    float m_fSrcSatReset = 0.0f;
    float m_fSrcVal = 0.0f;
    float m_fSrcValReset = 0.0f;
    float m_fSrcSoftness = 0.5f;
    float m_fDstHue = 0.0f;
    float m_fDstHueReset = 0.0f;
    float m_fDstSat = 0.0f;
    float m_fDstSatReset = 0.0f;
    float m_fDstVal = 0.0f;
    float m_fDstValReset = 0.0f;
    float m_fDstSatContrast = 0.5f;
    float m_fDstValContrast = 0.5f;

    // Exact comparison of the flag and the 19 floats; a NaN never compares equal.
    bool operator==(const SColorValues &other) const;
    bool operator!=(const SColorValues &other) const { return !(*this == other); }
};

// The 27 fields in their stored order: the flags and positions, then the colour part.
struct SLayerSettings : SLayerFlags, SColorValues {
    SLayerSettings() { SetDefaults(); }

    void SetDefaults();
    // The source range around a picked colour: hue -0.05..+0.05, saturation -0.2..+0.2.
    void SetSrcColor(const QColor &color, const QPointF &position);
    // Destination hue and saturation only; the destination value stays.
    void SetDstColor(const QColor &color, const QPointF &position);
    // A hue of -1 (a colour without hue) counts as 0; the saturation bounds stay within 0.1..1.
    void SetSrcRange(float hue, float saturation, float value, float hueBelow, float hueAbove, float satBelow,
                     float satAbove);
    // Hue and saturation become the middles of their ranges; the hue range may pass through 0.
    void Recentre();
    float GetHueWidthBelow() const;
    float GetHueWidthAbove() const;

    SColorValues &Colors() { return *this; }
    const SColorValues &Colors() const { return *this; }

    // In the group the caller opened, one key per field named like it; loading keeps a field's
    // current value when its key is missing.
    void Save(QSettings &settings) const;
    void Load(QSettings &settings);
};

} // namespace ColorModule
