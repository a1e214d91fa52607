// Light structures: glow, light frame, laser and light window pictures turned, scaled and placed
// over the image, added sharp and then as a blurred aura through the masking curve; and the
// exposure fault, the same light stretched over the whole image.

#include "engine/operators/texture/MP_LightStructure.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_Panorama.h"
#include "engine/image/MP_Samplers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace MP_Structure;

namespace MP_Light {

// free ignores null, so planes a run never allocated are harmless here.
Planes::~Planes()
{
    std::free(overlay);
    std::free(texture);
    std::free(field);
}

// Each 8-bit sample c becomes c << 8, so 255 becomes 65280.
std::uint16_t* CopyTexture(const MP_StructSlot& slot)
{
    const std::size_t n = static_cast<std::size_t>(slot.width) * static_cast<std::size_t>(slot.height) * 3u;
    auto* copy = static_cast<std::uint16_t*>(std::malloc(n * 2u));
    if (!copy)
        return nullptr;
    for (std::size_t i = 0; i < n; ++i)
        copy[i] = static_cast<std::uint16_t>(slot.pixels[i] << 8);
    return copy;
}

// Keeps the unclamped edges, because the placement workers map texture coordinates against them.
// Only the columns are clamped; for example, x0 = -100, x1 = 300 and width 200 give columns
// 0..200.
bool SetBox(int x0, int x1, int y0, int y1)
{
    auto& j = g_StructureJob;
    j.light_box[0] = x0;
    j.light_box[1] = x1;
    j.light_box[2] = y0;
    j.light_box[3] = y1;
    j.light_cols[0] = std::clamp(x0, 0, j.width);
    j.light_cols[1] = std::clamp(x1, 0, j.width);
    return x1 > x0 && y1 > y0;
}

// Box edge of a float position, kept inside the int range (NaN as 0).
int Edge(float v)
{
    // Only NaN compares unequal to itself.
    if (!(v == v))
        return 0;
    // Clamping keeps the cast within int. The cast truncates toward zero, so -0.5 gives 0.
    return static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f));
}

// Splits the clamped rows into up to MP_WorkerBands() bands and starts the worker on each. Rows
// 0..10 in 4 bands end at 2, 5, 7 and 10. Rounding can give a band no rows, and such a band is
// skipped.
void RunPlacement(MP_TaskFunc worker)
{
    auto& j = g_StructureJob;
    const int y0 = std::clamp(j.light_box[2], 0, j.height), y1 = std::clamp(j.light_box[3], 0, j.height);
    const int x0 = j.light_cols[0], x1 = j.light_cols[1];
    if (y1 <= y0 || x1 <= x0)
        return;
    const int bands = MP_WorkerBands();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, j.params);
    tp.x0 = x0;
    tp.x1 = x1;
    tp.bands = bands;
    int begin = y0;
    for (int b = 1; b <= bands; ++b) {
        const int end = b == bands ? y1 : std::min(y1, y0 + static_cast<int>(static_cast<float>(b) * (y1 - y0) / bands));
        if (end > begin) {
            tp.y0 = begin;
            tp.y1 = end;
            tp.band = b - 1;
            MP_MT_StartTask(worker, &tp);
            begin = end;
        }
    }
    // The overlay is complete only after this wait, which comes before any light pass reads it.
    MP_MT_WaitForTasks();
}

void RunLightPass(MP_TaskFunc direct, MP_TaskFunc blend, bool subPasses)
{
    auto& j = g_StructureJob;
    // Geometry, a blend type above 0, or an opacity below 1 selects the blend worker. A NaN
    // opacity also selects it.
    const bool wanted = j.params->geometry_needed != 0 || j.blend_type > 0 || !(j.opacity >= 1.0f);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, j.params);
    if (subPasses)
        MP_MT_RunRowPasses(wanted ? blend : direct, &tp, j.height, MP_UI_GetThreadCount(), nullptr, nullptr);
    else
        MP_MT_RunSinglePass(wanted ? blend : direct, &tp, j.height, MP_UI_GetThreadCount());
}

void Progress(float f)
{
    // Maps the run's 0..1 fraction into the current step's range.
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + f * MP_CurrentProgressRange);
}

void Finish(int width, int height, std::uint16_t* dst)
{
    // Bands skipped after an abort hold no result: keep the destination as it was.
    if (MP_UI_GetAbort())
        return;
    // Copies W * H RGB16 pixels, 6 bytes each.
    std::memcpy(dst, g_StructureJob.dst, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
}

void RestoreGeometry(MP_Params* params, int row, const float* saved)
{
    // The geometry sets are then prepared from the restored row for the pass that follows.
    std::memcpy(params->p[row], saved, sizeof(params->p[row]));
    MP_MT_PrepareGeometrySets(g_StructureJob.width, g_StructureJob.height, row, params);
}

} // namespace MP_Light

using namespace MP_Light;

namespace {

// A 16-bit table index of a 0..1 value; out-of-range and NaN values held to the table.
inline int Index(float v)
{
    // NaN and values at or below 0 give 0; values at or above 1 give 65535; 0.5 gives 32767.
    if (!(v > 0.0f))
        return 0;
    return v >= 1.0f ? 65535 : static_cast<int>(v * 65535.0f);
}

inline MP_float3 Pixel(const std::uint16_t* p) { return MP_StructPixel(p); }

// Fills the band's part of MP_SplineTable from spline row Spline, taking its even and odd entries
// as the two point lists. It also fills MP_WorkTable = v^e1 and, for the window, MP_SharedLUT3 =
// v^e2.
template <int Spline>
void Tables(TaskFuncParams tp, bool window)
{
    const auto& j = Job(tp);
    const float* r = tp.params->p[Spline];
    MP_CalcSplineTable(tp.y0, tp.y1, MP_SplineTable, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                       r[9], r[11]);
    const int first = std::max(tp.y0, 0), end = std::min(tp.y1, 65536);
    for (int i = first; i < end; ++i) {
        const float v = static_cast<float>(i) / 65535.0f;
        MP_WorkTable[i] = std::pow(v, j.light_exp1);
        if (window)
            MP_SharedLUT3[i] = std::pow(v, j.light_exp2);
    }
}

// Kind 0: light structure (curve), 1: light window (two power tables, no recolouring),
// 2: firework (no curve).
template <int Kind>
inline MP_float3 LightStep(const MP_Operators::MP_JobBlock& j, const MP_Params* params, const MP_float3& s,
                           const std::uint16_t* overlay)
{
    // An all-zero overlay leaves K at zero, so o is zero. For kinds 0 and 2, X then equals s and
    // the pixel keeps its value.
    const MP_float3 t = Pixel(overlay);
    MP_float3 K{0.0f, 0.0f, 0.0f};
    if (overlay[0] != 0 || overlay[1] != 0 || overlay[2] != 0) {
        if (Kind == 1) {
            // The window uses its overlay colour without hue or saturation shifts.
            K = MP_StructAdjustColour<false, false>(t, 0.0f, 0.0f);
        } else {
            K = MP_StructAdjustColour<true, false>(t, j.hue_shift, j.sat_shift);
            // A positive saturation shift is pulled back toward the overlay's own colour by its
            // mean g. At g = 1, K equals t.
            if (j.sat_shift > 0.0f) {
                const float g = (t.r + t.g + t.b) * 0.33333f;
                K = MP_float3{(1.0f - g) * K.r + g * t.r, (1.0f - g) * K.g + g * t.g, (1.0f - g) * K.b + g * t.b};
            }
        }
    }
    const float a = j.light_a;
    const float o[3] = {a * K.r, a * K.g, a * K.b};
    const float sv[3] = {s.r, s.g, s.b};
    float X[3];
    // For example, with o = 0.5, s = 0.5 and e1 = 2, kind 0 gives X = 0.5*0.25 + 0.5*0.5 + 0.5 =
    // 0.875. The window replaces s with s^e2.
    for (int c = 0; c < 3; ++c) {
        const int i = Index(sv[c]);
        if (Kind == 1)
            X[c] = o[c] * MP_WorkTable[i] + (1.0f - o[c]) * MP_SharedLUT3[i] + o[c];
        else
            X[c] = o[c] * MP_WorkTable[i] + (1.0f - o[c]) * sv[c] + o[c];
    }
    // The firework adds its light without the luminance mask.
    if (Kind == 2)
        return MP_float3{std::fmin(1.0f, X[0]), std::fmin(1.0f, X[1]), std::fmin(1.0f, X[2])};
    const float L = params->lumr * s.r + params->lumg * s.g + params->lumb * s.b;
    // The spline value at the source luminance decides how much of the lit colour replaces the
    // source.
    const float M = MP_SplineTable[Index(L)];
    return MP_float3{std::fmin(1.0f, (1.0f - M) * s.r + M * X[0]), std::fmin(1.0f, (1.0f - M) * s.g + M * X[1]),
                     std::fmin(1.0f, (1.0f - M) * s.b + M * X[2])};
}

template <int Kind, bool Blend>
void LightRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const MP_Params* params = tp.params;
    const std::size_t w = static_cast<std::size_t>(j.width);
    // Geometry row 7 applies for the window and row 9 for the other kinds.
    MP_Light::ExactRows<Blend>(tp, Kind == 1 ? 7 : 9, [&](int x, int y, const MP_float3& S) {
        return LightStep<Kind>(j, params, S, j.light_overlay + 3 * (w * static_cast<std::size_t>(y) + x));
    });
}

// Texture row of an overlay row, and whether it lies in the picture.
inline bool TextureRow(const MP_Operators::MP_JobBlock& j, int y, float& ty)
{
    const float th = static_cast<float>(j.texture_height);
    // Proportional position within the box height. The last texture row is rejected so that the
    // bilinear sample has a row below it.
    ty = static_cast<float>(y - j.light_box[2]) / static_cast<float>(j.light_box[3] - j.light_box[2]) * th;
    return ty >= 0.0f && ty < th - 1.0f;
}

} // namespace

// Spline row 7 for the light structures and row 5 for the window.
void MP_TaskLightStructureTables(TaskFuncParams tp) { Tables<7>(tp, false); }
void MP_TaskLightWindowTables(TaskFuncParams tp) { Tables<5>(tp, true); }

// Samples the picture across the box. A column whose tx is not strictly inside the picture's width
// keeps its zero.
void MP_TaskPlaceStructureTexture(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const int tw = j.texture_width, th = j.texture_height;
    const float ftw = static_cast<float>(tw);
    const float sx = ftw / static_cast<float>(j.light_box[1] - j.light_box[0]);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        float ty;
        if (!TextureRow(j, y, ty))
            continue;
        std::uint16_t* d = j.light_overlay + 3 * w * static_cast<std::size_t>(y);
        for (int x = tp.x0; x < tp.x1; ++x) {
            const float tx = static_cast<float>(x - j.light_box[0]) * sx;
            if (tx > 0.0f && tx < ftw - 1.0f)
                MP_SampleRGB16BilinearShort(tx, ty, tw, th, j.struct_texture16, d + 3 * x, d + 3 * x + 1,
                                            d + 3 * x + 2);
        }
    }
}

// No column test is needed: the fault's box is at least the image size and centred, so every image
// column maps into 0..tw.
void MP_TaskPlaceFaultExposureTexture(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const int tw = j.texture_width, th = j.texture_height;
    const float sx = static_cast<float>(tw) / static_cast<float>(j.light_box[1] - j.light_box[0]);
    const std::size_t w = static_cast<std::size_t>(j.width);
    if (tp.x1 <= tp.x0)
        return;
    for (int y = tp.y0; y < tp.y1; ++y) {
        float ty;
        if (!TextureRow(j, y, ty))
            continue;
        std::uint16_t* d = j.light_overlay + 3 * w * static_cast<std::size_t>(y);
        for (int x = tp.x0; x < tp.x1; ++x)
            MP_SampleRGB16BilinearShort(static_cast<float>(x - j.light_box[0]) * sx, ty, tw, th, j.struct_texture16,
                                        d + 3 * x, d + 3 * x + 1, d + 3 * x + 2);
    }
}

// Each output pair is one LightRows kind, direct and blend.
void MP_TaskLightStructureOutput(TaskFuncParams tp) { LightRows<0, false>(tp); }
void MP_TaskLightStructureOutputBlend(TaskFuncParams tp) { LightRows<0, true>(tp); }
void MP_TaskLightWindowOutput(TaskFuncParams tp) { LightRows<1, false>(tp); }
void MP_TaskLightWindowOutputBlend(TaskFuncParams tp) { LightRows<1, true>(tp); }
void MP_TaskStructureFireworkOutput(TaskFuncParams tp) { LightRows<2, false>(tp); }
void MP_TaskStructureFireworkOutputBlend(TaskFuncParams tp) { LightRows<2, true>(tp); }

namespace {

// Fault is the member that Rows returns by its default case.
enum class Member { Glow, Border, Laser, Window, Fault };

// Per-member slot range, parameter rows and pass factors that RunLight reads.
struct MemberRows {
    int first, last;        // slots
    int combo, geometry;    // rows
    int hue, sat;           // rows of the recolouring, -1 for none
    int aura;               // row of the aura slider, -1: Glow
    float stretch;          // k = 1 + stretch x p[1][0] (stretched members)
    float auraGain;         // pass-1 intensity = auraGain x p[aura][0]
};

MemberRows Rows(Member m)
{
    switch (m) {
    // Glow has no aura row and no recolouring rows; its stretch and gain are unused.
    case Member::Glow: return {600, 623, 8, 9, 4, 5, -1, 0.0f, 0.0f};
    case Member::Border: return {630, 653, 8, 9, 5, 6, 4, 0.5f, 3.0f};
    case Member::Laser: return {930, 941, 8, 9, 5, 6, 4, 0.999f, 3.0f};
    case Member::Window: return {790, 799, 6, 7, -1, -1, 4, 1.0f, 0.25f};
    default: return {680, 689, 8, 9, 5, 6, 4, 0.5f, 3.0f};
    }
}

// Returns -1 when params are missing, the slot is empty, or allocation fails; returns 0 without
// writing for an empty or null image. The order is: turned copy, tables, placement into the
// overlay, a sharp pass, a blur of the overlay, then an aura pass.
int RunLight(Member m, int W, int H, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    if (!params)
        return -1;
    const MemberRows r = Rows(m);
    const MP_StructSlot slot = MP_StructReadSlot(MP_StructSlotIndex(params->p[0][0], r.first, r.last), 3);
    if (!slot.pixels)
        return -1;
    if (W <= 0 || H <= 0 || !src || !dst)
        return 0;
    float savedGeometry[MP_MAX_PARAMETERSETS];
    // RestoreGeometry puts this row back before each pass.
    std::memcpy(savedGeometry, params->p[r.geometry], sizeof(savedGeometry));
    const std::size_t pixels = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    std::uint16_t* work = MP_StructScratch(W, H);
    Planes planes;
    if (!work || !(planes.overlay = static_cast<std::uint16_t*>(std::malloc(pixels * 6u)))
        || !(planes.texture = CopyTexture(slot)))
        return -1;

    const float I = Frac(params, 3);
    const float aura = r.aura >= 0 ? Frac(params, r.aura) : 0.0f;
    // Glow turns by 1 minus the slider; every other member turns by 0.5 minus it.
    const float argument = m == Member::Glow ? 1.0f - Frac(params, 2) : 1.0f - (Frac(params, 2) + 0.5f);
    // A turn that cannot allocate leaves the copy unturned.
    MP_MT_CalcPolarDistortion(slot.width, slot.height, planes.texture, planes.texture, argument, 0.5f, 0.0f, 0.5f,
                              0.5f, 0);

    MP_StructFillFrame(W, H, src, params, r.combo);
    auto& j = g_StructureJob;
    // Kept because the aura pass of every member except Glow overrides blend type and opacity.
    const int comboType = j.blend_type;
    const float comboOpacity = j.opacity;
    j.dst = work;
    j.light_overlay = planes.overlay;
    j.struct_texture16 = planes.texture;
    j.texture_width = slot.width;
    j.texture_height = slot.height;
    // e1 ranges over 1..2.2 and e2 over 1..1.8.
    j.light_exp1 = 1.0f + 1.2f * I;
    j.light_exp2 = 1.0f + 0.8f * I;
    // The hue shift ranges over -0.5..0.5 and the saturation shift over -1..1; the window sets
    // both to 0.
    j.hue_shift = r.hue >= 0 ? Frac(params, r.hue) - 0.5f : 0.0f;
    j.sat_shift = r.sat >= 0 ? 2.0f * Frac(params, r.sat) - 1.0f : 0.0f;
    {
        TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
        // The tables must be filled before the light passes read them.
        MP_MT_RunTableParts(m == Member::Window ? MP_TaskLightWindowTables : MP_TaskLightStructureTables, &tp,
                            MP_UI_GetThreadCount());
    }

    std::memset(planes.overlay, 0, pixels * 6u);
    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    const float tw = static_cast<float>(slot.width), th = static_cast<float>(slot.height);
    float cx, cy, fx, fy;
    // Glow is placed at the row-6 position with a square scale of max(W, H) times 0.01..2.5. Every
    // other member is centred and stretched to the image size times k.
    if (m == Member::Glow) {
        cx = fw * Frac(params, 6, 0);
        cy = fh * Frac(params, 6, 1);
        fx = fy = std::max(fw, fh) * (2.49f * Frac(params, 1) + 0.01f) / tw;
    } else {
        // For example, Border with a slider of 1 gives k = 1.5, a box 1.5W x 1.5H that overhangs
        // by 0.25W on each side. The fault stays within 1..1.5.
        const float k = m == Member::Fault ? std::clamp(0.5f * Frac(params, 1) + 1.0f, 1.0f, 1.5f)
                                           : 1.0f + r.stretch * Frac(params, 1);
        cx = 0.5f * fw;
        cy = 0.5f * fh;
        fx = fw * k / tw;
        fy = fh * k / th;
    }
    if (SetBox(Edge(cx - tw * 0.5f * fx), Edge(tw * 0.5f * fx + cx), Edge(cy - th * 0.5f * fy),
               Edge(th * 0.5f * fy + cy)))
        RunPlacement(m == Member::Fault ? MP_TaskPlaceFaultExposureTexture : MP_TaskPlaceStructureTexture);
    Progress(0.25f);

    const MP_TaskFunc direct = m == Member::Window ? MP_TaskLightWindowOutput : MP_TaskLightStructureOutput;
    const MP_TaskFunc blend = m == Member::Window ? MP_TaskLightWindowOutputBlend : MP_TaskLightStructureOutputBlend;
    // The fault runs single passes instead of sub-passes.
    const bool subPasses = m != Member::Fault;
    const float shorter = static_cast<float>(std::min(W, H));
    for (int pass = 0; pass < 2; ++pass) {
        RestoreGeometry(params, r.geometry, savedGeometry);
        j.src = pass == 0 ? src : work;
        // The aura pass uses auraGain times the aura slider; for example, Border at 0.5 gives 1.5.
        // Glow repeats its first intensity and opacity.
        j.light_a = pass == 0 || m == Member::Glow ? I : r.auraGain * aura;
        j.blend_type = pass == 0 ? comboType : 0;
        j.opacity = pass == 0 || m == Member::Glow ? comboOpacity : 1.0f;
        RunLightPass(direct, blend, subPasses);
        if (pass == 0) {
            Progress(0.5f);
            int size, passes = 4;
            if (m == Member::Glow) {
                // Glow uses a wide fixed blur of 48% of the shorter side in 3 passes.
                size = static_cast<int>(shorter * 0.48f);
                passes = 3;
            } else {
                // With a shorter side of 1000 and an aura of 0.5, this gives size 225, or 18 for
                // the window.
                size = static_cast<int>(shorter * 0.3f * 0.5f * (m == Member::Window ? 0.25f : 3.0f) * aura);
            }
            // A blur that cannot allocate leaves the overlay sharp.
            MP_MT_BlurRGB16KernelSize(size, passes, W, H, planes.overlay, planes.overlay, 6, 6);
            Progress(0.75f);
        }
    }
    Progress(1.0f);
    // Copies to dst unless the run was aborted.
    Finish(W, H, dst);
    return 0;
}

} // namespace

// The five drivers differ only in the member passed to RunLight.
int MP_calcPixelStructureGlow(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params* p)
{
    return RunLight(Member::Glow, w, h, src, dst, p);
}
int MP_calcPixelLightBorder(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params* p)
{
    return RunLight(Member::Border, w, h, src, dst, p);
}
int MP_calcPixelStructureLaser(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params* p)
{
    return RunLight(Member::Laser, w, h, src, dst, p);
}
int MP_calcPixelLightWindow(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params* p)
{
    return RunLight(Member::Window, w, h, src, dst, p);
}
int MP_calcPixelFaultExposure(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params* p)
{
    return RunLight(Member::Fault, w, h, src, dst, p);
}
