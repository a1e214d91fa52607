// The brush shape, its strokes and its blur.

#include "dormant/engine/MP_PainterBrush.h"
#include "tests/dormant/engine/PainterFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/image/MP_BoxBlur.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int N = MP_SP_BRUSH_SIZE;
constexpr int C = MP_SP_BRUSH_CENTRE;

class BrushTest : public PainterFixture {
protected:
    // The brush buffer is one shared, row-major N x N plane that every shape call overwrites, so
    // tests copy it with shape() before the next call.
    static std::uint16_t at(int col, int row) { return MP_UI_GetSPBrushBuffer()[row * N + col]; }
    static Plane shape() { return Plane(MP_UI_GetSPBrushBuffer(), MP_UI_GetSPBrushBuffer() + MP_SP_BRUSH_POINTS); }
    // Fills the whole brush with one weight, so stroke and blur tests see the same weight under
    // every pixel.
    static void setShape(std::uint16_t v) { std::fill(MP_UI_GetSPBrushBuffer(), MP_UI_GetSPBrushBuffer() + MP_SP_BRUSH_POINTS, v); }
    // The brush centred on a flat 64 x 64 picture.
    static Plane flatShape(int type, float size, float opacity, float edge, float softness)
    {
        // Every sample is 30000, so edge detection finds nothing and only size, opacity and
        // softness shape the result.
        const Plane flat(64 * 64 * 3, 30000);
        MP_UI_CalcSPBrushShape(type, 32, 32, 64, 64, flat.data(), size, opacity, edge, softness);
        return shape();
    }
    // Takes the plane by value so the caller's copy survives; the result is what the engine's box
    // blur makes of it with kernel k and the given pass count, for comparison with softened
    // shapes.
    static Plane blurred(Plane p, int k, int passes)
    {
        Plane scratch(MP_SP_BRUSH_POINTS * 3);
        MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(k, passes, N, N, p.data(), p.data(), 2, 2, scratch.data());
        return p;
    }
};

TEST_F(BrushTest, DerivedValues)
{
    struct Case {
        float size, opacity, edge;
        int r, d, rays, T;
        float P;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Radii grow with size: 0.1 gives r = 70 and 1.0 gives r = 705, where d falls one below r;
    // opacity 0.5 halves P to 32767.5.
    const Case cases[] = {
        {0.1f, 1.0f, 1.0f, 70, 70, 439, 20, 65535.0f},
        {0.1f, 0.5f, 0.5f, 70, 70, 439, 2021, 32767.5f},
        {1.0f, 1.0f, 0.001f, 705, 704, 4429, 12582, 65535.0f},
        {1.0f, 1.0f, 0.0009f, 705, 704, 4429, 65536, 65535.0f},
        {0.0f, 0.0f, 0.0f, 1, 1, 6, 65536, 0.0f},
        // Slider values out of range or NaN are clamped before they become radii and weights.
        {2.0f, 2.0f, 2.0f, 705, 704, 4429, 20, 65535.0f},
        {nan, nan, nan, 1, 1, 6, 65536, 0.0f},
        {-1.0f, -1.0f, -1.0f, 1, 1, 6, 65536, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " opacity " << c.opacity << " edge " << c.edge);
        const MP_SPBrushValues v = MP_SPCalcBrushValues(c.size, c.opacity, c.edge);
        EXPECT_EQ(v.r, c.r);
        EXPECT_EQ(v.r2, c.r * c.r);
        EXPECT_EQ(v.d, c.d);
        EXPECT_EQ(v.rays, c.rays);
        EXPECT_EQ(v.T, c.T);
        EXPECT_EQ(v.P, c.P);
    }
    // Softening grows with softness and radius: 1.0 at r = 70 gives 7 and 0.5 gives 2, the kernel
    // sizes that reappear in SofteningAndTypeThree.
    EXPECT_EQ(MP_SPBrushSoftening(1.0f, 70), 7);
    EXPECT_EQ(MP_SPBrushSoftening(0.5f, 70), 2);
    EXPECT_EQ(MP_SPBrushSoftening(0.0f, 705), 0);
    EXPECT_EQ(MP_SPBrushSoftening(std::numeric_limits<float>::quiet_NaN(), 705), 0);
}

TEST_F(BrushTest, RegionOnAFlatPictureIsAParaboloid)
{
    const Plane s = flatShape(2, 0.1f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(s[C * N + C], 65535);
    // With r = 70 the values follow 65535 * (r² - d²) / r² truncated: d = 10 gives 65535 * 4800 /
    // 4900 = 64197, d = 69 gives 1859, and d = 70 gives 0.
    EXPECT_EQ(s[C * N + C + 10], 64197);
    EXPECT_EQ(s[C * N + C + 69], 1859);
    EXPECT_EQ(s[C * N + C + 70], 0);
    EXPECT_EQ(s[C * N + C + 71], 0);
    // Symmetric in the four directions, nothing outside the disc.
    EXPECT_EQ(s[(C - 10) * N + C], 64197);
    EXPECT_EQ(s[C * N + C - 10], 64197);
    EXPECT_EQ(s[(C + 69) * N + C], 1859);
    // The diagonal point (50, 50) lies at d² = 5000, beyond r² = 4900.
    EXPECT_EQ(s[(C + 50) * N + C + 50], 0);
    EXPECT_EQ(flatShape(2, 0.1f, 0.5f, 0.0f, 0.0f)[C * N + C], 32767);
    // Size 0: the centre alone.
    const Plane tiny = flatShape(2, 0.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(tiny[C * N + C], 65535);
    // Size 0 gives r = 1, so every point but the centre stays 0.
    EXPECT_EQ(std::count(tiny.begin(), tiny.end(), 0), MP_SP_BRUSH_POINTS - 1);
}

TEST_F(BrushTest, RegionStopsAtAStep)
{
    // A strong vertical step ten pixels right of the brush centre.
    const Plane pic = columns(200, 120, [](int x) { return x >= 110 ? 60000 : 8000; });
    // The brush centre is picture column 100, so buffer column C + 10 lands on picture column 110,
    // the first bright one.
    MP_UI_CalcSPBrushShape(2, 100, 60, 200, 120, pic.data(), 0.1f, 1.0f, 1.0f, 0.0f);
    const Plane s = shape();
    EXPECT_EQ(s[C * N + C], 65535);
    EXPECT_GT(s[C * N + C - 30], 0);
    for (int row = 0; row < N; ++row)
        for (int col = C + 10; col < N; ++col)
            ASSERT_EQ(s[row * N + col], 0) << col << ", " << row;
    // Without edge detection the region crosses it.
    MP_UI_CalcSPBrushShape(2, 100, 60, 200, 120, pic.data(), 0.1f, 1.0f, 0.0f, 0.0f);
    // With edge 0 the value expected at this distance is the one from the flat picture, so the
    // step is ignored.
    EXPECT_EQ(at(C + 20, C), flatShape(2, 0.1f, 1.0f, 0.0f, 0.0f)[C * N + C + 20]);
}

TEST_F(BrushTest, RaysAtSizeZeroPaintTheCentreCross)
{
    for (auto [opacity, value] : {std::pair{1.0f, 65535}, std::pair{0.5f, 32767}}) {
        const Plane s = flatShape(1, 0.0f, opacity, 0.0f, 0.0f);
        // The expected plane holds the opacity value at the centre and its four neighbours, and 0
        // everywhere else.
        Plane expected(MP_SP_BRUSH_POINTS, 0);
        for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            expected[(C + dy) * N + C + dx] = static_cast<std::uint16_t>(value);
        EXPECT_EQ(s, expected) << "opacity " << opacity;
    }
}

TEST_F(BrushTest, RaysWithoutEdgesPaintACone)
{
    const Plane s = flatShape(1, 0.1f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(s[C * N + C], 65535);
    // Falling outward, gone beyond the radius.
    EXPECT_GT(s[C * N + C + 10], s[C * N + C + 40]);
    EXPECT_GT(s[C * N + C + 40], 0);
    // Size 0.1 gives r = 70, so points 75 from the centre lie outside both along the row and along
    // the column.
    EXPECT_EQ(s[C * N + C + 75], 0);
    EXPECT_EQ(s[(C - 75) * N + C], 0);
}

TEST_F(BrushTest, SofteningAndTypeThree)
{
    const Plane sharp = flatShape(2, 0.1f, 1.0f, 0.0f, 0.0f);
    // Softness 1 and 0.5 at r = 70 give the kernel sizes 7 and 2 from MP_SPBrushSoftening, here
    // with 2 passes each.
    EXPECT_EQ(flatShape(2, 0.1f, 1.0f, 0.0f, 1.0f), blurred(sharp, 7, 2));
    EXPECT_EQ(flatShape(2, 0.1f, 1.0f, 0.0f, 0.5f), blurred(sharp, 2, 2));
    EXPECT_NE(blurred(sharp, 7, 2), sharp);
    // Type 3 keeps the last shape and softens it again, each time.
    flatShape(2, 0.1f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(flatShape(3, 0.1f, 1.0f, 0.0f, 0.0f), sharp);
    const Plane once = flatShape(3, 0.1f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(once, blurred(sharp, 7, 2));
    // A second type-3 call blurs the already blurred buffer, so the softening compounds.
    EXPECT_EQ(flatShape(3, 0.1f, 1.0f, 0.0f, 1.0f), blurred(once, 7, 2));
}

TEST_F(BrushTest, ShapesDoNotDependOnTheWorkerCount)
{
    // A textured picture: edges everywhere, rays of every band cross each other's points.
    const int w = 300, h = 260;
    Plane pic = noise(static_cast<std::size_t>(w) * h * 3, 17, 0, 65535);
    // Setting every seventh sample to 0 walks through all three channels, since 7 is not a
    // multiple of 3, and gives sharp steps throughout.
    for (int i = 0; i < w * h * 3; i += 7)
        pic[i] = 0;
    struct Case {
        int type;
        float size, edge, softness;
    };
    for (const Case& c : {Case{1, 0.12f, 0.3f, 0.0f}, Case{1, 0.3f, 0.0f, 0.4f}, Case{2, 0.12f, 0.05f, 0.0f},
                          Case{2, 0.25f, 0.0f, 0.3f}}) {
        std::vector<Plane> shapes;
        // Results for 1, 3 and 64 workers must match sample for sample, so splitting the work into
        // bands must not change what any ray or region reads.
        for (int workers : {1, 3, 64}) {
            setWorkers(workers);
            MP_UI_CalcSPBrushShape(c.type, 140, 120, w, h, pic.data(), c.size, 0.8f, c.edge, c.softness);
            shapes.push_back(shape());
        }
        EXPECT_EQ(shapes[0], shapes[1]) << "type " << c.type << " size " << c.size;
        EXPECT_EQ(shapes[0], shapes[2]) << "type " << c.type << " size " << c.size;
        // A non-zero maximum keeps the comparison from passing on three empty shapes.
        EXPECT_GT(*std::max_element(shapes[0].begin(), shapes[0].end()), 0);
    }
}

TEST_F(BrushTest, HostileParametersAndTinyPictures)
{
    // Under the sanitizers: long rays that leave the plane, the largest region, brushes at every
    // corner of one-pixel-wide pictures, NaN and out-of-range sliders.
    const Plane flat(64 * 64 * 3, 30000);
    // Size 1.0 gives r = 705 on a 64 x 64 picture; non-zero values at C + 600 and C + 700 show the
    // shape still fills the buffer far past the picture.
    MP_UI_CalcSPBrushShape(1, 32, 32, 64, 64, flat.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(at(C, C), 65535);
    EXPECT_GT(at(C + 600, C), 0);
    MP_UI_CalcSPBrushShape(2, 32, 32, 64, 64, flat.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(at(C, C), 65535);
    EXPECT_GT(at(C + 700, C), 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
        const Plane pic = noise(static_cast<std::size_t>(w) * h * 3, 5);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
            for (int type : {1, 2})
                for (float p : {nan, 2.0f}) {
                    // Every slider gets the same NaN or 2.0; beyond the shape these calls have no
                    // result to check and rely on the sanitizers to catch any access outside the
                    // picture or the brush.
                    MP_UI_CalcSPBrushShape(type, x, y, w, h, pic.data(), p, p, p, p);
                    ASSERT_LE(*std::max_element(MP_UI_GetSPBrushBuffer(), MP_UI_GetSPBrushBuffer() + MP_SP_BRUSH_POINTS),
                              65535);
                    Plane mask(static_cast<std::size_t>(w) * h, 1000);
                    MP_UI_CalcSPBrushAdd(x, y, w, h, mask.data());
                    MP_UI_CalcSPBrushBlur(x, y, w, h, mask.data());
                }
    }
    // Nothing without a picture.
    setShape(123);
    MP_UI_CalcSPBrushShape(2, 0, 0, 64, 64, nullptr, 0.5f, 1.0f, 0.0f, 0.0f);
    MP_UI_CalcSPBrushShape(2, 0, 0, 0, 64, flat.data(), 0.5f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(shape(), Plane(MP_SP_BRUSH_POINTS, 123));
}

TEST_F(BrushTest, StrokesTowardTheirTarget)
{
    enum Stroke { Add, Erase, AddTo, EraseTo };
    struct Case {
        Stroke stroke;
        std::uint16_t shapeValue, target, from, expected;
    };
    // Each case runs on one 1 x 1 mask under the brush centre; AddTo and EraseTo only move toward
    // their target, so 40000 stays above 30000 for AddTo and 20000 stays below it for EraseTo.
    const Case cases[] = {
        {Add, 65535, 0, 0, 49146},        {Add, 65535, 0, 30000, 56648},  {Add, 65535, 0, 65535, 65535},
        {Erase, 65535, 0, 65535, 16387},  {Erase, 65535, 0, 0, 0},        {AddTo, 65535, 30000, 0, 22498},
        {AddTo, 65535, 30000, 40000, 40000}, {EraseTo, 65535, 30000, 60000, 37501},
        {EraseTo, 65535, 30000, 20000, 20000}, {Add, 32768, 0, 0, 28671}, {Add, 7, 0, 0, 0},
        {Erase, 7, 0, 65535, 65535},
        // From 8 on the weight shape >> 3 is at least 1: (65535 >> 14) = 3, then (16383 x 3 + 65535) >> 14.
        {Add, 8, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stroke " << c.stroke << " shape " << c.shapeValue << " from " << c.from);
        setShape(c.shapeValue);
        std::uint16_t px = c.from;
        switch (c.stroke) {
        case Add: MP_UI_CalcSPBrushAdd(0, 0, 1, 1, &px); break;
        case Erase: MP_UI_CalcSPBrushErase(0, 0, 1, 1, &px); break;
        case AddTo: MP_UI_CalcSPBrushAddToValue(0, 0, 1, 1, &px, c.target); break;
        case EraseTo: MP_UI_CalcSPBrushEraseToValue(0, 0, 1, 1, &px, c.target); break;
        }
        EXPECT_EQ(px, c.expected);
    }
    // A null mask must return without writing; the test only needs the call to finish.
    MP_UI_CalcSPBrushAdd(0, 0, 1, 1, nullptr);
}

TEST_F(BrushTest, StrokesAndBlurTouchOnlyThePicture)
{
    // A 5 x 5 mask between guard rows; the full brush at every corner, the middle and far outside.
    const int w = 5, h = 5;
    setShape(65535);
    for (auto [x, y] : {std::pair{0, 0}, {4, 0}, {0, 4}, {4, 4}, {2, 2}, {-800, 2}, {2, 900}, {-2000, -2000}}) {
        // One guard row of 777 before the 5 x 5 mask and one after it catch any write outside the
        // mask.
        Plane guarded(static_cast<std::size_t>(w) * (h + 2), 777);
        std::uint16_t* mask = guarded.data() + w;
        std::fill(mask, mask + w * h, 0);
        // Add, blur, then erase: an erase after an add leaves covered pixels non-zero (one Erase
        // of 65535 at full weight leaves 16387), so non-zero marks where the brush reached.
        MP_UI_CalcSPBrushAdd(x, y, w, h, mask);
        MP_UI_CalcSPBrushBlur(x, y, w, h, mask);
        MP_UI_CalcSPBrushErase(x, y, w, h, mask);
        for (int i = 0; i < w; ++i) {
            EXPECT_EQ(guarded[i], 777);
            EXPECT_EQ(guarded[w * (h + 1) + i], 777);
        }
        // Centres at -707 or beyond, or at w + 707 or h + 707 or beyond, count as missing the
        // picture, so (-800, 2), (2, 900) and (-2000, -2000) must leave every pixel 0.
        const bool inside = x > -707 && y > -707 && x < w + 707 && y < h + 707;
        for (int i = 0; i < w * h; ++i)
            EXPECT_EQ(mask[i] != 0, inside) << "brush at " << x << ", " << y << ", pixel " << i;
    }
}

TEST_F(BrushTest, BlurTakesMeansFromTheUnchangedMask)
{
    // With a second argument of 1, the radius steps from 4 to 5 exactly at 8000000.
    EXPECT_EQ(MP_SPBrushBlurRadius(7999999, 1), 4);
    EXPECT_EQ(MP_SPBrushBlurRadius(8000000, 1), 5);
    EXPECT_EQ(MP_SPBrushBlurRadius(4000, 2000), 5);
    EXPECT_EQ(MP_SPBrushBlurRadius(6000, 5500), 6);

    // One spike at (10, 10) of a 20 x 20 mask: its 9 x 9 box mean is 65535 / 81 = 809 for it and
    // for its right neighbour, read from the copy even after the spike itself was softened.
    const int w = 20;
    for (int workers : {1, 3, 64}) {
        setWorkers(workers);
        setShape(65535);
        Plane mask(w * w, 0);
        mask[10 * w + 10] = 65535;
        MP_UI_CalcSPBrushBlur(10, 10, w, w, mask.data());
        // The weights 8191 and 8193 sum to 16384 = 1 << 14, so each pixel becomes a near-even
        // blend of its box mean and its old value; for the spike that is 33175.
        EXPECT_EQ(mask[10 * w + 10], (809 * 8191 + 8193 * 65535) >> 14);
        // The neighbour gets (809 * 8191) >> 14 = 404, taken from the spike's unchanged mean and
        // not from its softened value.
        EXPECT_EQ(mask[10 * w + 11], (809 * 8191) >> 14);
        EXPECT_EQ(mask[11 * w + 10], (809 * 8191) >> 14);
        // Corner (0, 0) lies outside the 9 x 9 box around the spike, so its mean is 0 and it stays
        // 0.
        EXPECT_EQ(mask[0], 0);
        // A weight of 7 changes nothing.
        setShape(7);
        Plane again = noise(w * w, 8);
        const Plane before = again;
        MP_UI_CalcSPBrushBlur(10, 10, w, w, again.data());
        EXPECT_EQ(again, before);
    }
    // Without scratch memory or a mask nothing happens.
    setShape(65535);
    Plane mask = noise(w * w, 2);
    const Plane before = mask;
    // Clearing the shared buffer first means the blur has to allocate scratch memory, and the
    // first allocation is made to fail.
    MP_ClearBuffer();
    MP_FailAllocationAt(1);
    MP_UI_CalcSPBrushBlur(10, 10, w, w, mask.data());
    MP_FailAllocationAt(0);
    EXPECT_EQ(mask, before);
    // A null mask must likewise return without a write.
    MP_UI_CalcSPBrushBlur(10, 10, w, w, nullptr);
}

} // namespace
