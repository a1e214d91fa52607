/*
 * Sets up a preset, gives its shown name, stores the structure-detection settings, and sums up an
 * operator's layer and geometry rows as a code for the look of its stack row.
 */
#include "postprocessing/PostProcessing.h"

#include "engine/core/MP_Math.h"
#include "gui/HelperServices.h"

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

QString CPostProcessing::GetTranslatedName() const
{
    // User presets show their own name untranslated; every other preset's name is looked up in
    // "PPPreset".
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

int CPostProcessing::GetOperatorLayerState(int index) const
{
    // An index out of range, or an operator without rows, gives 0xFFFF.
    if (index < 0 || index >= m_vecOperators.size() || m_vecOperators[index].Parameters.isEmpty())
        return 0xFFFF;
    int code = 0xFFFF;
    for (const SPPParameter &parameter : m_vecOperators[index].Parameters) {
        if (parameter.eType == eCOMBO) {
            // Example: a layer row with mode 38 sets the code to 3, and a later geometry row with
            // a shape in use makes it 0x83. A later layer row overwrites the whole code, dropping
            // any 0x80 bit set before it.
            switch (MP_TruncToInt(parameter.fValues[0], 0, 1 << 30)) {
            case 0:
                code = 0;
                break;
            case 37:
                code = 2;
                break;
            case 38:
                code = 3;
                break;
            case 39:
                code = 4;
                break;
            default:
                code = 1;
                break;
            }
        } else if (parameter.eType == eGEO) {
            for (int s = 0; s < PP_GEOMETRY_SHAPES; ++s)
                if (!(parameter.fValues[s * PP_GEOMETRY_SHAPE_VALUES] == 0.0f)) {
                    code |= 0x80;
                    break;
                }
        }
    }
    return code;
}
