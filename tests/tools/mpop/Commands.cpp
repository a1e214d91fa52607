#include "tests/tools/mpop/Commands.h"

#include "engine/core/MP_Dispatcher.h"
#include "engine/core/OpenCLManager.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "tests/tools/mpop/Ppm.h"
#include "tests/tools/mpop/RunExtras.h"

#include <array>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

namespace mpop {

int commandRun(const std::vector<std::string>& args)
{
    if (args.empty())
        return fail("run: kernel key missing");
    const std::string& key = args[0];
    // The dispatcher runs every driver whose key begins with the given one: the bare prefix
    // would run them all.
    const std::string prefix = "MP_calcPixel";
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0 || key.size() > 255)
        return fail("run: kernel key must be MP_calcPixel followed by the operator name, got '" + key + "'");

    unsigned hw = std::thread::hardware_concurrency();
    int threads = hw == 0 ? 1 : (hw > 64 ? 64 : static_cast<int>(hw));
    std::array<std::vector<float>, MP_MAX_PARAMETER> rows;
    int highestRow = -1;
    bool haveLayer = false;
    float layerMode = 0.0f, layerOpacity = 0.0f;
    std::vector<std::string> files;
    bool panorama = false;  // the engine's panorama mode for the run
    bool inPlace = false;   // one buffer for source and destination
    bool greyOut = false;
    RunExtras extras;

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--panorama") {
            panorama = true;
        } else if (a == "--in-place") {
            inPlace = true;
        } else if (a == "--threads" || a == "--row" || a == "--layer") {
            if (i + 1 >= args.size())
                return fail("run: " + a + " needs a value");
            const std::string& v = args[++i];
            if (a == "--threads") {
                long long n = 0;
                if (!parseInt(v, 1, 64, n))
                    return fail("run: --threads must be 1..64, got '" + v + "'");
                threads = static_cast<int>(n);
            } else if (a == "--row") {
                const std::size_t eq = v.find('=');
                long long k = 0;
                if (eq == std::string::npos || !parseInt(v.substr(0, eq), 0, MP_MAX_PARAMETER - 1, k))
                    return fail("run: --row needs K=v0,v1,... with K 0.." + std::to_string(MP_MAX_PARAMETER - 1)
                                + ", got '" + v + "'");
                const std::vector<std::string> parts = splitCommas(v.substr(eq + 1));
                if (parts.size() > MP_MAX_PARAMETERSETS)
                    return fail("run: --row takes at most " + std::to_string(MP_MAX_PARAMETERSETS) + " values");
                std::vector<float> values;
                for (const std::string& p : parts) {
                    float f = 0.0f;
                    if (!parseFloat(p, f))
                        return fail("run: --row value '" + p + "' is not a finite number");
                    values.push_back(f);
                }
                rows[static_cast<std::size_t>(k)] = std::move(values);
                if (k > highestRow)
                    highestRow = static_cast<int>(k);
            } else {
                const std::vector<std::string> parts = splitCommas(v);
                long long mode = 0;
                if (parts.size() != 2 || !parseInt(parts[0], 0, 68, mode) || !parseFloat(parts[1], layerOpacity)
                    || layerOpacity < 0.0f || layerOpacity > 100.0f)
                    return fail("run: --layer needs MODE,OPACITY with MODE 0..68 and OPACITY 0..100, got '" + v + "'");
                layerMode = static_cast<float>(mode);
                haveLayer = true;
            }
        } else if (a == "--grey-out") {
            greyOut = true;
        } else if (std::string extraError; parseRunExtra(args, i, extras, extraError)) {
            if (!extraError.empty())
                return fail(extraError);
        } else if (a.size() > 1 && a[0] == '-') {
            return fail("run: unknown option '" + a + "'");
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2)
        return fail("run: expected IN.ppm and OUT.ppm after the options");
    // The layer row follows the operator's control rows.
    const int layerRow = highestRow + 1;
    if (haveLayer && layerRow >= MP_MAX_PARAMETER)
        return fail("run: no row left for --layer after row " + std::to_string(highestRow));

    Image16 src;
    std::string error;
    if (!readPpm16(files[0], src, error))
        return fail("run: " + error);
    // The dispatcher runs nothing for a key it does not know and a stand-in for an operator not
    // built yet; both would pass the input through as a result, and a typo in a test with it.
    const MP_KernelDispatchEntry* entry = MP_FindKernelDispatchEntry(key.c_str());
    if (!entry)
        return fail("run: unknown kernel key '" + key + "'");
    if (entry->driver == MP_KernelNotBuiltYet)
        return fail("run: no driver built yet for '" + key + "'");
    Image16 dst;
    if (greyOut && inPlace)
        return fail("run: --grey-out and --in-place exclude each other");
    if (greyOut) {
        // A Grey16 plane (a weight map), zero where the operator writes nothing.
        if (!allocateImage(dst, src.width, src.height, error, 1))
            return fail("run: " + error);
    } else {
        try {
            if (!inPlace)
                dst = src;  // an operator that changes nothing leaves the input as the result
        } catch (const std::bad_alloc&) {
            return fail("run: out of memory for the result image");
        }
    }

    // Started as the program starts the engine: settings and the start-up tables (operators
    // such as the highlight recovery read them).
    MP_UI_Init(nullptr, threads, 1920, 1080);
    MP_UI_SetPanoramaMode(panorama ? 1 : 0);
    MP_Params params;
    MP_InitParamsFromSettings(&params, 1.0f);
    params.width = src.width;
    params.height = src.height;
    if (!applyRunExtras(extras, params, error))
        return fail(error);
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (std::size_t j = 0; j < rows[k].size(); ++j)
            params.p[k][j] = rows[k][j];
    // Without --layer the operator runs at full opacity in the normal mode; an empty layer row
    // (opacity 0) would give back the input.
    if (!haveLayer) {
        layerMode = 0.0f;
        layerOpacity = 100.0f;
    }
    if (layerRow < MP_MAX_PARAMETER) {
        params.p[layerRow][0] = layerMode;
        params.p[layerRow][1] = layerOpacity;
    }

    const auto t0 = std::chrono::steady_clock::now();
    // Through the executor, as the program runs every operator: it skips inactive operators,
    // completes the record and picks the device (the CPU without OpenCL).
    unsigned short* out = inPlace ? src.samples.data() : dst.samples.data();
    const int result = OpenCLManager::getInstance()->executeKernel(key.c_str(), src.width, src.height, src.samples.data(),
                                                                   out, 6, greyOut ? 2 : 6, &params, -1, 0.0f,
                                                                   extras.showRecord ? 1.0f : 0.0f, true, true);
    OpenCLManager::deleteInstance();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("result %d\n", result);
    std::printf("time %.4f ms\n", ms);
    printRunRecord(extras, params);
    std::fflush(stdout);
    if (result != 0) {
        std::fprintf(stderr, "mpop: run: %s returned %d; %s not written\n", key.c_str(), result, files[1].c_str());
        return kExitNegative;
    }
    if (!writePpm16(files[1], inPlace ? src : dst, error))
        return fail("run: " + error);
    return kExitOk;
}

} // namespace mpop
