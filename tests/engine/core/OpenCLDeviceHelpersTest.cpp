// The device twins of the shared helpers agree with the host's.

#include "OpenCLTestSupport.h"

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Tables.h"

#include <cmath>
#include <cstring>

using namespace ocltest;

namespace {

class OpenCLDeviceHelpers : public DeviceTest {
protected:
    // Runs kernel `name` over n work-items with the given buffer and scalar arguments.
    struct Arg {
        const void* data;
        std::size_t bytes;
        bool buffer;
        bool output;
    };
    void run(const char* name, std::size_t n, std::vector<Arg> args)
    {
        const OpenCLApi& cl = manager->api();
        cl_context ctx = manager->context(MP_CALCMODE_OPENCL_CPU);
        cl_command_queue q = manager->queue(MP_CALCMODE_OPENCL_CPU);
        cl_int err = 0;
        cl_kernel k = cl.clCreateKernel(manager->program(MP_CALCMODE_OPENCL_CPU), name, &err);
        ASSERT_EQ(err, CL_SUCCESS) << name;
        std::vector<cl_mem> mems(args.size(), nullptr);
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Arg& a = args[i];
            if (a.buffer) {
                mems[i] = cl.clCreateBuffer(ctx, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, a.bytes,
                                            const_cast<void*>(a.data), &err);
                ASSERT_EQ(err, CL_SUCCESS);
                cl.clSetKernelArg(k, static_cast<cl_uint>(i), sizeof(cl_mem), &mems[i]);
            } else {
                cl.clSetKernelArg(k, static_cast<cl_uint>(i), a.bytes, a.data);
            }
        }
        ASSERT_EQ(cl.clEnqueueNDRangeKernel(q, k, 1, nullptr, &n, nullptr, 0, nullptr, nullptr), CL_SUCCESS);
        ASSERT_EQ(cl.clFinish(q), CL_SUCCESS);
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i].output)
                cl.clEnqueueReadBuffer(q, mems[i], CL_TRUE, 0, args[i].bytes, const_cast<void*>(args[i].data), 0,
                                       nullptr, nullptr);
            if (mems[i])
                cl.clReleaseMemObject(mems[i]);
        }
        cl.clReleaseKernel(k);
    }
};

std::vector<float> randomColours(int n, unsigned seed)
{
    std::vector<float> v(static_cast<std::size_t>(n) * 3);
    for (auto& x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<float>(seed >> 8) / 16777216.0f;
    }
    return v;
}

} // namespace

TEST_F(OpenCLDeviceHelpers, ColourSpacesMatchTheHost)
{
    const int n = 512;
    std::vector<float> in = randomColours(n, 3);
    // Greys, black and white take the special branches.
    for (int i = 0; i < 3; ++i) {
        in[i] = 0.0f;
        in[3 + i] = 1.0f;
        in[6 + i] = 0.5f;
    }
    std::vector<float> out(static_cast<std::size_t>(n) * 12);
    run("MP_TestColourTwins", n, {{in.data(), in.size() * 4, true, false}, {out.data(), out.size() * 4, true, true}});
    for (int i = 0; i < n; ++i) {
        const float r = in[3 * i], g = in[3 * i + 1], b = in[3 * i + 2];
        float h, s, v, r2 = -1, g2 = -1, b2 = -1, hl, sl, l, r3, g3, b3;
        MP_RGBtoHSV(r, g, b, &h, &s, &v);
        MP_HSVtoRGB(h, s, v, &r2, &g2, &b2);
        MP_RGBtoHSL(r, g, b, &hl, &sl, &l);
        MP_HSLtoRGB(hl, sl, l, &r3, &g3, &b3);
        const float host[12] = {h, s, v, r2, g2, b2, hl, sl, l, r3, g3, b3};
        for (int k = 0; k < 12; ++k)
            ASSERT_NEAR(out[12 * i + k], host[k], 2e-6f) << "colour " << i << " value " << k;
    }
}

TEST_F(OpenCLDeviceHelpers, LayerBlendMatchesTheHostWithinTheDeviceDifferences)
{
    const int n = 256;
    std::vector<float> O = randomColours(n, 11), R = randomColours(n, 12);
    for (float& x : R)
        x = x * 1.4f - 0.2f;  // results may leave 0..1
    for (int type = -1; type <= 69; ++type) {
        for (float opacity : {1.0f, 0.4f}) {
            std::vector<float> out(static_cast<std::size_t>(n) * 3);
            run("MP_TestLayerTwins", n,
                {{O.data(), O.size() * 4, true, false},
                 {R.data(), R.size() * 4, true, false},
                 {out.data(), out.size() * 4, true, true},
                 {&type, sizeof(int), false, false},
                 {&opacity, sizeof(float), false, false}});
            // The device weighs the means by 0.3333 instead of 0.333 (dev is taken around that mean).
            const bool meanTypes = type == 28 || type == 29 || type == 30 || type == 32 || type == 33 || type == 34 || type == 35 || type == 36 ||
                                   type == 43 || type == 44 || type == 46;
            // Hard mix rounds where the host thresholds; equal after the clamp at full opacity only.
            if (type == 21 && opacity < 1.0f)
                continue;
            for (int i = 0; i < n; ++i) {
                const MP_float3 o{O[3 * i], O[3 * i + 1], O[3 * i + 2]};
                MP_float3 r{R[3 * i], R[3 * i + 1], R[3 * i + 2]};
                const float mR = (r.r + r.g + r.b) * 0.333f;
                if (type == 30 && std::fabs(mR - 0.5f) < 0.01f)
                    continue;  // the brightness test may fall either way
                if (type >= 45 && type <= 47 && opacity < 1.0f)
                    continue;  // the device clamps below 0 before the mix
                MP_calcLayerMethodOpacity(o, r, type, opacity);
                const float host[3] = {r.r, r.g, r.b};
                for (int c = 0; c < 3; ++c) {
                    if (std::isnan(host[c]))
                        continue;  // the device clamp turns NaN into a bound
                    ASSERT_NEAR(out[3 * i + c], host[c], meanTypes ? 3e-3f : 1e-4f)
                        << "type " << type << " opacity " << opacity << " pixel " << i;
                }
            }
        }
    }
}

TEST_F(OpenCLDeviceHelpers, RecordHelpersSplineGeometryLoopStepAndFetches)
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.width = 16;
    params.height = 16;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float ys[6] = {0.0f, 0.3f, 0.45f, 0.7f, 0.85f, 1.0f};
    MP_CalcSplineCoefficients(xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5],
                              &params);
    // One hard-edged additive ellipse in the middle, opacity 0.8.
    float* set = params.p[3];
    const float values[8] = {1.0f, 0.25f, 0.25f, 1.0f, 0.5f, 0.8f, 0.5f, 0.5f};
    std::memcpy(set, values, sizeof(values));
    params.geometry_needed = 1;
    // A 4 x 2 picture whose red channel is the pixel index x 1000.
    std::vector<unsigned short> picture(8 * 3, 0);
    for (int i = 0; i < 8; ++i)
        picture[3 * i] = static_cast<unsigned short>(i * 1000);
    std::vector<float> out(520, -1.0f);
    run("MP_TestRecordTwins", 1,
        {{&params, sizeof(params), true, false},
         {picture.data(), picture.size() * 2, true, false},
         {out.data(), out.size() * 4, true, true}});

    std::vector<float> full(65536);
    MP_CalcSplineTable(0, 65536, full.data(), xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3],
                       ys[4], ys[5]);
    // The device spline agrees with the host table at the table's sample points.
    for (int i = 0; i < 256; ++i)
        EXPECT_NEAR(out[i], full[static_cast<std::size_t>(i) * 257], 1e-5f) << i;
    EXPECT_NEAR(out[256 + 8 * 16 + 8], 0.8f, 1e-5f); // centre
    EXPECT_EQ(out[256 + 0], 0.0f);                   // corner: outside the only additive set
    EXPECT_EQ(out[512], 4.0f);                       // 2 + 35 / 17
    EXPECT_EQ(out[513], 37.0f);                      // a divisor below 1 counts as 1
    EXPECT_NEAR(out[514], 3000.0f / 65535.0f, 1e-7f); // the last column blended with itself
    EXPECT_NEAR(out[515], 7000.0f / 65535.0f, 1e-7f); // x = -1 wraps to the last column
    EXPECT_NEAR(out[516], 6000.0f / 65535.0f, 1e-7f);
}
