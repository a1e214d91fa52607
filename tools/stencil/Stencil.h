#pragma once
// One stencil of the stencil painter: a circle of the picture (the source) copied onto another
// circle of the same radius (the target), its two circles as handles, and the flat list of all
// stencils handed to the engine.

#include <QtCore/QPointF>
#include <QtGui/QPen>

#include <cstdint>

class CStencil;
class CStencilLabel;
class QPainter;

constexpr int kStencilSlots = 200;

// What a stencil carries; copies of a stencil copy this and mark the slot used.
struct SStencilRecord {
    bool bAutoSource = true;
    float fRadius = 0.025f;   // relative to the shorter picture side
    float fReserved = 1.0f;   // carried along, read by nothing
    double dTargetX = 0.5;    // relative to the picture width and height
    double dTargetY = 0.5;
    double dSourceX = 0.5;
    double dSourceY = 0.5;
};

// The engine's view of the used slots, narrowed to float; entries beyond the count are zero.
struct SStencilList {
    std::uint32_t uiCount = 0;
    float fTargetX[kStencilSlots] = {};
    float fTargetY[kStencilSlots] = {};
    float fSourceX[kStencilSlots] = {};
    float fSourceY[kStencilSlots] = {};
    float fRadius[kStencilSlots] = {};

    void Clear();
};

class CStencilHandle {
public:
    enum EKind { eTARGET = 1, eSOURCE = 2 };

    CStencilHandle(CStencil *stencil, int kind) : m_pStencil(stencil), m_iKind(kind) {}

    void Reset();
    QPointF CenterPoint() const;
    float PixelRadius() const;
    QPen Pen() const;
    // Hit test against the widget point; a selected handle held with the left button follows the
    // image-relative position.
    void Track(const QPointF &point, const QPointF &position, bool left);
    void Press(const QPointF &position, bool left);
    void Paint(QPainter &painter) const;

    CStencil *m_pStencil;
    int m_iKind;
    bool m_bHovered = false;
    bool m_bSelected = false;
    double m_dGrabX = 0.0;
    double m_dGrabY = 0.0;
};

class CStencil {
public:
    explicit CStencil(CStencilLabel *owner);
    CStencil(const CStencil &) = delete;
    CStencil &operator=(const CStencil &) = delete;

    void Reset();
    void Clamp();
    // This stencil's source circle touches the other's target circle, in widget pixels.
    bool Overlaps(const CStencil &other) const;
    void Press(const QPointF &position, bool left);
    void Paint(QPainter &painter) const;
    QPen Pen() const;
    QPointF TargetPoint() const;
    QPointF SourcePoint() const;

    bool IsHovered() const { return m_Target.m_bHovered || m_Source.m_bHovered; }
    bool IsSelected() const { return m_Target.m_bSelected || m_Source.m_bSelected; }
    void ClearSelection();
    void ClearHover();
    const SStencilRecord &Record() const { return m_Data; }
    // Takes the record and marks the slot used; the handles keep their flags.
    void SetRecord(const SStencilRecord &record);

    CStencilLabel *m_pOwner;
    bool m_bUsed = false;
    SStencilRecord m_Data;
    CStencilHandle m_Target{this, CStencilHandle::eTARGET};
    CStencilHandle m_Source{this, CStencilHandle::eSOURCE};
};
