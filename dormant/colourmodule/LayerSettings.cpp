/*
 * Implements the layer settings value type: a source hue and saturation range built around a
 * picked colour, the range's circular middle and half-widths, and storing or reading every field
 * through QSettings. Hue sums go through WrapTurn, so a range that crosses red is stored with its
 * start above its end. SetSrcRange, and through it SetSrcColor and SetDefaults, ends in Recentre.
 * The stored hue and saturation are therefore the middles of their ranges, not the picked values.
 * Save and Load walk the same key tables, so each field is read back under the key it was written
 * with.
 */
#include "dormant/colourmodule/LayerSettings.h"

#include <QtCore/QSettings>
#include <QtCore/QVariant>
#include <QtGui/QColor>

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {

float Clamp01(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

// Field names double as the keys of the layer settings file; the order is the stored order.
struct SBoolField {
    const char *key;
    // A pointer to member, so one loop can read or write the same field of any SLayerSettings
    // through the key table.
    bool SLayerSettings::*field;
};
struct SFloatField {
    const char *key;
    float SColorValues::*field;
};

} // namespace

// Moves x by whole turns: -0.05 + ceil(0.05) gives 0.95, 1.2 + floor(-0.2) gives 0.2, and 2.0 +
// floor(-1) gives 1.0, which the clamp keeps at 1.
float WrapTurn(float x)
{
    if (x < 0.0f)
        x += std::ceil(-x);
    else if (x > 1.0f)
        x += std::floor(1.0f - x);
    else if (x == 1.0f)
        x = 0.0f;
    return Clamp01(x);
}

bool SColorValues::operator==(const SColorValues &o) const
{
    return m_bInverted == o.m_bInverted && m_fSrcHue == o.m_fSrcHue && m_fSrcHueMin == o.m_fSrcHueMin &&
           m_fSrcHueMax == o.m_fSrcHueMax && m_fSrcHueReset == o.m_fSrcHueReset && m_fSrcSat == o.m_fSrcSat &&
           m_fSrcSatMin == o.m_fSrcSatMin && m_fSrcSatMax == o.m_fSrcSatMax && m_fSrcSatReset == o.m_fSrcSatReset &&
           m_fSrcVal == o.m_fSrcVal && m_fSrcValReset == o.m_fSrcValReset && m_fSrcSoftness == o.m_fSrcSoftness &&
           m_fDstHue == o.m_fDstHue && m_fDstHueReset == o.m_fDstHueReset && m_fDstSat == o.m_fDstSat &&
           m_fDstSatReset == o.m_fDstSatReset && m_fDstVal == o.m_fDstVal && m_fDstValReset == o.m_fDstValReset &&
           m_fDstSatContrast == o.m_fDstSatContrast && m_fDstValContrast == o.m_fDstValContrast;
}

void SLayerSettings::SetDefaults()
{
    // Assigning through the base references replaces just those parts, so the whole object returns
    // to its member initialisers before the red source colour is applied.
    static_cast<SLayerFlags &>(*this) = SLayerFlags();
    static_cast<SColorValues &>(*this) = SColorValues();
    // This must run before the next three lines, which copy the recentred source values. For red
    // the hue range is about 0.95..0.05 through red, and saturation is 0.8..1.0 (1.2 clamped), so
    // the stored saturation becomes 0.9, not the picked 1.
    SetSrcColor(QColor(255, 0, 0, 255), QPointF(-1.0, -1.0));
    m_fSrcHueReset = m_fDstHue = m_fDstHueReset = Clamp01(m_fSrcHue);
    m_fSrcSatReset = m_fDstSat = m_fDstSatReset = Clamp01(m_fSrcSat);
    m_fSrcValReset = m_fDstVal = m_fDstValReset = Clamp01(m_fSrcVal);
}

void SLayerSettings::SetSrcColor(const QColor &color, const QPointF &position)
{
    SetSrcRange(color.hsvHueF(), color.hsvSaturationF(), color.valueF(), -0.05f, 0.05f, -0.2f, 0.2f);
    m_pntSrcImagePosRel = position;
}

void SLayerSettings::SetDstColor(const QColor &color, const QPointF &position)
{
    // hsvHueF gives -1 for a colour without hue, and the clamp turns that into 0.
    m_fDstHue = Clamp01(color.hsvHueF());
    m_fDstSat = Clamp01(color.hsvSaturationF());
    m_pntDstImagePosRel = position;
}

void SLayerSettings::SetSrcRange(float hue, float saturation, float value, float hueBelow, float hueAbove,
                                 float satBelow, float satAbove)
{
    // A colour without hue reports -1, which the clamp turns into red.
    m_fSrcHue = Clamp01(hue);
    m_fSrcSat = Clamp01(saturation);
    m_fSrcVal = Clamp01(value);
    // Each bound wraps on its own: hue 0.02 with -0.05 below gives a start of 0.97 and an end of
    // 0.07, a range through red with its start above its end.
    m_fSrcHueMin = Clamp01(WrapTurn(m_fSrcHue + hueBelow));
    m_fSrcHueMax = Clamp01(WrapTurn(m_fSrcHue + hueAbove));
    // Clamping can make the span lopsided: saturation 0.95 gives 0.75..1.0, which Recentre then
    // turns into a stored saturation of 0.875.
    m_fSrcSatMin = std::clamp(m_fSrcSat + satBelow, 0.1f, 1.0f);
    m_fSrcSatMax = std::clamp(m_fSrcSat + satAbove, 0.1f, 1.0f);
    Recentre();
}

void SLayerSettings::Recentre()
{
    // A start above the end means the range passes through 0: 0.8..0.1 gives (0.1 + 1 + 0.8) / 2 =
    // 0.95.
    if (m_fSrcHueMin <= m_fSrcHueMax)
        m_fSrcHue = (m_fSrcHueMin + m_fSrcHueMax) * 0.5f;
    else
        m_fSrcHue = Clamp01(WrapTurn((m_fSrcHueMax + 1.0f + m_fSrcHueMin) * 0.5f));
    m_fSrcSat = (m_fSrcSatMin + m_fSrcSatMax) * 0.5f;
}

float SLayerSettings::GetHueWidthBelow() const
{
    // When the start lies above the hue, the distance is taken across 0: start 0.95 and hue 0.0
    // give 0.05.
    const float d = (m_fSrcHueMin <= m_fSrcHue ? m_fSrcHue : m_fSrcHue + 1.0f) - m_fSrcHueMin;
    return Clamp01(WrapTurn(d));
}

float SLayerSettings::GetHueWidthAbove() const
{
    const float d = (m_fSrcHue <= m_fSrcHueMax ? m_fSrcHueMax : m_fSrcHueMax + 1.0f) - m_fSrcHue;
    return Clamp01(WrapTurn(d));
}

namespace {

const SBoolField kLeadingFlags[] = {
    {"m_bActive", &SLayerSettings::m_bActive},
    {"m_bSrcFirstSet", &SLayerSettings::m_bSrcFirstSet},
    {"m_bDstFirstSet", &SLayerSettings::m_bDstFirstSet},
    {"m_bShowModifiedMask", &SLayerSettings::m_bShowModifiedMask},
    {"m_bShowSrcBaseCtrls", &SLayerSettings::m_bShowSrcBaseCtrls},
};

const SFloatField kFloats[] = {
    {"m_fSrcHue", &SColorValues::m_fSrcHue},
    {"m_fSrcHueMin", &SColorValues::m_fSrcHueMin},
    {"m_fSrcHueMax", &SColorValues::m_fSrcHueMax},
    {"m_fSrcHueReset", &SColorValues::m_fSrcHueReset},
    {"m_fSrcSat", &SColorValues::m_fSrcSat},
    {"m_fSrcSatMin", &SColorValues::m_fSrcSatMin},
    {"m_fSrcSatMax", &SColorValues::m_fSrcSatMax},
    {"m_fSrcSatReset", &SColorValues::m_fSrcSatReset},
    {"m_fSrcVal", &SColorValues::m_fSrcVal},
    {"m_fSrcValReset", &SColorValues::m_fSrcValReset},
    {"m_fSrcSoftness", &SColorValues::m_fSrcSoftness},
    {"m_fDstHue", &SColorValues::m_fDstHue},
    {"m_fDstHueReset", &SColorValues::m_fDstHueReset},
    {"m_fDstSat", &SColorValues::m_fDstSat},
    {"m_fDstSatReset", &SColorValues::m_fDstSatReset},
    {"m_fDstVal", &SColorValues::m_fDstVal},
    {"m_fDstValReset", &SColorValues::m_fDstValReset},
    {"m_fDstSatContrast", &SColorValues::m_fDstSatContrast},
    {"m_fDstValContrast", &SColorValues::m_fDstValContrast},
};

const char *const kSrcPosKey = "m_pntSrcImagePosRel";
const char *const kDstPosKey = "m_pntDstImagePosRel";
const char *const kInvertedKey = "m_bInverted";

} // namespace

void SLayerSettings::Save(QSettings &settings) const
{
    // The write order is the five leading flags, the two positions, the inverted flag, then every
    // float of kFloats.
    for (const SBoolField &f : kLeadingFlags)
        settings.setValue(QLatin1String(f.key), QVariant(this->*f.field));
    settings.setValue(QLatin1String(kSrcPosKey), QVariant(m_pntSrcImagePosRel));
    settings.setValue(QLatin1String(kDstPosKey), QVariant(m_pntDstImagePosRel));
    settings.setValue(QLatin1String(kInvertedKey), QVariant(m_bInverted));
    for (const SFloatField &f : kFloats)
        settings.setValue(QLatin1String(f.key), QVariant(this->*f.field));
}

void SLayerSettings::Load(QSettings &settings)
{
    for (const SBoolField &f : kLeadingFlags)
        this->*f.field = settings.value(QLatin1String(f.key), this->*f.field).toBool();
    m_pntSrcImagePosRel = settings.value(QLatin1String(kSrcPosKey), m_pntSrcImagePosRel).toPointF();
    m_pntDstImagePosRel = settings.value(QLatin1String(kDstPosKey), m_pntDstImagePosRel).toPointF();
    m_bInverted = settings.value(QLatin1String(kInvertedKey), m_bInverted).toBool();
    for (const SFloatField &f : kFloats)
        this->*f.field = settings.value(QLatin1String(f.key), this->*f.field).toFloat();
}

} // namespace ColorModule
