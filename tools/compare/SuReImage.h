#pragma once
// The compare window's picture area: the processed picture at one screen pixel per picture pixel
// with the original sampled at the same relative positions, split at the centre line or side by
// side, panned by dragging, with an overview radar and a magnifying loupe. The area computes every
// rectangle itself; the engine draws the main view and the loupe.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QImage>

class CSRCompareWindow;
struct SSuReCompareData;

// Fractions of the canvas or the picture: x, y, width, height.
struct SSuReRegion {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};

class CSuRe_Image : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // Update bits of UpdateView.
    enum : quint32 {
        eREPAINT = 1,
        eLAYOUT = 2,
        eINITIAL_CENTRE = 4,
        eBACKGROUNDS = 8,
        eMAIN = 16,
        eRADAR = 32,
        eRESET_LOUPE = 64,
        eLOUPE = 128,
    };
    static constexpr int kFrame = 6;

    explicit CSuRe_Image(CSRCompareWindow *window);
    ~CSuRe_Image() override;

    void Init();
    void UpdateView(quint32 flags);
    bool DoesNotFit() const { return m_bOverflow; }
    void ReleaseImages();

    void Layout(double cx, double cy);
    // Smallest and largest pan offset.
    void GetOffsetRange(QPoint &smallest, QPoint &largest) const;
    void SetCentre(double cx, double cy);
    SSuReRegion GetRelativeRegion(const QRect &placement, bool inclusive) const;
    // The render steps report whether they produced a picture.
    bool RenderMain();
    // Whether the loupe changed: a shown one was hidden or a new one placed.
    bool UpdateLoupe(const QPoint &mouse);
    bool RenderLoupe();
    bool RenderRadar();
    bool RenderChecker(const QRect &rect, int shade, Helper::CARGB32Buffer &buffer, QImage &picture);

    // The view state the area reads from the window.
    int DisplayMode() const;
    bool SideBySide() const;
    bool RadarShown() const;
    QPoint CentringOffset() const;
    QRect VisibleOnScreen() const { return m_rVisible.translated(CentringOffset()); }
    bool OverPicture(const QPoint &point) const;
    // Loupe source size: columns and rows of the picture the loupe magnifies.
    int LoupeSourceWidth() const;
    int LoupeSourceHeight() const;
    int BufferCount() const;

    CSRCompareWindow *m_pWindow;
    QRect m_rWidget, m_rView, m_rCanvas, m_rShiftedCanvas, m_rViewport, m_rVisible;
    QRect m_rRadar, m_rRadarFrame, m_rRadarMarker;
    QRect m_rLoupe, m_rLoupeSize, m_rLoupeContent;
    SSuReRegion m_MainRegion, m_LoupeRegion;
    QPoint m_LastPanPoint, m_PanOffset, m_LoupeSides{1, 1}, m_LastMouse{-1, -1};
    double m_fCentreX = 0.5, m_fCentreY = 0.5;
    int m_iDragMode = 0;  // 0 none, 1 panning, 2 dragging in the radar
    bool m_bOverflow = false;
    bool m_bLoupeShown = false;
    int m_iLoupeSplit = 0;

    Helper::CARGB32Buffer m_ViewBackgroundBuffer, m_MainBuffer, m_RadarBuffer, m_LoupeBuffer, m_LoupeBackgroundBuffer;
    QImage m_ViewBackground, m_MainPicture, m_RadarPicture, m_LoupePicture, m_LoupeBackground;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const SSuReCompareData &Data() const;
    void Request(quint32 flags);
    void CentreFromRadar(const QPoint &point);
    // Reference size S and anchor A of the centre.
    void CentreFrame(QPoint &size, QPoint &anchor) const;
    // Grows buffer to size for a new picture; a previous picture over it is copied first when the
    // memory moves, so it stays drawable should the render fail. False (one log line) when the
    // size cannot be held.
    bool PrepareBuffer(Helper::CARGB32Buffer &buffer, QImage &previous, const QSize &size, const char *what);
    bool RenderView(Helper::CARGB32Buffer &buffer, QImage &picture, const QSize &size, int split,
                    const SSuReRegion &region, double f, const char *what);
};
