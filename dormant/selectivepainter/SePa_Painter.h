#pragma once
// The working object of the selective painter: the paint mode, the brush at the pointer, the
// strokes into the selected mask, masks grown at a pixel, and the result picture recomputed
// through the effect pass from every mask and its parameters.

#include "dormant/engine/MP_PainterEffects.h"
#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_PaintRequest.h"
#include "gui/HelperBuffers.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>

class CSelectivePainter;

class CSePa_Painter : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kCalcFlags = SP_FLAG_EFFECTS | SP_FLAG_COMPOSITES | SP_FLAG_TEXTURES;

    explicit CSePa_Painter(CSelectivePainter *window);

    void SetActive(int mode, int dataId);
    int GetMode() const { return m_iMode; }
    int GetDataId() const { return m_iDataId; }
    void SetButtonState(int state) { m_iButtonState = state; }
    int GetButtonState() const { return m_iButtonState; }
    // A new stroke begins: the next stroke is painted wherever it lies.
    void BeginStroke() { m_LastStrokePixel = QPoint(-1, -1); }
    int GetStrokeCount() const { return m_iStrokeCount; }

    // The result at the post-processed picture's size, filled by a whole-picture calculation.
    bool PrepareResult();
    void PrepareData(bool internal);
    void CalcResult(const SSePa_PaintRequest &request);
    void UpdateBrush(const QPoint &pointer, const QPoint &pixel);
    void PaintStroke();
    void PickMask(const QPoint &pixel, bool preview);
    bool IsStrokeDistanceReached(const QPoint &pixel) const;
    int GetStrokeSpacing() const;

    const SSePa_PaintRequest &GetPaintRequest() const { return m_Request; }
    const SPEffectData &GetEffectData() const { return m_Data; }
    Helper::CRGB48Buffer &GetResult() { return m_Result; }

signals:
    void SigUpdate(quint32 flags);
    void SigPixelPicked(int index, TSePa_MaskBuffer::SPixel value);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    void ClearEffectData();
    void PrepareEffectMasks();
    void PrepareCompositeMasks();
    void PrepareTextureMasks();
    // The post-processed picture with its size; null when there is none.
    uint16_t *PostProcessed(int *width, int *height) const;
    // Brushes and picks need masks of the picture's size.
    bool MasksFitPicture(int width, int height) const;

    CSelectivePainter *m_pWindow;
    int m_iMode = eSPM_NONE;
    int m_iButtonState = 0;
    int m_iStrokeCount = 0;
    unsigned m_uCalcFlags = kCalcFlags;
    int m_iDataId = -1;
    QPoint m_LastStrokePixel{-1, -1};
    SPEffectData m_Data{};
    SSePa_PaintRequest m_Request;
    Helper::CRGB48Buffer m_Result;
    Helper::CARGB32Buffer m_BrushPreview;
    // The picture the grown-mask cache was made from.
    const uint16_t *m_pPickPicture = nullptr;
    QSize m_PickPictureSize{0, 0};
    bool m_bBusy = false;
};
