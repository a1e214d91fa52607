// Spot and firework structures: a tinted spotlight picture on a turned square canvas, and a
// firework picture placed with a seeded jitter and added sharp and twice blurred.

#include "engine/operators/texture/MP_LightStructure.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_Panorama.h"
#include "engine/image/MP_Samplers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace MP_Structure;
using namespace MP_Light;

namespace {

// Side, in texels, of the square canvas that the spot picture is copied into and turned on; the
// canvas holds 1174 x 1174 RGB16 texels.
constexpr int kCanvas = 1174;
// The picture fills columns and rows up to 1098, which leaves a 75-texel black margin to the right
// of it and below it.
constexpr int kCanvasCorner = 1099;  // the picture's bottom-right corner + 1 in the canvas

// Job record for the firework's power table. The firework run sets only its exponent, then runs
// MP_TaskPowLUT on it.
MP_PowLUTJob g_fireworkPow{};

// Spot light step. The false variant is an integer path that adds to every pixel. The true variant
// is a float path through ExactRows with the area weights of geometry row 8.
template <bool Blend>
void SpotRows(TaskFuncParams tp);

template <>
void SpotRows<false>(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    // Colour and intensity become Q15 factors, so 1.0 gives 32767 and 0.5 gives 16383. Frac keeps
    // them within 0..1, so the products below stay under 2^31.
    const std::int32_t c[3] = {static_cast<std::int32_t>(j.spot_colour[0] * 32767.0f),
                               static_cast<std::int32_t>(j.spot_colour[1] * 32767.0f),
                               static_cast<std::int32_t>(j.spot_colour[2] * 32767.0f)};
    const std::int32_t q = static_cast<std::int32_t>(j.light_a * 32767.0f);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = 3 * w * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + row;
        const std::uint16_t* t = j.light_overlay + row;
        std::uint16_t* d = j.dst + row;
        for (std::size_t i = 0; i < 3 * w; ++i) {
            // Overlay times colour, then times intensity, each shifted back by 15 bits. With t =
            // 65535 and both factors 32767, (65535*32767)>>15 = 65533 and (65533*32767)>>15 =
            // 65531. The index i % 3 picks the channel of the interleaved RGB row.
            const std::int32_t add = (((static_cast<std::int32_t>(t[i]) * c[i % 3]) >> 15) * q) >> 15;
            // The sum is clipped at 65535 rather than wrapped.
            d[i] = static_cast<std::uint16_t>(std::min<std::int32_t>(65535, s[i] + add));
        }
    }
}

template <>
void SpotRows<true>(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const float I = j.light_a;
    // Geometry row 8 gives the per-pixel weight. ExactRows copies pixels whose result equals the
    // source unchanged.
    ExactRows<true>(tp, 8, [&](int x, int y, const MP_float3& S) {
        const MP_float3 T = MP_StructPixel(j.light_overlay + 3 * (w * static_cast<std::size_t>(y) + x));
        // Same sum as the direct path in 0..1 floats, clipped at 1.
        return MP_float3{std::fmin(1.0f, S.r + T.r * j.spot_colour[0] * I),
                         std::fmin(1.0f, S.g + T.g * j.spot_colour[1] * I),
                         std::fmin(1.0f, S.b + T.b * j.spot_colour[2] * I)};
    });
}

} // namespace

// Fills MP_SharedIntLUT[i] = (i/65535)^e * 65535, treating the band's row range as table indices.
// For example, e = 4 and i = 32768 give about 4096, while e = 1 gives the identity.
void MP_TaskStructureSpotCurve(TaskFuncParams tp)
{
    const float e = Job(tp).spot_exponent;
    // Parts of the band outside 0..65535 write nothing.
    const int first = std::max(tp.y0, 0), end = std::min(tp.y1, 65536);
    for (int i = first; i < end; ++i)
        MP_SharedIntLUT[i] = static_cast<std::int32_t>(std::pow(static_cast<float>(i) * (1.0f / 65535.0f), e) * 65535.0f);
}

void MP_TaskStructureSpotOutput(TaskFuncParams tp) { SpotRows<false>(tp); }
void MP_TaskStructureSpotOutputBlend(TaskFuncParams tp) { SpotRows<true>(tp); }

// Maps each pixel of the band into picture coordinates through the placement box. It then shifts
// the point by a jitter pair read from the field and samples the picture there. A pixel whose
// point, before or after the shift, is not strictly inside the picture keeps its zero.
void MP_TaskPlaceFireworkTexture(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const int tw = j.texture_width, th = j.texture_height;
    const float ftw = static_cast<float>(tw), fth = static_cast<float>(th);
    // Picture texels per image pixel. Placement runs only when SetBox found x1 > x0 and y1 > y0,
    // so neither divisor is zero here.
    const float sx = 1.0f / static_cast<float>(j.light_box[1] - j.light_box[0]) * ftw;
    const float sy = 1.0f / static_cast<float>(j.light_box[3] - j.light_box[2]) * fth;
    const std::size_t w = static_cast<std::size_t>(j.width);
    // The strict bounds keep one texel to the right and below for the bilinear sample.
    auto inside = [&](float u, float v) { return u > 0.0f && u < ftw - 1.0f && v > 0.0f && v < fth - 1.0f; };
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.light_overlay + 3 * w * static_cast<std::size_t>(y);
        const float v0 = sy * static_cast<float>(y - j.light_box[2]);
        for (int x = tp.x0; x < tp.x1; ++x) {
            float u = sx * static_cast<float>(x - j.light_box[0]), v = v0;
            if (!inside(u, v))
                continue;
            std::uint16_t dx, dy;
            MP_SampleRGB16BilinearShortPair(u, v, tw, th, j.firework_field, &dx, &dy);
            // A field word of w shifts by w/32767*10 - 5 texels. The stored range 1..32767 gives
            // about -5..+5, and the neutral word 0x4000 gives about 0.
            u += static_cast<float>(dx) * (1.0f / 32767.0f) * 10.0f - 5.0f;
            v += static_cast<float>(dy) * (1.0f / 32767.0f) * 10.0f - 5.0f;
            if (inside(u, v))
                MP_SampleRGB16BilinearShort(u, v, tw, th, j.struct_texture16, d + 3 * x, d + 3 * x + 1, d + 3 * x + 2);
        }
    }
}

// Returns -1 when params are missing, the slot is empty or too large for the canvas, or a plane
// cannot be allocated; returns 0 without writing for an empty or null image. The order is: curve
// table, picture through the curve onto the cleared canvas, turn, placement into the overlay, then
// one light pass into the working image and a copy to dst.
int MP_calcPixelStructureSpot(int W, int H, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!params)
        return -1;
    const MP_StructSlot slot = MP_StructReadSlot(MP_StructSlotIndex(params->p[0][0], 740, 763), 3);
    // The picture's corner sits at (1099 - tw, 1099 - th): a larger picture would leave the canvas.
    if (!slot.pixels || slot.width > kCanvasCorner || slot.height > kCanvasCorner)
        return -1;
    if (W <= 0 || H <= 0 || !src || !dst)
        return 0;
    // The light pass restores geometry row 8 from this copy before it runs.
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, params->p[8], sizeof(savedGeometry));
    const std::size_t pixels = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    // 1174 * 1174 * 3 = 4134828 samples of 2 bytes each.
    const std::size_t canvasSamples = static_cast<std::size_t>(kCanvas) * kCanvas * 3u;
    std::uint16_t* work = MP_StructScratch(W, H);
    Planes planes;
    // Each plane is RGB16, 6 bytes per pixel. Planes frees whatever was allocated on every return.
    if (!work || !(planes.overlay = static_cast<std::uint16_t*>(std::malloc(pixels * 6u)))
        || !(planes.texture = static_cast<std::uint16_t*>(std::malloc(canvasSamples * 2u))))
        return -1;

    // Fills g_StructureJob first; the assignments below then set this run's fields in it.
    MP_StructFillFrame(W, H, src, params, 7);
    auto& j = g_StructureJob;
    j.dst = work;
    j.light_overlay = planes.overlay;
    j.struct_texture16 = planes.texture;
    j.texture_width = kCanvas;
    j.texture_height = kCanvas;
    // 0.5 on the slider gives 0.5^0.8 ≈ 0.574.
    j.light_a = std::pow(Frac(params, 3), 0.8f);
    // Exponent range 1..4; for example, 0.5 gives 3 * 0.5946 + 1 ≈ 2.78.
    j.spot_exponent = 3.0f * std::pow(Frac(params, 4), 0.75f) + 1.0f;
    for (int c = 0; c < 3; ++c)
        j.spot_colour[c] = Frac(params, 6, 2 + c);
    {
        TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
        // The copy loop below reads this table.
        MP_MT_RunTableParts(MP_TaskStructureSpotCurve, &tp, MP_UI_GetThreadCount());
    }
    // Canvas texels outside the picture stay black.
    std::memset(planes.texture, 0, canvasSamples * 2u);
    // The picture's bottom-right corner lands at texel 1098. For example, a 200 x 100 picture
    // takes columns 899..1098 and rows 999..1098.
    for (int y = 0; y < slot.height; ++y) {
        const unsigned char* s = slot.pixels + 3 * static_cast<std::size_t>(y) * slot.width;
        std::uint16_t* d = planes.texture
                           + 3 * (static_cast<std::size_t>(kCanvasCorner - slot.height + y) * kCanvas
                                  + static_cast<std::size_t>(kCanvasCorner - slot.width));
        for (int i = 0; i < 3 * slot.width; ++i)
            d[i] = static_cast<std::uint16_t>(MP_SharedIntLUT[s[i] * 256] & 0xffff);
    }
    // Turns the whole canvas in place, so the picture turns with its margin.
    MP_MT_CalcPolarDistortion(kCanvas, kCanvas, planes.texture, planes.texture, Frac(params, 2) - 0.125f, 0.5f, 0.0f,
                              0.5f, 0.5f, 0);

    // A zero overlay adds no light.
    std::memset(planes.overlay, 0, pixels * 6u);
    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    // Since 587 is half of 1174, hs is half of max(W, H) times the 0.01..3.0 scale. For example, W
    // = 2000 and a slider of 0.5 give a scale of 1.505 and hs = 1505.
    const float hs = std::max(fw, fh) * (2.99f * Frac(params, 1) + 0.01f) / static_cast<float>(kCanvas) * 587.0f;
    const float px = fw * Frac(params, 5, 0), py = fh * Frac(params, 5, 1);
    // An empty box skips placement, and the pass then adds nothing.
    if (SetBox(Edge(px - hs), Edge(px + hs), Edge(py - hs), Edge(py + hs)))
        RunPlacement(MP_TaskPlaceStructureTexture);
    Progress(0.4f);

    RestoreGeometry(params, 8, savedGeometry);
    // Sub-passes are used; the blend worker runs when RunLightPass finds it is wanted.
    RunLightPass(MP_TaskStructureSpotOutput, MP_TaskStructureSpotOutputBlend, true);
    Progress(0.9f);
    // Copies the working image to dst unless the run was aborted.
    Finish(W, H, dst);
    Progress(1.0f);
    return 0;
}

// Return codes match the spot. The picture is jittered through a field drawn from the seed, placed
// into the overlay, then added once sharp and twice after widening blurs of the overlay.
int MP_calcPixelStructureFirework(int W, int H, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!params)
        return -1;
    // No size limit applies here, because the picture is not put on a canvas.
    const MP_StructSlot slot = MP_StructReadSlot(MP_StructSlotIndex(params->p[0][0], 720, 737), 3);
    if (!slot.pixels)
        return -1;
    if (W <= 0 || H <= 0 || !src || !dst)
        return 0;
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, params->p[9], sizeof(savedGeometry));
    const std::size_t pixels = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    const std::size_t texels = static_cast<std::size_t>(slot.width) * static_cast<std::size_t>(slot.height);
    std::uint16_t* work = MP_StructScratch(W, H);
    Planes planes;
    // The field uses the RGB16 layout, one texel per picture texel; the jitter pair sits in the
    // first two words of each texel.
    if (!work || !(planes.field = static_cast<std::uint16_t*>(std::malloc(texels * 6u)))
        || !(planes.overlay = static_cast<std::uint16_t*>(std::malloc(pixels * 6u)))
        || !(planes.texture = CopyTexture(slot)))
        return -1;
    // Turns the picture copy in place by 1 minus the slider.
    MP_MT_CalcPolarDistortion(slot.width, slot.height, planes.texture, planes.texture, 1.0f - Frac(params, 2), 0.5f,
                              0.0f, 0.5f, 0.5f, 0);

    const float I = 1.9f * Frac(params, 3);
    g_fireworkPow.exponent = I * 1.2f + 1.0f;
    {
        TaskFuncParams tp{};
        tp.params = params;
        // Uses its own job record, so g_StructureJob is not touched yet.
        tp.job = &g_fireworkPow;
        MP_MT_RunTableParts(MP_TaskPowLUT, &tp, MP_UI_GetThreadCount());
    }
    std::memset(planes.overlay, 0, pixels * 6u);

    // The field is drawn here, before any band starts: it depends on "Zufall" and the picture only.
    const int Z = static_cast<int>(Frac(params, 6) * 1000.0f);
    // A fixed start followed by Z reseeds makes the field a function of Z alone; the same Z gives
    // the same field.
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < Z; ++i)
        MP_SetRandomSeed(MP_Random() * 32768 + MP_Random());
    for (std::size_t t = 0; t < texels; ++t)
        for (int word = 0; word < 2; ++word) {
            // Magnitude 0..16383 scaled by Z/1000. For example, Z = 500 and a draw of 10000 give
            // 5000. With Z = 0 every word becomes 0x4000, which means no shift.
            int a = static_cast<int>(static_cast<float>(MP_Random() & 0x3fff) * static_cast<float>(Z) / 1000.0f);
            if (MP_Random() & 1)
                a = -a;
            // The offset moves -16383..16383 to 1..32767.
            planes.field[3 * t + word] = static_cast<std::uint16_t>(a + 0x4000);
        }

    MP_StructFillFrame(W, H, src, params, 8);
    auto& j = g_StructureJob;
    // Kept because passes 1 and 2 set blend type 0.
    const int comboType = j.blend_type;
    j.dst = work;
    j.light_overlay = planes.overlay;
    j.struct_texture16 = planes.texture;
    j.firework_field = planes.field;
    j.texture_width = slot.width;
    j.texture_height = slot.height;
    j.light_a = I;
    j.hue_shift = Frac(params, 4) - 0.5f;
    j.sat_shift = 2.0f * Frac(params, 5) - 1.0f;

    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    const float tw = static_cast<float>(slot.width), th = static_cast<float>(slot.height);
    // The box width tw*f equals max(W, H) times 0.01..0.4. For example, 1000 pixels and a slider
    // of 1 give a 400-pixel box.
    const float f = std::max(fw, fh) * (0.39f * Frac(params, 1) + 0.01f) / tw;
    const float cx = fw * Frac(params, 7, 0), cy = fh * Frac(params, 7, 1);
    if (SetBox(Edge(cx - tw * 0.5f * f), Edge(tw * 0.5f * f + cx), Edge(cy - th * 0.5f * f),
               Edge(th * 0.5f * f + cy)))
        RunPlacement(MP_TaskPlaceFireworkTexture);
    Progress(0.25f);

    // Limits the blurs to the box's rows within the image.
    int top = std::clamp(j.light_box[2], 0, H), bottom = std::clamp(j.light_box[3], 0, H);
    const float shorter = static_cast<float>(std::min(W, H));
    // Pass 0 adds the sharp overlay to src with the frame's blend type. Passes 1 and 2 add the
    // blurred overlay onto the working image with blend type 0.
    for (int pass = 0; pass < 3; ++pass) {
        RestoreGeometry(params, 9, savedGeometry);
        j.src = pass == 0 ? src : work;
        j.blend_type = pass == 0 ? comboType : 0;
        RunLightPass(MP_TaskStructureFireworkOutput, MP_TaskStructureFireworkOutputBlend, true);
        if (pass < 2) {
            // Only the stripe of rows that can hold light is blurred, grown by the blur's reach.
            const int U = static_cast<int>(shorter * (pass == 0 ? 0.02f : 0.06f));
            top = std::max(0, top - U);
            bottom = std::min(H, bottom + U);
            if (bottom > top)
                MP_MT_BlurRGB16KernelSize(U, 3, W, bottom - top, planes.overlay + 3 * static_cast<std::size_t>(W) * top,
                                          planes.overlay + 3 * static_cast<std::size_t>(W) * top, 6, 6);
        }
        Progress(pass == 0 ? 0.5f : pass == 1 ? 0.75f : 1.0f);
    }
    // No copy to dst happens after an abort.
    Finish(W, H, dst);
    return 0;
}
