// mpop painter: the selective painter's effect pass over a picture pair, without a window.

#include "tests/tools/mpop/Commands.h"

#include "dormant/engine/MP_PainterEffects.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_Types.h"
#include "tests/tools/mpop/Ppm.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace mpop {

namespace {

struct SlotArg {
    int slot = 0;
    float strength = 0.0f;
    std::string maskPath;  // empty: a full mask
};

struct PainterArgs {
    std::vector<SlotArg> slots;
    int variantSlot = -1;
    int variant = 0;
    bool brush = false;
    int brushX = -1, brushY = -1;
    float radius = 0.0f;
    unsigned flags = SP_FLAG_EFFECTS;
    int threads = 1;
    std::vector<std::string> positional;
};

// "K=REST": K an effect slot 0..14.
bool slotAndRest(const std::string& v, int& slot, std::string& rest)
{
    const auto eq = v.find('=');
    long long k = 0;
    if (eq == std::string::npos || !parseInt(v.substr(0, eq), 0, SP_EFFECT_SLOTS - 1, k))
        return false;
    slot = static_cast<int>(k);
    rest = v.substr(eq + 1);
    return true;
}

bool parsePainterArgs(const std::vector<std::string>& args, PainterArgs& out, std::string& error)
{
    const unsigned hw = std::thread::hardware_concurrency();
    out.threads = hw == 0 ? 1 : (hw > 64 ? 64 : static_cast<int>(hw));
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--slot" || a == "--variant" || a == "--brush" || a == "--flags" || a == "--threads") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (a == "--slot") {
                SlotArg s;
                std::string rest;
                if (!slotAndRest(v, s.slot, rest)) {
                    error = "--slot must be K=STRENGTH[@MASK.pgm] with K 0..14, got '" + v + "'";
                    return false;
                }
                const auto at = rest.find('@');
                if (at != std::string::npos) {
                    s.maskPath = rest.substr(at + 1);
                    rest = rest.substr(0, at);
                }
                if (!parseFloat(rest, s.strength) || (at != std::string::npos && s.maskPath.empty())) {
                    error = "--slot must be K=STRENGTH[@MASK.pgm] with a finite strength, got '" + v + "'";
                    return false;
                }
                out.slots.push_back(s);
            } else if (a == "--variant") {
                std::string rest;
                long long variant = 0;
                if (!slotAndRest(v, out.variantSlot, rest) || !parseInt(rest, 0, 1, variant)) {
                    error = "--variant must be K=V with K 0..14 and V 0 or 1, got '" + v + "'";
                    return false;
                }
                out.variant = static_cast<int>(variant);
            } else if (a == "--brush") {
                const auto c1 = v.find(',');
                const auto c2 = c1 == std::string::npos ? c1 : v.find(',', c1 + 1);
                long long x = 0, y = 0;
                if (c2 == std::string::npos || !parseInt(v.substr(0, c1), -1000000000, 1000000000, x)
                    || !parseInt(v.substr(c1 + 1, c2 - c1 - 1), -1000000000, 1000000000, y)
                    || !parseFloat(v.substr(c2 + 1), out.radius)) {
                    error = "--brush must be X,Y,RADIUS, got '" + v + "'";
                    return false;
                }
                out.brush = true;
                out.brushX = static_cast<int>(x);
                out.brushY = static_cast<int>(y);
            } else if (a == "--flags") {
                long long f = 0;
                if (!parseInt(v, 0, 0xFFFFFFFFll, f)) {
                    error = "--flags must be a whole number 0..4294967295, got '" + v + "'";
                    return false;
                }
                out.flags = static_cast<unsigned>(f);
            } else {
                long long n = 0;
                if (!parseInt(v, 1, 64, n)) {
                    error = "--threads must be 1..64, got '" + v + "'";
                    return false;
                }
                out.threads = static_cast<int>(n);
            }
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option '" + a + "'";
            return false;
        } else {
            out.positional.push_back(a);
        }
    }
    return true;
}

} // namespace

int commandPainter(const std::vector<std::string>& args)
{
    PainterArgs pa;
    std::string error;
    if (!parsePainterArgs(args, pa, error))
        return fail("painter: " + error);
    const auto& p = pa.positional;
    if (p.size() != 3)
        return fail("painter: expected UNPROCESSED.ppm PROCESSED.ppm OUT.ppm");
    Image16 unprocessed, processed;
    if (!readPpm16(p[0], unprocessed, error) || !readPpm16(p[1], processed, error))
        return fail("painter: " + error);
    if (unprocessed.width != processed.width || unprocessed.height != processed.height)
        return fail("painter: the two pictures differ in size");

    // Every mask has one size: that of the PGM files given, else the picture's.
    std::vector<Image16> masks(SP_EFFECT_SLOTS);
    int mw = processed.width, mh = processed.height;
    bool sized = false;
    for (const SlotArg& s : pa.slots) {
        if (s.maskPath.empty())
            continue;
        Image16& m = masks[s.slot];
        if (!readPnm16(s.maskPath, m, error))
            return fail("painter: " + error);
        if (m.channels != 1)
            return fail("painter: " + s.maskPath + " is not a grey PGM (P5)");
        if (sized && (m.width != mw || m.height != mh))
            return fail("painter: all mask files must have one size");
        mw = m.width;
        mh = m.height;
        sized = true;
    }
    SPEffectData d{};
    for (const SlotArg& s : pa.slots) {
        Image16& m = masks[s.slot];
        if (s.maskPath.empty()) {
            if (!allocateImage(m, mw, mh, error, 1))
                return fail("painter: " + error);
            std::fill(m.samples.begin(), m.samples.end(), static_cast<std::uint16_t>(65535));
        }
        d.effect_mask[s.slot] = m.samples.data();
        d.effect_active[s.slot] = 1;
        d.effect_strength[s.slot] = s.strength;
    }
    if (pa.variantSlot >= 0 && !d.effect_mask[pa.variantSlot])
        return fail("painter: --variant needs a --slot for the same slot");

    Image16 result = processed;
    d.brush_x = pa.brush ? pa.brushX : -1;
    d.brush_y = pa.brush ? pa.brushY : -1;
    d.brush_radius = pa.radius;
    d.width = static_cast<unsigned>(processed.width);
    d.height = static_cast<unsigned>(processed.height);
    d.unprocessed = unprocessed.samples.data();
    d.processed = processed.samples.data();
    d.result = result.samples.data();
    d.mask_width = static_cast<unsigned>(mw);
    d.mask_height = static_cast<unsigned>(mh);

    MP_UI_Init(nullptr, pa.threads, 1920, 1080);
    const int code = pa.variantSlot >= 0 ? MP_CalcSPEffectSlot(&d, pa.variantSlot, pa.variant)
                                         : MP_UI_CalcSPEffects(&d, pa.flags);
    std::printf("result %d\n", code);
    std::fflush(stdout);
    if (code != MP_SUCCESS) {
        std::fprintf(stderr, "mpop: painter: returned %d; %s not written\n", code, p[2].c_str());
        return kExitNegative;
    }
    if (!writePpm16(p[2], result, error))
        return fail("painter: " + error);
    return kExitOk;
}

} // namespace mpop
