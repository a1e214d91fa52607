#pragma once
// The canvas of the geometry painter: the current result letterboxed with a margin of 6 pixels,
// overlaid by the engine with the opacity of the sets, the 32 shapes drawn over it and the mouse
// handed to them; plus the shape-set operations of the control bars.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"
#include "gui/ValueHelpers.h"
#include "tools/geometry/GeometryShape.h"

#include <QtCore/QSize>

class CGeometryPainter;

class CGeometryLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CGeometryLabel(CGeometryPainter *painter);
    ~CGeometryLabel() override;

    static constexpr int kMargin = 6;

    void ResetShapes();
    void UpdatePreview();
    void AdvancePhase(float milliseconds);

    void AddShape(bool additive);
    void DuplicateSelected();
    void DeleteSelected();
    void InvertShape(int index);
    void SelectShape(int index);
    void SelectOther(bool next);
    int UsedCount() const;
    // A copy of the selected shape's record; an all-zero free record without a selection.
    SGeometryShape SelectedShape() const;
    // -1 where there is none.
    int SelectedIndex() const;
    int FirstFreeIndex() const;
    int LastUsedIndex() const;

    CGeometry *Shape(int k) const { return m_pShapes[k]; }
    CGeometryPainter *Painter() const { return m_pPainter; }
    float Phase() const { return m_fPhase; }
    QSize ExpectedSize() const { return m_ExpectedSize; }
    void SetExpectedSize(const QSize &size) { m_ExpectedSize = size; }
    const Helper::CClampedRect<int> &ImageRect() const { return m_ImageRect; }
    const Helper::CClampedRect<int> &InteractionArea() const { return m_InteractionArea; }
    bool InInteractionArea(const QPoint &p) const;
    // The painter's display mode (0 none, 1 active shapes, 2 all) and whether the pointer is over it.
    int DisplayMode() const;
    bool IsCursorInside() const;
    bool HasPicture() const;

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    CGeometryPainter *m_pPainter;
    float m_fPhase = 0.0f;
    QSize m_ExpectedSize{0, 0};
    Helper::CGrowingBuffer<unsigned int> m_PreviewBuffer;
    Helper::CClampedRect<int> m_InteractionArea;
    Helper::CClampedRect<int> m_ImageRect;
    CGeometry *m_pShapes[kGeometrySets] = {};
    float m_fPreviewRow[kGeometryRowValues] = {};
};
