#pragma once
// The view side of the selective painter: the zoomable image view that maps the pointer to
// picture pixels, the radar of the whole picture with the visible part, the main controls with
// the zoom slider, and the scroll area of the mask panel that keeps its position while disabled.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"
#include "gui/PushButtons.h"
#include "gui/ValueHelpers.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtGui/QRegion>

class CSelectivePainter;
class QPushButton;

namespace GUI {
class CSlider;
}

// Geometry of the view at one zoom, in whole pixels; the zoom area is relative to the picture.
struct SSePa_ViewLayout {
    QRect m_DrawRect{0, 0, 0, 0};  // the whole picture at the zoom, in widget coordinates
    QPoint m_Offset{0, 0};
    QPointF m_Centre{0.5, 0.5};  // the zoom centre after clamping
    Helper::CRectF m_ZoomArea;
    float m_fMagnification = 1.0f;
    float m_fFitMagnification = 1.0f;
};

// Screen pixels per picture pixel for a drawn size: the mean of both axes; 1 when either side of
// the size is not positive or the picture is empty.
float SePa_Magnification(const QSize &size, const QSize &picture);
// The zoom at which one picture pixel covers k screen pixels along the limiting side, at least 1.
float SePa_ZoomForScale(const QRect &inner, const QSize &picture, float k);
// Ten screen pixels per picture pixel, at least 1; 0 for an empty view or picture.
float SePa_MaxZoom(const QRect &inner, const QSize &picture);
// The picture fitted into the inner rectangle and zoomed around the centre. A picture larger than
// the view always covers it, a smaller one is centred; the centre is clamped accordingly.
SSePa_ViewLayout SePa_CalcViewLayout(const QRect &inner, const QSize &picture, float zoom, const QPointF &centre);

// Keeps its vertical scroll position while it is disabled and enabled again, unless the content
// changed its range in between.
class CSePa_ScrollArea : public GUI::CScrollArea {
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget *parent = nullptr);
    // Hides QWidget::setEnabled: callers go through this class.
    void setEnabled(bool enabled);
    void RestoreVisibleRegion();
    int GetSavedPosition() const { return m_iSavedPosition; }

public slots:
    void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iSavedPosition = -1;
};

class CSePa_Image : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    explicit CSePa_Image(CSelectivePainter *window, QWidget *parent = nullptr);
    ~CSePa_Image() override;

    void SetZoom(const QPointF &centre, float zoom);
    void UpdateLayout();
    float GetMagnification(const QSize &size) const;
    float GetZoomForScale(float k) const;
    float GetMaxZoom() const;
    float GetZoomFraction() const;
    void SetZoomFraction(float fraction);
    // Pointer to a position relative to the drawn picture; (-1, -1) for a negative pointer or
    // without layout.
    QPointF ToImagePos(const QPoint &pointer) const;
    // Pointer to the nearest picture pixel, clamped into the picture; (-1, -1) for a negative
    // pointer or without picture.
    QPoint ToPixelPos(const QPoint &pointer) const;
    QRect GetVisibleImageRect() const;
    void UpdateDisplayImage();
    void UpdateBrushOutline();
    QRegion GetBrushOutlineRegion() const;
    void UpdateCursor();
    // The view's part of the update road: brush or pick at the pointer, picture, cursor, outline,
    // repaint.
    void Update(quint32 flags);

    // The pointer as the mouse handling keeps it; tests set it directly.
    void SetPointerPos(const QPoint &pos) { m_PointerPos = pos; }
    QPoint GetPointerPos() const { return m_PointerPos; }
    void SetShowSource(bool on) { m_bShowSource = on; }
    bool IsShowSource() const { return m_bShowSource; }
    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCenter() const { return m_ZoomCenter; }
    float GetViewMagnification() const { return m_fMagnification; }
    float GetFitMagnification() const { return m_fFitMagnification; }
    QRect GetDrawRect() const { return m_DrawRect; }
    const Helper::CRectF &GetZoomAera() const { return m_ZoomArea; }
    QRect GetBrushOutline() const { return m_CurrentOutline; }
    const QImage &GetDisplayedImage() const { return m_DisplayImage; }

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(Helper::CRectF area);

public slots:
    void OnSetZoomCenter(QPointF centre);
    void OnDoubleClick(QPointF position);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    void OnHideOnMaskControls() {}
    void OnShowOnMaskControls() {}

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QSize PictureSize() const { return m_DisplayImage.isNull() ? QSize(0, 0) : m_DisplayImage.size(); }
    // The update flags a pointer change or zoom asks for in the current paint mode.
    quint32 PointerFlags() const;
    // Widget rectangle of a square of picture pixels around a pixel.
    QRect PictureSquareToWidget(const QPoint &pixel, int halfSide) const;
    // Display rows of the result around a painted brush, converted again.
    void RefreshDisplayRows(int top, int bottom);
    void RestoreOwnCursor();

    CSelectivePainter *m_pWindow;
    bool m_bShowSource = false;
    float m_fZoom = 1.0f;
    float m_fMagnification = 1.0f;
    float m_fFitMagnification = 1.0f;
    QPoint m_PointerPos{-1, -1};
    QPointF m_ZoomCenter{0.5, 0.5};
    QPoint m_Offset{0, 0};
    QRect m_DrawRect{0, 0, 0, 0};
    Helper::CRectF m_ZoomArea;
    QRect m_PreviousOutline;
    QRect m_CurrentOutline;
    QImage m_DisplayImage;
    Helper::CARGB32Buffer m_DisplayBuffer;
    // The override cursor level this view pushed; others' levels are never popped.
    bool m_bOwnsCursor = false;
};

class CSePa_Radar : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    CSePa_Radar(CSelectivePainter *window, QWidget *parent = nullptr);
    // The post-processed picture fitted into the contents; throws
    // Helper::CExceptionInvalidParameter when it fits into no pixel.
    void UpdateImage();
    const Helper::CRectF &GetZoomAera() const { return m_ZoomArea; }

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomCenter(QPointF centre);
    void SigWheel(int delta);

public slots:
    void OnSetZoomAera(Helper::CRectF area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Where the pixmap is drawn: centred in the contents.
    QRect PixmapRect() const;
    void EmitCentre(const QPoint &position);

    CSelectivePainter *m_pWindow;
    Helper::CRectF m_ZoomArea;
};

class CSePa_MainControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_MainControls(CSelectivePainter *window, QWidget *parent = nullptr);
    // Radar rebuilt with eSPU_RADAR, zoom slider and 1:1 button after the view; enabled outside
    // mode 7 on page 0.
    void UpdateControls(quint32 flags);
    CSePa_Radar *GetRadar() const { return m_pRadar; }
    QPushButton *Get1To1Button() const { return m_p1To1Button; }
    GUI::CSlider *GetZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();

private:
    CSelectivePainter *m_pWindow;
    CSePa_Radar *m_pRadar;
    QPushButton *m_p1To1Button;
    GUI::CSlider *m_pZoomSlider;
};
