// Magnet, Airbag, Twirl, lens correction and the lateral chromatic shift: mappings that depend
// on the distance from a centre control.

#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cmath>
#include <limits>

using MP_Operators::MP_JobBlock;
using namespace MP_Geometry;

namespace {

// Reads the job block this task was started with; tp.job must point at an MP_JobBlock, here always
// the shared g_GeometryJob filled by the calc function.
const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Radii and distances in this file are measured in units of the shorter frame side, so a round
// effect stays round on a wide frame.
float shorterSide(const MP_JobBlock& j) { return MP_fmin(static_cast<float>(j.width), static_cast<float>(j.height)); }

// Pushes points inside radius R along the line to the pivot, then zooms about the pivot. Points
// outside R are only zoomed.
struct MagnetMap {
    const MP_JobBlock& j;
    void operator()(float x, float y, float& xs, float& ys) const
    {
        // A size of 0 makes R 0, and the R > 0 test then skips the push for every point.
        const float R = shorterSide(j) * j.size;
        const float dx = j.pivot_x - x, dy = j.pivot_y - y;
        // The squared distance is compared against R * R, so the square root is only taken inside
        // the radius.
        const float q = dx * dx + dy * dy;
        float x1 = x, y1 = y;
        if (R > 0.0f && R * R >= q) {
            const float d = sqrtf(q);
            // D is |2d / R - 1|: 0 at half the radius, 1 at the pivot and at the rim. After the
            // next line, e = R * distortion * (1 - D^8). So e is zero at both ends and largest at
            // d = R / 2. Example: d = R / 2 gives D = 0 and e = R * distortion; d = R gives D = 1
            // and e = 0, so there is no seam at the rim.
            float D = std::fabs(((1.0f / R) * d - 0.5f) * 2.0f);
            D = D * D * (D * D);
            const float e = R * j.distortion * (1.0f - D * D);
            // At the pivot dx and dy are both 0, so e * dx adds nothing; this branch only avoids
            // the division by d.
            if (d == 0.0f) {
                x1 = x + e * dx;
                y1 = y + e * dy;
            } else {
                // The push follows the unit vector toward the pivot, so a positive distortion
                // samples nearer the pivot.
                x1 = x + e * (dx / d);
                y1 = y + e * (dy / d);
            }
        }
        // MP_calcPixelMagnet sets zoom to the fraction plus 1, so 1 / zoom pulls sample positions
        // toward the pivot and magnifies about it.
        xs = (x1 - j.pivot_x) * (1.0f / j.zoom) + j.pivot_x;
        ys = (y1 - j.pivot_y) * (1.0f / j.zoom) + j.pivot_y;
    }
};

// Scales the distance from the pivot through the power curve that MP_TaskAirbagLUT stores in
// MP_WorkTable. The table must be filled before any row runs. Here the pivot is a fraction of the
// frame, set by fillCentre with 1, 1.
struct AirbagMap {
    const MP_JobBlock& j;
    void operator()(float x, float y, float& xs, float& ys) const
    {
        const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
        const float v = (y - h * j.pivot_y) * (1.0f / h);
        const float u = (1.0f / w) * (x - w * j.pivot_x);
        const float r = sqrtf(u * u + v * v);
        // The table entry i is about (i / 32767.5)^distortion / zoom, so index r * 32767 reads
        // about r^distortion / zoom. Dividing by r turns that into a scale factor; the 0.0001
        // keeps r = 0 finite. Example: distortion 1.5, zoom 1, r = 0.5 gives an entry of about
        // 0.354 and F of about 0.707. The sample then comes from radius 0.354, which magnifies the
        // middle. The mask keeps the index inside the 65536 entries that the table task fills.
        const float F = MP_WorkTable[static_cast<int>(r * 32767.0f) & 65535] / (r + 0.0001f);
        xs = F * u * w + w * j.pivot_x;
        ys = F * v * h + h * j.pivot_y;
    }
};

// Rotates each point by an angle that grows from the pivot and falls back to zero at radius R. The
// point is then rebuilt from the sine table that MP_calcPixelTwirl fills first.
struct TwirlMap {
    const MP_JobBlock& j;
    void operator()(float x, float y, float& xs, float& ys) const
    {
        const float* T = MP_WorkTable;
        const float dx = x - j.pivot_x, dy = y - j.pivot_y;
        const float r = sqrtf(dx * dx + dy * dy);
        // Read with the sine at n and the cosine a quarter turn (16384 entries) later, as
        // RotationMap does, the -pi/2 here and the minus sign on xs cancel. With no twist the
        // point therefore maps back to dx, dy scaled by f.
        float theta = atan2f(dy, dx) - 1.5707964f;
        // MP_calcPixelTwirl adds 0.001 to size, so R stays above zero for any frame with a
        // non-zero side.
        const float R = shorterSide(j) * j.size * 0.5f;
        if (R > r) {
            // k falls linearly from 1 at the pivot to 0 at R. The added angle r * twist * k^2 is
            // therefore zero at both ends. Example: R = 100, r = 50 and twist 0.005 give k = 0.5
            // and 50 * 0.005 * 0.25 = 0.0625 rad.
            const float k = 1.0f - r / R;
            theta = theta + r * j.twist * k * k;
        }
        const int n = MP_GeoAngleIndex(theta);
        const float f = (1.0f / j.zoom) * 0.9995f;
        xs = -(r * T[n]) * f + j.pivot_x;
        // Masking with 65535 wraps the quarter-turn offset back into the table.
        ys = r * T[(n + 16384) & 65535] * f + j.pivot_y;
    }
};

// The lens scale about the middle, from the distance to the position control. Positions in the
// last column or row band count as outside (NaN goes to the inside test).
struct LensMap {
    const MP_JobBlock& j;
    float f = 1.0f, dd = 10.0f, sg = 0.0f;
    // rowY and G cache the vertical term for the last row asked. They are mutable because
    // operator() is const. The start value -1 never matches a row coordinate, so the first call
    // always computes G.
    mutable float rowY = -1.0f, G = 0.0f;
    // Precomputes the whole-frame scale f, the depth dd and the direction sg once, so operator()
    // only does the per-pixel work.
    explicit LensMap(const MP_JobBlock& job) : j(job)
    {
        const float g = j.lens_setting - 0.5f;
        sg = MP_sign(g);
        // g lies in -0.5..0.5 for a setting in 0..1. Example: a setting of 1 gives a = 1 / (1 *
        // 0.4 + 1) of about 0.714, so f = 1.4; a setting of 0 gives f of about 0.714; 0.5 gives f
        // = 1.
        const float a = 1.0f / (powf(std::fabs(g) * 2.0f, 4.0f) * 0.4f + 1.0f);
        f = j.lens_setting > 0.5f ? 1.0f / a : a;
        // MP_calcPixelLensCorrection keeps lens_strength at or below 9.5 for a fraction in 0..1.
        // dd is then at least 0.5 and never zero, which operator() divides by.
        dd = 10.0f - j.lens_strength;
    }
    void operator()(float x, float y, float& xs, float& ys) const
    {
        const float w = static_cast<float>(j.width), h = static_cast<float>(j.height), m = shorterSide(j);
        if (y != rowY) {
            rowY = y;
            const float g = ((y * (1.0f / h)) - j.pivot_y) * (h / m);
            G = g * g + dd * dd;
        }
        const float L = ((1.0f / w) * x - j.pivot_x) * (w / m);
        // M is at least dd, so dd / M lies in (0, 1] and M / dd is at least 1. The correction
        // therefore works in opposite directions on either side of a setting of 0.5. sg is zero
        // exactly at 0.5, where the scale is 1.
        float M = sqrtf(L * L + G);
        M = sg == 0.0f ? 1.0f : (sg > 0.0f ? dd / M : M / dd);
        // The scale is applied about the frame middle; the position control only shapes how the
        // scale varies across the frame.
        xs = (x - w * 0.5f) * (M * f) + w * 0.5f;
        ys = (y - h * 0.5f) * (M * f) + h * 0.5f;
        if (!(xs >= 0.0f && xs < w - 1.0f && ys >= 0.0f && ys < h - 1.0f))
            xs = std::numeric_limits<float>::quiet_NaN();
    }
};

// ChromaticMove: one scale per channel, each channel sampled alone; 0 where the cell leaves the
// picture (s in (0, 1] keeps every position inside).
void chromaticPixel(const MP_JobBlock& j, float x, float y, int out[3])
{
    // u and v are the offsets from the position control in shorter-side units, as in LensMap.
    const float w = static_cast<float>(j.width), h = static_cast<float>(j.height), m = shorterSide(j);
    const float u = (w / m) * ((1.0f / w) * x - j.pivot_x);
    const float v = (y * (1.0f / h) - j.pivot_y) * (h / m);
    const float L = u * u + v * v;
    const float shifts[3] = {j.shift_r, j.shift_g, j.shift_b};
    for (int k = 0; k < 3; ++k) {
        const float I = shifts[k] + 10.0f - j.lens_strength;
        const float s = I / sqrtf(I * I + L);
        const float xs = (x - w * 0.5f) * s + w * 0.5f;
        const float ys = (y - h * 0.5f) * s + h * 0.5f;
        if (!(xs > -1.0f && xs < w && ys > -1.0f && ys < h)) {
            out[k] = 0;
            continue;
        }
        float c;
        if (k == 0)
            c = MP_SampleRGB16BilinearR(xs, ys, j.width, j.height, j.src);
        else if (k == 1)
            c = MP_SampleRGB16BilinearG(xs, ys, j.width, j.height, j.src);
        else
            c = MP_SampleRGB16BilinearB(xs, ys, j.width, j.height, j.src);
        // The sample is scaled to 16 bits and rounded to the nearest step.
        out[k] = static_cast<int>(c * 65535.0f + 0.5f);
    }
}

// sx and sy are the frame size for maps that work in pixels. They are 1, 1 for Airbag, Lens and
// ChromaticMove, which take the pivot as a fraction.
void fillCentre(MP_JobBlock& j, const MP_Params* p, int row, float sx, float sy)
{
    j.pivot_x = sx * MP_GeoFraction(p, row, 0);
    j.pivot_y = sy * MP_GeoFraction(p, row, 1);
}

// Fills MP_WorkTable in parts across the UI thread count. Call it after the job fields the table
// task reads are set, and before MP_GeoRunFrame, whose rows read the table.
void fillTable(MP_TaskFunc fn, MP_Params* params)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_GeometryJob, params);
    MP_MT_RunTableParts(fn, &tp, MP_UI_GetThreadCount());
}

// A preview scale of 0 or NaN would make the twist infinite: count it as full size.
float previewScale(const MP_Params* p) { return p->previewscalingfactor > 0.0f ? p->previewscalingfactor : 1.0f; }

} // namespace

// The number passed to each blend-row task equals the second row index that the matching calc
// function gives MP_GeoRunFrame. Keep the two in step when controls are added.
void MP_TaskMagnetBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<MagnetMap>(tp, 5); }
void MP_TaskMagnetRow(TaskFuncParams tp) { MP_GeoMapPlainRows<MagnetMap>(tp); }
void MP_TaskAirbagBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<AirbagMap>(tp, 4); }
void MP_TaskAirbagRow(TaskFuncParams tp) { MP_GeoMapPlainRows<AirbagMap>(tp); }
void MP_TaskTwirlBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<TwirlMap>(tp, 5); }
void MP_TaskTwirlRow(TaskFuncParams tp) { MP_GeoMapPlainRows<TwirlMap>(tp); }
void MP_TaskLensCorrectionBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<LensMap>(tp, 3); }
void MP_TaskLensCorrectionRow(TaskFuncParams tp) { MP_GeoMapPlainRows<LensMap>(tp); }

// Fills only entries y0 up to y1, clamped to 0..65535, so parallel parts write disjoint ranges. 2
// * 65537 / 2^32 is about 1 / 32767.5, so entry i is about (i / 32767.5)^distortion / zoom.
// Example: i = 32767 gives about 1 / zoom.
void MP_TaskAirbagLUT(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const float inv = 1.0f / j.zoom;
    for (int i = MP_max(0, tp.y0), end = MP_min(65536, tp.y1); i < end; ++i)
        MP_WorkTable[i] = powf(static_cast<float>(i * 2) * (65537.0f / 4294967296.0f), j.distortion) * inv;
}

void MP_TaskChromaticMoveBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // The map is the identity. The pixel function then samples each channel at its own scaled
    // position and converts the 16-bit results to float.
    MP_GeoBlendRows<false>(
        tp, 6,
        [](float x, float y, float& xs, float& ys) {
            xs = x;
            ys = y;
        },
        [&](float x, float y) {
            int c[3];
            chromaticPixel(j, x, y, c);
            return MP_float3{MP_GeoToFloat(static_cast<std::uint16_t>(c[0])),
                             MP_GeoToFloat(static_cast<std::uint16_t>(c[1])),
                             MP_GeoToFloat(static_cast<std::uint16_t>(c[2]))};
        });
}

// Writes the per-channel result straight into dst with no blending. A channel whose cell leaves
// the picture is written as 0.
void MP_TaskChromaticMoveRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3) {
            int c[3];
            chromaticPixel(j, static_cast<float>(x), static_cast<float>(y), c);
            d[0] = static_cast<std::uint16_t>(c[0]);
            d[1] = static_cast<std::uint16_t>(c[1]);
            d[2] = static_cast<std::uint16_t>(c[2]);
        }
    }
}

int MP_calcPixelMagnet(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    // A fraction in 0..1 gives a distortion of -0.05..0.05, so the largest push is 5% of R.
    j.distortion = (MP_GeoFraction(params, 0) * 2.0f - 1.0f) * 0.05f;
    j.size = MP_GeoFraction(params, 1);
    j.zoom = MP_GeoFraction(params, 2) + 1.0f;
    fillCentre(j, params, 3, static_cast<float>(width), static_cast<float>(height));
    return MP_GeoRunFrame(width, height, src, dst, params, 4, 5, MP_TaskMagnetBlendRow, MP_TaskMagnetRow, 8);
}

int MP_calcPixelAirbag(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    j.distortion = MP_GeoFraction(params, 0) * 0.5f + 1.0f;
    j.zoom = MP_GeoFraction(params, 1) + 1.0f;
    fillCentre(j, params, 2, 1.0f, 1.0f);
    // Must follow the distortion and zoom lines, because MP_TaskAirbagLUT reads both while filling
    // the table.
    fillTable(MP_TaskAirbagLUT, params);
    return MP_GeoRunFrame(width, height, src, dst, params, 3, 4, MP_TaskAirbagBlendRow, MP_TaskAirbagRow, 8);
}

int MP_calcPixelTwirl(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    j.size = MP_GeoFraction(params, 0) + 0.001f;
    // The slider is reversed and centred. Dividing by the preview scale keeps the angle r * twist
    // * k^2 the same on a shrunken preview. Example: at half scale r halves, twist doubles, and k
    // is unchanged because R shrinks too.
    j.twist = ((1.0f - MP_GeoFraction(params, 1)) - 0.5f) * 0.01f / previewScale(params);
    j.zoom = MP_GeoFraction(params, 2) + 1.0f;
    fillCentre(j, params, 3, static_cast<float>(width), static_cast<float>(height));
    // TwirlMap reads the sine table, so the table is filled before the frame runs.
    fillTable(MP_TaskSineLUT, params);
    return MP_GeoRunFrame(width, height, src, dst, params, 4, 5, MP_TaskTwirlBlendRow, MP_TaskTwirlRow, 8);
}

int MP_calcPixelLensCorrection(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    const float p = MP_GeoFraction(params, 0);
    // c = sqrt(2|p - 0.5|), and d reduces to c * s / 2, so lens_strength = 9.5 * (2|p -
    // 0.5|)^(1/8). Example: p = 1 gives 9.5; p = 0.75 gives about 8.71; p = 0.5 gives 0, where
    // LensMap leaves the picture unscaled.
    const float c = powf(static_cast<float>(std::fabs(static_cast<double>(p - 0.5f))) * 2.0f, 0.5f);
    const float s = MP_sign(p - 0.5f);
    const float d = ((c * s) * 0.5f + 0.5f) - 0.5f;
    j.lens_strength = powf(std::fabs(d) * 2.0f, 0.25f) * 9.5f;
    j.lens_setting = p;
    fillCentre(j, params, 1, 1.0f, 1.0f);
    return MP_GeoRunFrame(width, height, src, dst, params, 2, 3, MP_TaskLensCorrectionBlendRow,
                          MP_TaskLensCorrectionRow, 8);
}

int MP_calcPixelChromaticMove(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    // For a fraction in 0..1 the strength runs from about 3.37 to about 8.
    j.lens_strength = 8.0f * powf(MP_GeoFraction(params, 0) + 0.001f, 0.125f);
    // k equals 2 / lens_strength, so every shift stays within 0..k. I = shift + 10 - lens_strength
    // is then at least 2, which keeps each channel scale in (0, 1].
    const float k = 0.25f / (j.lens_strength * 0.125f);
    j.shift_r = MP_GeoFraction(params, 1) * k;
    j.shift_g = MP_GeoFraction(params, 2) * k;
    j.shift_b = MP_GeoFraction(params, 3) * k;
    fillCentre(j, params, 4, 1.0f, 1.0f);
    return MP_GeoRunFrame(width, height, src, dst, params, 5, 6, MP_TaskChromaticMoveBlendRow,
                          MP_TaskChromaticMoveRow, 8);
}
