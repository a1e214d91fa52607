#pragma once
// The crop selection of the crop window's picture area without the widget: the image rectangle in
// label pixels, the initial selection, the selection itself, its nine handles and the composition
// guides painted over it. Every edge is a clamped pixel value, so no drag can leave the picture.

#include "gui/ValueHelpers.h"

#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <array>

class QMouseEvent;
class QPainter;
class QWidget;
struct SCropData;
class CCropFrame;

class CCropHandle {
public:
    // Edge mask bits: which edges a drag of the handle moves.
    enum EEdge : int { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8, eMOVE = 16 };

    CCropHandle(CCropFrame *frame, int mask) : m_pFrame(frame), m_iMask(mask) {}
    bool HitTest(const QPoint &point) const;
    void UpdateHover(Qt::MouseButtons buttons, const QPoint &position);
    void Paint(QPainter &painter) const;
    void Clear();

    CCropFrame *m_pFrame;
    bool m_bVisible = false;
    bool m_bHovered = false;
    bool m_bPressed = false;
    int m_iMask;
    QPoint m_Centre;
    QPoint m_GrabOffset;

private:
    void PaintCorner(QPainter &painter, int sx, int sy) const;
    void PaintEdge(QPainter &painter, bool horizontal) const;
};

class CCropFrame {
public:
    using Rect = Helper::CClampedRect<int>;
    // Handle order: corners clockwise from top-left, then top, bottom, left, right, move.
    enum EHandle : int { eTOP_LEFT, eTOP_RIGHT, eBOTTOM_RIGHT, eBOTTOM_LEFT, eTOP_EDGE, eBOTTOM_EDGE, eLEFT_EDGE,
                         eRIGHT_EDGE, eMOVE_HANDLE, eHANDLE_COUNT };
    // An edge's allowed interval; bounds may come reversed, then [max, min] holds.
    struct SRange {
        int min = 0, max = 0;
    };
    struct SEdgeLimits {
        SRange left, top, right, bottom;
    };
    struct SEdges {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    // data is the window's crop data (read only); unit is the handle unit m.
    CCropFrame(QWidget *label, const SCropData *data, int unit);
    CCropFrame(const CCropFrame &) = delete;
    CCropFrame &operator=(const CCropFrame &) = delete;

    int Unit() const { return m_iUnit; }
    // The smallest width and height a drag leaves the selection.
    int MinimumExtent() const { return 12 * m_iUnit + 4; }

    void Reset();
    // Takes the placement only while no usable image rectangle is set (after a reset).
    void SetImageRect(const Rect &placement);
    Rect CalcInitialSelection(const Rect &image) const;
    void UpdateHandles();
    bool IsChanged() const;
    bool HitSelection(const QPoint &point) const;
    Helper::CClampedRect<float> GetRelativeSelection() const;

    void MousePress(QMouseEvent *event);
    void MouseRelease(QMouseEvent *event);
    void MouseMove(QMouseEvent *event);
    // The pointer left the label: a drag in progress ends.
    void MouseLeave();
    void MoveSelection(int dx, int dy);

    SEdgeLimits CalcEdgeLimits() const;
    void ApplyAspectToEdge(int mask, SEdges &candidate) const;

    void Paint(QPainter &painter);
    void PaintGuides(QPainter &painter);
    void PaintGrid(QPainter &painter) const;
    void PaintDiagonals(QPainter &painter) const;
    void PaintCenterMark(QPainter &painter, const QPoint &centre) const;
    void PaintDiagonalLines(QPainter &painter, const QPoint &centre) const;
    void PaintSpiral(QPainter &painter);
    void PaintSpiralStep(QPainter &painter, int type, const SEdges &piece, int depth);
    static SEdges SplitHorizontally(const SEdges &piece, float fraction, bool keepLeft);
    static SEdges SplitVertically(const SEdges &piece, float fraction, bool keepTop);
    void PaintPieceBorders(QPainter &painter, const SEdges &piece);
    static void PaintSpiralArc(QPainter &painter, const SEdges &piece, int quadrant);

    QWidget *m_pLabel;
    const SCropData *m_pData;
    int m_iUnit;
    Rect m_ImageRect;
    Rect m_InitialSelection;
    Rect m_Selection;
    std::array<CCropHandle, eHANDLE_COUNT> m_Handles;
    int m_iSpiralOrientation = -1;  // -1 undecided, 0 landscape, 1 portrait
    QVector<int> m_VerticalLines;
    QVector<int> m_HorizontalLines;

private:
    CCropHandle *ActiveHandle();
    SEdges SelectionEdges() const;
};
