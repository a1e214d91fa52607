#pragma once
// One entry of the RAW module's exposure strip: a group box titled with the exposure's file name,
// its thumbnail and, for the master exposure, the caption "Masterbild".

#include <QtWidgets/QGroupBox>

class QLabel;
class CRawModuleExposureLabel;

class CRawModuleExposure : public QGroupBox {
    Q_OBJECT
public:
    explicit CRawModuleExposure(QWidget *parent);
    ~CRawModuleExposure() override;

    // No picture, not selected, not master, no exposure, caption hidden, title "___EMPTY___".
    void Clear();
    // Title and tooltip from the exposure's file name; unchanged for an exposure that does not exist.
    void UpdateTitle();

    QWidget *m_pParent = nullptr;
    bool m_bSelected = false;
    bool m_bMaster = false;
    int m_iExposureIndex = -1;
    CRawModuleExposureLabel *m_pLabel = nullptr;
    QLabel *m_pMasterLabel = nullptr;

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
