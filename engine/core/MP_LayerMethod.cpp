/*
 * Per-pixel blend entry points, which switch on the type on every call and then run the rule
 * templates, plus the list of modes that the layer combo boxes show. Each of the three functions
 * updates R in place and returns a copy of it, so a caller may use either. Row loops avoid the
 * per-call switch by dispatching once and running a loop instantiated for the type.
 */
#include "engine/core/MP_LayerMethod.h"

#include <QtCore/QtGlobal>

// Runs the rule only, unclamped: type 16 with O = 0.7 and R = 0.6 returns 1.3. Negative numbers,
// 48, 49, 59 and 69 or more dispatch to T = 0 and return R unchanged.
MP_float3 MP_calcLayerMethod(const MP_float3& O, MP_float3& R, int type)
{
    // The generic lambda is instantiated for every case of the switch, so every rule is compiled
    // into this function.
    MP_DispatchLayerMethod(type, [&](auto t) { MP_LayerRule<decltype(t)::value>(O, R); });
    return R;
}

// Uses the same dispatch, through MP_LayerStep. Multiply (type 3) with O = 0.5, R = 0.4 and
// opacity 0.5: the rule gives 0.2, then the mix gives 0.5 x 0.5 + 0.5 x 0.2 = 0.35, which the
// clamp keeps. Type 16 with O = 0.7, R = 0.6 and opacity 0.5 mixes 1.3 down to 1.0.
MP_float3 MP_calcLayerMethodOpacity(const MP_float3& O, MP_float3& R, int type, float opacity)
{
    // The rule is guarded by T > 0 at compile time, so type 0 with opacity 1 only clamps.
    MP_DispatchLayerMethod(type, [&](auto t) { MP_LayerStep<decltype(t)::value>(O, R, opacity); });
    return R;
}

MP_float3 MP_calcGeometryMethodBlend(const MP_float3& O, MP_float3& R, float t)
{
    mp_layer_detail::mixTowards(O, R, t);
    return R;
}

// Each of the 66 MP_LayerMethod values appears once, in display order rather than numeric order
// (45 follows 4, and 3 follows 47). The group never decreases down the table, so a separator
// belongs wherever the group differs from the previous entry. QT_TRANSLATE_NOOP only marks each
// literal for extraction under the given context and yields it unchanged. The text is translated
// where it is shown, with the same context, so editing a literal changes its translation key.
const MP_LayerMethodEntry MP_LayerMethodTable[MP_LAYERMETHOD_COUNT] = {
    {0, 0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal")},
    {1, 0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen")},
    {2, 0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln")},
    {4, 0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt")},
    {45, 1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren")},
    {46, 1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren")},
    {47, 1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren")},
    {3, 2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren")},
    {5, 2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge")},
    {6, 2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke")},
    {26, 2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch")},
    {27, 2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch")},
    {30, 2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden")},
    {7, 3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz")},
    {8, 3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation")},
    {10, 3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss")},
    {31, 3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren")},
    {9, 4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren")},
    {12, 4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht")},
    {13, 4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht")},
    {18, 4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht")},
    {19, 4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht")},
    {20, 4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt")},
    {14, 5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln")},
    {15, 5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten")},
    {16, 5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln")},
    {17, 5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten")},
    {22, 6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren")},
    {23, 6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten")},
    {28, 6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren")},
    {29, 6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren")},
    {21, 6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung")},
    {11, 7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division")},
    {24, 7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix")},
    {25, 7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division")},
    {43, 8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten")},
    {32, 8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren")},
    {33, 8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren")},
    {34, 8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren")},
    {44, 8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter")},
    {35, 9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren")},
    {36, 9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren")},
    {37, 10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal")},
    {38, 10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal")},
    {39, 10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal")},
    {40, 11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal")},
    {41, 11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal")},
    {42, 11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal")},
    {50, 12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbton")},
    {51, 12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Sättigung")},
    {52, 12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbe")},
    {53, 12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Luminanz")},
    {54, 13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Geometrisch")},
    {55, 13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Luminanz")},
    {56, 13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Luminanz")},
    {57, 13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Farbe")},
    {58, 13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Farbe")},
    {60, 14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbton")},
    {61, 14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Sättigung")},
    {62, 14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbe")},
    {63, 14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Luminanz")},
    {64, 15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Geometrisch")},
    {65, 15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Luminanz")},
    {66, 15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Luminanz")},
    {67, 15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Farbe")},
    {68, 15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Farbe")},
};
