// The 16-lane loads and stores move each sample to and from its channel lane exactly as the
// 8-lane ones and the plain interleave do; the operators' hash tests pin the arithmetic.

#include "engine/core/MP_Cpu.h"
#include "engine/operators/colour/MP_ColourLanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Lanes {
    std::int32_t ch[3][16];
};

MP_TARGET_AVX512_BEGIN

Lanes load16(const std::uint16_t* s)
{
    __m512i v[3];
    lanes16::loadRGB(s, v[0], v[1], v[2]);
    Lanes out;
    for (int c = 0; c < 3; ++c)
        _mm512_storeu_si512(out.ch[c], v[c]);
    return out;
}

void store16(const Lanes& in, std::uint16_t* d)
{
    lanes16::storeRGB(d, _mm512_loadu_si512(in.ch[0]), _mm512_loadu_si512(in.ch[1]), _mm512_loadu_si512(in.ch[2]));
}

void store16f(const Lanes& in, float* d)
{
    lanes16::storeRGBf(d, _mm512_cvtepi32_ps(_mm512_loadu_si512(in.ch[0])), _mm512_cvtepi32_ps(_mm512_loadu_si512(in.ch[1])),
                       _mm512_cvtepi32_ps(_mm512_loadu_si512(in.ch[2])));
}

MP_TARGET_AVX512_END

TEST(ColourLanesTest, SixteenLanesLoadAndStoreEverySampleInPlace)
{
    if (!MP_CpuUseAVX512())
        GTEST_SKIP() << "no AVX-512 on this processor";
    // 48 samples with guards on both sides: distinct values, the extremes among them.
    std::vector<std::uint16_t> src(48 + 2);
    for (int i = 0; i < 50; ++i)
        src[i] = static_cast<std::uint16_t>(i * 1361 + 7);
    src[1] = 0;
    src[48] = 65535;
    const Lanes l = load16(src.data() + 1);
    for (int p = 0; p < 16; ++p)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(l.ch[c][p], src[1 + 3 * p + c]) << "pixel " << p << " channel " << c;

    std::vector<std::uint16_t> back(50, 0xABCD);
    store16(l, back.data() + 1);
    EXPECT_EQ(back[0], 0xABCD);
    EXPECT_EQ(back[49], 0xABCD);
    for (int i = 1; i < 49; ++i)
        EXPECT_EQ(back[i], src[i]) << "sample " << i - 1;

    // Values outside 0..65535 saturate as the 8-lane store's pack does.
    Lanes wild = l;
    wild.ch[0][3] = -5;
    wild.ch[2][15] = 70000;
    store16(wild, back.data() + 1);
    EXPECT_EQ(back[1 + 9], 0);
    EXPECT_EQ(back[1 + 47], 65535);

    std::vector<float> f(50, -1.0f);
    store16f(l, f.data() + 1);
    EXPECT_EQ(f[0], -1.0f);
    EXPECT_EQ(f[49], -1.0f);
    for (int i = 1; i < 49; ++i)
        EXPECT_EQ(f[i], static_cast<float>(src[i])) << "sample " << i - 1;
}

} // namespace
