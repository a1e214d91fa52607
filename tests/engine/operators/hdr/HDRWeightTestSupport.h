#pragma once
// Fixtures for the HDR weight operators: small RGB16 exposures, records as the HDR code fills
// them, runs through the executor into a Grey16 plane, and the weight encoding written out.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/OpenCLManager.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace hdrtest {

using colourtest::flatImage;
using colourtest::Image;
using colourtest::noiseImage;

const char* const kPerPixelKeys[] = {"MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy",
                                     "MP_calcPixelFastHDRabsdist", "MP_calcPixelFastHDRrgbabsdist",
                                     "MP_calcPixelFastHDRdistance", "MP_calcPixelFastHDRrgrbgb"};
const char* const kWindowedKeys[] = {"MP_calcPixelHDRlinear",        "MP_calcPixelHDRlumrgb",
                                     "MP_calcPixelHDRloglinear",     "MP_calcPixelHDRquadriclinear",
                                     "MP_calcPixelHDRsatlig",        "MP_calcPixelHDRlumentropy",
                                     "MP_calcPixelHDRdetail",        "MP_calcPixelHDRrgbdetail"};

// The stored value of a weight: trunc(clamp(w, 0, 1) x 65534 + 1), NaN as weight 0.
inline int encode(double w)
{
    if (!(w > 0.0))
        return 1;
    if (w >= 1.0)
        return 65535;
    return static_cast<int>(static_cast<float>(w) * 65534.0f + 1.0f);
}

class HDRWeightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_UI_SetVerbose(0);
        MP_UI_SetAbort(0);
        MP_FillScalarTables();
    }
    void TearDown() override { MP_SettingsResetToProgramStart(); }

    // The rows of one exposure: smoothing p1, weight p2, night-day p3, exponent p5.
    static MP_Params record(float kernel, float smoothing, float weight, float daynight, float globalev)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.p[0][0] = kernel;
        p.p[1][0] = smoothing;
        p.p[2][0] = weight;
        p.p[3][0] = daynight;
        p.p[5][0] = globalev;
        return p;
    }
    // Runs the operator through the executor into a fresh Grey16 plane (filled with 0, a value
    // no operator writes).
    static Image run(const char* key, const Image& src, int w, int h, MP_Params& p, int* result = nullptr)
    {
        Image in = src;
        Image out(static_cast<std::size_t>(w) * h, 0);
        const int r = OpenCLManager::getInstance()->executeKernel(key, w, h, in.data(), out.data(), 6, 2, &p, -1, 0.0f,
                                                                  1.0f, false, false);
        if (result)
            *result = r;
        else
            EXPECT_EQ(r, 0) << key;
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }
};

} // namespace hdrtest
