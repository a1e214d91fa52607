#pragma once
// Light structures: light pictures from the texture slots placed over the image as an overlay
// plane and added as light. What the glow, frame, laser, window, spot, firework and exposure-fault
// drivers share. They use the structure file's job block and the engine's shared tables, so one
// runs at a time.

#include "engine/operators/texture/MP_Structure.h"

#include <cstdint>

// Tables of a run: MP_SplineTable from spline row 7 (row 5 for the window), MP_WorkTable =
// (i / 65535)^e1, the window adds MP_SharedLUT3 = (i / 65535)^e2.
void MP_TaskLightStructureTables(TaskFuncParams tp);
void MP_TaskLightWindowTables(TaskFuncParams tp);
// Overlay rows of the band from the texture copy inside the placement box.
void MP_TaskPlaceStructureTexture(TaskFuncParams tp);
// Exposure fault: every column of the record's x0..x1 of the band's rows.
void MP_TaskPlaceFaultExposureTexture(TaskFuncParams tp);
// The light step (geometry row 9), the window's (row 7).
void MP_TaskLightStructureOutput(TaskFuncParams tp);
void MP_TaskLightStructureOutputBlend(TaskFuncParams tp);
void MP_TaskLightWindowOutput(TaskFuncParams tp);
void MP_TaskLightWindowOutputBlend(TaskFuncParams tp);
// Spot and firework workers.
void MP_TaskStructureSpotCurve(TaskFuncParams tp);
void MP_TaskStructureSpotOutput(TaskFuncParams tp);
void MP_TaskStructureSpotOutputBlend(TaskFuncParams tp);
void MP_TaskPlaceFireworkTexture(TaskFuncParams tp);
void MP_TaskStructureFireworkOutput(TaskFuncParams tp);
void MP_TaskStructureFireworkOutputBlend(TaskFuncParams tp);
// Micro structure workers (geometry row 10).
void MP_TaskMicroStructureOutput(TaskFuncParams tp);
void MP_TaskMicroStructureOutputBlend(TaskFuncParams tp);

namespace MP_Light {

// A slider fraction held to 0..1, NaN as 0.
inline float Frac(const MP_Params* p, int row, int col = 0) { return MP_clamp01(p->p[row][col]); }

// Planes a run allocates; freed by the destructor.
struct Planes {
    std::uint16_t* overlay = nullptr;
    std::uint16_t* texture = nullptr;
    std::uint16_t* field = nullptr;
    ~Planes();
};

// The picture of a packed 8-bit RGB slot as RGB16 (c x 256); null when it cannot be allocated.
std::uint16_t* CopyTexture(const MP_Structure::MP_StructSlot& slot);
// A box edge of a float position, inside the int range (NaN as 0).
int Edge(float v);
// Box of the job block from the unclamped edges; false when it has no area (nothing placed).
bool SetBox(int x0, int x1, int y0, int y1);
// Rows [clamped y0, clamped y1) of the box in bands with `worker` (x0, x1 of the record: the
// clamped columns), then waits.
void RunPlacement(MP_TaskFunc worker);
// One light pass from src into the working image: sub-passes (or a single pass) of bands, the
// blend worker when the job's settings or a selection ask for it.
void RunLightPass(MP_TaskFunc direct, MP_TaskFunc blend, bool subPasses);
// offset + f x range of the running step.
void Progress(float f);
// The working image into the destination unless an abort left rows without a result.
void Finish(int width, int height, std::uint16_t* dst);
// The geometry row back from its saved copy, then the sets for the pass.
void RestoreGeometry(MP_Params* params, int row, const float* saved);

// The rows of StructRows, except that a pixel the effect (and blend) leaves at its source value
// keeps its source bits: the 0..1 round trip would lose a unit at some values.
template <bool Blend, class Effect>
inline void ExactRows(const TaskFuncParams& tp, int geometryRow, Effect effect)
{
    using namespace MP_Structure;
    const auto& j = Job(tp);
    const MP_Params* params = tp.params;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            const MP_float3 S = MP_StructPixel(s);
            MP_float3 E;
            if constexpr (Blend) {
                float h;
                if (!MP_StructAreaWeight(x, y, geometryRow, params, h)) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    continue;
                }
                E = MP_StructBlend(S, effect(x, y, S), h);
            } else {
                E = effect(x, y, S);
            }
            if (E.r == S.r && E.g == S.g && E.b == S.b) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            } else {
                MP_StructStore(d, E);
            }
        }
    }
}

} // namespace MP_Light
