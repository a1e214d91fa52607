#pragma once
// The 360-degree panorama viewer: the current result taken as an equirectangular panorama, shown as
// a perspective view that is dragged, zoomed with the wheel or turned automatically. The two mouse
// inversion switches are kept in "panorama.ini" of the per-user folder.

#include "gui/HDRInfoDialog.h"

#include <QtCore/QSize>
#include <QtCore/QString>

class QPushButton;
class QTimer;
class panoviewQLabel;
class panoviewQScrollArea;

class HDRPanoramaView : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget *parent = nullptr);
    ~HDRPanoramaView() override;

    // The view for a screen of the given size: 90 % of its width and half as high, both multiples
    // of 32, smaller while that is not below the screen's height.
    static QSize viewSizeForScreen(int screenWidth, int screenHeight);
    // "panorama.ini" of the per-user folder.
    static QString settingsFilePath();

    panoviewQScrollArea *m_pViewArea = nullptr;
    panoviewQLabel *m_pViewLabel = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pMouseVertikalInvertButton = nullptr;
    QPushButton *m_pMouseHorizontalInvertButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QTimer *m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = -1.57f;
    float m_fPitch = 0.0f;
    float m_fYawDrift = 0.003f;   // per 30 ms
    float m_fPitchDrift = 0.0f;   // per 30 ms
    float m_fZoom = 1.3f;
    float m_fTargetZoom = 1.0f;
    bool m_bRedraw = true;
    bool m_bAutomatic = false;
    int m_iAutoCounter = 0;
    bool m_bInvertVertikal = false;
    bool m_bInvertHorizontal = false;
    float m_fFrameInterval = 1.0f; // milliseconds

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadSettings();
    void saveSettings();
    void stopAutomatic();
};
