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

bool parseInt(const std::string& text, long long lo, long long hi, long long& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

bool parseFloat(const std::string& text, float& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

namespace {


std::vector<std::string> splitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

bool parseSize(const std::string& w, const std::string& h, int& width, int& height, std::string& error)
{
    long long wv = 0, hv = 0;
    if (!parseInt(w, 1, static_cast<long long>(kMaxPixels), wv) || !parseInt(h, 1, static_cast<long long>(kMaxPixels), hv)) {
        error = "width and height must be whole numbers of at least 1, got '" + w + "' and '" + h + "'";
        return false;
    }
    if (!checkImageSize(static_cast<std::uint64_t>(wv), static_cast<std::uint64_t>(hv), error))
        return false;
    width = static_cast<int>(wv);
    height = static_cast<int>(hv);
    return true;
}

// Deterministic on every platform, unlike the standard library's distributions.
std::uint64_t splitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint16_t rampValue(int pos, int length)
{
    if (length < 2)
        return 0;
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(pos) * 65535u / static_cast<std::uint64_t>(length - 1));
}

} // namespace

int fail(const std::string& message)
{
    std::fprintf(stderr, "mpop: %s\n", message.c_str());
    return kExitError;
}

int commandGen(const std::vector<std::string>& args)
{
    if (args.empty())
        return fail("gen: pattern missing (ramp, flat or noise)");
    const std::string& pattern = args[0];
    const std::size_t expected = pattern == "ramp" ? 4 : 5;
    if (pattern != "ramp" && pattern != "flat" && pattern != "noise")
        return fail("gen: unknown pattern '" + pattern + "' (ramp, flat or noise)");
    if (args.size() != expected)
        return fail(pattern == "ramp" ? "gen ramp: expected WIDTH HEIGHT OUT.ppm"
                    : pattern == "flat" ? "gen flat: expected WIDTH HEIGHT VALUE|R,G,B OUT.ppm"
                                        : "gen noise: expected WIDTH HEIGHT SEED OUT.ppm");
    int width = 0, height = 0;
    std::string error;
    if (!parseSize(args[1], args[2], width, height, error))
        return fail("gen: " + error);

    std::array<std::uint16_t, 3> flat = {0, 0, 0};
    std::uint64_t seed = 0;
    if (pattern == "flat") {
        const std::vector<std::string> parts = splitCommas(args[3]);
        if (parts.size() != 1 && parts.size() != 3)
            return fail("gen flat: value must be V or R,G,B, got '" + args[3] + "'");
        for (std::size_t c = 0; c < 3; ++c) {
            long long v = 0;
            if (!parseInt(parts[parts.size() == 1 ? 0 : c], 0, 65535, v))
                return fail("gen flat: sample values must be whole numbers 0..65535, got '" + args[3] + "'");
            flat[c] = static_cast<std::uint16_t>(v);
        }
    } else if (pattern == "noise") {
        long long v = 0;
        if (!parseInt(args[3], 0, 4294967295ll, v))
            return fail("gen noise: seed must be a whole number 0..4294967295, got '" + args[3] + "'");
        seed = static_cast<std::uint64_t>(v);
    }

    Image16 img;
    if (!allocateImage(img, width, height, error))
        return fail("gen: " + error);
    std::uint16_t* s = img.samples.data();
    std::uint64_t state = seed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (pattern == "ramp") {
                // Red rises to the right, green downwards, blue falls to the right.
                s[0] = rampValue(x, width);
                s[1] = rampValue(y, height);
                s[2] = static_cast<std::uint16_t>(65535 - s[0]);
            } else if (pattern == "flat") {
                s[0] = flat[0];
                s[1] = flat[1];
                s[2] = flat[2];
            } else {
                const std::uint64_t r = splitMix64(state);
                s[0] = static_cast<std::uint16_t>(r >> 48);
                s[1] = static_cast<std::uint16_t>(r >> 32);
                s[2] = static_cast<std::uint16_t>(r >> 16);
            }
            s += 3;
        }
    if (!writePpm16(args.back(), img, error))
        return fail("gen: " + error);
    return kExitOk;
}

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

int commandDiff(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return fail("diff: expected A.ppm B.ppm");
    Image16 a, b;
    std::string error;
    if (!readPnm16(args[0], a, error) || !readPnm16(args[1], b, error))
        return fail("diff: " + error);
    if (a.channels != b.channels)
        return fail("diff: one image is RGB (P6), the other grey (P5)");
    if (a.width != b.width || a.height != b.height)
        return fail("diff: sizes differ: " + std::to_string(a.width) + " x " + std::to_string(a.height) + " and "
                    + std::to_string(b.width) + " x " + std::to_string(b.height));
    std::uint64_t differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
        const int d = std::abs(static_cast<int>(a.samples[i]) - static_cast<int>(b.samples[i]));
        if (d != 0) {
            ++differing;
            if (d > largest)
                largest = d;
        }
    }
    std::printf("samples %llu differing %llu largest %d\n", static_cast<unsigned long long>(a.samples.size()),
                static_cast<unsigned long long>(differing), largest);
    return differing == 0 ? kExitOk : kExitNegative;
}

int commandStat(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return fail("stat: expected IMG.ppm");
    Image16 img;
    std::string error;
    if (!readPnm16(args[0], img, error))
        return fail("stat: " + error);
    std::printf("size %d %d\n", img.width, img.height);
    const std::size_t channels = static_cast<std::size_t>(img.channels);
    const std::size_t pixels = img.samples.size() / channels;
    static const char* const names[3] = {"R", "G", "B"};
    for (std::size_t c = 0; c < channels; ++c) {
        unsigned lo = 65535, hi = 0;
        std::uint64_t sum = 0;
        for (std::size_t i = c; i < img.samples.size(); i += channels) {
            const unsigned v = img.samples[i];
            lo = v < lo ? v : lo;
            hi = v > hi ? v : hi;
            sum += v;
        }
        std::printf("%s min %u max %u mean %.4f\n", channels == 1 ? "Grey" : names[c], lo, hi,
                    static_cast<double>(sum) / static_cast<double>(pixels));
    }
    return kExitOk;
}

} // namespace mpop
