#pragma once
// The central image view: one picture at a time in a scroll area, zoomed by the toolbar's slider,
// fitted, panned, swapped for the "before" picture, with the pixel read-out of the status row.

#include "gui/ShellServices.h"

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtGui/QPixmap>
#include <QtGui/QRgb>
#include <QtWidgets/QWidget>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class HDRSlider;
class _QScrollArea;
class _QPreviewLabel;

class HDRImagePreview : public QWidget, public IImagePreviewSurface {
    Q_OBJECT
public:
    // The main window passes itself and its image toolbar; without a toolbar the controls live in
    // one of the view's own, never shown.
    explicit HDRImagePreview(QWidget *parent = nullptr, QToolBar *imageToolBar = nullptr);
    ~HDRImagePreview() override;

    // The standard way to put a picture into the view: a picture of the same displayed size keeps
    // zoom and scroll position, another one is centred.
    void showPixmap(const QPixmap &pixmap);
    // The picture the view shows now; null when it is empty.
    QPixmap shownPixmap() const;
    // Lets the shown picture (and the label's caches of it) go when it has the given size: called
    // right before a new picture of that size is made and shown, with no event handled in
    // between, so that two full-size pictures are never alive at once.
    void dropPixmapOfSize(const QSize &size);
    void clear();
    void fitToScreen();
    // Fits when the state changes; read back as the fit state (a histogram is shown).
    void setFitToScreen(bool fit);
    bool fitToScreenState() const { return m_bFitToScreenState; }

    void setResultChanged(bool changed) override;
    void setRunCancelled(bool cancelled) override;
    bool isRunCancelled() const { return m_bRunCancelled; }
    void saveViewState() override;
    void restoreViewState() override;
    bool isPreviewModeChecked() const override;
    void setPreviewModeChecked(bool checked) override;
    bool isPreviewLabelHovered() const override;

    void hidePreviewModeButton();
    void resetControls();
    void showLimitsButton();
    void hideLimitsButton();

    int zoom() const;
    QSize imageSize() const { return m_ImageSize; }

    QToolBar *m_pImageToolBar = nullptr;
    QPushButton *m_pPreviewModeButton = nullptr;
    QAction *m_pPreviewModeAction = nullptr;
    QPushButton *m_pLimitsButton = nullptr;
    QAction *m_pLimitsAction = nullptr;
    HDRSlider *m_pZoomSlider = nullptr;
    QPushButton *m_pActualSizeButton = nullptr;
    QPushButton *m_pFitToScreenButton = nullptr;
    _QScrollArea *m_pScrollArea = nullptr;
    _QPreviewLabel *m_pLabel = nullptr;
    QWidget *m_pStatusRow = nullptr;
    QLabel *m_pFileLabel = nullptr;
    QLabel *m_pCameraLabel = nullptr;
    QLabel *m_pPositionCaptionLabel = nullptr;
    QLabel *m_pPositionLabel = nullptr;
    QLabel *m_pRedLabel = nullptr;
    QLabel *m_pGreenLabel = nullptr;
    QLabel *m_pBlueLabel = nullptr;
    QLabel *m_pColorLabel = nullptr;

    // ---- Info text over the picture (the real-time preview's slider value) ----
    void setInfoText(const QString &text) override;
    QString infoText() const;
    QLabel *m_pInfoTextLabel = nullptr;
    // ---- end of info text ----

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();

public slots:
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void sliderValueUpdated();
    void wheelZoom(qint32 delta, QPoint position);
    void cursorDrag(qint32 dx, qint32 dy, quint32 startX, quint32 startY);
    void doubleClick();
    void previewModeToggled(bool checked);
    void resizeLabel(bool keepScrollPosition);
    void updateFrameColor();
    void updateShowLimits();
    void updateStatusBar(QPoint position, QRgb colour);
    void clearStatusBar();
    void OnSwapImage(bool before);

private:
    void setZoomSilent(int z);
    QPushButton *makeButton(const QString &icon, const QString &tip, bool checkable, int side);

    QSize m_ImageSize{-1, -1};
    bool m_bFitToScreenState = false;
    bool m_bRunCancelled = false;
    float m_fSavedZoom = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;
};

// The one central view; null until the main window built it.
extern HDRImagePreview *g_pImagePreview;
