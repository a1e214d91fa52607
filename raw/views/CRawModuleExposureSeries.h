#pragma once
// The RAW module's exposure strip: a scroll area with one entry per exposure of the series.

#include "gui/PushButtons.h"

#include <QtCore/QVarLengthArray>
#include <QtCore/QtGlobal>

class QSignalMapper;
class QVBoxLayout;
class CRawModuleExposure;

class CRawModuleExposureSeries : public GUI::CScrollArea {
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(QWidget *parent);

    QVBoxLayout *m_pLayout = nullptr;
    QSignalMapper *m_pSignalMapper = nullptr;
    QVarLengthArray<CRawModuleExposure *, 256> m_Exposures;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnExposureClicked(int iIndex);
    void OnSliderValueChanged(int iValue);
};
