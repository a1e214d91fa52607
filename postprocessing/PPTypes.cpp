#include "postprocessing/PPTypes.h"

#include "engine/core/MP_Math.h"

#include <QtCore/QHash>

std::uint32_t PPOperatorId(const QString &kernel)
{
    // Qt's hash is size_t wide: keep the low 32 bits, the same for every caller.
    return static_cast<std::uint32_t>(qHash(kernel));
}

int PPParameterValueCount(int kind)
{
    switch (kind) {
    case eSLIDER:
        return 1;
    case ePOS:
        return 2;
    case eSPLINE:
        return 12;
    case eCOLOR:
        return 5;
    case eLINE:
        return 4;
    case eCOMBO:
        return 2;
    case eGEO:
        return PP_PARAMETER_VALUES;
    default:
        return 0;
    }
}

void PPClampParameter(SPPParameter &parameter)
{
    float *v = parameter.fValues;
    switch (parameter.eType) {
    case eCOMBO:
        v[0] = static_cast<float>(MP_TruncToInt(v[0], 0, PP_MAX_BLEND_MODE));
        v[1] = MP_clamp(v[1] == v[1] ? v[1] : 0.0f, 0.0f, 100.0f);
        break;
    case eGEO:
        for (int s = 0; s < PP_GEOMETRY_SHAPES; ++s) {
            float *shape = v + s * PP_GEOMETRY_SHAPE_VALUES;
            if (shape[0] != 0.0f && shape[0] != 1.0f && shape[0] != 2.0f)
                shape[0] = 0.0f;
            for (int k = 1; k < PP_GEOMETRY_SHAPE_VALUES; ++k)
                shape[k] = MP_clamp01(shape[k]);
        }
        break;
    default:
        for (int k = 0; k < PPParameterValueCount(parameter.eType); ++k)
            v[k] = MP_clamp01(v[k]);
        break;
    }
    // Values past the kind's count are never read; keep them 0 as a file would give them.
    for (int k = PPParameterValueCount(parameter.eType); k < PP_PARAMETER_VALUES; ++k)
        v[k] = 0.0f;
}
