// mpop cm, mpop cm-mask: the colour module's layers and window masks on a picture, without a window.

#include "tests/tools/mpop/Commands.h"

#include "dormant/engine/MP_ColorModule.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_Types.h"
#include "tests/tools/mpop/Ppm.h"

#include <cstdio>
#include <cstring>
#include <thread>

namespace mpop {

namespace {

// Comma-separated finite numbers, exactly `count` of them.
bool parseList(const std::string& text, std::size_t count, std::vector<float>& out)
{
    // Splits on commas and parses each piece with parseFloat, failing at the first bad one; with
    // count 3, "1,2,3" passes while "1,2" fails the count.
    out.clear();
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        float v = 0.0f;
        if (!parseFloat(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from), v))
            return false;
        out.push_back(v);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return out.size() == count;
}

// INVERT must be exactly 0 or 1, not merely nonzero.
bool isFlag(float v) { return v == 0.0f || v == 1.0f; }

// The field order a --layer value follows, quoted in the error message.
const char kLayerForm[] = "HMIN,HMAX,SMIN,SMAX,VALUE,SOFTNESS,INVERT,DHUE,DSAT,DVAL,SATCONTRAST,VALCONTRAST";

// Writes the Grey16 mask and prints the result code.
int finishMask(const char* what, int result, const Image16& mask, const std::string& path)
{
    // The result code is printed and flushed before any error message.
    std::printf("result %d\n", result);
    std::fflush(stdout);
    if (result != MP_SUCCESS) {
        std::fprintf(stderr, "mpop: %s: returned %d; %s not written\n", what, result, path.c_str());
        return kExitNegative;
    }
    std::string error;
    if (!writePpm16(path, mask, error))
        return fail(std::string(what) + ": " + error);
    return kExitOk;
}

} // namespace

int commandCm(const std::vector<std::string>& args)
{
    // The hardware count clamped to 1..64: a report of 0 gives 1 and 128 gives 64.
    const unsigned hw = std::thread::hardware_concurrency();
    int threads = hw == 0 ? 1 : (hw > 64 ? 64 : static_cast<int>(hw));
    MP_CMParams p;
    // Zeroing leaves every layer slot not filled by --layer inactive.
    std::memset(&p, 0, sizeof(p));
    p.target = eRESULT;
    int layers = 0;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--layer" || a == "--threads") {
            if (i + 1 >= args.size())
                return fail("cm: " + a + " needs a value");
            const std::string& v = args[++i];
            if (a == "--threads") {
                long long n = 0;
                if (!parseInt(v, 1, 64, n))
                    return fail("cm: --threads must be 1..64, got '" + v + "'");
                threads = static_cast<int>(n);
                continue;
            }
            std::vector<float> f;
            // Exactly twelve finite fields, the seventh being INVERT.
            if (!parseList(v, 12, f) || !isFlag(f[6]))
                return fail(std::string("cm: --layer must be ") + kLayerForm + " (finite numbers, INVERT 0 or 1), got '" +
                            v + "'");
            // Layers fill slots 0, 1, ... in command-line order up to MP_CM_LAYERS.
            if (layers == MP_CM_LAYERS)
                return fail("cm: at most six layers");
            const int k = layers++;
            p.active[k] = 1;
            p.hue_min[k] = f[0];
            p.hue_max[k] = f[1];
            p.sat_min[k] = f[2];
            p.sat_max[k] = f[3];
            p.value[k] = f[4];
            p.softness[k] = f[5];
            p.invert[k] = f[6] != 0.0f ? 1 : 0;
            p.dst_hue[k] = f[7];
            p.dst_sat[k] = f[8];
            p.dst_val[k] = f[9];
            p.sat_contrast[k] = f[10];
            p.val_contrast[k] = f[11];
        } else if (a.size() > 1 && a[0] == '-') {
            return fail("cm: unknown option '" + a + "'");
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2)
        return fail("cm: expected IN.ppm OUT.ppm");
    Image16 in, out;
    std::string error;
    if (!readPpm16(files[0], in, error))
        return fail("cm: " + error);
    // The output matches the input's size and receives the engine's result.
    if (!allocateImage(out, in.width, in.height, error))
        return fail("cm: " + error);
    p.width = static_cast<unsigned>(in.width);
    p.height = static_cast<unsigned>(in.height);
    p.source = in.samples.data();
    p.destination = out.samples.data();
    // The engine is started with the chosen thread count before the colour module runs.
    MP_UI_Init(nullptr, threads, 1920, 1080);
    const int result = MP_UI_CalcCMEffects(&p);
    std::printf("result %d\n", result);
    std::fflush(stdout);
    // On failure the output file is left unwritten.
    if (result != MP_SUCCESS) {
        std::fprintf(stderr, "mpop: cm: returned %d; %s not written\n", result, files[1].c_str());
        return kExitNegative;
    }
    if (!writePpm16(files[1], out, error))
        return fail("cm: " + error);
    return kExitOk;
}

int commandCmMask(const std::vector<std::string>& args)
{
    const unsigned hw = std::thread::hardware_concurrency();
    // The same 1..64 clamp as commandCm.
    int threads = hw == 0 ? 1 : (hw > 64 ? 64 : static_cast<int>(hw));
    std::vector<std::string> pos;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--threads") {
            long long n = 0;
            if (i + 1 >= args.size() || !parseInt(args[i + 1], 1, 64, n))
                return fail("cm-mask: --threads must be 1..64");
            threads = static_cast<int>(n);
            ++i;
        } else {
            pos.push_back(args[i]);
        }
    }
    // The first positional word picks the mask kind; anything other than select or pickable fails.
    const bool select = !pos.empty() && pos[0] == "select";
    if (pos.empty() || (!select && pos[0] != "pickable"))
        return fail("cm-mask: expected select or pickable");
    // Mode, value list, input and output: exactly four positional arguments.
    if (pos.size() != 4)
        return fail(select ? "cm-mask: expected select HMIN,HMAX,SMIN,SMAX,VALUE,SOFTNESS,INVERT IN.ppm OUT.pgm"
                           : "cm-mask: expected pickable SMIN,SMAX,VMIN,VMAX IN.ppm OUT.pgm");
    std::vector<float> f;
    // select needs seven values with INVERT 0 or 1; pickable needs four.
    if (select ? !parseList(pos[1], 7, f) || !isFlag(f[6]) : !parseList(pos[1], 4, f))
        return fail(select ? "cm-mask: select needs HMIN,HMAX,SMIN,SMAX,VALUE,SOFTNESS,INVERT (INVERT 0 or 1), got '" +
                                 pos[1] + "'"
                           : "cm-mask: pickable needs SMIN,SMAX,VMIN,VMAX, got '" + pos[1] + "'");
    Image16 in, mask;
    std::string error;
    if (!readPpm16(pos[2], in, error))
        return fail("cm-mask: " + error);
    // One channel: the mask is a Grey16 plane of the input's size.
    if (!allocateImage(mask, in.width, in.height, error, 1))
        return fail("cm-mask: " + error);
    MP_UI_Init(nullptr, threads, 1920, 1080);
    const int result =
        select ? MP_CM_CreateGrey16MaskBySelection(f[0], f[1], f[2], f[3], f[4], f[5], f[6] != 0.0f ? 1 : 0,
                                                   in.samples.data(), mask.samples.data(), in.width, in.height)
               : MP_CM_CreateGrey16MaskByPickablilty(f[0], f[1], f[2], f[3], in.samples.data(), mask.samples.data(),
                                                     in.width, in.height);
    return finishMask("cm-mask", result, mask, pos[3]);
}

} // namespace mpop
