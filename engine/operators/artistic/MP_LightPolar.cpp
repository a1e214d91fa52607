// Polar light: thin vertical light strokes placed along a line, whose column, height and
// brightness waver with nine random frequencies; added into the destination and laid over the
// source by the final blend.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

constexpr float kPi = 3.14159265f;

// Stroke weights from its top (entry 0) to its bottom (entry 12).
const int kProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

// Base frequencies used by stroke: entries 0–1 sway the column, 2–3 the height, 4–6 the brightness
// and 7–8 the row. Each is rescaled per seed.
const float kFreqBase[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};

// Step k of the line: its column, top row and height.
struct Stroke {
    float x;
    int xi;
    int top;
    int height;
    // phi = t·π·F is the phase fed to every sine of the stroke. With fluctuation 0 it is 0 and all
    // the wavering vanishes.
    float phi;
};

// The result depends only on the job and k, so the row scan in MP_calcPixelPolarLight and every
// task see the same strokes.
inline Stroke stroke(const MP_JobBlock& j, int k)
{
    const float* f = j.polar_freq;
    const float X1 = j.polar_line[0], Y1 = j.polar_line[1];
    const float dX = j.polar_line[2] - X1, dY = j.polar_line[3] - Y1;
    const float h = static_cast<float>(j.height);
    const float F = j.polar_fluctuation;
    Stroke s;
    const float t = static_cast<float>(k) / j.polar_steps;
    s.phi = t * kPi * F;
    s.x = X1 + t * dX + dX * (0.05f * std::sin(f[0] * s.phi) + 0.03f * std::sin(f[1] * s.phi));
    s.xi = static_cast<int>(s.x);
    int yb = static_cast<int>(Y1 + t * dY);
    // The height is a fraction of the picture, wavering within 0.7 ± 0.15 and shrinking lower in
    // the picture. For example, h = 1000, polar_height 0.5, wobble 0.7 and yb = 500 give 1000 ·
    // 0.5 · 0.7 · 0.6 = 210.
    s.height = MP_max(1, static_cast<int>(h * j.polar_height *
                                          (0.7f + 0.05f * std::sin(f[3] * s.phi) + 0.1f * std::sin(f[2] * s.phi)) *
                                          (1.0f - 0.8f * static_cast<float>(yb) / h)));
    yb += static_cast<int>(0.5f * F * dY * (0.05f * std::sin(f[7] * s.phi) + 0.03f * std::sin(f[8] * s.phi)));
    // The stroke is centred on its wavered row.
    s.top = yb - (s.height >> 1);
    return s;
}

// A line end as a fraction: NaN as 0, far-off ends clamped so the step count stays bounded.
inline float lineEnd(float v) { return std::isnan(v) ? 0.0f : MP_clamp(v, -1.0f, 2.0f); }

} // namespace

// Each band walks every stroke but draws only the rows of [y0, y1), so bands write disjoint rows.
void MP_TaskPolarCurtain(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float dX = j.polar_line[2] - j.polar_line[0];
    const float half = j.polar_steps / 2.0f;
    const float I = j.polar_intensity;
    const std::size_t w = static_cast<std::size_t>(j.width);
    // The sentinel lets the first stroke pass the forward test in either direction.
    float last = dX > 0.0f ? -1e9f : (dX < 0.0f ? 1e9f : 0.0f);
    for (int k = 0; static_cast<float>(k) < j.polar_steps; ++k) {
        const Stroke s = stroke(j, k);
        // Only forward along the line, so the curtain does not fold back where the sway turns.
        const bool forward = dX > 0.0f ? s.x > last : (dX < 0.0f ? s.x < last : true);
        // The right neighbour column xi + 1 is written too, so xi must stay within 1 … width − 2.
        if (!forward || s.xi < 1 || s.xi >= j.width - 1)
            continue;
        // last is updated before the band's row test. This makes every band skip the same strokes
        // whatever rows it covers.
        last = s.x;
        if (s.top >= tp.y1 || s.top + s.height <= tp.y0)
            continue;
        // d is 0 at the middle step and 1 at the ends, so 1 − d² dims the curtain's ends.
        const float d = std::fabs(half - static_cast<float>(k)) / half;
        const float* f = j.polar_freq;
        const float b = (0.4f + 0.15f * std::sin(f[4] * s.phi) + 0.1f * std::sin(f[5] * s.phi) +
                         0.05f * std::sin(f[6] * s.phi)) *
                        (1.0f - d * d);
        // The negated test also skips NaN brightness.
        if (!(b * I > 0.05f))
            continue;
        // The stroke is split linearly between columns xi and xi + 1 by its fractional part.
        const float fx = s.x - static_cast<float>(s.xi);
        int cl[3], cr[3];
        for (int c = 0; c < 3; ++c) {
            cl[c] = static_cast<int>((1.0f - fx) * j.light_rgb[c] * I * b * 256.0f);
            cr[c] = static_cast<int>(fx * j.light_rgb[c] * I * b * 256.0f);
        }
        const int j0 = MP_max(0, tp.y0 - s.top), j1 = MP_min(s.height, tp.y1 - s.top);
        for (int r = j0; r < j1; ++r) {
            // Maps row r onto profile position 0 … 12. Since r < height, n stays at most 11 and n
            // + 1 stays in the table.
            const float q = static_cast<float>(r) * 12.0f / static_cast<float>(s.height);
            const int n = static_cast<int>(q);
            const int k8 = static_cast<int>((q - static_cast<float>(n)) * 256.0f);
            const int W = kProfile[n] * (256 - k8) + kProfile[n + 1] * k8;
            std::uint16_t* px = j.dst + 3 * (w * static_cast<std::size_t>(s.top + r) + static_cast<std::size_t>(s.xi));
            for (int c = 0; c < 3; ++c) {
                px[c] = static_cast<std::uint16_t>(MP_min(65535, px[c] + ((W * cl[c]) >> 16)));
                px[3 + c] = static_cast<std::uint16_t>(MP_min(65535, px[3 + c] + ((W * cr[c]) >> 16)));
            }
        }
    }
}

int MP_calcPixelPolarLight(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    int result = 0;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    const std::size_t bytes = MP_LightPixels(width, height) * 6;
    std::uint16_t* base = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!base)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    // The untouched source goes into base, which becomes job.src for the final blend.
    std::memcpy(base, src, bytes);
    // The light is added into the destination: with two buffers it starts from the source.
    if (dst != src)
        std::memcpy(dst, src, bytes);

    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    job.width = width;
    job.height = height;
    job.params = params;
    job.polar_intensity = 25.0f * MP_LightFraction(params, 0);
    job.polar_height = MP_LightFraction(params, 1);
    job.polar_fluctuation = 0.7f * MP_LightFraction(params, 2);
    // The reseed count: the product is kept unrounded, so every hundredth of the slider is a
    // variant of its own (in single precision 0.30 and 0.31 both give 31).
    const double V = 100.0 * static_cast<double>(MP_LightFraction(params, 3));
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    job.polar_line[0] = fw * lineEnd(params->p[4][0]);
    job.polar_line[1] = fh * lineEnd(params->p[4][1]);
    job.polar_line[2] = fw * lineEnd(params->p[4][2]);
    job.polar_line[3] = fh * lineEnd(params->p[4][3]);
    const float dX = job.polar_line[2] - job.polar_line[0], dY = job.polar_line[3] - job.polar_line[1];
    // Ten steps per pixel of line length, at least one. For example, a 300-pixel line gives 3000
    // strokes.
    job.polar_steps = std::max(1.0f, 10.0f * std::sqrt(dX * dX + dY * dY));
    for (int c = 0; c < 3; ++c)
        job.light_rgb[c] = MP_LightFraction(params, 5, 2 + c);

    // A fixed start seed makes the same slider value always give the same frequencies. Each of the
    // V rounds derives the next seed from two draws.
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; static_cast<double>(i) < V; ++i) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        MP_SetRandomSeed((r1 << 15) + r2);
    }
    for (int i = 0; i < 9; ++i)
        job.polar_freq[i] = (static_cast<float>(MP_Random()) / 26384.0f + 1.0f) * kFreqBase[i];

    // Rows the drawable strokes reach.
    int first = height, end = 0;
    // This scan keeps columns 0 … width − 1 and skips the forward test, so its row range covers
    // every stroke the tasks can draw.
    for (int k = 0; static_cast<float>(k) < job.polar_steps; ++k) {
        const Stroke s = stroke(job, k);
        if (s.xi < 0 || s.xi >= width)
            continue;
        first = MP_min(first, s.top);
        end = MP_max(end, s.top + s.height);
    }
    first = MP_max(first, 0);
    end = MP_min(end, height);

    job.src = base;
    job.dst = dst;
    job.aux = dst;
    job.blend_type = MP_LightBlendMode(params, 6);
    job.opacity = MP_LightOpacity(params, 6);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
    // For example, rows [100, 300) split into 4 bands end at 150, 200, 250 and 300.
    if (first < end) {
        const int bands = MP_UI_GetThreadCount() * MP_BandsPerThread;
        tp.bands = bands;
        int start = first;
        for (int b = 1; b <= bands; ++b) {
            const int stop = MP_min(first + static_cast<int>(static_cast<float>(b) / static_cast<float>(bands) *
                                                             static_cast<float>(end - first)),
                                    end);
            // When there are more bands than rows, some stops repeat and those empty bands are not
            // started.
            if (start < stop) {
                tp.y0 = start;
                tp.y1 = stop;
                tp.band = b - 1;
                MP_MT_StartTask(MP_TaskPolarCurtain, &tp);
                start = stop;
            }
        }
        MP_MT_WaitForTasks();
    }
    if (MP_LightBlendWanted(params, 6))
        MP_LightRunRows(MP_TaskLayerBlendGeo7, height, false);
    return 0;
}
