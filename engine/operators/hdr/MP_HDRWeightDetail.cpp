// The two detail HDR weight operators: a pixel weighs by the gradient energy around it, of
// the powered luminance or of the channel that differs most.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/hdr/MP_HDRWeight.h"
#include "engine/operators/hdr/MP_HDRWeightCommon.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace MP_HDR;

namespace {

// g_tableA: Pd (detail); g_tableB: Dn; g_qc: Qc (rgbdetail).
// plane0: Gd; plane1: Gd4, the sums of four columns from x (only while x + 3 < width).
int g_qc[65536];

// Entry i of Pd is (i / 65535)^sqrt(globalev) x 65535, so globalev 4 and i = 32768 give about
// 16384. Dn is (1 - |daynight - v|) x 0.2 x W, largest where the pixel's level equals daynight.
void detailTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float e = MP_sqrt(j.globalev);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float v = static_cast<float>(i) / 65535.0f;
        g_tableA[i] = MP_pow(v, e) * 65535.0f;
        g_tableB[i] = (1.0f - MP_fabs(j.daynight - v)) * 0.2f * j.W;
    }
}

void rgbdetailTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // rgbdetail uses the exponent globalev^1.5 and stores Qc truncated to integers in 0..65535.
    const float e = MP_pow(j.globalev, 1.5f);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float v = static_cast<float>(i) / 65535.0f;
        g_tableB[i] = (1.0f - MP_fabs(j.daynight - v)) * 0.2f * j.W;
        g_qc[i] = MP_HDRPowIndex(i, e);
    }
}

// The four-column sums of one row of Gd.
void columnSums(const MP_JobBlock& j, int y)
{
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width);
    const float* g = static_cast<const float*>(j.plane0) + row;
    float* g4 = static_cast<float*>(j.plane1) + row;
    // Only columns with four samples to the right get a sum; the window pass never reads the
    // others.
    for (int x = 0; x + 3 < j.width; ++x)
        g4[x] = g[x] + g[x + 1] + g[x + 2] + g[x + 3];
}

inline float poweredLum(const MP_JobBlock& j, std::size_t i)
{
    const std::uint16_t* s = j.src + 3 * i;
    // With luminance weights at scale 16383 the weighted sum shifted by 14 lands near 0..65535.
    // For example, weights adding up to 16383 on a white pixel give (16383 x 65535) >> 14 = 65531;
    // the mask keeps the index inside the table when the weights add up to more.
    return g_tableA[(j.wr * s[0] + j.wg * s[1] + j.wb * s[2]) >> 14 & 0xFFFFu];
}

// Gd of rows y0..y1-1 from the energy of one step, edge(neighbour, pixel), and the rows'
// column sums when the window needs them.
template <class Edge>
void gradientRows(const MP_JobBlock& j, int y0, int y1, Edge edge)
{
    float* Gd = static_cast<float*>(j.plane0);
    std::size_t n[4];
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            // At the border a clamped neighbour is the pixel itself and adds no energy.
            MP_HDRNeighbours(j, x, y, n);
            float s = 0.0f;
            for (std::size_t i : n)
                s += edge(i, c);
            Gd[c] = s;
        }
        // plane1 is set only when the window is wider than the neighbours, so the column sums are
        // skipped otherwise.
        if (j.plane1)
            columnSums(j, y);
    }
}

void detailGradient(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    gradientRows(j, tp.y0, tp.y1, [&](std::size_t i, std::size_t c) {
        const float d = poweredLum(j, i) - poweredLum(j, c);
        return d * d;
    });
}

inline int channelSpread(const std::uint16_t* a, const std::uint16_t* b)
{
    // The step's energy is the largest per-channel difference of powered values, not a squared
    // one.
    const int r = std::abs(g_qc[a[0]] - g_qc[b[0]]);
    const int g = std::abs(g_qc[a[1]] - g_qc[b[1]]);
    const int bl = std::abs(g_qc[a[2]] - g_qc[b[2]]);
    return MP_max(r, MP_max(g, bl));
}

void rgbdetailGradient(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    gradientRows(j, tp.y0, tp.y1, [&](std::size_t i, std::size_t c) {
        return static_cast<float>(channelSpread(j.src + 3 * i, j.src + 3 * c));
    });
}

inline std::uint16_t detailWeight(const MP_JobBlock& j, std::size_t c, float s)
{
    const std::uint16_t* p = j.src + 3 * c;
    // 5461 / 16384 is about one third, so this is the channel mean: white gives (196605 x 5461) >>
    // 14 = 65531. The cap keeps the result a table index.
    const std::uint32_t m = MP_HDRCapIndex(((p[0] + p[1] + p[2]) * 5461u) >> 14);
    // Dividing by 65535² brings the summed energy down before the root; the store then clamps to
    // 0..1.
    return MP_HDRStoreWeight(MP_sqrt(s / (65535.0f * 65535.0f)) * g_tableB[m]);
}

// Every row and column of the window, four columns at a time through the column sums.
void detailWindow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float* Gd = static_cast<const float*>(j.plane0);
    const float* Gd4 = static_cast<const float*>(j.plane1);
    const int K = j.K;
    // Gd4 starts are limited to width - 4, where column sums exist, and to quads that end inside
    // the window. The leftover columns are added one by one.
    const int lastQuad = j.width - 4;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Rows of the window are cut at the image edges, so border pixels sum fewer samples.
        const int ky0 = y < K ? -y : -K;
        const int ky1 = j.height - 1 - y < K ? j.height - 1 - y : K;
        for (int x = 0; x < j.width; ++x) {
            float s = 0.0f;
            for (int ky = ky0; ky <= ky1; ++ky) {
                const int lx = j.lx[500 + ky];
                int a = x < lx ? 0 : x - lx;
                const int b = j.width - 1 - x < lx ? j.width - 1 : x + lx;
                const std::size_t row = static_cast<std::size_t>(y + ky) * static_cast<std::size_t>(j.width);
                for (; a + 3 <= b && a <= lastQuad; a += 4)
                    s += Gd4[row + a];
                for (; a <= b; ++a)
                    s += Gd[row + a];
            }
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            j.dst[c] = detailWeight(j, c, s);
        }
    }
}

void detailNeighbours(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float* Gd = static_cast<const float*>(j.plane0);
    std::size_t n[4];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            MP_HDRNeighbours(j, x, y, n);
            // With K = 1 the window is the pixel plus its four clamped neighbours.
            const float s = Gd[n[0]] + Gd[n[2]] + Gd[c] + Gd[n[1]] + Gd[n[3]];
            j.dst[c] = detailWeight(j, c, s);
        }
}

int runDetail(int width, int height, const unsigned short* src, unsigned short* dst, const MP_Params* p,
              MP_TaskFunc tables, MP_TaskFunc gradient)
{
    MP_HDRPrepareJob(g_job, width, height, src, dst, p, 16383.0f);
    MP_HDRSetWindow(g_job, p);
    const std::size_t n = static_cast<std::size_t>(g_job.width) * static_cast<std::size_t>(g_job.height);
    // An empty image returns before any buffer is requested.
    if (n == 0)
        return MP_SUCCESS;
    // A K of 1 uses the five-point sum and needs no column-sum plane.
    const bool window = g_job.K > 1;
    unsigned char* b = MP_GetBuffer(n * sizeof(float) * (window ? 2 : 1));
    if (!b)
        return MP_OUTOFMEMORY;
    g_job.plane0 = b;
    g_job.plane1 = window ? b + n * sizeof(float) : nullptr;
    // Order matters: the gradient reads the tables, and the weight pass reads Gd of rows in other
    // bands, so MP_HDRRunPlanes must finish all rows first.
    MP_HDRRunTable(tables, p);
    MP_HDRRunPlanes(gradient, p, g_job.height);
    MP_HDRRunRows(window ? detailWindow : detailNeighbours, p, g_job.height);
    return MP_SUCCESS;
}

} // namespace

int MP_calcPixelHDRdetail(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    return runDetail(width, height, src, dst, params, detailTables, detailGradient);
}

int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    return runDetail(width, height, src, dst, params, rgbdetailTables, rgbdetailGradient);
}
