#pragma once
// The large preview of the RAW module: a zoomable, pannable view of the developed picture with a
// display-only brightness, an optional grid, and the colour and rotation pickers.

#include "raw/views/CRawModuleLabel.h"

#include <QtCore/QLineF>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>

class CRawModule;
class CShortcutManager;
struct SRawModuleData;

class CRawModuleImage : public CRawModuleLabel {
    Q_OBJECT
public:
    enum EMode { eMode_None = 0, eMode_Pan = 1, eMode_PickColor = 2, eMode_PickRotate = 3 };

    explicit CRawModuleImage(CRawModule *module);
    ~CRawModuleImage() override;

    Helper::CGrowingBuffer<unsigned short> &GetBuffer() override;
    void OnImageShown(const Helper::SImageRef &picture) override;

    // The update pass: with recalculate the view becomes pending; a pending view starts developing
    // the series' exposure at index; in a pick the cursor follows the pointer. Then the pointer
    // colour is reported.
    void Update(bool recalculate, int exposureIndex, const SRawModuleData &values);

    // Every member back to its start value; the pictures released.
    void Init();
    void ReleaseImages();

    void DrawCenterLines(QPainter &painter, const QColor &color);
    // Spacing below 1 is held at 1.
    void DrawGridLines(QPainter &painter, const QColor &color, const QPoint &offset, int spacing);
    // Line spacing of the grid for a size fraction 0..1 in a contents rectangle whose smaller side is m.
    static int GetGridSpacing(int m, float size);

    // Arc minutes that turn the pick line to the nearest horizontal or vertical direction.
    int CalcPickedRotate();

    bool IsZoomable() const;
    // Fraction 0..1 of the brightness slider to the display gamma; returns the gamma.
    float SetBrightness(float fraction);
    float GetMaxZoom() const;
    // Holds the zoom between 1 and the largest zoom; nothing without a picture.
    void SetZoom(float zoom);
    float GetZoomFraction() const;
    void UpdateViewRect();
    QPointF ToImagePos(const QPoint &position) const;
    bool IsOnImage(const QPoint &position) const;
    void EndPickingColor();
    void EndPickingRotate();
    // Rotate-pick state 1, the rotation data cleared, picking mode, input captured.
    void StartPickingRotate();
    // First call of a pick: the line starts at position; second: the angle is handed on when the
    // rotation slider can take it, and the pick ends.
    void PickRotate(const QPoint &position);
    // One picture pixel per screen pixel, centred on the relative picture position.
    void ZoomToPixelScale(const QPointF &position);
    bool GetPixelColor(QColor &color, const QPointF &position) const;
    void EmitMouseColor();
    void UpdateBrightnessTable();
    void ApplyBrightness();
    void CreateShortcuts(CShortcutManager *manager);

    CRawModule *m_pModule = nullptr;
    EMode m_eMode = eMode_None;
    bool m_bMouseOnImage = false;
    bool m_bResetZoom = false;
    bool m_bGridDrawn = false;
    float m_fZoom = 1.0f;
    float m_fBrightness = 1.0f;
    double m_dCenterX = 0.5;
    double m_dCenterY = 0.5;
    double m_dFitRatioX = 1.0;
    double m_dFitRatioY = 1.0;
    double m_dLastPosX = 0.0;
    double m_dLastPosY = 0.0;
    QRectF m_ViewRect;
    QImage m_CompositionImage;
    QImage m_ViewImage;
    int m_iRotatePickState = 1;
    int m_iCurrentRotate = 0;
    int m_iPickedRotate = 0;
    int m_iMaxRotate = 0;
    int m_iLineDirection = 0;
    bool m_bRotateInRange = false;
    QLineF m_PickLine;
    float m_fTableGamma = 0.0f;
    int m_BrightnessTable[256] = {};

signals:
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);
    void SigMouseColor(bool bVisible, QColor Color);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnAbort();
    void OnResetZoom();

protected:
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void DrawPicture(QPainter &painter);
    // Returns whether the grid was drawn.
    bool DrawGrid(QPainter &painter);
    void DrawRotateLine(QPainter &painter);

};
