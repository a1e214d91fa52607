// The selective painter's effect pass: work buffers, region, scratch preparation and the order
// of the steps.

#include "dormant/engine/MP_PainterEffects.h"

#include "dormant/engine/MP_PainterBands.h"
#include "dormant/engine/MP_PainterComposite.h"
#include "dormant/engine/MP_PainterLocalEffects.h"
#include "dormant/engine/MP_PainterPixelEffects.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const char* const kEffectNames[SP_EFFECT_SLOTS] = {
    "OriginalBlend", "Expose_Neg",   "Expose", "ColorIntensity", "ColorIntensity_Neg", "ColorShift", "Sharpen",
    "Blur",          "Details",      "Details_Neg", "Contrast",  "Contrast_Neg",       "Redeyes",    "Beauty",
    "EffectBlend"};

// The second effect pass, in this order: the blends with the original first, Sharpen last.
const int kSecondPass[] = {SP_ORIGINALBLEND, SP_REDEYES,    SP_BEAUTY,         SP_EXPOSE_NEG,  SP_EXPOSE,
                           SP_DETAILS,       SP_DETAILS_NEG, SP_COLORSHIFT,    SP_COLORINTENSITY,
                           SP_COLORINTENSITY_NEG, SP_CONTRAST, SP_CONTRAST_NEG, SP_SHARPEN};

constexpr int kTextureSlots = 1280;

long long clampLL(long long v, long long lo, long long hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool effectEnabled(const SPEffectData* d, int k)
{
    return d->effect_mask[k] && d->effect_active[k] == 1 && d->effect_strength[k] > 0.0f;
}

// A mask end m (0..maskSize) mapped onto the picture: clamp(trunc(m / maskSize x size), 0, size).
int mapEnd(long long m, unsigned maskSize, unsigned size)
{
    const float v = static_cast<float>(m) / static_cast<float>(maskSize) * static_cast<float>(size);
    if (!(v > 0.0f))
        return 0;
    if (v >= static_cast<float>(size))
        return static_cast<int>(size);
    return static_cast<int>(v);
}

// Mask row or column of every picture row or column.
void fillTable(int* table, unsigned size, unsigned maskSize)
{
    for (unsigned i = 0; i < size; ++i) {
        const float v = static_cast<float>(maskSize) * static_cast<float>(i) / static_cast<float>(size);
        long long m = v > 0.0f ? static_cast<long long>(v) : 0;
        table[i] = static_cast<int>(clampLL(m, 0, static_cast<long long>(maskSize) - 1));
    }
}

struct Region {
    int x0, y0, x1, y1;
};

Region regionOf(const SPEffectData* d)
{
    const long long mw = d->mask_width, mh = d->mask_height;
    long long mx0 = 0, mx1 = mw, my0 = 0, my1 = mh;
    if (d->brush_x >= 0 && d->brush_y >= 0) {
        // trunc(radius x 707); NaN counts as 0 and huge values stop at a size no mask reaches.
        const float rf = d->brush_radius * 707.0f;
        long long r = 0;
        if (rf > 0.0f || rf < 0.0f)
            r = static_cast<long long>(rf > 4.0e9f ? 4.0e9f : (rf < -4.0e9f ? -4.0e9f : rf));
        mx0 = clampLL(d->brush_x - r, 0, mw);
        mx1 = clampLL(d->brush_x + r, 0, mw);
        my0 = clampLL(d->brush_y - r, 0, mh);
        my1 = clampLL(d->brush_y + r, 0, mh);
    }
    Region g;
    g.x0 = mapEnd(mx0, d->mask_width, d->width);
    g.x1 = mapEnd(mx1, d->mask_width, d->width);
    g.y0 = mapEnd(my0, d->mask_height, d->height);
    g.y1 = mapEnd(my1, d->mask_height, d->height);
    // A negative radius gives ends in the wrong order: nothing to do.
    if (g.x1 < g.x0)
        g.x1 = g.x0;
    if (g.y1 < g.y0)
        g.y1 = g.y0;
    return g;
}

// The work of one call: tables, scratch plane and its tag, region.
class PassFrame {
public:
    ~PassFrame()
    {
        MP_Free(m_columns);
        MP_Free(m_rows);
    }

    // The checks and allocations every call starts with; MP_SUCCESS or the code to return.
    int begin(SPEffectData* d)
    {
        if (!d || !d->unprocessed || !d->processed || !d->result)
            return MP_ZEROPOINTER;
        if (d->width == 0 || d->height == 0 || d->mask_width == 0 || d->mask_height == 0)
            return MP_NORESOLUTION;
        if (d->width > INT_MAX || d->height > INT_MAX || d->mask_width > INT_MAX || d->mask_height > INT_MAX)
            return MP_BADSIZE;
        m_d = d;
        m_w = static_cast<int>(d->width);
        m_h = static_cast<int>(d->height);
        m_columns = static_cast<int*>(MP_Alloc(static_cast<std::size_t>(m_w) * sizeof(int)));
        m_rows = m_columns ? static_cast<int*>(MP_Alloc(static_cast<std::size_t>(m_h) * sizeof(int))) : nullptr;
        const std::uint64_t values = static_cast<std::uint64_t>(m_w) * static_cast<std::uint64_t>(m_h) * 3u;
        m_scratch = m_rows ? MP_GetSPScratchPlane(values) : nullptr;
        if (!m_scratch)
            return MP_OUTOFMEMORY;
        fillTable(m_columns, d->width, d->mask_width);
        fillTable(m_rows, d->height, d->mask_height);
        m_region = regionOf(d);
        m_tag = SP_SCRATCH_NONE;
        copyRegion();
        return MP_SUCCESS;
    }

    // Prepares the scratch for the slot and runs its driver; false when the scratch could not be
    // prepared (the effect is skipped).
    bool runSlot(int slot, int variant)
    {
        const double t = MP_GetTime();
        if (!prepareScratch(slot))
            return false;
        callDriver(slot, variant);
        if (MP_UI_GetVerbose())
            std::printf("%6.2f ms - MP_CalcSPEffects_%s \r\n", MP_GetTimeSince(t), kEffectNames[slot]);
        return true;
    }

    void compositePass()
    {
        for (int k = 0; k < SP_COMPOSITE_MASKS; ++k) {
            if (!m_d->composite_mask[k] || !m_d->composite_picture[k] || m_d->composite_active[k] != 1
                || !(m_d->composite_strength[k] > 0.0f))
                continue;
            double t = MP_GetTime();
            MP_CalcSPCompositeTable(m_d, k);
            if (MP_UI_GetVerbose())
                std::printf("%6.2f ms - Composite create table \r\n", MP_GetTimeSince(t));
            t = MP_GetTime();
            MP_CalcSPCompositeMask(m_d, k, m_region.x0, m_region.y0, m_region.x1, m_region.y1, m_columns, m_rows);
            if (MP_UI_GetVerbose())
                std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                            MP_GetTimeSince(t), k, m_d->composite_active[k],
                            static_cast<double>(m_d->composite_zoom[k]),
                            static_cast<double>(m_d->composite_scroll_h[k]),
                            static_cast<double>(m_d->composite_scroll_v[k]));
        }
    }

    void texturePass()
    {
        const bool verbose = MP_UI_GetVerbose() != 0;
        for (int k = 0; k < SP_TEXTURE_MASKS; ++k) {
            if (!m_d->texture_mask[k] || m_d->texture_active[k] != 1 || !(m_d->texture_strength[k] > 0.0f)
                || m_d->texture_index[k] < 0 || m_d->texture_index[k] >= kTextureSlots)
                continue;
            double t = MP_GetTime();
            if (m_tag != SP_SCRATCH_TEXTURE) {
                m_tag = SP_SCRATCH_NONE;
                const int b = static_cast<int>(static_cast<double>(largerSide()) * 0.02);
                reliefLuminance(b);
                if (verbose)
                    std::printf("%6.2f ms - MP_CalcSPLuminanceMap \r\n", MP_GetTimeSince(t));
                t = MP_GetTime();
                const int rc = MP_MT_BlurUnsignedShortBufferKernelSize(b, 2, m_w, m_h, m_scratch, m_scratch, 2, 2);
                if (verbose)
                    std::printf("%6.2f ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n", MP_GetTimeSince(t));
                t = MP_GetTime();
                if (rc != MP_SUCCESS)
                    continue;
                const unsigned maskSide = m_d->mask_width > m_d->mask_height ? m_d->mask_width : m_d->mask_height;
                float g = powf(static_cast<float>(largerSide()) / static_cast<float>(maskSide), 0.9f);
                g = g < 0.001f ? 0.001f : (g > 1.0f ? 1.0f : g);
                MP_CalcGradientFromLuminanceMap(m_d, m_scratch, m_region.x0, m_region.y0, m_region.x1, m_region.y1,
                                                1, g);
                if (verbose)
                    std::printf("%6.2f ms - MP_CalcGradientFromLuminanceMap \r\n", MP_GetTimeSince(t));
                t = MP_GetTime();
                m_tag = SP_SCRATCH_TEXTURE;
            }
            MP_CalcSPPhongTable(m_d, k);
            if (verbose)
                std::printf("%6.2f ms - Phongtable \r\n", MP_GetTimeSince(t));
            t = MP_GetTime();
            unsigned char* map = MP_CalcSPUVMap(m_d, k);
            if (verbose)
                std::printf("%6.2f ms - Create UV-Map \r\n", MP_GetTimeSince(t));
            t = MP_GetTime();
            MP_CalcSPTextureMask(m_d, k, m_region.x0, m_region.y0, m_region.x1, m_region.y1, m_w, m_h, m_columns,
                                 m_rows, m_scratch, map);
            if (verbose)
                std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", MP_GetTimeSince(t),
                            k, m_d->texture_index[k], static_cast<double>(m_d->texture_scale[k]),
                            static_cast<double>(m_d->texture_specularity[k]));
        }
    }

private:
    int largerSide() const { return m_w > m_h ? m_w : m_h; }

    // [lo - grow, hi + grow) on a circle of size: one or two ranges inside 0..size.
    static int wrappedRanges(int lo, int hi, int grow, int size, int (*out)[2])
    {
        const long long a = static_cast<long long>(lo) - grow, e = static_cast<long long>(hi) + grow;
        if (e - a >= size) {
            out[0][0] = 0;
            out[0][1] = size;
            return 1;
        }
        int n = 0;
        out[n][0] = static_cast<int>(clampLL(a, 0, size));
        out[n++][1] = static_cast<int>(clampLL(e, 0, size));
        if (a < 0) {
            out[n][0] = static_cast<int>(size + a);
            out[n++][1] = size;
        } else if (e > size) {
            out[n][0] = 0;
            out[n++][1] = static_cast<int>(e - size);
        }
        return n;
    }

    // The luminance under the relief: the gradient of the region's rim reads the blurred plane
    // one pixel further, wrapped across the picture's edges, and the blur reads b pixels further
    // still. Every value the region reads is made from the current result.
    void reliefLuminance(int b)
    {
        if (m_region.x1 <= m_region.x0 || m_region.y1 <= m_region.y0)
            return;
        int cols[2][2], rows[2][2];
        const int nc = wrappedRanges(m_region.x0, m_region.x1, b + 1, m_w, cols);
        const int nr = wrappedRanges(m_region.y0, m_region.y1, b + 1, m_h, rows);
        for (int i = 0; i < nr; ++i)
            for (int j = 0; j < nc; ++j)
                MP_CalcSPLuminanceMap(m_d, m_scratch, cols[j][0], rows[i][0], cols[j][1], rows[i][1], 0);
    }

    void copyRegion()
    {
        if (m_d->result == m_d->processed || m_region.x1 <= m_region.x0)
            return;
        const std::size_t bytes = static_cast<std::size_t>(m_region.x1 - m_region.x0) * 3 * sizeof(std::uint16_t);
        for (int y = m_region.y0; y < m_region.y1; ++y) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_w) + m_region.x0) * 3;
            std::memcpy(m_d->result + at, m_d->processed + at, bytes);
        }
    }

    // The blurred luminance plane of a local-tone effect: luminance of `result` over the region
    // widened by k, three box passes of total size k.
    bool blurredLuminance(int tag)
    {
        if (m_tag == tag)
            return true;
        m_tag = SP_SCRATCH_NONE;
        int k = static_cast<int>(static_cast<double>(largerSide()) * 0.02);
        if (k < 3)
            k = 3;
        MP_CalcSPLuminanceMap(m_d, m_scratch, m_region.x0, m_region.y0, m_region.x1, m_region.y1, k);
        // Three passes of total size k reach k pixels: the window of the region widened by k
        // gives the region the values of a blur of the whole plane.
        if (!blurWindow(m_scratch, 1, k, [k](int w, int h, const std::uint16_t* in, std::uint16_t* out) {
                return MP_MT_BlurUnsignedShortBufferKernelSize(k, 3, w, h, in, out, 2, 2);
            }))
            return false;
        m_tag = tag;
        return true;
    }

    // The region widened by reach on each side, clamped to the picture.
    Region widened(int reach) const
    {
        const long long r = reach;
        return Region{static_cast<int>(clampLL(m_region.x0 - r, 0, m_w)),
                      static_cast<int>(clampLL(m_region.y0 - r, 0, m_h)),
                      static_cast<int>(clampLL(m_region.x1 + r, 0, m_w)),
                      static_cast<int>(clampLL(m_region.y1 + r, 0, m_h))};
    }

    // Blurs source (channels values per pixel, picture geometry) into the scratch plane for the
    // pixels of the region; blur(w, h, in, out) blurs a packed plane, in may be out. Only the window
    // of the region widened by the blur's reach is blurred, in a packed copy: edges of the window
    // inside the picture are at least the reach away from the region, and edges on the picture's
    // border are clamped as the blur of the whole plane clamps them. False when the blur (or the
    // copy) could not get its memory.
    template <typename Blur>
    bool blurWindow(const std::uint16_t* source, int channels, int reach, Blur blur)
    {
        if (m_region.x1 <= m_region.x0 || m_region.y1 <= m_region.y0)
            return true;
        const Region win = widened(reach);
        const std::size_t ww = static_cast<std::size_t>(win.x1 - win.x0);
        const std::size_t wh = static_cast<std::size_t>(win.y1 - win.y0);
        const std::size_t stride = static_cast<std::size_t>(m_w) * channels;
        if (ww == static_cast<std::size_t>(m_w) && wh == static_cast<std::size_t>(m_h))
            return blur(m_w, m_h, source, m_scratch) == MP_SUCCESS;
        // A grey plane fits behind itself in the scratch plane; a picture needs memory of its own.
        std::uint16_t* packed = nullptr;
        std::uint16_t* own = nullptr;
        if (channels == 1) {
            packed = m_scratch + static_cast<std::size_t>(m_w) * static_cast<std::size_t>(m_h);
        } else {
            own = static_cast<std::uint16_t*>(MP_Alloc(ww * wh * channels * sizeof(std::uint16_t)));
            if (!own)
                return false;
            packed = own;
        }
        for (std::size_t y = 0; y < wh; ++y)
            std::memcpy(packed + y * ww * channels, source + (win.y0 + y) * stride + win.x0 * channels,
                        ww * channels * sizeof(std::uint16_t));
        const bool ok = blur(static_cast<int>(ww), static_cast<int>(wh), packed, packed) == MP_SUCCESS;
        if (ok) {
            const std::size_t rx = static_cast<std::size_t>(m_region.x0 - win.x0);
            const std::size_t rw = static_cast<std::size_t>(m_region.x1 - m_region.x0);
            for (int y = m_region.y0; y < m_region.y1; ++y) {
                std::uint16_t* to = m_scratch + static_cast<std::size_t>(y) * stride
                                    + static_cast<std::size_t>(m_region.x0) * channels;
                const std::uint16_t* from = packed + (static_cast<std::size_t>(y - win.y0) * ww + rx) * channels;
                std::memcpy(to, from, rw * channels * sizeof(std::uint16_t));
            }
        }
        MP_Free(own);
        return ok;
    }

    bool prepareScratch(int slot)
    {
        switch (slot) {
        case SP_SHARPEN:
            if (m_tag != SP_SCRATCH_SHARPEN) {
                MP_CalcSPLuminanceMap(m_d, m_scratch, m_region.x0, m_region.y0, m_region.x1, m_region.y1, 1);
                m_tag = SP_SCRATCH_SHARPEN;
            }
            return true;
        case SP_BLUR:
            if (m_tag != SP_SCRATCH_BLUR) {
                m_tag = SP_SCRATCH_NONE;
                // Two passes of radius size / 2 reach twice that radius.
                const int size = largerSide() / 10;
                auto blur = [size](int w, int h, const std::uint16_t* in, std::uint16_t* out) {
                    return MP_MT_BlurRGB16KernelSize(size, 2, w, h, in, out, 6, 6);
                };
                if (!blurWindow(m_d->processed, 3, 2 * (size / 2), blur))
                    return false;
                m_tag = SP_SCRATCH_BLUR;
            }
            return true;
        case SP_DETAILS:
            return blurredLuminance(SP_SCRATCH_DETAILS);
        case SP_DETAILS_NEG:
            return blurredLuminance(SP_SCRATCH_DETAILS_NEG);
        case SP_BEAUTY:
            return blurredLuminance(SP_SCRATCH_BEAUTY);
        default:
            return true;
        }
    }

    void callDriver(int slot, int variant)
    {
        SPEffectData* d = m_d;
        const int x0 = m_region.x0, y0 = m_region.y0, x1 = m_region.x1, y1 = m_region.y1;
        const int* c = m_columns;
        const int* r = m_rows;
        const std::uint16_t* s = m_scratch;
        switch (slot) {
        case SP_ORIGINALBLEND: MP_CalcSPEffects_OriginalBlend(d, slot, x0, y0, x1, y1, c, r); break;
        case SP_EXPOSE_NEG: MP_CalcSPEffects_Expose_Neg(d, slot, x0, y0, x1, y1, c, r, variant); break;
        case SP_EXPOSE: MP_CalcSPEffects_Expose(d, slot, x0, y0, x1, y1, c, r, variant); break;
        case SP_COLORINTENSITY: MP_CalcSPEffects_ColorIntensity(d, slot, x0, y0, x1, y1, c, r, variant); break;
        case SP_COLORINTENSITY_NEG:
            MP_CalcSPEffects_ColorIntensity_Neg(d, slot, x0, y0, x1, y1, c, r, variant);
            break;
        case SP_COLORSHIFT: MP_CalcSPEffects_ColorShift(d, slot, x0, y0, x1, y1, c, r); break;
        case SP_SHARPEN: MP_CalcSPEffects_Sharpen(d, slot, x0, y0, x1, y1, c, r, s, variant); break;
        case SP_BLUR: MP_CalcSPEffects_Blur(d, slot, x0, y0, x1, y1, c, r, s); break;
        case SP_DETAILS: MP_CalcSPEffects_Details(d, slot, x0, y0, x1, y1, c, r, s, variant); break;
        case SP_DETAILS_NEG: MP_CalcSPEffects_Details_Neg(d, slot, x0, y0, x1, y1, c, r, s, variant); break;
        case SP_CONTRAST: MP_CalcSPEffects_Contrast(d, slot, x0, y0, x1, y1, c, r, variant); break;
        case SP_CONTRAST_NEG: MP_CalcSPEffects_Contrast_Neg(d, slot, x0, y0, x1, y1, c, r, variant); break;
        case SP_REDEYES: MP_CalcSPEffects_Redeyes(d, slot, x0, y0, x1, y1, c, r); break;
        case SP_BEAUTY: MP_CalcSPEffects_Beauty(d, slot, x0, y0, x1, y1, c, r, s, variant); break;
        case SP_EFFECTBLEND: MP_CalcSPEffects_EffectBlend(d, slot, x0, y0, x1, y1, c, r); break;
        default: break;
        }
    }

    SPEffectData* m_d = nullptr;
    int m_w = 0;
    int m_h = 0;
    int* m_columns = nullptr;
    int* m_rows = nullptr;
    std::uint16_t* m_scratch = nullptr;  // the engine's grow-only plane, not released here
    Region m_region{0, 0, 0, 0};
    int m_tag = SP_SCRATCH_NONE;
};

} // namespace

int MP_UI_CalcSPEffects(SPEffectData* data, unsigned flags)
{
    const double start = MP_GetTime();
    if (!data || !data->unprocessed || !data->processed || !data->result)
        return MP_ZEROPOINTER;
    MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    PassFrame frame;
    const int rc = frame.begin(data);
    if (rc != MP_SUCCESS)
        return rc;
    if (flags & SP_FLAG_EFFECTS) {
        if (effectEnabled(data, SP_BLUR))
            frame.runSlot(SP_BLUR, 0);
        if (effectEnabled(data, SP_EFFECTBLEND))
            frame.runSlot(SP_EFFECTBLEND, 0);
    }
    if (flags & SP_FLAG_COMPOSITES)
        frame.compositePass();
    if (flags & SP_FLAG_TEXTURES)
        frame.texturePass();
    if (flags & SP_FLAG_EFFECTS) {
        for (int slot : kSecondPass)
            if (effectEnabled(data, slot))
                frame.runSlot(slot, 0);
    }
    if (MP_UI_GetVerbose())
        std::printf("%6.2f ms - MP_UI_CalcSPEffects Full \r\n", MP_GetTimeSince(start));
    return MP_SUCCESS;
}

int MP_CalcSPEffectSlot(SPEffectData* data, int slot, int variant)
{
    if (!data || !data->unprocessed || !data->processed || !data->result)
        return MP_ZEROPOINTER;
    if (slot < 0 || slot >= SP_EFFECT_SLOTS)
        return MP_BADSIZE;
    if (!data->effect_mask[slot])
        return MP_ZEROPOINTER;
    MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    PassFrame frame;
    const int rc = frame.begin(data);
    if (rc != MP_SUCCESS)
        return rc;
    return frame.runSlot(slot, variant) ? MP_SUCCESS : MP_OUTOFMEMORY;
}

const char* MP_SPEffectName(int slot) { return slot >= 0 && slot < SP_EFFECT_SLOTS ? kEffectNames[slot] : ""; }

void MP_SPRunEffectDriver(SPEffectFrame* job, MP_TaskFunc fn, SPEffectData* data, int slot, int x0, int y0, int x1,
                          int y1, const int* columnTable, const int* rowTable, const std::uint16_t* scratch)
{
    if (!job || !fn || !data || !data->result || !columnTable || !rowTable || slot < 0 || slot >= SP_EFFECT_SLOTS
        || !data->effect_mask[slot] || x1 <= x0 || y1 <= y0)
        return;
    *job = SPEffectFrame{data, slot, x0, x1, columnTable, rowTable, scratch};
    TaskFuncParams tp{};
    tp.x0 = x0;
    tp.x1 = x1;
    tp.job = job;
    MP_SPRunEffectBands(fn, &tp, y0, y1);
}

int MP_SPStrengthFactor(const SPEffectData* data, int slot, float factor)
{
    return static_cast<int>(MP_SPClamp01(data->effect_strength[slot]) * factor * 16384.0f);
}
