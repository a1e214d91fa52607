/*
 * Declares a dialog and the widgets it is built from. Two labels draw into their own growing pixel
 * buffers and keep a pointer back to the player. A top frame holds the image-blend and
 * weight-blend settings, and a bottom frame holds the default and close buttons. The player holds
 * the play settings, the frame state computed from the position, and a QTimer next to an OnTimer
 * slot and tick and accumulator fields. The timeline label emits a float position, matching the
 * player's OnSequencePosRel slot, and the top frame emits SigUpdate(bool), matching
 * OnUpdate(bool).
 */
#pragma once
// Plays the exposures of the current series as a cross-fading sequence with a film-strip
// timeline underneath.

#include "gui/BaseLabel.h"
#include "gui/Dialog.h"
#include "gui/HelperBuffers.h"
#include "gui/PushButtons.h"

#include <QtCore/QRectF>
#include <QtCore/QTimer>

class QButtonGroup;
class QPushButton;
class HDRSlider;
class CExposureSeries;
class CSequencePlayer;
namespace GUI {
class CSlider;
}

// Picture of the two current exposures, blended.
class CSequenceImageLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CSequenceImageLabel(CSequencePlayer *player);
    void UpdateImage();
    // Rectangle, in floating-point coordinates, of the drawn area inside the label; returned by
    // reference, so callers see later changes to it.
    const QRectF &DisplayRect() const { return m_DisplayRect; }
    bool ShowsFileName() const { return m_bShowFileName; }

public slots:
    void OnShowFileName(bool show);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    CSequencePlayer *m_pPlayer;
    QRectF m_DisplayRect;
    Helper::CGrowingBuffer<uint32_t> m_Buffer;
    bool m_bShowFileName = false;
};

// The film strip of the whole series with the position marker; press and drag seek.
class CSequenceTimelineLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CSequenceTimelineLabel(CSequencePlayer *player);
    void UpdateStrip();
    const QRectF &DisplayRect() const { return m_DisplayRect; }
    // True while a press-and-drag seek is in progress; callers can read it to tell a drag from a
    // one-off press.
    bool IsDragging() const { return m_bDragging; }
    bool StripNeedsUpdate() const { return m_bStripNeedsUpdate; }

signals:
    void SigShowFileName(bool show);
    void SigSequencePosRel(float position);

public slots:
    void OnUpdateTimeline();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    float RelativeX(float x) const;

    CSequencePlayer *m_pPlayer;
    QRectF m_DisplayRect;
    Helper::CGrowingBuffer<uint32_t> m_Buffer;
    bool m_bStripNeedsUpdate = false;
    bool m_bDragging = false;
};

// Image blend and weight blend.
class CSePlTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer *player);

    QPushButton *m_pBlendButton = nullptr;
    GUI::CSlider *m_pWeightSlider = nullptr;

signals:
    void SigUpdate(bool updateControls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool enable);
    void OnWeightBlendUpdated();

private:
    CSequencePlayer *m_pPlayer;
};

// Default and close buttons.
class CSePlBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer *player);

    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
};

class CSequencePlayer : public GUI::CDialog {
    Q_OBJECT
public:
    // The mode is stored as the plain int m_iMode, so these explicit numeric values are what gets
    // compared and kept.
    enum EMode { eMODE_PINGPONG = 0, eMODE_FORWARD = 1, eMODE_BACKWARD = 2 };

    explicit CSequencePlayer(QWidget *parent = nullptr);
    ~CSequencePlayer() override;

    // Play settings and frame state back to their first values; playback off.
    void Reset();
    bool IsDefault() const;
    void SetSpeedRange(int exposureCount);
    void UpdateFrame();
    void UpdateControls();

    // The series being played (through the shell), or null.
    CExposureSeries *Series() const;
    int ExposureCount() const;

    // Playback timing: the last tick is kept as a double while the render accumulator is a float.
    int m_iWindowWidth = 0, m_iWindowHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fRenderAccumulator = 0.0f;

    // Play settings.
    int m_iMode = eMODE_PINGPONG;
    bool m_bImageBlend = true;
    float m_fSpeed = 0.0f;
    float m_fDirection = 1.0f;
    float m_fPosition = 0.0f;
    float m_fWeightBlend = 0.75f;
    // Speed starts between 0.2 and 500, with m_fSpeed and m_fSpeedDefault at 0, the direction at
    // +1 and the weight blend at 0.75.
    float m_fSpeedMin = 0.2f;
    float m_fSpeedMax = 500.0f;
    float m_fSpeedDefault = 0.0f;

    // Frame state, derived from the position.
    unsigned m_uFrameA = 0, m_uFrameB = 0;
    float m_fFraction = 0.0f;
    float m_fStepPerMs = 0.0f;
    unsigned m_uPositionRange = 0;

    // Held by value, so the timer is destroyed together with the dialog.
    QTimer m_Timer;
    // Child widgets start null; only pointers are held, which is why the forward declarations
    // above are enough.
    CSePlTopControls *m_pTopControls = nullptr;
    CSequenceImageLabel *m_pImageLabel = nullptr;
    QButtonGroup *m_pModeGroup = nullptr;
    QPushButton *m_pPlayButton = nullptr;
    HDRSlider *m_pSpeedSlider = nullptr;
    CSequenceTimelineLabel *m_pTimelineLabel = nullptr;
    CSePlBottomControls *m_pBottomControls = nullptr;

public slots:
    void OnUpdate(bool updateControls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Refresh(bool withControls);
    void ResetFrameState();
};
