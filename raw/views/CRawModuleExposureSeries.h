#pragma once
// The RAW module's exposure strip: a scroll area with one entry per exposure of the series.

#include "gui/PushButtons.h"

#include <QtCore/QVarLengthArray>
#include <QtCore/QtGlobal>

class QSignalMapper;
class QVBoxLayout;
class CRawModuleExposure;
struct SRawModuleData;

class CRawModuleExposureSeries : public GUI::CScrollArea {
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(QWidget *parent);
    ~CRawModuleExposureSeries() override;

    // One entry per developable exposure of the open series (not missing, synthetic, dark or
    // flat); the master selected; the strip shown only with more than one entry.
    void SetUpExposures();
    // Deletes every entry, first to last (a running development of one is waited for).
    void RemoveExposures();
    // List position of the first selected entry; -1 when none.
    int GetSelectedIndex() const;
    // Only while the strip is visible: every entry's thumbnail in strip order.
    void Update(bool recalculate, const SRawModuleData &values);

    QVBoxLayout *m_pLayout = nullptr;
    QSignalMapper *m_pSignalMapper = nullptr;
    QVarLengthArray<CRawModuleExposure *, 256> m_Exposures;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnExposureClicked(int iIndex);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent *event) override;
};
