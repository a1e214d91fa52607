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

class QAbstractButton;
class QShortcut;

namespace GUI {
class CButtonGroup;
class CSlider;
} // namespace GUI

// Chooses the paint mode with seven paint buttons and edits the paint settings of the selected
// mask; shows only the kind buttons and sliders that fit the current mode.
class CSePa_PaintControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    static constexpr int kParamCount = 56;
    static constexpr int kPaintButtonCount = 7;

    explicit CSePa_PaintControls(CSelectivePainter *window, QWidget *parent = nullptr);

    // The settings of a mask in container order, or the fallback reset to its defaults.
    CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &description);
    // The settings of the container's selected mask.
    CSePa_PaintParam &GetSelectedPaintParam();

    // The selected mask's settings onto the sliders and kind buttons, then UpdateVisibility.
    void UpdateControls();
    // Paint buttons enabled when not locked on the editable image page with a valid selection;
    // each capsule shows what the mode needs.
    void UpdateVisibility();
    int GetUpdateCount() const { return m_iUpdateCount; }

    // While locked the paint buttons stay disabled; a paint choice or stop unlocks them.
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }

    GUI::CButtonGroup *GetPaintButtonGroup() const { return m_pPaintGroup; }
    QAbstractButton *GetPaintButton(int id) const;
    QShortcut *GetStopShortcut() const { return m_pStopShortcut; }
    GUI::CSliderHideCapsule *GetSizeOrToleranceCapsule() const { return m_pSizeOrToleranceCapsule; }
    GUI::CSliderHideCapsule *GetOpacityCapsule() const { return m_pOpacityCapsule; }
    GUI::CSliderHideCapsule *GetEdgeDetectionCapsule() const { return m_pEdgeDetectionCapsule; }
    GUI::CSliderHideCapsule *GetSoftnessCapsule() const { return m_pSoftnessCapsule; }
    GUI::CPushButtonHideCapsule *GetKindCapsule(int kind) const { return kind ? m_pKind1Capsule : m_pKind0Capsule; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int id);
    void OnStopPainting();
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnRestoreEditFocus();

protected:
    // The fraction of a capsule's slider, clamped to 0..1; false (logged by the capsule) when the
    // slider is missing, so that no setting changes.
    bool ReadSlider(GUI::CSliderHideCapsule *capsule, int index, float &fraction) const;

    CSelectivePainter *m_pWindow;
    GUI::CSliderHideCapsule *m_pSizeOrToleranceCapsule = nullptr;
    GUI::CSliderHideCapsule *m_pOpacityCapsule = nullptr;
    GUI::CSliderHideCapsule *m_pEdgeDetectionCapsule = nullptr;
    GUI::CSliderHideCapsule *m_pSoftnessCapsule = nullptr;
    GUI::CButtonGroup *m_pPaintGroup = nullptr;
    std::array<QAbstractButton *, kPaintButtonCount> m_PaintButtons{};
    GUI::CPushButtonHideCapsule *m_pKind0Capsule = nullptr;
    GUI::CPushButtonHideCapsule *m_pKind1Capsule = nullptr;
    QShortcut *m_pStopShortcut = nullptr;
    GUI::CButtonGroup *m_pBrushKindGroup = nullptr;
    GUI::CButtonGroup *m_pPickKindGroup = nullptr;
    int m_iBrushKindPage = -1;
    int m_iPickKindPage = -1;
    int m_iBrushSizeIndex = -1;
    int m_iToleranceIndex = -1;
    int m_iOpacityIndex = -1;
    int m_iEdgeDetectionIndex = -1;
    int m_iSoftnessIndex = -1;
    bool m_bLocked = false;
    std::array<CSePa_PaintParam, kParamCount> m_Params;
    CSePa_PaintParam m_Fallback;
    int m_iUpdateCount = 0;
};
