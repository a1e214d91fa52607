#pragma once
// One selective-area shape of an operator's geometry row: its record (kind and seven values), how
// it maps onto the canvas pixels, its eight resize handles, its mouse handling and its drawing.
// Set i of the row is floats 8i..8i+7: kind (0 free, 1 additive, 2 subtractive), half width, half
// height, sharpness, roundness, intensity, centre x, centre y; sizes and centres are fractions of
// the picture.

#include "gui/ValueHelpers.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>

class CGeometry;
class CGeometryLabel;
class HDRPositionPicker;
class QMouseEvent;
class QPainter;

constexpr int kGeometrySets = 32;
constexpr int kGeometrySetValues = 8;
constexpr int kGeometryRowValues = kGeometrySets * kGeometrySetValues;

struct SGeometryShape {
    SGeometryShape();
    // 0 free, 1 additive, 2 subtractive.
    int iKind = 0;
    // Half width, half height, sharpness, roundness, intensity, centre x, centre y; each in 0..1.
    Helper::CClampedValue<float> values[7];

    enum EValue { eHALF_WIDTH, eHALF_HEIGHT, eSHARPNESS, eROUNDNESS, eINTENSITY, eCENTER_X, eCENTER_Y };
    float Value(int k) const { return values[k].Value(); }
    void SetValue(int k, float v) { values[k].SetValue(v); }
    void Clear();
};

struct SGeometryHandle {
    enum EEdge { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };

    CGeometry *pOwner = nullptr;
    int iEdges = 0;
    bool bVisible = false;
    bool bHovered = false;
    bool bDragging = false;
    QPoint position;
    QPoint dragOffset;

    void Clear();
    // Visible only where the shape leaves the handle room next to the centre.
    void Place();
    // Reach of the pointer around the handle, kept off its neighbours: 10..30 pixels.
    int HoverRadius() const;
    bool IsHit(const QPoint &p) const;
    void MouseMove(const QMouseEvent *event);
    void Paint(QPainter &painter) const;
};

class CGeometry : public QObject {
    Q_OBJECT
public:
    CGeometry(CGeometryLabel *label, int index);
    ~CGeometry() override;

    enum EState { eIDLE = 0, eHOVERED = 1, eSELECTED = 2, eMOVING = 3, eRESIZING = 4 };

    void Clear();
    // Rows come from presets and project files: a kind or value that is not finite loads as 0.
    void LoadFromPicker(const HDRPositionPicker *picker);
    void StoreToPicker(HDRPositionPicker *picker) const;
    // The set into a row of 256 floats, only for the overlay: display mode "all" or an active state.
    void WriteSet(float *row) const;
    void InitNew(bool additive);
    void CopyShape(const CGeometry &other);

    // Canvas pixels relative to the label's image rectangle.
    QPoint CenterPx() const;
    QPoint RadiusPx() const;
    // Left, top, right and bottom of the bounding rectangle; a null rectangle without a picture.
    QRect RectPx() const;
    void SetCenterPx(const QPoint &p);
    void SetRadiusPx(int dx, int dy);

    bool IsCenterHit(const QPoint &p) const;
    bool IsAreaHit(const QPoint &p) const;
    void UpdateHandles();

    void MousePress(const QMouseEvent *event, bool forced);
    void MouseMove(const QMouseEvent *event);
    void MouseRelease(const QMouseEvent *event);

    void PaintOutline(QPainter &painter) const;
    void PaintAxes(QPainter &painter) const;
    void PaintCenter(QPainter &painter) const;
    QColor KindColor() const;

    int Index() const { return m_iIndex; }
    CGeometryLabel *Label() const { return m_pLabel; }
    int State() const { return m_iState; }
    void SetState(int state) { m_iState = state; }
    bool IsUsed() const { return m_Shape.iKind != 0; }
    const SGeometryShape &Shape() const { return m_Shape; }
    SGeometryShape &Shape() { return m_Shape; }
    SGeometryHandle &Handle(int k) { return m_Handles[k]; }
    const SGeometryHandle &Handle(int k) const { return m_Handles[k]; }
    void EmitSelectionChanged() { emit SigSelectionChanged(); }

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    int m_iIndex;
    CGeometryLabel *m_pLabel;
    int m_iState = eIDLE;
    QPoint m_MoveOffset;
    SGeometryHandle m_Handles[8];
    SGeometryShape m_Shape;
};
