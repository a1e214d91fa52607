#pragma once
// Descriptors of the RAW module's controls: which value a control edits, where the pages place it
// (its item key), from which picture size on it is offered, its range and default in the
// control's own units, and its texts (already translated). Plain copyable records; controls keep
// their own copy.

#include "document/SRawModuleData.h"

#include <QtCore/QString>

struct SRawModuleValueDescBase {
    virtual ~SRawModuleValueDescBase() = default;
    // Called for each control found active: value descriptors put their value in use.
    virtual void ActivateValue() {}

    int iKey = -1;          // item key the pages place the control by
    int iMinImageSide = -1; // active only from this shorter picture side on; 0 or less: always
};

// Page layout items; they edit no value.
struct SRawModuleCustomControlDesc : SRawModuleValueDescBase {};
struct SRawModuleSeperatorDesc : SRawModuleValueDescBase {
    int iHeight = 0;
    bool bLine = false;
};
struct SRawModuleHeadlineDesc : SRawModuleValueDescBase {
    QString strHeadline;
};

template <typename E>
struct SRawModuleValueDesc : SRawModuleValueDescBase {
    // Adds eValue to the active float or bool values when it is not there yet.
    void ActivateValue() override;

    E eValue = E(-1);
};

template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::ActivateValue();
template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::ActivateValue();

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
    // (value - iMin) / (iMax - iMin) in single precision, clamped to 0..1; 0 for an empty range.
    float GetFraction(int value) const;
    // The fraction of iDefault: the value's default in the module's default set.
    float GetDefaultFraction() const { return GetFraction(iDefault); }
    // The control integer of a stored fraction: nearest, halves away from zero, within the range.
    int GetControlValue(float fraction) const;

    int iMin = 0;
    int iMax = 0;
    int iDefault = 0;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
    bool bDefault = false;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
    SRawModuleSliderDesc() = default;
    // Key, picture side and value come from valueDesc.
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &valueDesc, int min, int max,
                         int defaultValue, const QString &caption, const QString &leftText, const QString &rightText,
                         const QString &unit, const QString &grooveStyle, const QString &toolTip);

    QString strGrooveStyle; // gradient stops of the groove, not translated
    QString strCaption;
    QString strLeftText;    // at the low end
    QString strRightText;   // at the high end
    QString strUnit;        // not translated
    QString strToolTip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
    int iExtra = 0; // carried along with the descriptor by the check box controls
    QString strCaption;
    QString strToolTip;
};
