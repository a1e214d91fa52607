#pragma once
// The "Aufnahmedaten" section of the RAW module: resolution and shooting data of the master
// exposure.

#include "gui/HDRCollapsible.h"

class CRawModule;
class QBoxLayout;
class QLabel;

class CRawModuleInformationAera : public HDRCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleInformationAera(CRawModule *module);

    // The information line and the four value labels, each "___EMPTY___" until filled.
    void AddInfoLabels(QBoxLayout *layout);

    CRawModule *m_pModule = nullptr;
    QLabel *m_pInfoLabel = nullptr;
    QLabel *m_pFNumberLabel = nullptr;
    QLabel *m_pExposureTimeLabel = nullptr;
    QLabel *m_pFocalLengthLabel = nullptr;
    QLabel *m_pISOLabel = nullptr;
};
