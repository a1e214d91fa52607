#include "dormant/selectivepainter/SePa_PaintControls.h"

#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "gui/Modal.h"
#include "gui/ValueHelpers.h"

#include <algorithm>

namespace {

float MapIntoRange(const CSePa_PaintParam::Range &range, float value)
{
    const float v = range.first + (range.second - range.first) * value;
    return std::clamp(v, std::min(range.first, range.second), std::max(range.first, range.second));
}

} // namespace

void CSePa_PaintParam::SetBrushSizeRel(float size)
{
    GUI::Log(QStringLiteral("CSePa_PaintParam::SetBrushSizeRel() -> ") + QString::number(size));
    m_fBrushSize = std::clamp(size, 0.0f, 1.0f);
}

SSePa_BrushSettings CSePa_PaintParam::GetBrushSettings() const
{
    SSePa_BrushSettings s;
    s.m_iPickType = m_bPickKind ? 2 : 1;
    s.m_iShapeType = m_bBrushKind ? 1 : 2;
    s.m_iDiameter = Helper::InterpolateInt(m_iMinDiameter, m_iMaxDiameter, m_fBrushSize);
    s.m_fDiameterRel = std::clamp(float(s.m_iDiameter) / 1414.0f, 0.0f, 1.0f);
    s.m_fOpacity = MapIntoRange(m_OpacityRange, m_fOpacity);
    s.m_fEdgeDetection = MapIntoRange(m_EdgeDetectionRange, m_fEdgeDetection);
    s.m_fSoftness = MapIntoRange(m_SoftnessRange, m_fSoftness);
    s.m_fTolerance = MapIntoRange(m_ToleranceRange, m_fTolerance);
    return s;
}

void CSePa_PaintParam::ApplyDefaults()
{
    m_bBrushKind = m_bDefaultBrushKind;
    m_bPickKind = m_bDefaultPickKind;
    m_fBrushSize = m_fDefaultBrushSize;
    m_fOpacity = m_fDefaultOpacity;
    m_fEdgeDetection = m_fDefaultEdgeDetection;
    m_fSoftness = m_fDefaultSoftness;
    m_fTolerance = m_fDefaultTolerance;
}

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter *window, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(window)
{
}

CSePa_PaintParam &CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription &description)
{
    // Container order: the masks of types 0-5 one after the other.
    const int index = CSePa_MaskContainer::ContainerIndex(description);
    if (index >= 0 && index < kParamCount)
        return m_Params[size_t(index)];
    m_Fallback.m_iMinDiameter = 2;
    m_Fallback.m_iMaxDiameter = 2;
    m_Fallback.m_OpacityRange = m_Fallback.m_EdgeDetectionRange = m_Fallback.m_SoftnessRange =
        m_Fallback.m_ToleranceRange = CSePa_PaintParam::Range(0.0f, 1.0f);
    m_Fallback.ApplyDefaults();
    return m_Fallback;
}

CSePa_PaintParam &CSePa_PaintControls::GetSelectedPaintParam()
{
    CSePa_MaskContainer *container = m_pWindow ? m_pWindow->GetMaskContainer() : nullptr;
    return GetPaintParam(container ? container->GetSelected() : CSePa_MaskDescription());
}

void CSePa_PaintControls::UpdateControls()
{
    ++m_iUpdateCount;
}
