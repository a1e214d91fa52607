#pragma once
// The paint settings of each mask (brush size range, the four value ranges, kinds and values) and
// the paint controls section that edits the settings of the selected mask.

#include "dormant/selectivepainter/SePa_MaskTypes.h"
#include "gui/PushButtons.h"

#include <array>
#include <utility>

class CSelectivePainter;

struct SSePa_BrushSettings {
    int m_iPickType = 1;   // 2: by luminance, 1: by colour
    int m_iShapeType = 2;  // 1: rays, 2: region
    int m_iDiameter = 0;   // picture pixels
    float m_fDiameterRel = 0.0f;
    float m_fOpacity = 0.0f;
    float m_fEdgeDetection = 0.0f;
    float m_fSoftness = 0.0f;
    float m_fTolerance = 0.0f;
};

class CSePa_PaintParam {
public:
    using Range = std::pair<float, float>;

    int m_iMinDiameter = 4;
    int m_iMaxDiameter = 1414;
    Range m_OpacityRange{0.0f, 1.0f};
    Range m_EdgeDetectionRange{0.0f, 1.0f};
    Range m_SoftnessRange{0.0f, 1.0f};
    Range m_ToleranceRange{0.0f, 1.0f};
    bool m_bBrushKind = false;
    bool m_bPickKind = false;
    float m_fBrushSize = 0.1f;
    float m_fOpacity = 1.0f;
    float m_fEdgeDetection = 0.5f;
    float m_fSoftness = 0.5f;
    float m_fTolerance = 0.3f;
    bool m_bDefaultBrushKind = false;
    bool m_bDefaultPickKind = false;
    float m_fDefaultBrushSize = 0.1f;
    float m_fDefaultOpacity = 1.0f;
    float m_fDefaultEdgeDetection = 0.5f;
    float m_fDefaultSoftness = 0.5f;
    float m_fDefaultTolerance = 0.3f;

    void SetBrushSizeRel(float size);
    SSePa_BrushSettings GetBrushSettings() const;
    // Kinds and values from their defaults.
    void ApplyDefaults();
};

class CSePa_PaintControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    static constexpr int kParamCount = 56;

    explicit CSePa_PaintControls(CSelectivePainter *window, QWidget *parent = nullptr);

    // The settings of a mask in container order, or the fallback reset to its defaults.
    CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &description);
    // The settings of the container's selected mask.
    CSePa_PaintParam &GetSelectedPaintParam();

    // The window's update; the section itself follows later, this keeps count of the calls.
    void UpdateControls();
    int GetUpdateCount() const { return m_iUpdateCount; }

signals:
    void SigUpdate(quint32 flags);

private:
    CSelectivePainter *m_pWindow;
    std::array<CSePa_PaintParam, kParamCount> m_Params;
    CSePa_PaintParam m_Fallback;
    int m_iUpdateCount = 0;
};
