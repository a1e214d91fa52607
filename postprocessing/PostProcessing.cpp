#include "postprocessing/PostProcessing.h"

#include "gui/HelperServices.h"

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

QString CPostProcessing::GetTranslatedName() const
{
    if (m_strCategory == QStringLiteral("user"))
        return m_strDisplayName;
    return GUI::TranslateText(QStringLiteral("PPPreset"), m_strDisplayName);
}

void CPostProcessing::SetStructureDetection(int type, float smoothing, float strength0, float strength1,
                                            float strength2, float strength3, bool display, int colour0, int colour1,
                                            int colour2, int colour3)
{
    m_iStructureType = type;
    m_fStructureSmoothing = smoothing;
    m_fStructureStrength[0] = strength0;
    m_fStructureStrength[1] = strength1;
    m_fStructureStrength[2] = strength2;
    m_fStructureStrength[3] = strength3;
    m_bDetectionDisplay = display;
    m_iRegionColor[0] = colour0;
    m_iRegionColor[1] = colour1;
    m_iRegionColor[2] = colour2;
    m_iRegionColor[3] = colour3;
}
