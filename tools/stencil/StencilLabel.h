/*
 * Declares the view as a label whose list methods work on slot indices into a fixed stencil array
 * and whose view methods keep the displayed rectangle in step with zoom and centre. Its signals
 * ask for a repaint, a new pixmap, leaving new-stencil mode or toggling best match, and its slots
 * take a new centre, a wheel step or a zoom in or out.
 */
#pragma once
// The stencil painter's picture view: the corrected preview zoomed and panned, the stencils drawn
// over it, the mouse turned into stencil edits, and the list of up to 200 stencils with the
// engine's source search.

#include "gui/BaseLabel.h"
#include "tools/stencil/Stencil.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>

class CStencilPainter;

class CStencilLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CStencilLabel(CStencilPainter *window);
    ~CStencilLabel() override;

    // ---- The list ----
    void ResetStencils();
    int StencilCount() const;
    int SelectedIndex() const;
    int HoveredIndex() const;
    SStencilRecord StencilRecord(int index);
    const SStencilList &BuildStencilList();
    int CreateStencil(const QPointF &position);
    void MatchStencil(int index);
    void RematchOverlapping(int index);
    void OrderByRadius();
    void DeleteSelected();
    void SelectOther(bool forward);
    void MoveSelected(int dx, int dy);
    // Null outside the slot range; an unused slot is still returned.
    CStencil *Stencil(int index) const { return index >= 0 && index < kStencilSlots ? m_pStencils[index] : nullptr; }
    void ClearSelection();

    // ---- The view ----
    void ResetView();
    void UpdateGeometry();
    float MaxZoom() const;
    void SetZoom(float zoom);
    float EditZoom() const;
    void FitZoomOnShow();
    void ZoomFromSlider(float fraction);
    float ZoomToSlider() const;
    void ZoomBy(float factor);
    bool IsEditScale() const;
    QPointF ToImagePos(const QPoint &p) const;
    QPointF ToWidgetPos(const QPointF &q) const;
    float PixelRadius(float radius) const;
    QRectF VisibleRect() const;
    void UpdateHover(const QPointF &point, const QPointF &position, bool left);

    float Zoom() const { return m_fZoom; }
    QPointF ZoomCenter() const { return QPointF(m_dCenterX, m_dCenterY); }
    QRectF TargetRect() const { return m_TargetRect; }
    bool IsPanning() const { return m_bPanning; }
    bool IsMouseInside() const { return m_bMouseInside; }
    CStencilPainter *Window() const { return m_pWindow; }
    // The picture size through the window; (0, 0) without a picture.
    int PictureWidth() const;
    int PictureHeight() const;
    bool HasPicture() const;
    bool ShowsSources() const;

signals:
    void SigUpdate();
    void SigSetNewStencil(bool on);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF centre);
    void OnWheel(int delta, QPoint position);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintStencils(QPainter &painter) const;
    void PaintNewStencilCursor(QPainter &painter) const;
    void UpdateCursor(const QPoint &p);
    bool CursorOnPicture() const;

    // Not owned; uses check it for null.
    CStencilPainter *m_pWindow;
    // Owned, one per slot for the label's life; the used ones are kept at the front.
    CStencil *m_pStencils[kStencilSlots] = {};
    // Backing for the default record StencilRecord returns.
    SStencilRecord m_DefaultRecord;
    // Rebuilt by BuildStencilList; its reference holds until the next rebuild.
    SStencilList m_List;

    // 1 shows the fitted picture; SetZoom keeps it between 1 and MaxZoom.
    float m_fZoom = 1.0f;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    // The picture fraction shown at the middle of the inner rect.
    double m_dCenterX = 0.5, m_dCenterY = 0.5;
    // Inner size over fitted size, set by UpdateGeometry for panning.
    double m_dScaleX = 1.0, m_dScaleY = 1.0;
    double m_dCursorX = 0.0, m_dCursorY = 0.0;  // contents-relative
    // Cursor position at the last panning step, in contents fractions.
    double m_dAnchorX = 0.0, m_dAnchorY = 0.0;
    double m_dImageX = 0.0, m_dImageY = 0.0;    // image-relative
    QRectF m_SourceRect;
    // The displayed picture in widget pixels, reaching past the inner rect when zoomed in; empty
    // without geometry.
    QRectF m_TargetRect;
};
