/*
 * Parses the extra options of `mpop run` into a RunExtras record, pushes them into the engine and
 * the parameter record, and prints part of that record when asked. parseRunExtra looks at one
 * argument at a time and moves the shared index past any value it takes. It only fills RunExtras.
 * applyRunExtras then loads texture slots, sets the video frame, writes the preview scale into
 * MP_Params and allocates mask buffers, in that order. printRunRecord reads MP_Params and the
 * progress globals and does nothing unless --record was parsed.
 */
#include "tests/tools/mpop/RunExtras.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "tests/tools/mpop/Commands.h"
#include "tests/tools/mpop/Ppm.h"

#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace mpop {

// Returns false only when args[i] is none of its options, leaving i alone. Returns true when the
// option was consumed, and sets error only when its value is missing or invalid. The error string
// is never cleared on success, so a failure can only be told apart if it starts empty.
bool parseRunExtra(const std::vector<std::string>& args, std::size_t& i, RunExtras& extras, std::string& error)
{
    const std::string& a = args[i];
    if (a == "--record") {
        extras.showRecord = true;
        return true;
    }
    if (a != "--texture" && a != "--texture8" && a != "--video" && a != "--scale" && a != "--mask-buffers")
        return false;
    // The option is the last argument: report it without advancing i.
    if (i + 1 >= args.size()) {
        error = "run: " + a + " needs a value";
        return true;
    }
    // After this i points at the value, so the option and its value are both consumed.
    const std::string& v = args[++i];
    if (a == "--texture" || a == "--texture8") {
        const std::size_t eq = v.find('=');
        long long slot = 0;
        // "3=a.ppm" gives eq 1, slot 3 and file "a.ppm". "=a.ppm" fails the slot parse, and "3="
        // fails because nothing follows the '='. Repeating a slot adds a second entry, and
        // applying it later replaces the first.
        if (eq == std::string::npos || !parseInt(v.substr(0, eq), 0, MP_TEXTURE_SLOTS - 1, slot) || eq + 1 >= v.size()) {
            error = "run: " + a + " needs SLOT=FILE.ppm with SLOT 0.." + std::to_string(MP_TEXTURE_SLOTS - 1) + ", got '" + v + "'";
            return true;
        }
        extras.textures.push_back({static_cast<int>(slot), v.substr(eq + 1), a == "--texture8"});
    } else if (a == "--video") {
        const std::size_t comma = v.find(',');
        long long index = 0;
        float rate = 0.0f;
        // "2,29.97" gives index 2 and rate 29.97. A rate of 0 or below is refused, as is a missing
        // comma.
        if (comma == std::string::npos || !parseInt(v.substr(0, comma), 0, 100000000, index)
            || !parseFloat(v.substr(comma + 1), rate) || rate <= 0.0f) {
            error = "run: --video needs INDEX,RATE with INDEX 0 or more and RATE above 0, got '" + v + "'";
            return true;
        }
        extras.haveVideo = true;
        extras.videoIndex = static_cast<int>(index);
        extras.videoRate = rate;
    } else if (a == "--mask-buffers") {
        const std::size_t comma = v.find(',');
        long long mw = 0, mh = 0;
        // "640,480" gives 640 by 480. Both sides must be at least 1, so a set maskWidth is always
        // above 0.
        if (comma == std::string::npos || !parseInt(v.substr(0, comma), 1, 65535, mw)
            || !parseInt(v.substr(comma + 1), 1, 65535, mh)) {
            error = "run: --mask-buffers needs WIDTH,HEIGHT of 1..65535 each, got '" + v + "'";
            return true;
        }
        extras.maskWidth = static_cast<int>(mw);
        extras.maskHeight = static_cast<int>(mh);
    } else {
        float s = 0.0f;
        if (!parseFloat(v, s) || s <= 0.0f || s > 1.0f) {
            error = "run: --scale must be above 0 and at most 1, got '" + v + "'";
            return true;
        }
        extras.haveScale = true;
        extras.scale = s;
    }
    return true;
}

// Stops at the first failure with error set. Textures applied before that point stay in their
// slots.
bool applyRunExtras(const RunExtras& extras, MP_Params& params, std::string& error)
{
    for (const TextureOption& t : extras.textures) {
        Image16 img;
        if (!readPpm16(t.file, img, error)) {
            error = "run: texture " + std::to_string(t.slot) + ": " + error;
            return false;
        }
        // bpp / 3 is the bytes per sample: 1 for 8-bit (bpp 3), 2 for 16-bit (bpp 6). So n samples
        // need n or 2n bytes.
        const int bpp = t.eightBit ? 3 : 6;
        const std::size_t n = img.sampleCount();
        // The slot frees its pixels with std::free.
        void* pixels = std::malloc(n * static_cast<std::size_t>(bpp / 3));
        if (!pixels) {
            error = "run: out of memory for texture " + std::to_string(t.slot);
            return false;
        }
        // The 8-bit form keeps only the high byte: sample 0xABCD becomes 0xAB.
        for (std::size_t k = 0; k < n; ++k) {
            if (t.eightBit)
                static_cast<std::uint8_t*>(pixels)[k] = static_cast<std::uint8_t>(img.samples[k] >> 8);
            else
                static_cast<std::uint16_t*>(pixels)[k] = img.samples[k];
        }
        // Releases whatever the slot held before, then hands this buffer over to the slot, which
        // owns it from now on.
        std::free(MP_GetTextureData(t.slot));
        MP_UI_SetTexture(t.slot, img.width, img.height, pixels, bpp);
    }
    if (extras.haveVideo) {
        MP_UI_SetVideoFrameRate(extras.videoRate);
        MP_UI_SetVideoFrameIndex(extras.videoIndex);
    }
    // The scale only goes into the record, not into engine state.
    if (extras.haveScale)
        params.previewscalingfactor = extras.scale;
    // A non-zero width only comes from --mask-buffers. Existing buffers are freed first so they
    // are replaced, not kept.
    if (extras.maskWidth > 0) {
        MP_FreeMaskBuffers();
        MP_AllocMaskBuffers(extras.maskWidth, extras.maskHeight);
        if (!MP_GetMaskBuffer() || !MP_GetMaskWorkBuffer()) {
            error = "run: out of memory for the mask buffers";
            return false;
        }
    }
    return true;
}

// %.9g prints nine significant digits, enough for a float to read back to the same value.
void printRunRecord(const RunExtras& extras, const MP_Params& params)
{
    if (!extras.showRecord)
        return;
    std::printf("lummin %.9g lummax %.9g\n", static_cast<double>(params.lummin), static_cast<double>(params.lummax));
    std::printf("row0");
    // Row 0 is printed as its first 12 entries.
    for (int i = 0; i < 12; ++i)
        std::printf(" %.9g", static_cast<double>(params.p[0][i]));
    std::printf("\nprogress %.9g %.9g\n", static_cast<double>(MP_CurrentProgressOffset),
                static_cast<double>(MP_CurrentProgressRange));
}

} // namespace mpop
