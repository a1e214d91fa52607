#pragma once
// The records of an operator stack: one operator with its parameter rows, as a preset file
// stores it and as the catalogue describes it.

#include "engine/core/MP_Types.h"

#include <QtCore/QString>
#include <QtCore/QVarLengthArray>
#include <cstdint>

// The catalogue's "type" attribute of an operator.
enum EPPOperatorType : std::int32_t {
    ePPOT_TONEMAPPING = 0,
    ePPOT_ENHANCE = 1,
    ePPOT_GEOMETRY = 2,
    ePPOT_EXPOSURE = 3,
    ePPOT_COLOR = 4,
    ePPOT_SMOOTH = 5,
    ePPOT_ARTWORK = 6,
    ePPOT_MASK = 7
};

// The kind of one parameter row.
enum EPPParameterType : std::int32_t {
    eSLIDER = 0,  // 1 value: slider position 0..1
    ePOS = 1,     // 2 values: x, y
    eSPLINE = 2,  // 12 values: six curve points x0, y0 ... x5, y5
    eCOLOR = 3,   // 5 values: wheel x, y, then red, green, blue 0..1
    eLINE = 4,    // 4 values: x1, y1, x2, y2
    eCOMBO = 5,   // 2 values: blend-mode id, opacity in percent
    eGEO = 6      // 256 values: 32 shapes of kind (0 off, 1 add, 2 subtract) and seven values
};

constexpr int PP_PARAMETER_VALUES = MP_MAX_PARAMETERSETS;
constexpr int PP_GEOMETRY_SHAPES = 32;
constexpr int PP_GEOMETRY_SHAPE_VALUES = 8;
// Highest blend-mode id a layer row can choose.
constexpr int PP_MAX_BLEND_MODE = 68;

struct SPPParameter {
    EPPParameterType eType = eSLIDER;
    float fValues[PP_PARAMETER_VALUES] = {};
};

// Rows of one operator; the engine record has MP_MAX_PARAMETER of them, so that many stay inline.
using PPParameterList = QVarLengthArray<SPPParameter, MP_MAX_PARAMETER>;

struct SPPOperator {
    QString Kernel;
    std::uint32_t uiID = 0;
    QString Name;
    EPPOperatorType eType = ePPOT_TONEMAPPING;
    bool bActive = false;
    std::int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    // Set by the catalogue only; never stored in a preset file.
    bool bPano = false;
    PPParameterList Parameters;
};

// The operator id of a kernel key. Ids are never stored, so only their consistency matters.
std::uint32_t PPOperatorId(const QString &kernel);

// Values a preset file carries for a parameter kind; 0 for an unknown kind.
int PPParameterValueCount(int kind);

// Clamps the values of a row to what the control of its kind can produce (NaN-safe): positions,
// curves, colours and sliders 0..1; a layer row's blend-mode id to a whole number 0..68 and its
// opacity to 0..100; a geometry shape's kind to 0, 1 or 2 and its seven values to 0..1.
void PPClampParameter(SPPParameter &parameter);
