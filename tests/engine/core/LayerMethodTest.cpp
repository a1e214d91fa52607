/*
 * Tests the per-pixel blend rules: MP_calcLayerMethod applies a mode's rule alone,
 * MP_calcLayerMethodOpacity adds the opacity mix and the 0..1 clamp, and
 * MP_calcGeometryMethodBlend mixes without a clamp. Each step function writes into its R argument
 * and returns a copy, and the table tests compare that copy with R exactly. Other tests pin the
 * dominance weights and which numbers act as modes. They also check how a stored layer value maps
 * to a type and opacity, and what roots of negative values produce. A final test covers the order
 * and text keys of MP_LayerMethodTable.
 */
#include "engine/core/MP_LayerMethod.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Used where test and code compute the same formula, so only float rounding can differ.
constexpr float kTol = 2e-6f;

// Checks each channel within tol and tags failures with the case name and channel; tol 0 demands
// exact equality.
void expectColour(const MP_float3& got, const MP_float3& want, float tol, const char* what)
{
    EXPECT_NEAR(got.r, want.r, tol) << what << " (red)";
    EXPECT_NEAR(got.g, want.g, tol) << what << " (green)";
    EXPECT_NEAR(got.b, want.b, tol) << what << " (blue)";
}

// One full-step case; want is checked within 1e-5.
struct StepCase {
    const char* what;
    int type;
    float opacity;
    MP_float3 O;
    MP_float3 R;
    MP_float3 want;  // after rule, opacity and clamp
};

TEST(LayerMethodTest, FullStepEdgeValues)
{
    const StepCase cases[] = {
        {"normal clamps", 0, 1.0f, {0.3f, 0.3f, 0.3f}, {1.2f, -0.1f, 0.5f}, {1.0f, 0.0f, 0.5f}},
        {"opacity 0 returns the source clamped", 3, 0.0f, {1.5f, -0.5f, 0.4f}, {0.9f, 0.9f, 0.9f}, {1.0f, 0.0f, 0.4f}},
        {"opacity 0.25", 0, 0.25f, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.25f, 0.25f, 0.25f}},
        {"opacity above 1 acts as 1", 4, 3.0f, {0.2f, 0.4f, 0.6f}, {0.6f, 0.6f, 0.6f}, {0.4f, 0.5f, 0.6f}},
        {"lighten", 1, 1.0f, {0.2f, 0.8f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.8f, 0.5f}},
        {"darken", 2, 1.0f, {0.2f, 0.8f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.2f, 0.5f, 0.5f}},
        {"soft light treats a negative result as 0", 12, 1.0f, {0.2f, 0.8f, 0.5f}, {-0.3f, -0.3f, -0.3f},
         {0.0f, 0.0f, 0.0f}},
        {"colour dodge clamps to 1", 14, 1.0f, {1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}},
        {"hard mix below and above one half", 21, 1.0f, {0.25f, 0.25f, 0.25f}, {0.6f, 0.9f, 0.6f},
         {0.0f, 1.0f, 0.0f}},
        {"colour expand uses 0.333", 28, 1.0f, {0.2f, 0.2f, 0.2f}, {0.6f, 0.6f, 0.6f},
         {0.4003f, 0.4003f, 0.4003f}},
        {"colour compress uses 0.333", 29, 1.0f, {0.2f, 0.2f, 0.2f}, {0.6f, 0.6f, 0.6f},
         {0.7997f, 0.7997f, 0.7997f}},
        {"red channel", 37, 1.0f, {0.1f, 0.2f, 0.3f}, {0.9f, 0.8f, 0.7f}, {0.9f, 0.2f, 0.3f}},
        {"green channel", 38, 1.0f, {0.1f, 0.2f, 0.3f}, {0.9f, 0.8f, 0.7f}, {0.1f, 0.8f, 0.3f}},
        {"no blue channel", 42, 1.0f, {0.1f, 0.2f, 0.3f}, {0.9f, 0.8f, 0.7f}, {0.9f, 0.8f, 0.3f}},
        {"add caps at 1", 45, 1.0f, {0.5f, 0.5f, 0.1f}, {0.7f, 0.2f, 0.1f}, {1.0f, 0.7f, 0.2f}},
        {"HSV hue of a grey source stays grey", 50, 1.0f, {0.4f, 0.4f, 0.4f}, {0.9f, 0.1f, 0.2f},
         {0.4f, 0.4f, 0.4f}},
        {"HSL hue of a grey source stays grey", 60, 1.0f, {0.4f, 0.4f, 0.4f}, {0.9f, 0.1f, 0.2f},
         {0.4f, 0.4f, 0.4f}},
        {"HSV value", 53, 1.0f, {0.8f, 0.4f, 0.2f}, {0.4f, 0.4f, 0.4f}, {0.4f, 0.2f, 0.1f}},
        {"HSV minimum value", 55, 1.0f, {0.8f, 0.4f, 0.2f}, {0.9f, 0.9f, 0.9f}, {0.8f, 0.4f, 0.2f}},
    };
    for (const StepCase& c : cases) {
        MP_float3 R = c.R;
        // The full step mixes the rule result with O by opacity and clamps to 0..1: opacity 0.25
        // with O 0 and R 1 gives 0.25, and opacity 0 returns O clamped, so 1.5 becomes 1.
        const MP_float3 copy = MP_calcLayerMethodOpacity(c.O, R, c.type, c.opacity);
        expectColour(R, c.want, 1e-5f, c.what);
        // The returned copy must equal the in-place R exactly.
        expectColour(copy, R, 0.0f, c.what);
    }
}

// The rule alone, so want may leave 0..1: colour dodge with O 1 gives 0.5 / 0.001 = 500.
struct RuleCase {
    const char* what;
    int type;
    MP_float3 O;
    MP_float3 R;
    MP_float3 want;  // the rule alone: no opacity, no clamp
};

TEST(LayerMethodTest, RulesBeforeTheClamp)
{
    const RuleCase cases[] = {
        {"colour dodge divides by the 0.001 guard", 14, {1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f},
         {0.5f / 0.001f, 0.5f / 0.001f, 0.5f / 1.001f}},
        {"vivid light values behind hard mix", 19, {0.25f, 0.25f, 0.75f}, {0.6f, 0.9f, 0.5f},
         {1.0f - 0.4f / 0.501f, 1.0f - 0.1f / 0.501f, 0.5f / 0.501f}},
        // (R.r + R.g + R.b) is 1.501: below one half with 0.333 but not with 0.33333.
        {"overlay tests brightness with 0.33333", 30, {0.3f, 0.3f, 0.3f}, {0.2f, 0.2f, 1.101f},
         {1.0f - 2.0f * 0.7f * 0.8f, 1.0f - 2.0f * 0.7f * 0.8f, 1.0f - 2.0f * 0.7f * (1.0f - 1.101f)}},
        {"overlay dark branch", 30, {0.3f, 0.3f, 0.3f}, {0.2f, 0.2f, 0.2f}, {0.12f, 0.12f, 0.12f}},
        {"double distance", 6, {0.2f, 0.5f, 0.9f}, {0.7f, 0.3f, 0.4f}, {1.2f, 0.1f, -0.1f}},
        {"linear light", 18, {0.2f, 0.5f, 0.9f}, {0.7f, 0.3f, 0.4f}, {0.1f, 0.3f, 1.2f}},
        {"pin light", 20, {0.2f, 0.5f, 0.9f}, {0.7f, 0.3f, 0.4f}, {0.4f, 0.3f, 0.8f}},
        {"glow keeps its divisor positive", 23, {0.5f, 0.5f, 0.5f}, {1.5f, 0.5f, 0.0f},
         {0.25f / 0.001f, 0.25f / 0.501f, 0.25f / 1.001f}},
        {"square divide", 11, {0.2f, 0.6f, 0.5f}, {0.4f, 0.3f, 0.5f},
         {0.04f / 0.401f, 0.09f / 0.601f, 0.25f / 0.501f}},
        {"inverse add", 31, {0.2f, 0.5f, 0.9f}, {0.7f, 0.3f, 0.4f}, {0.41f, 0.71f, 1.14f}},
        {"difference add caps only at 1", 47, {0.9f, 0.1f, 0.5f}, {0.2f, -0.5f, 0.5f}, {0.9f, 0.1f, 0.5f}},
    };
    for (const RuleCase& c : cases) {
        MP_float3 R = c.R;
        const MP_float3 copy = MP_calcLayerMethod(c.O, R, c.type);
        // The tolerance scales with the red target: 2e-4 up to 1, but 0.1 for the 500 of colour
        // dodge, since float error grows with magnitude.
        expectColour(R, c.want, 2e-4f * std::max(1.0f, std::fabs(c.want.r)), c.what);
        expectColour(copy, R, 0.0f, c.what);
    }
}

// Types 32-36, 43 and 44 mix towards R by a weight taken from the source colour's mean (0.333)
// or colourfulness.
TEST(LayerMethodTest, DominanceWeights)
{
    // With this O, mO = 1.8 * 0.333 = 0.5994, so type 32 weights R by 0.4006 and type 34 by
    // 0.5994.
    const MP_float3 O{0.9f, 0.3f, 0.6f};
    const MP_float3 R{0.1f, 0.8f, 0.4f};
    const float mO = (O.r + O.g + O.b) * 0.333f;
    // dev is the mean distance from mO with the same 0.333 factor: (0.2994 + 0.3006 + 0.0006) *
    // 0.333 is about 0.2.
    const float dev = (std::fabs(mO - O.g) + std::fabs(mO - O.r) + std::fabs(mO - O.b)) * 0.333f;
    struct Case { int type; float t; } cases[] = {
        {32, 1.0f - mO},
        {33, 1.0f - 2.0f * std::fabs(0.5f - mO)},
        {34, mO},
        {35, (1.0f - dev) * (1.0f - dev) * (1.0f - dev) * (1.0f - dev)},
        {36, std::sqrt(std::sqrt(dev))},
        {43, (1.0f - mO) * (1.0f - mO)},
        {44, mO * mO},
    };
    for (const Case& c : cases) {
        MP_float3 got = R;
        MP_calcLayerMethod(O, got, c.type);
        // Each type must mix O towards R linearly by its weight t.
        const MP_float3 want{(1 - c.t) * O.r + c.t * R.r, (1 - c.t) * O.g + c.t * R.g, (1 - c.t) * O.b + c.t * R.b};
        expectColour(got, want, kTol, std::to_string(c.type).c_str());
    }
}

// Probe colours on which every real mode changes the result somewhere.
const MP_float3 kProbesO[] = {{0.2f, 0.5f, 0.9f}, {0.7f, 0.1f, 0.4f}, {0.35f, 0.8f, 0.15f}};
const MP_float3 kProbesR[] = {{0.7f, 0.3f, 0.4f}, {0.1f, 0.9f, 0.6f}, {0.6f, 0.2f, 0.85f}};

// Runs the rule alone on all nine probe pairs and reports whether any channel differs from R.
bool changesSomething(int type)
{
    for (const MP_float3& O : kProbesO)
        for (const MP_float3& R0 : kProbesR) {
            MP_float3 R = R0;
            MP_calcLayerMethod(O, R, type);
            if (R.r != R0.r || R.g != R0.g || R.b != R0.b)
                return true;
        }
    return false;
}

// Every table id except 0 must change some probe, while 0 and every other number must act as
// normal.
TEST(LayerMethodTest, EveryListedModeActsAndOtherNumbersAreNormal)
{
    std::set<int> ids;
    for (const MP_LayerMethodEntry& e : MP_LayerMethodTable)
        ids.insert(e.id);
    // -3..75 covers the table's range with margin on both sides; the gaps 48, 49 and 59 fall in
    // the normal branch.
    for (int type = -3; type <= 75; ++type) {
        if (type != 0 && ids.count(type))
            EXPECT_TRUE(changesSomething(type)) << "type " << type << " leaves every probe unchanged";
        else
            EXPECT_FALSE(changesSomething(type)) << "type " << type << " should be normal";
    }
    EXPECT_FALSE(changesSomething(INT_MIN));
    EXPECT_FALSE(changesSomething(INT_MAX));
    // Opacity and clamp still apply for numbers that are no mode.
    for (int type : {-1, 48, 49, 59, 69}) {
        MP_float3 R{1.2f, 0.6f, -0.4f};
        // With opacity 0.5 over O 0.2, 1.2 gives 0.7, 0.6 gives 0.4, and -0.4 gives -0.1, which
        // clamps to 0.
        MP_calcLayerMethodOpacity({0.2f, 0.2f, 0.2f}, R, type, 0.5f);
        expectColour(R, {0.7f, 0.4f, 0.0f}, kTol, "neutral type with opacity");
    }
}

// The stored float is truncated toward zero and kept in 0..69, with NaN as 0 and infinity as 69:
// 12.9 gives 12 and 1e9 gives 69.
TEST(LayerMethodTest, TypeFromTheLayerRow)
{
    struct Case { float stored; int type; } cases[] = {
        {0.0f, 0}, {12.9f, 12}, {-0.7f, 0}, {-40.0f, 0}, {68.99f, 68}, {1e9f, 69}, {NAN, 0}, {INFINITY, 69},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_GetLayerType(c.stored), c.type) << c.stored;
    // Opacity is stored as a percentage, so 40 gives 0.4.
    EXPECT_FLOAT_EQ(MP_GetLayerOpacity(40.0f), 0.4f);

    // A blend is needed when the type is not 0, the opacity is below 1, or the params ask for
    // geometry; null params count as no geometry.
    MP_Params p{};
    EXPECT_FALSE(MP_NeedsLayerBlend(0, 1.0f, &p));
    EXPECT_FALSE(MP_NeedsLayerBlend(0, 1.0f, nullptr));
    EXPECT_TRUE(MP_NeedsLayerBlend(1, 1.0f, &p));
    EXPECT_TRUE(MP_NeedsLayerBlend(0, 0.99f, &p));
    p.geometry_needed = 1;
    EXPECT_TRUE(MP_NeedsLayerBlend(0, 1.0f, &p));
}

// Square roots of negative values yield NaN; the full step keeps it (the store turns it into 0).
TEST(LayerMethodTest, SquareRootsOfNegativeValues)
{
    struct Case { int type; MP_float3 O; MP_float3 R; } cases[] = {
        {5, {0.5f, 0.5f, 0.5f}, {-0.2f, -0.2f, -0.2f}},
        {26, {0.5f, 0.5f, 0.5f}, {-0.9f, -0.9f, -0.9f}},
        {54, {0.8f, 0.4f, 0.2f}, {-0.5f, -0.2f, -0.1f}},
        {64, {0.8f, 0.4f, 0.2f}, {-0.5f, -0.2f, -0.1f}},
    };
    for (const Case& c : cases) {
        MP_float3 R = c.R;
        // At opacity 0.5 the NaN survives the mix, and the OR of the three stores must be 0, so
        // every channel stores 0.
        MP_calcLayerMethodOpacity(c.O, R, c.type, 0.5f);
        EXPECT_TRUE(std::isnan(R.r) || std::isnan(R.g) || std::isnan(R.b)) << "type " << c.type;
        EXPECT_EQ(MP_StoreU16(R.r) | MP_StoreU16(R.g) | MP_StoreU16(R.b), 0) << "type " << c.type;
    }
}

// 0.5 * 0.2 + 0.5 * 1.4 = 0.8; t 1 must keep R exactly and t 0 must give O exactly.
TEST(LayerMethodTest, GeometryBlendIsNotClamped)
{
    MP_float3 R{1.4f, 1.4f, 1.4f};
    const MP_float3 copy = MP_calcGeometryMethodBlend({0.2f, 0.2f, 0.2f}, R, 0.5f);
    expectColour(R, {0.8f, 0.8f, 0.8f}, kTol, "t = 0.5");
    expectColour(copy, R, 0.0f, "copy");
    MP_float3 keep{0.3f, 0.6f, 0.9f};
    MP_calcGeometryMethodBlend({0.1f, 0.1f, 0.1f}, keep, 1.0f);
    expectColour(keep, {0.3f, 0.6f, 0.9f}, 0.0f, "t = 1");
    MP_float3 src{0.3f, 0.6f, 0.9f};
    MP_calcGeometryMethodBlend({0.1f, 0.2f, 0.3f}, src, 0.0f);
    expectColour(src, {0.1f, 0.2f, 0.3f}, 0.0f, "t = 0");
}

// The combo list: 66 modes in 16 groups with a separator between groups.
TEST(LayerMethodTest, ComboOrder)
{
    // Rebuilds the combo list: a -1 separator goes in whenever the group number rises, and a group
    // may rise by at most one.
    std::vector<int> positions;  // id per combo index, -1 for a separator
    int group = 0;
    for (const MP_LayerMethodEntry& e : MP_LayerMethodTable) {
        ASSERT_TRUE(e.group == group || e.group == group + 1) << e.id;
        if (e.group != group) {
            positions.push_back(-1);
            group = e.group;
        }
        positions.push_back(e.id);
    }
    EXPECT_EQ(group, MP_LAYERMETHOD_GROUPS - 1);
    // 81 positions are 66 modes plus 15 separators between 16 groups.
    ASSERT_EQ(positions.size(), 81u);
    EXPECT_EQ(positions[0], 0);
    // The first separator at position 4 means the first group holds four modes.
    EXPECT_EQ(positions[4], -1);
    EXPECT_EQ(positions[5], 45);
    EXPECT_EQ(positions[53], 38);
    EXPECT_EQ(positions[80], 68);
    EXPECT_STREQ(MP_LayerMethodTable[0].textKey, "Blendmode Normal");
    EXPECT_STREQ(MP_LayerMethodTable[MP_LAYERMETHOD_COUNT - 1].textKey, "Blendmode HSL Maximum Farbe");

    std::set<int> ids;
    for (const MP_LayerMethodEntry& e : MP_LayerMethodTable)
        EXPECT_TRUE(ids.insert(e.id).second) << "duplicate " << e.id;
    // Ids 0 to 68 are used except 48, 49 and 59, which leaves 66.
    for (int id = 0; id <= 68; ++id)
        EXPECT_EQ(ids.count(id), (id == 48 || id == 49 || id == 59) ? 0u : 1u) << id;
    for (const MP_LayerMethodEntry& e : MP_LayerMethodTable) {
        if (e.id == 38) {
            EXPECT_STREQ(e.textKey, "Blendmode Grünkanal");
        }
    }
}

} // namespace
