#pragma once
// The radar beside the stencil painter's view: the whole plain picture with a frame around what
// the view shows; a press or drag there moves the view.

#include "gui/BaseLabel.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>

class CStencilPainter;

class CStencilPainterRadarLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CStencilPainterRadarLabel(CStencilPainter *window);
    ~CStencilPainterRadarLabel() override;

    void Reset();
    void UpdateGeometry();
    QPointF ToImagePos(const QPoint &p) const;
    QRectF MapRect(const QRectF &rect) const;
    QRectF TargetRect() const { return m_TargetRect; }
    // The frame as drawn: empty when the cross stands in for it.
    QRectF FrameRect() const;

signals:
    void SigSetZoomCenter(QPointF centre);
    void SigWheel(int delta, QPoint position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The visible part mapped into the radar, width and height less one.
    QRectF ReducedFrame() const;

    CStencilPainter *m_pWindow;
    bool m_bPressed = false;
    QRectF m_ContentsRect;
    QRectF m_SourceRect;
    QRectF m_TargetRect;
};
