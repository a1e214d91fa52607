/*
 * Builds the superquadric kernel profile into the record's lx array, derives the loop step from
 * the record's multiplier, and gives the HD, UHD and U2HD kernel groups their work units by
 * matching the key against fixed name lists, with the strength read from p[1][0].
 */
#include "engine/core/MP_KernelShape.h"

#include "engine/core/MP_KernelTables.h"
#include "engine/core/MP_Math.h"

#include <climits>

void MP_calcKernelShape(int r, MP_Params* params)
{
    // Keeping c at least 1 keeps q finite when r is 0 or negative.
    const float c = MP_fmax(static_cast<float>(r), 1.0f);
    const float q = 1.0f / c;
    for (short& w : params->lx)
        w = 0;
    // lx is already cleared, so an oversized radius leaves an empty profile.
    if (r > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const float e = params->kernel_exponent;
    const float inner = 2.0f / e;
    const float outer = e / 2.0f;
    const float rf = static_cast<float>(r);
    int widest = 0;
    for (int i = 0; i <= r; ++i) {
        // Exponent 2 gives inner 1 and outer 1, so h = 1 - i/r; with r 4 and i 2, h is 0.5 and w
        // is 2, then 3 once made odd.
        const float h = MP_pow(1.0f - MP_pow(static_cast<float>(i) * q, inner), outer);
        // Exponents outside the setting's range can make h NaN or infinite: NaN counts as
        // width 0 (then 1) and no row is wider than the radius.
        int w = MP_TruncToInt(h * rf, 0, r);
        if ((w & 1) == 0)
            ++w;
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = static_cast<short>(w);
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = static_cast<short>(w);
        if (w > widest)
            widest = w;
    }
    params->lx_max = static_cast<short>(widest);
}

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params)
{
    // A multiplier below 1 (or NaN) would divide by zero.
    const int divisor = MP_TruncToInt(params->cpu_loopstep_mulitplier, 1, INT_MAX);
    return loopstep + kernelsize / divisor;
}

namespace {
const char* const kHDGroup[] = {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumIterHD",
                                "MP_calcPixelHDSharpen", "MP_calcPixelHDLumSharpen"};
const char* const kUHDGroup[] = {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelUHDLumSharpen"};
const char* const kU2HDGroup[] = {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseU2HD", "MP_calcPixelU2HDLumSharpen"};

template <int N>
bool groupMatches(const char* const (&group)[N], const MP_KernelKeyMatcher& match)
{
    for (const char* name : group)
        if (match.matches(name))
            return true;
    return false;
}
} // namespace

int MP_GetHDKernelWorkUnits(const char* key, const MP_Params* params)
{
    const MP_KernelKeyMatcher match(key);
    const float strength = params->p[1][0];
    int result = 0;
    if (groupMatches(kHDGroup, match)) {
        const int level = MP_TruncToInt(strength * 9.0f + 0.1f, 0, 1000) + 1;
        if (level <= 2)
            result = 64;
        else if (level <= 4)
            result = 32;
        else if (level <= 6)
            result = 16;
        else if (level <= 8)
            result = 8;
        else
            result = 4;
    }
    // A later group overwrites an earlier match, so a short key that matches several groups takes
    // the last group's value.
    if (groupMatches(kUHDGroup, match))
        result = 4;
    if (groupMatches(kU2HDGroup, match)) {
        // Strength 0.2 gives trunc(10.801) = 10 steps and 16 units; strength 1 gives 50 steps and
        // 8 units.
        const int steps = MP_TruncToInt(strength * 49.0f + 1.0f + 0.001f, 0, 1000);
        result = steps < 15 ? 16 : 8;
    }
    return result;
}
