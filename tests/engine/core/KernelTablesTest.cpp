// Checks of the per-key tables as a whole: sizes, coverage and consistency with the
// dispatch table, so that a mistyped or missing key shows up here.
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_KernelFlags.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_KernelTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
// Keeps the table order, which the front, back and run checks depend on.
std::vector<std::string> dispatchKeys()
{
    std::vector<std::string> keys;
    for (int i = 0; i < MP_KernelDispatchTableSize; ++i)
        keys.emplace_back(MP_KernelDispatchTable[i].key);
    return keys;
}

// Duplicates collapse here, so this set is only good for membership tests.
std::set<std::string> dispatchKeySet()
{
    auto k = dispatchKeys();
    return {k.begin(), k.end()};
}

// How often each key occurs in a list; fails on a key the dispatcher does not know.
template <typename KeyAt>
std::map<std::string, int> occurrences(int count, KeyAt keyAt, const char* what, bool once = true)
{
    // Each key returned by keyAt must be a dispatch key. When once is true, each key must also
    // appear exactly once. The size of the returned map is the number of distinct keys, which
    // callers compare with the list's count to catch repeats.
    const auto known = dispatchKeySet();
    std::map<std::string, int> seen;
    for (int i = 0; i < count; ++i) {
        const std::string k = keyAt(i);
        EXPECT_TRUE(known.count(k)) << what << ": unknown key " << k;
        ++seen[k];
    }
    for (const auto& [k, n] : seen) {
        if (once) {
            EXPECT_EQ(n, 1) << what << ": " << k << " listed " << n << " times";
        }
    }
    return seen;
}

std::map<std::string, int> occurrences(const MP_KernelKeyList& list, const char* what)
{
    // Walks keys[0] to keys[count - 1] of a key list, always requiring each key once.
    return occurrences(list.count, [&](int i) { return std::string(list.keys[i]); }, what);
}

// Saves every force-CPU flag on construction and restores them all on destruction. setAll can then
// overwrite the process-wide flags without leaking the change into later tests, even when an
// assertion returns early.
struct FlagsGuard {
    int saved[MP_FORCECPU_COUNT];
    FlagsGuard()
    {
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
            saved[i] = MP_GetForceCPUFlag(i);
    }
    ~FlagsGuard()
    {
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
            MP_SetForceCPUFlag(i, saved[i]);
    }
    static void setAll(int v)
    {
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
            MP_SetForceCPUFlag(i, v);
    }
};
} // namespace

TEST(KernelTablesTest, DispatchKeysAreDistinctAndNoneIsAPrefixOfAnother)
{
    const auto keys = dispatchKeys();
    // The table holds 321 keys, and the later tests compare their counts against this total.
    ASSERT_EQ(keys.size(), 321u);
    EXPECT_EQ(keys.front(), "MP_calcPixelCombinedPrePass");
    EXPECT_EQ(keys.back(), "MP_calcPixelHDRlinBlurHorVer");
    // rfind(x, 0) == 0 is a starts-with test. Self-comparison is skipped by address, not by value,
    // so a key that appears twice would also fail as a prefix of its copy.
    for (const auto& a : keys) {
        EXPECT_EQ(a.rfind("MP_calcPixel", 0), 0u) << a;
        EXPECT_GT(a.size(), std::strlen("MP_calcPixel")) << a;
        for (const auto& b : keys)
            if (&a != &b) {
                EXPECT_NE(b.rfind(a, 0), 0u) << a << " is a prefix of " << b;
            }
    }
}

// A run is a maximal stretch of consecutive entries with the same family. The family counts sum to
// 321, yet there are 73 runs over 8 families, so the families are interleaved rather than grouped.
TEST(KernelTablesTest, DispatchTableRunsByFamily)
{
    int runs = 0;
    std::map<MP_KernelFamily, int> perFamily;
    for (int i = 0; i < MP_KernelDispatchTableSize; ++i) {
        if (i == 0 || MP_KernelDispatchTable[i].family != MP_KernelDispatchTable[i - 1].family)
            ++runs;
        ++perFamily[MP_KernelDispatchTable[i].family];
    }
    EXPECT_EQ(runs, 73);
    EXPECT_EQ(perFamily[MP_FAMILY_COLOUR], 51);
    EXPECT_EQ(perFamily[MP_FAMILY_HDR], 26);
    EXPECT_EQ(perFamily[MP_FAMILY_TONEMAPPING], 14);
    EXPECT_EQ(perFamily[MP_FAMILY_DENOISE], 33);
    EXPECT_EQ(perFamily[MP_FAMILY_SHARPEN], 34);
    EXPECT_EQ(perFamily[MP_FAMILY_GEOMETRY], 39);
    EXPECT_EQ(perFamily[MP_FAMILY_ARTISTIC], 56);
    EXPECT_EQ(perFamily[MP_FAMILY_TEXTURE], 68);
}

TEST(KernelTablesTest, EveryDispatchEntryHasExactlyOneDriver)
{
    for (int i = 0; i < MP_KernelDispatchTableSize; ++i) {
        const MP_KernelDispatchEntry& e = MP_KernelDispatchTable[i];
        // Comparing the two null tests with NE is an exclusive or: exactly one of driver and
        // driverWithLead must be set.
        EXPECT_NE(e.driver == nullptr, e.driverWithLead == nullptr) << e.key;
    }
}

TEST(KernelTablesTest, KeyListSizes)
{
    struct Case {
        const MP_KernelKeyList* list;
        const char* what;
        int size;
    } cases[] = {
        {&MP_WholeImageKernelList, "whole image", 57},
        {&MP_MaskKernelList, "mask", 21},
        {&MP_ToneMappingKernelList, "tone mapping", 14},
        {&MP_OriginalBlendKernelList, "original blend", 2},
        {&MP_DisabledDeviceKernelList, "disabled device", 50},
        {&MP_Loopstep09KernelList, "loop step 0.9", 10},
    };
    // The count must match, and so must the number of distinct keys, which rules out duplicates
    // within a list.
    for (const Case& c : cases) {
        EXPECT_EQ(c.list->count, c.size) << c.what;
        EXPECT_EQ(static_cast<int>(occurrences(*c.list, c.what).size()), c.size) << c.what;
    }
    // The activity list is reached by index. Index 33 is one past its 33 keys and must return
    // nullptr.
    const auto active = occurrences(MP_ActivityKernelCount(), [](int i) { return std::string(MP_ActivityKernelKey(i)); },
                                    "activity");
    EXPECT_EQ(active.size(), 33u);
    EXPECT_EQ(MP_ActivityKernelKey(33), nullptr);
}

// Counting through the classifiers over all operator keys: a list key that names no operator
// is not counted.
TEST(KernelTablesTest, ClassifierAnswersOverAllKeys)
{
    // All parameters are zero, so strength-dependent answers such as HD work units are taken at
    // strength 0. At that strength, 11 keys report more than 0 units.
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    int whole = 0, mask = 0, tm = 0, blend = 0, factor09 = 0, hd = 0;
    for (const auto& k : dispatchKeys()) {
        whole += MP_IsWholeImageKernel(k.c_str());
        mask += MP_IsMaskKernel(k.c_str());
        tm += MP_IsToneMappingKernel(k.c_str());
        blend += MP_IsOriginalBlendKernel(k.c_str());
        factor09 += MP_GetLoopstepFactor(k.c_str()) == 0.9f;
        hd += MP_GetHDKernelWorkUnits(k.c_str(), params.get()) > 0;
        const float f = MP_GetLoopstepFactor(k.c_str());
        // Every key's loop-step factor must be exactly 0.9 or 1.0, and 10 keys use 0.9.
        EXPECT_TRUE(f == 0.9f || f == 1.0f) << k;
    }
    EXPECT_EQ(whole, 57);
    EXPECT_EQ(mask, 21);
    EXPECT_EQ(tm, 14);
    EXPECT_EQ(blend, 2);
    EXPECT_EQ(factor09, 10);
    EXPECT_EQ(hd, 11);
}

TEST(KernelTablesTest, CPUOnlyClasses)
{
    FlagsGuard guard;
    const std::set<std::string> device = {
        "MP_calcPixelChromaticAberration", "MP_calcPixelColorClouds",      "MP_calcPixelDeNoiseBanding",
        "MP_calcPixelHDRfocusstacklin",    "MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackmce",
        "MP_calcPixelHDRfocusstackmse",    "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
        "MP_calcPixelPencilPaint",         "MP_calcPixelPlastics",         "MP_calcPixelU2HDLumSharpen",
        "MP_calcPixelWarp"};
    const std::set<std::string> ownFlag = {
        "MP_calcPixelColorSpaceConversion", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen",
        "MP_calcPixelHDRlinear",            "MP_calcPixelHDRloglinear", "MP_calcPixelHDRlumentropy",
        "MP_calcPixelHDRlumrgb",            "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",
        "MP_calcPixelSyntheticExposePicture"};
    std::set<std::string> zeroWithoutFlags, zeroWithFlags;
    int alwaysWithoutFlags = 0;
    const auto keys = dispatchKeys();
    // With all flags cleared, 298 keys are CPU-only and 23 are not. With all flags set, only the
    // 13 device keys stay off the CPU-only list. The other 10 are the keys governed by their own
    // flag.
    FlagsGuard::setAll(0);
    for (const auto& k : keys) {
        if (MP_IsCPUOnlyKernel(k.c_str()) == 0)
            zeroWithoutFlags.insert(k);
        else
            ++alwaysWithoutFlags;
    }
    FlagsGuard::setAll(1);
    for (const auto& k : keys)
        if (MP_IsCPUOnlyKernel(k.c_str()) == 0)
            zeroWithFlags.insert(k);
    EXPECT_EQ(alwaysWithoutFlags, 298);
    EXPECT_EQ(zeroWithFlags, device);
    std::set<std::string> flagged;
    for (const auto& k : zeroWithoutFlags)
        if (!zeroWithFlags.count(k))
            flagged.insert(k);
    EXPECT_EQ(flagged, ownFlag);

    // Disabled device kernels stay on the CPU whatever the flags say.
    FlagsGuard::setAll(0);
    // Keys on the disabled-device list report CPU-only even with every flag cleared.
    for (int i = 0; i < MP_DisabledDeviceKernelList.count; ++i)
        EXPECT_EQ(MP_IsCPUOnlyKernel(MP_DisabledDeviceKernelList.keys[i]), 1) << MP_DisabledDeviceKernelList.keys[i];

    const MP_KernelCPUOnlyList& t = MP_KernelCPUOnlyTable;
    // Some kernels are named twice (a measured flag and a disabled device kernel).
    const auto listed = occurrences(t.count, [&](int i) { return std::string(t.entries[i].key); }, "cpu-only", false);
    // 312 entries against 308 distinct keys (321 minus the 13 device keys) means 4 keys are listed
    // twice. That is why this check passes once = false.
    EXPECT_EQ(t.count, 312);
    EXPECT_EQ(listed.size(), 321u - device.size());
}

TEST(KernelTablesTest, RadiusListsCoverEveryKeyOnce)
{
    const MP_KernelRadiusList& t = MP_KernelRadiusTable;
    const auto seen = occurrences(t.count, [&](int i) { return std::string(t.entries[i].key); }, "radius");
    // Every dispatch key has exactly one radius rule, and 173 of them are fixed at 0.
    EXPECT_EQ(seen.size(), 321u);
    int zero = 0;
    for (int i = 0; i < t.count; ++i)
        zero += t.entries[i].rule == MP_RADIUS_FIXED_0;
    EXPECT_EQ(zero, 173);

    // Through the classifier: with these values no product gives 0 or 500, so only the one
    // operator with a fixed 500 gives 500; a key missing from the lists would as well.
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    // With a strength of 2.5 and a preview scale of 0.5, no computed radius lands on 0 or 500. A
    // radius of 0 therefore counts only the fixed-0 rules, and a radius of 500 only the single
    // fixed-500 operator.
    params->p[0][0] = 2.5f;
    params->previewscalingfactor = 0.5f;
    int r500 = 0, r0 = 0;
    for (const auto& k : dispatchKeys()) {
        const int r = MP_GetKernelRadius(k.c_str(), params.get());
        r500 += r == 500;
        r0 += r == 0;
    }
    EXPECT_EQ(r500, 1);
    EXPECT_EQ(r0, 173);
}

TEST(KernelTablesTest, RowListsGiveOneRowPerKey)
{
    // 92 keys carry a spline row, each in the range 0 to 10.
    const MP_KernelRowList& spline = MP_KernelSplineRowTable;
    const auto splineKeys =
        occurrences(spline.count, [&](int i) { return std::string(spline.entries[i].key); }, "spline row");
    EXPECT_EQ(splineKeys.size(), 92u);
    for (int i = 0; i < spline.count; ++i) {
        EXPECT_GE(spline.entries[i].row, 0);
        EXPECT_LE(spline.entries[i].row, 10);
    }

    const MP_KernelRowList& geometry = MP_KernelGeometryRowTable;
    const auto geometryKeys =
        occurrences(geometry.count, [&](int i) { return std::string(geometry.entries[i].key); }, "geometry row");
    // Every key has a geometry-row entry in the range -1 to 10. 34 entries carry -1, leaving 287
    // with a row.
    EXPECT_EQ(geometryKeys.size(), 321u);
    int none = 0;
    for (int i = 0; i < geometry.count; ++i) {
        EXPECT_GE(geometry.entries[i].row, -1);
        EXPECT_LE(geometry.entries[i].row, 10);
        none += geometry.entries[i].row == -1;
    }
    EXPECT_EQ(none, 34);
}
