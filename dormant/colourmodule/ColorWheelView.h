#pragma once
// The colour wheel of a colour-module layer: the layer's source range as a sector of an HSV
// wheel (hue by angle, saturation by radius), with the unselected colours darkened. The user
// drags either hue edge, either saturation arc or the whole sector. All pictures are shared by
// every wheel view, so a second wheel costs no second set of pictures.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtGui/QImage>

class QPainter;

namespace ColorModule {

class CColorLayer;
struct SLayerSettings;

class CColorImage : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // The markers the mouse can grab.
    enum EMarker : int {
        eM_NONE = 0,
        eM_HUE_MIN = 1,   // start edge
        eM_HUE_MAX = 2,   // end edge
        eM_SAT_MIN = 3,   // inner arc
        eM_SAT_MAX = 4,   // outer arc
        eM_SECTOR = 5,
    };
    static constexpr float kInnerRadius = 50.0f;
    static constexpr float kHitTolerance = 7.5f;

    // The layer is the owner and the Qt parent; a view without a layer shows no sector.
    explicit CColorImage(CColorLayer *layer);
    ~CColorImage() override;

    // Geometry: centre (width / 2, height / 2) in whole pixels, outer radius from the smaller side.
    QPoint GetCenter() const;
    float GetWheelRadius() const;
    float SatToRadius(float saturation) const;
    float RadiusToSat(float radius) const;
    // Hue 0 points to 12 o'clock and grows clockwise; angles as QLineF counts them.
    static float HueToAngle(float hue);
    static float AngleToHue(float angle);
    // The circular middle of the hue range.
    float GetCenterHue() const;
    QPointF GetSectorCenter() const;

    // Hit tests; t is the tolerance in pixels.
    bool IsOnHueEdge(const QPointF &p, float t, float hue) const;
    bool IsOnAnyHueEdge(const QPointF &p, float t) const;
    bool IsInHueRange(const QPointF &p, float t) const;
    bool IsOnSatArc(const QPointF &p, float t, float saturation) const;
    bool IsOnAnySatArc(const QPointF &p, float t) const;
    bool IsInSatRange(const QPointF &p, float t) const;
    bool IsInSector(const QPointF &p) const;

    // The update pass of the layer list calls these; each returns whether something changed.
    bool UpdateHoverMarker();
    bool UpdateDrag();
    bool UpdateBackgroundImage();
    // Throws Helper::CExceptionInvalidParameter for a view without size.
    bool UpdateColorImage();
    bool UpdateSelectionImage(float value);

    // Bounds of the source range; false when the value is the stored one.
    bool SetHueMin(float hue);
    bool SetHueMax(float hue);
    bool SetSatMin(float saturation);
    bool SetSatMax(float saturation);
    // Keeps both spans; always a change.
    bool MoveSector(float hue, float saturation);
    void StoreDragOffsets(const QPointF &position);

    // Drops this view's picture; the shared pictures go with the last view.
    void CleanUp();

    bool IsGreyReady() const { return m_bGreyReady; }
    void ClearGreyReady() { m_bGreyReady = false; }
    bool IsMouseInside() const { return m_bMouseInside; }
    QPointF GetMousePosition() const { return m_pntMousePos; }
    int GetHoveredMarker() const { return m_iHoveredMarker; }
    int GetDraggedMarker() const { return m_iDraggedMarker; }
    const QImage &GetImage() const { return m_Image; }
    CColorLayer *GetLayer() const { return m_pLayer; }

    // The pictures every view shares.
    static int GetInitCount();
    static const QImage &GetWheelImage();
    static const QImage &GetBackgroundImage();
    static const QImage &GetGreyImage();
    static const Helper::CARGB32Buffer &GetSelectionBuffer();

signals:
    void SigUpdate(unsigned int flags);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    SLayerSettings *Settings() const;
    bool IsLayerActive() const;
    bool IsRealtime() const;
    int Side() const;
    bool HasSelectionPicture(int n) const;
    void PaintWheel(QPainter &painter, bool active);
    void PaintRings(QPainter &painter);
    void PaintGuideCircles(QPainter &painter);
    void PaintHueEdge(QPainter &painter, int marker);
    void PaintSatArc(QPainter &painter, int marker);
    void ResetPointerState();

    CColorLayer *m_pLayer = nullptr;
    bool m_bInitialised = false;
    bool m_bMouseInside = false;
    bool m_bGreyReady = false;
    QPointF m_pntMousePos;
    int m_iHoveredMarker = eM_NONE;
    int m_iDraggedMarker = eM_NONE;
    float m_fAngleOffset = 0.0f;      // degrees
    float m_fLengthOffset = 0.0f;     // pixels
    float m_fHalfHueSpan = 0.0f;      // degrees
    float m_fHalfSatSpan = 0.0f;      // pixels
    QImage m_Image;                   // wraps the shared selection buffer
};

} // namespace ColorModule
