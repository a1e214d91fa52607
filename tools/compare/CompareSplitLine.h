#pragma once
// The line that divides the compare picture into its before and after parts: its geometry in the
// picture's rectangle, the mouse logic that drags it and its painting.

#include "gui/ValueHelpers.h"

#include <QtCore/QLine>
#include <QtCore/QLineF>
#include <QtCore/QPoint>

class QMouseEvent;
class QPainter;

enum ECompareOrientation : int {
    eNONE = 0,
    eVERTICAL = 1,   // moves left to right
    eHORIZONTAL = 2, // moves bottom to top
    eDIAGONAL1 = 3,  // parallel to top-right..bottom-left, moves from the top-left corner
    eDIAGONAL2 = 4,  // parallel to top-left..bottom-right, moves from the bottom-left corner
};

class CCompareSplitLine {
public:
    CCompareSplitLine();

    // Flags off, no orientation, offset (0, 0), position 0, rectangle values 0.
    void Reset();
    // The picture's area in label pixels (inclusive); narrower or lower than 10 leaves the line
    // unusable.
    void SetRect(const Helper::CClampedRect<int> &rect);
    bool IsUsable() const { return m_Rect.IsUsable(); }
    const Helper::CClampedRect<int> &Rect() const { return m_Rect; }

    void SetOrientation(int orientation) { m_iOrientation = orientation; }
    int Orientation() const { return m_iOrientation; }
    // Where the line stands across the picture, 0..1, 0.5 the centre.
    void SetPosition(float position) { m_Position.SetValue(position); }
    float Position() const { return m_Position.Value(); }
    bool IsHovered() const { return m_bHover; }
    bool IsDragged() const { return m_bDrag; }

    // Length of the path along which the line moves.
    float GetTravelLength() const;
    // The line at the centre of the rectangle; null for no orientation or an unusable rectangle.
    QLineF GetBaseLine() const;
    // The current line, clipped to the rectangle.
    QLine GetLine() const;
    QPoint GetMidpoint() const;
    // Signed distance in pixels from the point to the line; the largest float for a line of no length.
    float GetDistance(const QPoint &point) const;
    // The ends of the line as fractions of the rectangle, each 0..1.
    QLineF GetRelativeLine() const;

    void OnMouseMove(const QPoint &point, bool allowHover);
    void OnMousePress(QMouseEvent *event);
    void OnMouseRelease(QMouseEvent *event);
    // The mouse left the label: no hover, no drag.
    void OnMouseLeave();
    void Paint(QPainter &painter) const;

private:
    void UpdateHover(const QPoint &point);
    void StartDrag(const QPoint &point);
    // Moves the line by the point's distance along its path.
    void MoveTowards(const QPoint &point);

    bool m_bHover = false;
    bool m_bDrag = false;
    int m_iOrientation = eNONE;
    QPoint m_DragOffset;
    Helper::CClampedValue<float> m_Position{0.0f, 0.0f, 1.0f};
    Helper::CClampedRect<int> m_Rect;
};
