#pragma once
// Both workers of a colour operator on one fixture: the fast path with a plain layer row, the
// full path with the area ellipse, whose middle has weight 1 so that its pixels carry the
// operator's own result through the epilogue.

#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <functional>

namespace colourtest {

enum class Path { Fast, Full };

inline const char* pathName(Path path) { return path == Path::Fast ? "fast" : "full"; }

class ColourPathTest : public ColourTest {
protected:
    // Runs key through the dispatcher with the record filled by fill; layerRow names the layer
    // row, the geometry row follows it.
    static Image runPath(const char* key, Path path, const Image& src, int layerRow,
                         const std::function<void(MP_Params&)>& fill, MP_Params* used = nullptr)
    {
        MP_Params p = record();
        fill(p);
        p.p[layerRow][0] = 0.0f;
        p.p[layerRow][1] = 100.0f;
        if (path == Path::Full) {
            putEllipse(p, layerRow + 1);
            p.geometry_needed = MP_CalcGeometryNeeded(&p, layerRow + 1);
        }
        const Image out = direct(key, src, p);
        if (used)
            *used = p;
        return out;
    }
    // Three sliders at 0.5 (exponents 1) keep every 16-bit value within truncation on both
    // paths (the full path through opacity 99.99 %).
    static void expectIdentityAtHalf(const char* key)
    {
        const Image all = allValuesImage();
        for (Path path : {Path::Fast, Path::Full}) {
            MP_Params p = record();
            p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
            p.p[3][1] = path == Path::Fast ? 100.0f : 99.99f;
            const Image out = direct(key, all, p, 256, 256);
            for (std::size_t i = 0; i < all.size(); ++i)
                ASSERT_NEAR(out[i], all[i], 1) << key << " " << pathName(path) << " sample " << i;
        }
    }
    // The pixels whose result is the operator's own: all on the fast path, the ellipse's full
    // middle on the full path.
    static void forOwnPixels(Path path, const MP_Params& p, int layerRow, const std::function<void(std::size_t)>& fn)
    {
        int seen = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (path == Path::Fast || weight(p, layerRow + 1, x, y) >= 1.0f) {
                    ++seen;
                    fn(3 * (static_cast<std::size_t>(y) * W + x));
                }
        ASSERT_GT(seen, 100);
    }
};

} // namespace colourtest
