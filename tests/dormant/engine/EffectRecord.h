#pragma once
// A painter effect record over pictures and masks that the test owns.

#include "dormant/engine/MP_PainterEffects.h"
#include "tests/dormant/engine/PainterFixture.h"

#include <array>
#include <cstdint>
#include <vector>

struct EffectRecord {
    int w, h, mw, mh;
    Plane unprocessed, processed, result;
    std::array<Plane, SP_EFFECT_SLOTS> masks;
    SPEffectData d{};

    // Pictures of w x h (result a separate copy of processed), masks of mw x mh.
    EffectRecord(int width, int height, Plane proc, Plane unproc, int maskWidth = 0, int maskHeight = 0)
        : w(width), h(height), mw(maskWidth > 0 ? maskWidth : width), mh(maskHeight > 0 ? maskHeight : height),
          unprocessed(std::move(unproc)), processed(std::move(proc)), result(processed)
    {
        d.brush_x = -1;
        d.brush_y = -1;
        d.width = static_cast<unsigned>(w);
        d.height = static_cast<unsigned>(h);
        d.mask_width = static_cast<unsigned>(mw);
        d.mask_height = static_cast<unsigned>(mh);
        point();
    }
    EffectRecord(const EffectRecord&) = delete;
    EffectRecord& operator=(const EffectRecord&) = delete;

    // Points the record at the buffers (again, after a buffer was replaced); inPlace makes
    // result the processed picture itself.
    void point(bool inPlace = false)
    {
        d.unprocessed = unprocessed.data();
        d.processed = processed.data();
        d.result = inPlace ? processed.data() : result.data();
        for (int k = 0; k < SP_EFFECT_SLOTS; ++k)
            d.effect_mask[k] = masks[k].empty() ? nullptr : masks[k].data();
    }

    void enable(int slot, Plane mask, float strength = 1.0f)
    {
        masks[slot] = std::move(mask);
        d.effect_mask[slot] = masks[slot].data();
        d.effect_active[slot] = 1;
        d.effect_strength[slot] = strength;
    }
    void enableFull(int slot, float strength = 1.0f)
    {
        enable(slot, Plane(static_cast<std::size_t>(mw) * mh, 65535), strength);
    }
    void brush(int x, int y, int radiusPixels)
    {
        d.brush_x = x;
        d.brush_y = y;
        // Half a pixel more, so that the truncation lands on the radius meant.
        d.brush_radius = (static_cast<float>(radiusPixels) + 0.5f) / 707.0f;
    }
    int run(unsigned flags = SP_FLAG_EFFECTS) { return MP_UI_CalcSPEffects(&d, flags); }

    // Channel c of pixel (x, y) of the result the record points at.
    int at(int x, int y, int c = 0) const { return d.result[(static_cast<std::size_t>(y) * w + x) * 3 + c]; }
    Plane output() const { return Plane(d.result, d.result + static_cast<std::size_t>(w) * h * 3); }
};

// An RGB16 picture of one colour.
inline Plane flat(int w, int h, int r, int g, int b)
{
    Plane p(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < p.size(); i += 3) {
        p[i] = static_cast<std::uint16_t>(r);
        p[i + 1] = static_cast<std::uint16_t>(g);
        p[i + 2] = static_cast<std::uint16_t>(b);
    }
    return p;
}
inline Plane flat(int w, int h, int v) { return flat(w, h, v, v, v); }
