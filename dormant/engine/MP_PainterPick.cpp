// The painter's picker: masks grown from a position, and the cached prepared copy they compare.

#include "dormant/engine/MP_PainterPick.h"

#include "dormant/engine/MP_PainterBands.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// The enum values double as indexes into `kKinds` and into the verbose names in `createMask`.
enum Kind { Luminance = 0, Colour = 1, RGBValue = 2 };

// Selection by distance: F[d] = (k - d) x 65535 / k for d below k.
int g_Falloff[16384];

struct PickJob {
    int width;
    int height;
    // The tolerance limit: distances of k or more select nothing. `g_Falloff` is filled only below
    // k.
    int k;
    int kind;
    // Non-zero replaces every mask sample. Zero keeps the larger of the old sample and the new
    // selection.
    int replace;
    int ref[3];
    const std::uint16_t* image;  // picture to prepare
    std::uint16_t* prepared;
    std::uint16_t* mask;
    TaskFuncParams task;
};

// The same block serves both the preparation and the comparison. Each use resets it, because the
// fields the two need differ.
PickJob g_PickJob;

inline const PickJob& jobOf(const TaskFuncParams& tp) { return *static_cast<const PickJob*>(tp.job); }

inline int absDiff(int a, int b) { return a > b ? a - b : b - a; }

void copyRows(TaskFuncParams tp)
{
    const PickJob& jb = jobOf(tp);
    const std::size_t row = static_cast<std::size_t>(jb.width) * 3;
    std::memcpy(jb.prepared + tp.y0 * row, jb.image + tp.y0 * row,
                static_cast<std::size_t>(tp.y1 - tp.y0) * row * sizeof(std::uint16_t));
}

void normaliseRows(TaskFuncParams tp)
{
    const PickJob& jb = jobOf(tp);
    const std::size_t row = static_cast<std::size_t>(jb.width) * 3;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = jb.image + y * row;
        std::uint16_t* d = jb.prepared + y * row;
        for (int x = 0; x < jb.width; ++x, s += 3, d += 3)
            MP_SPNormalisedColour(s, d);
    }
}

// Each channel becomes the mean absolute difference to its eight neighbours, and the shift by 3
// divides by 8. Border neighbours repeat the pixel itself and add 0, so all neighbours 800 away
// give 800, while an edge pixel gets less. Only a type-2 request through
// MP_UI_AllocCreateMaskBuffer reaches this worker, because `createMask` asks for types 0 and 1.
void detailRows(TaskFuncParams tp)
{
    const PickJob& jb = jobOf(tp);
    const int w = jb.width, h = jb.height;
    const std::size_t row = static_cast<std::size_t>(w) * 3;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* rows[3] = {jb.image + (y > 0 ? y - 1 : 0) * row, jb.image + y * row,
                                        jb.image + (y < h - 1 ? y + 1 : h - 1) * row};
        std::uint16_t* d = jb.prepared + y * row;
        for (int x = 0; x < w; ++x) {
            const int cols[3] = {x > 0 ? x - 1 : 0, x, x < w - 1 ? x + 1 : w - 1};
            for (int ch = 0; ch < 3; ++ch) {
                const int c = rows[1][3 * x + ch];
                int sum = 0;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        if (dy != 1 || dx != 1)
                            sum += absDiff(c, rows[dy][3 * cols[dx] + ch]);
                d[3 * x + ch] = static_cast<std::uint16_t>(sum >> 3);
            }
        }
    }
}

// Colour weights green double and shifts by 4, and Luminance compares (R + 2G + B) / 4 and shifts
// by 2, so both stay within 0..16383. RGBValue takes the mean channel difference (0..65535). The
// `D < k` test keeps every read inside the part of `g_Falloff` filled for this k.
void compareRows(TaskFuncParams tp)
{
    const PickJob& jb = jobOf(tp);
    const int Rr = jb.ref[0], Gr = jb.ref[1], Br = jb.ref[2];
    const int lumRef = (Rr + 2 * Gr + Br) >> 2;
    const std::size_t w = static_cast<std::size_t>(jb.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* p = jb.prepared + y * w * 3;
        std::uint16_t* m = jb.mask + y * w;
        for (std::size_t x = 0; x < w; ++x, p += 3) {
            const int R = p[0], G = p[1], B = p[2];
            int D;
            if (jb.kind == Colour)
                D = (2 * absDiff(Gr, G) + absDiff(Br, B) + absDiff(Rr, R)) >> 4;
            else if (jb.kind == Luminance)
                D = absDiff(lumRef, (R + 2 * G + B) >> 2) >> 2;
            else
                D = (absDiff(Rr, R) + absDiff(Gr, G) + absDiff(Br, B)) / 3;
            if (jb.replace)
                m[x] = static_cast<std::uint16_t>(D < jb.k ? g_Falloff[D] : 0);
            else if (D < jb.k && g_Falloff[D] > m[x])
                m[x] = static_cast<std::uint16_t>(g_Falloff[D]);
        }
    }
}

// A hit is decided by width, height and type alone. The picture is read only when a new copy is
// prepared.
std::uint16_t* allocCreateMaskBuffer(int width, int height, const std::uint16_t* image, int type)
{
    if (!image || width < 1 || height < 1 || type < 0 || type > 2)
        return nullptr;
    SPCreateMaskBuffer& cache = MP_CreateMaskCache;
    if (cache.pixels && cache.width == width && cache.height == height && cache.type == type)
        return cache.pixels;
    // The old copy is released before the new allocation, so at most one prepared copy is held.
    MP_UI_ReleaseCreateMaskBuffer();
    // Each pixel takes 6 bytes, for three 16-bit channels. The product is taken in 64 bits so
    // large pictures do not overflow int.
    const std::uint64_t bytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 6u;
    auto* pixels = static_cast<std::uint16_t*>(MP_Alloc(static_cast<std::size_t>(bytes)));
    if (!pixels)
        return nullptr;
    // The cache records the buffer before it is prepared, so the failure path below can release it
    // through the cache.
    cache.pixels = pixels;
    cache.width = width;
    cache.height = height;
    cache.type = type;

    g_PickJob = PickJob{};
    g_PickJob.task.job = &g_PickJob;
    g_PickJob.width = width;
    g_PickJob.height = height;
    g_PickJob.image = image;
    g_PickJob.prepared = pixels;
    MP_SPRunBands(type == 0 ? copyRows : (type == 1 ? normaliseRows : detailRows), &g_PickJob.task, 0, height);

    // The blur size grows with the picture: under 3 megapixels it is 2, under 18 it is 4,
    // otherwise 6. For example, a 12-megapixel picture gets 4.
    const float mp = static_cast<float>(static_cast<std::int64_t>(width) * height) / 1000000.0f;
    const int s = mp < 3.0f ? 2 : (mp < 18.0f ? 4 : 6);
    // An unsoftened copy kept in the cache would be compared at every later click: without the
    // blur's memory nothing is cached.
    if (MP_MT_BlurRGB16KernelSize(s, 2, width, height, pixels, pixels, 6, 6) != MP_SUCCESS) {
        MP_UI_ReleaseCreateMaskBuffer();
        return nullptr;
    }
    if (MP_UI_GetVerbose() == 1)
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", s);
    return pixels;
}

// -2 and -99 before anything is taken or touched.
int checkArguments(int x, int y, int width, int height, const std::uint16_t* mask, const std::uint16_t* image)
{
    if (!mask || !image)
        return MP_ZEROPOINTER;
    // The window checks the point; a point outside would be read outside the picture.
    if (width < 1 || height < 1 || x < 0 || y < 0 || x >= width || y >= height)
        return MP_BADSIZE;
    return MP_SUCCESS;
}

// The steps are done in a fixed order: falloff table, prepared copy, reference colour, then the
// comparison of every pixel against that reference.
int createMask(Kind kind, int mode, int x, int y, int width, int height, std::uint16_t* mask,
               const std::uint16_t* image, float tolerance)
{
    const double start = MP_GetTime();
    const int k = MP_SPPickTolerance(tolerance);
    // For example, k = 4 gives 65535, 49151, 32767 and 16383 for d = 0..3.
    for (int d = 0; d < k; ++d)
        g_Falloff[d] = static_cast<int>(static_cast<std::int64_t>(k - d) * 65535 / k);
    // Colour compares the normalised copy, while Luminance and RGBValue compare the plain copy;
    // both copies are blurred.
    std::uint16_t* prepared = allocCreateMaskBuffer(width, height, image, kind == Colour ? 1 : 0);
    if (!prepared)
        return MP_OUTOFMEMORY;
    int ref[3] = {0, 0, 0};
    // RGBValue takes the single prepared pixel. The other two kinds average a 7 x 7 window (radius
    // 3, 49 samples).
    if (kind == RGBValue) {
        const std::uint16_t* p = prepared + (static_cast<std::size_t>(y) * width + x) * 3;
        ref[0] = p[0];
        ref[1] = p[1];
        ref[2] = p[2];
    } else {
        MP_CalcSPAverageColorAtPos(x, y, width, height, prepared, 3, &ref[0], &ref[1], &ref[2]);
    }
    g_PickJob = PickJob{};
    g_PickJob.task.job = &g_PickJob;
    g_PickJob.width = width;
    g_PickJob.height = height;
    g_PickJob.k = k;
    g_PickJob.kind = kind;
    // Mode 1 replaces the mask; any other mode merges into it.
    g_PickJob.replace = mode == 1;
    g_PickJob.ref[0] = ref[0];
    g_PickJob.ref[1] = ref[1];
    g_PickJob.ref[2] = ref[2];
    g_PickJob.prepared = prepared;
    g_PickJob.mask = mask;
    MP_SPRunBands(compareRows, &g_PickJob.task, 0, height);
    if (MP_UI_GetVerbose() == 1) {
        static const char* const kNames[] = {"MP_UI_CreateMaskAtPosFromLuminance", "MP_UI_CreateMaskAtPosFromColor",
                                             "MP_UI_CreateMaskAtPosFromDetail"};
        std::printf("%s %10.4f ms \r\n", kNames[kind], MP_GetTimeSince(start));
    }
    return MP_SUCCESS;
}

int createMaskEntry(Kind kind, int mode, int x, int y, int width, int height, std::uint16_t* mask,
                    const std::uint16_t* image, float tolerance)
{
    const int checked = checkArguments(x, y, width, height, mask, image);
    if (checked != MP_SUCCESS)
        return checked;
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    return createMask(kind, mode, x, y, width, height, mask, image, tolerance);
}

} // namespace

// The tolerance is squared before scaling. For example, 0.5 gives trunc(0.25 x 16383) = 4095. The
// minimum of 1 keeps the falloff division away from zero; at k = 1 only distance 0 selects, at
// full weight.
int MP_SPPickTolerance(float tolerance)
{
    const float t = MP_SPClamp01(tolerance);
    const int k = static_cast<int>(t * t * 16383.0f);
    return k > 1 ? k : 1;
}

// This entry reverses the mode: addMode 1 merges and anything else replaces. Type 0, 1 and 2
// select Luminance, Colour and RGBValue.
int MP_UI_CreateMaskAtPos(int type, int addMode, int x, int y, int width, int height, std::uint16_t* mask,
                          const std::uint16_t* image, float tolerance)
{
    if (!mask || !image)
        return MP_ZEROPOINTER;
    if (type < 0 || type > 2)
        return MP_BADSIZE;
    static const Kind kKinds[] = {Luminance, Colour, RGBValue};
    return createMaskEntry(kKinds[type], addMode == 1 ? 0 : 1, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromLuminance(int mode, int x, int y, int width, int height, std::uint16_t* mask,
                                       const std::uint16_t* image, float tolerance)
{
    return createMaskEntry(Luminance, mode, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromColor(int mode, int x, int y, int width, int height, std::uint16_t* mask,
                                   const std::uint16_t* image, float tolerance)
{
    return createMaskEntry(Colour, mode, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromDetail(int mode, int x, int y, int width, int height, std::uint16_t* mask,
                                    const std::uint16_t* image, float tolerance)
{
    return createMaskEntry(RGBValue, mode, x, y, width, height, mask, image, tolerance);
}

// The pointer stays owned by the cache. A later call with another size or type releases it through
// MP_UI_ReleaseCreateMaskBuffer.
std::uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const std::uint16_t* image, int type)
{
    const MP_EngineBusyScope busy;
    if (!busy.entered())
        return nullptr;
    return allocCreateMaskBuffer(width, height, image, type);
}

// Clamped positions repeat border pixels, so the count is always (2r + 1)^2. For example, radius 3
// at (0, 0) counts pixel (0, 0) sixteen times. A null or empty picture yields 0 for each requested
// channel, and division truncates.
void MP_CalcSPAverageColorAtPos(int x, int y, int width, int height, const std::uint16_t* image, int radius,
                                int* red, int* green, int* blue)
{
    std::int64_t sum[3] = {0, 0, 0};
    if (image && width >= 1 && height >= 1) {
        // Larger windows only repeat border pixels; the cap keeps the count in range.
        const int r = radius < 0 ? 0 : (radius > 32767 ? 32767 : radius);
        const std::int64_t count = (2 * static_cast<std::int64_t>(r) + 1) * (2 * static_cast<std::int64_t>(r) + 1);
        for (std::int64_t dy = -r; dy <= r; ++dy) {
            const std::int64_t yy = y + dy < 0 ? 0 : (y + dy > height - 1 ? height - 1 : y + dy);
            const std::uint16_t* row = image + static_cast<std::size_t>(yy) * width * 3;
            for (std::int64_t dx = -r; dx <= r; ++dx) {
                const std::int64_t xx = x + dx < 0 ? 0 : (x + dx > width - 1 ? width - 1 : x + dx);
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += row[3 * xx + ch];
            }
        }
        for (auto& s : sum)
            s /= count;
    }
    if (red)
        *red = static_cast<int>(sum[0]);
    if (green)
        *green = static_cast<int>(sum[1]);
    if (blue)
        *blue = static_cast<int>(sum[2]);
}
