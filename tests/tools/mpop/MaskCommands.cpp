// mpop mask: the selective painter's picker and brush on a picture, without a window.

#include "tests/tools/mpop/Commands.h"

#include "dormant/engine/MP_PainterBrush.h"
#include "dormant/engine/MP_PainterPick.h"
#include "engine/core/MP_Startup.h"
#include "tests/tools/mpop/Ppm.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace mpop {

namespace {

// Splits options (--raise FILE, --threads N) from the positional arguments after the sub-command.
struct MaskArgs {
    // Non-option arguments in their given order; the sub-command name at index 0 is never
    // included.
    std::vector<std::string> positional;
    std::string raise;
    int threads = 0;
};

// Starts at index 1 to skip "pick" or "brush". The thread default is hardware_concurrency held to
// 1..64, with 0 treated as 1. --raise is recognised only when allowRaise is set, so for brush it
// is an unknown option. Text such as "-5", "-.5" or "-" stays positional, so negative coordinates
// still parse.
bool parseMaskArgs(const std::vector<std::string>& args, bool allowRaise, MaskArgs& out, std::string& error)
{
    const unsigned hw = std::thread::hardware_concurrency();
    out.threads = hw == 0 ? 1 : (hw > 64 ? 64 : static_cast<int>(hw));
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--threads" || (allowRaise && a == "--raise")) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Taking the value with ++i means a value such as "-3" is never read as an option.
            const std::string& v = args[++i];
            if (a == "--raise") {
                out.raise = v;
            } else {
                long long n = 0;
                if (!parseInt(v, 1, 64, n)) {
                    error = "--threads must be 1..64, got '" + v + "'";
                    return false;
                }
                out.threads = static_cast<int>(n);
            }
        } else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9') && a[1] != '.') {
            error = "unknown option '" + a + "'";
            return false;
        } else {
            out.positional.push_back(a);
        }
    }
    return true;
}

// Takes TYPE X Y TOLERANCE IN.ppm OUT.pgm. Without --raise the mask is a freshly allocated
// one-channel image and the engine is told 0. With --raise the given PGM is the starting mask and
// the engine is told 1.
int maskPick(const std::vector<std::string>& args)
{
    MaskArgs ma;
    std::string error;
    if (!parseMaskArgs(args, true, ma, error))
        return fail("mask pick: " + error);
    const auto& p = ma.positional;
    if (p.size() != 6)
        return fail("mask pick: expected TYPE X Y TOLERANCE IN.ppm OUT.pgm");
    long long type = 0, x = 0, y = 0;
    float tolerance = 0.0f;
    if (!parseInt(p[0], -1000000, 1000000, type))
        return fail("mask pick: TYPE must be a whole number, got '" + p[0] + "'");
    if (!parseInt(p[1], -1000000000, 1000000000, x) || !parseInt(p[2], -1000000000, 1000000000, y))
        return fail("mask pick: X and Y must be whole numbers, got '" + p[1] + "' and '" + p[2] + "'");
    if (!parseFloat(p[3], tolerance))
        return fail("mask pick: TOLERANCE must be a finite number, got '" + p[3] + "'");
    Image16 img;
    if (!readPpm16(p[4], img, error))
        return fail("mask pick: " + error);
    Image16 mask;
    if (!ma.raise.empty()) {
        if (!readPnm16(ma.raise, mask, error))
            return fail("mask pick: " + error);
        // The mask buffer goes to the engine with the picture's width and height, so a raised mask
        // must be a grey image of that exact size.
        if (mask.channels != 1 || mask.width != img.width || mask.height != img.height)
            return fail("mask pick: --raise needs a grey PGM (P5) of the picture's size");
    } else if (!allocateImage(mask, img.width, img.height, error, 1)) {
        return fail("mask pick: " + error);
    }
    // The engine is set up with the chosen thread count before the picker runs.
    MP_UI_Init(nullptr, ma.threads, 1920, 1080);
    const int result = MP_UI_CreateMaskAtPos(static_cast<int>(type), ma.raise.empty() ? 0 : 1, static_cast<int>(x),
                                             static_cast<int>(y), img.width, img.height, mask.samples.data(),
                                             img.samples.data(), tolerance);
    // The result is printed and flushed before any error text, so stdout is complete even when the
    // command then exits 1.
    std::printf("result %d\n", result);
    std::fflush(stdout);
    // A nonzero result leaves the output file unwritten and counts as a negative answer, not bad
    // input.
    if (result != 0) {
        std::fprintf(stderr, "mpop: mask pick: returned %d; %s not written\n", result, p[5].c_str());
        return kExitNegative;
    }
    if (!writePpm16(p[5], mask, error))
        return fail("mask pick: " + error);
    return kExitOk;
}

// Takes TYPE X Y, then SIZE OPACITY EDGE SOFTNESS parsed into values[0..3] in that order, then the
// picture and the output path. The engine fills its own brush buffer, and MP_SP_BRUSH_POINTS
// samples of it are copied into a one-channel MP_SP_BRUSH_SIZE square image for writing.
int maskBrush(const std::vector<std::string>& args)
{
    MaskArgs ma;
    std::string error;
    if (!parseMaskArgs(args, false, ma, error))
        return fail("mask brush: " + error);
    const auto& p = ma.positional;
    if (p.size() != 9)
        return fail("mask brush: expected TYPE X Y SIZE OPACITY EDGE SOFTNESS IN.ppm SHAPE.pgm");
    long long type = 0, x = 0, y = 0;
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (!parseInt(p[0], -1000000, 1000000, type))
        return fail("mask brush: TYPE must be a whole number, got '" + p[0] + "'");
    if (!parseInt(p[1], -1000000000, 1000000000, x) || !parseInt(p[2], -1000000000, 1000000000, y))
        return fail("mask brush: X and Y must be whole numbers, got '" + p[1] + "' and '" + p[2] + "'");
    for (int i = 0; i < 4; ++i)
        if (!parseFloat(p[3 + i], values[i]))
            return fail("mask brush: SIZE, OPACITY, EDGE and SOFTNESS must be finite numbers, got '" + p[3 + i] + "'");
    Image16 img;
    if (!readPpm16(p[7], img, error))
        return fail("mask brush: " + error);
    Image16 shape;
    if (!allocateImage(shape, MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE, error, 1))
        return fail("mask brush: " + error);
    MP_UI_Init(nullptr, ma.threads, 1920, 1080);
    MP_UI_CalcSPBrushShape(static_cast<int>(type), static_cast<int>(x), static_cast<int>(y), img.width, img.height,
                           img.samples.data(), values[0], values[1], values[2], values[3]);
    std::memcpy(shape.samples.data(), MP_UI_GetSPBrushBuffer(), MP_SP_BRUSH_POINTS * sizeof(std::uint16_t));
    // The brush call returns no status, so the line always reads 0, keeping the same output shape
    // as pick.
    std::printf("result 0\n");
    std::fflush(stdout);
    if (!writePpm16(p[8], shape, error))
        return fail("mask brush: " + error);
    return kExitOk;
}

} // namespace

// The whole argument list, name included, is passed on because parseMaskArgs skips index 0 itself.
int commandMask(const std::vector<std::string>& args)
{
    if (!args.empty() && args[0] == "pick")
        return maskPick(args);
    if (!args.empty() && args[0] == "brush")
        return maskBrush(args);
    return fail("mask: expected pick or brush");
}

} // namespace mpop
