/*
 * Declares the colour module's three label widgets and the small loupe window. CImage keeps each
 * picture as a Helper buffer beside a QImage of the same role. It also holds the view geometry in
 * fields with read accessors: zoom, zoom centre, magnification, fit scales, offsets, draw
 * rectangle and zoom area. The widgets report outward by signals, and SigUpdate carries the eCMU
 * flag bits. The radar takes the view's area through OnSetZoomArea and sends back a centre and
 * wheel turns, whose signatures match CImage's OnSetZoomCenter and OnWheel.
 */
#pragma once
// The colour module's three pictures: the zoomable image view (result, post-processed picture or
// the colour wheel of a destination pick, with the mask overlay, the pipette and the loupe), the
// radar with the visible part marked, and the histogram of the result.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"

#include <QtGui/QImage>

class CColorModule;

namespace ColorModule {

class CImageControls;
class CHistogrammControls;

// A small window beside the pointer that shows the 7 x 7 pixels around it, enlarged.
class CPickLoupe : public QWidget {
    Q_OBJECT
public:
    explicit CPickLoupe(QWidget *parent = nullptr);
    QImage m_Image;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Besides the pictures, it keeps the mouse state, the show switches and whether it has set an
// override cursor. RestoreCursor, which is private, is the counterpart of that last flag.
class CImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CImage(CImageControls *section, QWidget *parent = nullptr);
    ~CImage() override;

    CColorModule *Dialog() const;

    // The flags are the ECMUpdateFlag bits of ColorModuleTypes.h, such as eCMU_MASK or
    // eCMU_COLOR_WHEEL, in one unsigned int.
    void Update(unsigned int flags);
    void SetZoom(const QPointF &centre, float zoom);
    void SetZoomFraction(float fraction);
    float GetZoomFraction() const;
    float GetZoomForScale(float scale) const;
    float GetMaxZoom() const;
    bool CreateColorWheelImage();
    bool GeneratePickableMask();
    bool CalcModifiedMask();
    bool UpdateMaskOverlay();
    bool UpdateDisplayImage();
    void UpdateLayout();
    QPointF ToImagePos(const QPointF &position) const;
    QPoint ToPixelPos(const QPointF &relative) const;
    // The colour at a relative position, with found = false and opaque black when there is none.
    QColor GetPixelColor(const QImage &picture, bool withAlpha, const QPointF &relative, bool *found) const;
    bool IsPickable(const QPointF &relative) const;
    void UpdateCursor();
    void UpdatePickLoupe();
    void UpdateLoupe(const QPointF &position);
    bool IsLoupeWanted() const;
    // Shows a picture and lays it out; the builders use it.
    void SetDisplayedImage(const QImage &image);

    // Both setters only store the choice. Nothing is rebuilt here, so the shown picture changes
    // only when a later update rebuilds it.
    void SetShowColorWheel(bool on) { m_bShowColorWheel = on; }
    bool IsShowColorWheel() const { return m_bShowColorWheel; }
    void SetShowPostProcessed(bool on) { m_bShowPostProcessed = on; }
    // Mouse state as the mouse events set it; tests drive it directly.
    void SetMousePosition(const QPointF &position, bool inside);

    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCenter() const { return m_ZoomCenter; }
    QRectF GetDrawRect() const { return m_DrawRect; }
    QRectF GetZoomArea() const { return m_ZoomArea; }
    float GetMagnification() const { return m_fMagnification; }
    const QImage &GetDisplayedImage() const { return m_DisplayImage; }
    const QImage &GetOverlayImage() const { return m_OverlayImage; }
    const QImage &GetColorWheelImage() const { return m_ColorWheelImage; }
    const Helper::CImageBuffer<uint16_t, 1> &GetMaskBuffer() const { return m_MaskBuffer; }
    CPickLoupe *GetLoupe() const { return m_pLoupe; }
    // Lets callers and tests see whether this view has an override cursor set that RestoreCursor
    // would have to take back.
    bool OwnsOverrideCursor() const { return m_bOwnsCursor; }

signals:
    // Sends a combination of the update flags, for example kUpdatePick, for the dialog to act on.
    void SigUpdate(unsigned int flags);
    // Has the same signature as CRadarImage::OnSetZoomArea, so the radar can be told which part of
    // the picture is visible.
    void SigSetZoomArea(const QRectF &area);
    void SigSetSrcColor(const QColor &color, const QPointF &position);
    void SigSetDstColor(const QColor &color, const QPointF &position);
    void SigMouseColor(bool found, const QColor &color);

public slots:
    void OnSetZoomCenter(const QPointF &centre);
    void OnDoubleClick(const QPointF &position);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void RestoreCursor();
    bool IsPickingSrc() const;
    bool IsPickingDst() const;

    CImageControls *m_pSection = nullptr;
    // Each buffer pairs with the QImage of the same role below: display, overlay and colour wheel.
    // The mask has only its 16-bit single-channel buffer, which GetMaskBuffer exposes.
    Helper::CARGB32Buffer m_DisplayBuffer;
    Helper::CImageBuffer<uint16_t, 1> m_MaskBuffer;
    Helper::CARGB32Buffer m_OverlayBuffer;
    Helper::CARGB32Buffer m_ColorWheelBuffer;
    QImage m_DisplayImage;
    QImage m_OverlayImage;
    QImage m_ColorWheelImage;
    bool m_bMouseInside = false;
    bool m_bShowPostProcessed = false;
    bool m_bShowColorWheel = false;
    bool m_bOwnsCursor = false;
    float m_fZoom = 1.0f;
    float m_fSavedZoom = -1.0f;
    float m_fMagnification = 1.0f;
    float m_fMagnification1 = 1.0f;
    QPointF m_MousePos;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    QPointF m_ZoomCenter{0.5, 0.5};
    double m_dFitScaleX = 1.0;
    double m_dFitScaleY = 1.0;
    QRectF m_DrawRect;
    QRectF m_ZoomArea;
    CPickLoupe *m_pLoupe = nullptr;
};

// Receives the visible area through OnSetZoomArea. It answers with SigSetZoomCenter and SigWheel,
// whose signatures match CImage's OnSetZoomCenter and OnWheel.
class CRadarImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CRadarImage(QWidget *parent = nullptr);
    void UpdateImage();
    void UpdateLayout();
    const QImage &GetImage() const { return m_Image; }
    QRectF GetPictureRect() const { return m_PictureRect; }
    QRectF GetZoomArea() const { return m_ZoomArea; }

signals:
    void SigUpdate(unsigned int flags);
    void SigWheel(int delta);
    void SigSetZoomCenter(const QPointF &centre);

public slots:
    void OnSetZoomArea(const QRectF &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void EmitCentre(const QPointF &position);

    Helper::CARGB32Buffer m_Buffer;
    QImage m_Image;
    QRectF m_PictureRect;
    QRectF m_ZoomArea;
};

class CHistogrammImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CHistogrammImage(CHistogrammControls *section, QWidget *parent = nullptr);
    bool UpdateImage();
    const QImage &GetImage() const { return m_Image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CHistogrammControls *m_pSection = nullptr;
    Helper::CARGB32Buffer m_Buffer;
    QImage m_Image;
};

} // namespace ColorModule
