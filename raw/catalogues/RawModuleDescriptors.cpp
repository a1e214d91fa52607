/*
 * Implements the descriptor behaviour that needs more than fields: registering a float or bool
 * value as active, mapping control integers to stored 0..1 fractions and back, and building a
 * slider descriptor.
 */
#include "raw/catalogues/RawModuleDescriptors.h"
#include "document/RawModuleContent.h"
#include "gui/ValueHelpers.h"

template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::ActivateValue()
{
    CRawModuleContentManagement::AddActiveFloatValue(int(eValue));
}

template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::ActivateValue()
{
    CRawModuleContentManagement::AddActiveBoolValue(int(eValue));
}

float SRawModuleValueFloatDesc::GetFraction(int value) const
{
    // Widened to long long so iMax - iMin cannot overflow int. For example, iMin -100, iMax 100
    // and value 50 give 150/200 = 0.75.
    const long long range = (long long)iMax - iMin;
    if (range <= 0)
        return 0.0f;
    const float f = float((long long)value - iMin) / float(range);
    // A value outside the range is held at 0 or 1.
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

int SRawModuleValueFloatDesc::GetControlValue(float fraction) const
{
    // The rounding and the range limits come from the helper.
    return Helper::InterpolateInt(iMin, iMax, fraction);
}

SRawModuleSliderDesc::SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &valueDesc, int min,
                                           int max, int defaultValue, const QString &caption,
                                           const QString &leftText, const QString &rightText, const QString &unit,
                                           const QString &grooveStyle, const QString &toolTip)
{
    // Only key, picture side and value come from valueDesc; the range, default and texts are the
    // arguments.
    iKey = valueDesc.iKey;
    iMinImageSide = valueDesc.iMinImageSide;
    eValue = valueDesc.eValue;
    iMin = min;
    iMax = max;
    iDefault = defaultValue;
    strGrooveStyle = grooveStyle;
    strCaption = caption;
    strLeftText = leftText;
    strRightText = rightText;
    strUnit = unit;
    strToolTip = toolTip;
}
