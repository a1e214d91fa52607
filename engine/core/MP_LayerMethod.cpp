#include "engine/core/MP_LayerMethod.h"

MP_float3 MP_calcLayerMethod(const MP_float3& O, MP_float3& R, int type)
{
    MP_DispatchLayerMethod(type, [&](auto t) { MP_LayerRule<decltype(t)::value>(O, R); });
    return R;
}

MP_float3 MP_calcLayerMethodOpacity(const MP_float3& O, MP_float3& R, int type, float opacity)
{
    MP_DispatchLayerMethod(type, [&](auto t) { MP_LayerStep<decltype(t)::value>(O, R, opacity); });
    return R;
}

MP_float3 MP_calcGeometryMethodBlend(const MP_float3& O, MP_float3& R, float t)
{
    mp_layer_detail::mixTowards(O, R, t);
    return R;
}

const MP_LayerMethodEntry MP_LayerMethodTable[MP_LAYERMETHOD_COUNT] = {
    {0, 0, "Blendmode Normal"},
    {1, 0, "Blendmode Aufhellen"},
    {2, 0, "Blendmode Abdunkeln"},
    {4, 0, "Blendmode Durchschnitt"},
    {45, 1, "Blendmode Addieren"},
    {46, 1, "Blendmode begrenzt Addieren"},
    {47, 1, "Blendmode Differenz Addieren"},
    {3, 2, "Blendmode Multiplizieren"},
    {5, 2, "Blendmode Länge"},
    {6, 2, "Blendmode Doppelte Stärke"},
    {26, 2, "Blendmode Kubisch"},
    {27, 2, "Blendmode Euklidisch"},
    {30, 2, "Blendmode Überblenden"},
    {7, 3, "Blendmode Differenz"},
    {8, 3, "Blendmode Negation"},
    {10, 3, "Blendmode Ausschluss"},
    {31, 3, "Blendmode Invers Addieren"},
    {9, 4, "Blendmode Negativ Multiplizieren"},
    {12, 4, "Blendmode Weiches Licht"},
    {13, 4, "Blendmode Hartes Licht"},
    {18, 4, "Blendmode Lineares Licht"},
    {19, 4, "Blendmode Strahlendes Licht"},
    {20, 4, "Blendmode Lichtpunkt"},
    {14, 5, "Blendmode Farbig abwedeln"},
    {15, 5, "Blendmode Farbig nachbelichten"},
    {16, 5, "Blendmode Linear abwedeln"},
    {17, 5, "Blendmode Linear nachbelichten"},
    {22, 6, "Blendmode Reflektieren"},
    {23, 6, "Blendmode Leuchten"},
    {28, 6, "Blendmode Farbe expandieren"},
    {29, 6, "Blendmode Farbe komprimieren"},
    {21, 6, "Blendmode Harte Mischung"},
    {11, 7, "Blendmode Quadratische Division"},
    {24, 7, "Blendmode Phoenix"},
    {25, 7, "Blendmode Division"},
    {43, 8, "Blendmode tiefe Schatten"},
    {32, 8, "Blendmode Schatten dominieren"},
    {33, 8, "Blendmode Mitteltöne dominieren"},
    {34, 8, "Blendmode Lichter dominieren"},
    {44, 8, "Blendmode helle Lichter"},
    {35, 9, "Blendmode Graustufen dominieren"},
    {36, 9, "Blendmode Farben dominieren"},
    {37, 10, "Blendmode Rotkanal"},
    {38, 10, "Blendmode Grünkanal"},
    {39, 10, "Blendmode Blaukanal"},
    {40, 11, "Blendmode kein Rotkanal"},
    {41, 11, "Blendmode kein Grünkanal"},
    {42, 11, "Blendmode kein Blaukanal"},
    {50, 12, "Blendmode HSV Farbton"},
    {51, 12, "Blendmode HSV Sättigung"},
    {52, 12, "Blendmode HSV Farbe"},
    {53, 12, "Blendmode HSV Luminanz"},
    {54, 13, "Blendmode HSV Geometrisch"},
    {55, 13, "Blendmode HSV Minimum Luminanz"},
    {56, 13, "Blendmode HSV Maximum Luminanz"},
    {57, 13, "Blendmode HSV Minimum Farbe"},
    {58, 13, "Blendmode HSV Maximum Farbe"},
    {60, 14, "Blendmode HSL Farbton"},
    {61, 14, "Blendmode HSL Sättigung"},
    {62, 14, "Blendmode HSL Farbe"},
    {63, 14, "Blendmode HSL Luminanz"},
    {64, 15, "Blendmode HSL Geometrisch"},
    {65, 15, "Blendmode HSL Minimum Luminanz"},
    {66, 15, "Blendmode HSL Maximum Luminanz"},
    {67, 15, "Blendmode HSL Minimum Farbe"},
    {68, 15, "Blendmode HSL Maximum Farbe"},
};
