#pragma once
// The "Aufnahmedaten" section of the RAW module: resolution and shooting data of the master
// exposure.

#include "gui/HDRCollapsible.h"

#include <QtCore/QtGlobal>

class CRawModule;
class QBoxLayout;
class QLabel;

class CRawModuleInformationAera : public HDRCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleInformationAera(CRawModule *module);

    // The information line and the four value labels, each "___EMPTY___" until filled.
    void AddInfoLabels(QBoxLayout *layout);
    // Resolution and shooting data of the series' master exposure; a label changes only when its
    // text does. Missing data shows "---".
    void UpdateInfoField();

    // Megapixels to 2 decimals, or 3 or 4 when fewer give 0, as %g.
    static QString FormatMegapixels(qint64 width, qint64 height);
    // "%1 sec" from 1 s on, "1/%1 sec" below with the denominator rounded down to two significant
    // digits from 100 on; "---" for a time that is not a positive number.
    static QString FormatExposureTime(float seconds);

    CRawModule *m_pModule = nullptr;
    QLabel *m_pInfoLabel = nullptr;
    QLabel *m_pFNumberLabel = nullptr;
    QLabel *m_pExposureTimeLabel = nullptr;
    QLabel *m_pFocalLengthLabel = nullptr;
    QLabel *m_pISOLabel = nullptr;
};
