// Results of the saturation, light and shadow, brightness, mixing, HSL, palette, film-look, tint
// and hue operators pinned by a hash, fast path and full epilogue, on the baseline and on the
// wide vector path: a picture with partial vector steps at every row's end, and pixels where
// quotients and clamps meet (black, white, greys, single full or empty channels).

#include "tests/common/SampleHash.h"
#include "engine/core/MP_Cpu.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <string>

using namespace colourtest;

namespace {

// Pins the output of each listed colour operator to stored 64-bit hashes, so any change in its
// arithmetic on any vector path shows up as a mismatch. Every case starts from a fresh record,
// writes its parameter rows, optionally sets a pinned layer at its layer row, runs the operator
// directly on one shared picture and hashes the result. The same hash is expected under vector
// limits 0, 1 and 2, first plain and then blended. The width 317 is prime, so every vector width
// above one leaves a partial step at each row's end.
constexpr int kW = 317;
constexpr int kH = 403;

// One operator setting. The blended hash is only compared when layerRow is 0 or more, so cases
// with -1 carry 0 there.
struct HashCase {
    const char* key;
    // Pairs of parameter row and the values written into that row from column 0 onward.
    std::vector<std::pair<int, std::vector<float>>> rows;
    int layerRow;  // -1: none
    std::uint64_t plain;
    std::uint64_t blended;  // full epilogue: multiply at 80 % in an area
};

// Twelve curve values shared by many cases. The last one falls below the one before it, so the
// curve is not monotonic at its top.
const std::vector<float> kCurve = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.97f};
// Five values used only by the AdjustHSL case as its row-4 spot.
const std::vector<float> kSpot = {0.0f, 0.0f, 0.9f, 0.7f, 0.3f};

class TonalColourHashTest : public ColourTest {};

TEST_F(TonalColourHashTest, ResultsKeepTheirHashes)
{
    // A case with no rows, such as Negative, runs on the defaults that record() provides.
    const std::vector<HashCase> cases = {
        {"MP_calcPixelGreyscale", {{0, {0.7f}}, {1, {0.4f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.3f}}, {5, {0.5f}}}, 6, 0x19e90321a86b21d9ull, 0x6abc0816ce9974e9ull},
        {"MP_calcPixelColorFilter", {{0, {0.2f}}, {1, {0.3f}}, {2, {0.4f}}}, 3, 0xa776fc1d62f7d2d3ull, 0x948da46cea6a4fb7ull},
        {"MP_calcPixelColorIntensity", {{0, {0.7f}}, {1, kCurve}}, 2, 0x58b4745dee0cd8e1ull, 0x1ebf170e99d8c554ull},
        {"MP_calcPixelColorVibrance", {{0, {0.7f}}, {1, kCurve}}, 2, 0x2a3e80c9e2fc53e1ull, 0xea6d34871456cc5bull},
        {"MP_calcPixelSmartColorVibrance", {{0, {0.3f}}, {1, kCurve}}, 2, 0x1e6024bcba32bf47ull, 0xd3b9a466c7624e9eull},
        {"MP_calcPixelLightShadow", {{0, {0.8f}}, {1, {0.1f}}, {2, {0.3f}}, {3, {0.7f}}}, 4, 0x8b2151b11fe43a3ull, 0x47a71f327c2ec6f2ull},
        {"MP_calcPixelColorLightShadow", {{0, {0.7f}}, {1, {0.3f}}}, 2, 0xdd1e09783b19871eull, 0xdd6f5d9e70696ca6ull},
        {"MP_calcPixelBasicTools", {{0, {0.6f}}, {1, {0.6f}}, {2, {0.4f}}, {3, kCurve}}, 4, 0xa3c929b18608afeaull, 0x7d5a17a710913f7full},
        {"MP_calcPixelHighlightRecover", {{0, {0.7f}}, {1, {0.5f}}, {2, {1.0f}}}, 3, 0x96fe52ca910f8539ull, 0x639b6c20ca4560a2ull},
        {"MP_calcPixelHighlightProtect", {{0, {0.495f}}, {1, {0.5f}}, {2, {0.5f}}}, 3, 0x56fe90c0ec2c7ac3ull, 0x4c7a084697296eabull},
        {"MP_calcPixelOriginalBlend", {{0, {0.7f}}, {1, kCurve}}, 2, 0x651cd056c5530df3ull, 0xd0d840f59a73ba3aull},
        {"MP_calcPixelColorMix", {{0, {0.4f}}, {1, {0.0f, 0.0f, 0.9f, 0.7f, 0.3f}}}, 2, 0x20b1375b19d4406full, 0x872f1b7b71cecd97ull},
        {"MP_calcPixelColorTemperature", {{0, {0.6f}}, {1, kCurve}}, 2, 0x5e6d2e1e683f6c9ull, 0x7c73776be5e48310ull},
        {"MP_calcPixelRGBTransform",
         {{0, {0.1f}}, {1, {0.4f}}, {2, {0.9f}}, {3, {0.0f}}, {4, {0.5f}}, {5, {1.0f}}, {6, {0.05f}}, {7, {0.6f}}, {8, {0.95f}}},
         9, 0x5e3ce03478e28976ull, 0x6c686140d4225a33ull},
        {"MP_calcPixelWeighedRGB", {{0, {0.2f}}, {1, {0.2f}}, {2, {0.2f}}}, 3, 0xf14a11d829ba53ddull, 0x1d62e6cc175605d9ull},
        {"MP_calcPixelHSL", {{0, {0.6f}}, {1, {0.7f}}, {2, {0.45f}}, {3, kCurve}}, 4, 0x1fc0fb39d60da3b8ull, 0x2669b4ef765695d9ull},
        {"MP_calcPixelAdjustHSL", {{0, {0.7f}}, {1, {0.6f}}, {2, {0.4f}}, {3, {0.3f}}, {4, kSpot}}, 5, 0x54d1af832d5deba6ull, 0xb6ac55393f1d3c87ull},
        {"MP_calcPixelNegative", {}, 0, 0xd8dd06dfe903a850ull, 0xa8d82af61e459d14ull},
        {"MP_calcPixelSepia", {{0, kCurve}, {1, {0.0f, 0.0f, 0.9f, 0.8f, 0.6f}}}, 2, 0x4a6989423422ecb9ull, 0xda3cf035ee83309bull},
        {"MP_calcPixelGammaColor", {{0, {0.3f}}, {1, {0.6f}}, {2, {0.8f}}}, 3, 0x8864376b1c7f9dfaull, 0x86448ccab9f4fafcull},
        {"MP_calcPixelSigmoidColor", {{0, {0.4f}}, {1, {0.3f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.6f}}, {5, {0.2f}}}, 6, 0x328798e88f44b3d5ull, 0x90e7c01cfab001ceull},
        {"MP_calcPixelColorPalette",
         {{0, {0.7f}}, {1, {0.4f}}, {2, {0.6f}}, {3, {0.3f}}, {4, {0.8f}}, {5, {0.5f}}, {6, {0.2f}}, {7, {0.6f}}}, 8, 0xebc624f565c1c3ecull, 0xd9b75983f62da3b8ull},
        {"MP_calcPixelColorSpectrum",
         {{0, {0.7f}}, {1, {0.4f}}, {2, {0.6f}}, {3, {0.3f}}, {4, {0.8f}}, {5, {0.5f}}, {6, {0.2f}}, {7, {0.6f}}}, 8, 0x34bf00756974de42ull, 0xc7784935e263ec06ull},
        {"MP_calcPixelColorBalance", {{0, {0.7f}}, {1, {0.4f}}, {2, {0.55f}}}, 3, 0xfd2146c3c56599bdull, 0x8201909895033066ull},
        {"MP_calcPixelColorExchange", {{0, {0.3f}}, {1, {0.2f}}, {2, {0.6f}}}, 3, 0x4149107a346103c8ull, 0x6c3690c9fef8e9aull},
        {"MP_calcPixelWhitebalance", {{0, {0.0f, 0.0f, 0.9f, 0.7f, 0.6f}}}, 1, 0x12effe9db110aee0ull, 0x8c1832153f4967e9ull},
        {"MP_calcPixelBleachBypass", {{0, {0.4f}}, {1, {0.5f}}, {2, kCurve}}, 3, 0xd5dfe138b0d40acaull, 0x3e94d986c8f1186bull},
        {"MP_calcPixelSinCity", {{0, kCurve}, {1, {0.0f, 0.0f, 0.43f, 0.2f, 0.2f}}}, 2, 0xfd91805e76f33b2eull, 0xd1981052318271caull},
        {"MP_calcPixelInvSinCity", {{0, kCurve}, {1, {0.0f, 0.0f, 0.43f, 0.2f, 0.2f}}}, 2, 0x979aa138d9b87fb4ull, 0x38a0243255aaabbbull},
        {"MP_calcPixelColorTint", {{0, {0.4f}}, {1, kCurve}}, 2, 0xa99b86adfb45499eull, 0xdc74608d31a9406cull},
        {"MP_calcPixelRedEyes", {{0, {0.7f}}}, 1, 0xcc8a4188ab0ec03eull, 0x6ab5033a75af1e7eull},
        {"MP_calcPixelReExposePicture", {{0, {0.5f}}, {1, {0.8f}}}, -1, 0x15560166f73c6eccull, 0},
        {"MP_calcPixelSyntheticExposePicture", {{0, {0.8f}}}, -1, 0xed788e2e984a763dull, 0},
        {"MP_calcPixelHueShift", {{0, {0.6f}}, {1, {0.45f}}, {2, {0.55f}}, {3, {0.4f}}, {4, {0.6f}}, {5, {0.5f}}}, 6, 0xe63adcafe74dadc8ull, 0x7fef3cf7638c3fe2ull},
        {"MP_calcPixelHueExpose", {{0, {0.6f}}, {1, {0.45f}}, {2, {0.55f}}, {3, {0.4f}}, {4, {0.6f}}, {5, {0.5f}}}, 6, 0x6128038b8c36c7afull, 0x5227a10060bc6b83ull},
    };
    // One picture serves every case and pass, so two hashes differ only by operator, settings,
    // layer and vector limit.
    const Image src = edgeLevelsImage(kW, kH);
    // The vector limit is the outermost loop, so all cases must match the same hashes on each
    // path.
    for (int limit : {0, 1, 2})
        for (const HashCase& c : cases)
            for (int full : {0, 1}) {
                // Without a layer row there is nothing to blend, so only the plain hash is
                // checked.
                if (full && c.layerRow < 0)
                    continue;
                // The limit is set before each direct run, so it applies to that operator call.
                MP_CpuSetVectorLimit(limit);
                // A fresh record per run keeps one case's rows and layer from leaking into the
                // next.
                MP_Params p = record();
                p.width = kW;
                p.height = kH;
                // A single value sets one slider. A longer list fills a curve or spot row element
                // by element; for example kCurve fills p.p[row][0..11].
                for (const auto& [row, values] : c.rows)
                    for (std::size_t i = 0; i < values.size(); ++i)
                        p.p[row][i] = values[i];
                // The layer row follows the operator's own parameter rows, for example 6 for
                // Greyscale after rows 0 to 5.
                if (c.layerRow >= 0) {
                    // full = 0 selects the plain layer and full = 1 the multiply at 80 % in an
                    // area that the blended hash records.
                    setPinnedLayer(p, c.layerRow, full);
                }
                // The operator is hashed over the whole kW x kH output.
                const std::uint64_t h = SampleHash(direct(c.key, src, p, kW, kH));
                // The actual hash is printed in hex, so a deliberate change can be copied into the
                // table.
                EXPECT_EQ(h, full ? c.blended : c.plain)
                    << c.key << (full ? " blended" : " plain") << " vector limit " << limit << " got 0x" << std::hex << h;
            }
    // The limit is reset to all paths so that tests running later are not left on a narrowed
    // vector path.
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
