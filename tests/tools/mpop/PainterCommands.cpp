// mpop painter: the selective painter's effect pass over a picture pair, without a window.

#include "tests/tools/mpop/Commands.h"

#include "dormant/engine/MP_PainterEffects.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_Types.h"
#include "tests/tools/mpop/Ppm.h"
#include "tests/tools/mpop/RunExtras.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace mpop {

namespace {

// One --slot option: the effect slot, its strength and an optional mask file.
struct SlotArg {
    int slot = 0;
    float strength = 0.0f;
    std::string maskPath;  // empty: a full mask
};

// One field of a composite or texture mask: "FIELD=VALUE", FIELD the record's name without its
// "composite_" or "texture_" prefix.
struct MaskField {
    std::string name;
    std::string value;
};

// One --composite or --texture option; k indexes that kind's per-mask arrays in SPEffectData.
struct MaskArg {
    int k = 0;
    std::string source;  // composite: the picture file; texture: the slot number
    std::string maskPath;  // empty: a full mask
    std::vector<MaskField> fields;
};

// Names one per-mask array of SPEffectData. In the tables below exactly one of f and i is set, and
// setFields parses a float when f is set and an int otherwise.
template <int N>
struct FieldOf {
    const char* name;
    float (SPEffectData::*f)[N];
    int (SPEffectData::*i)[N];
};

// Entry names are the SPEffectData member names without the "composite_" prefix; kTextureFields
// drops "texture_" the same way.
const FieldOf<SP_COMPOSITE_MASKS> kCompositeFields[] = {
    {"active", nullptr, &SPEffectData::composite_active},
    {"strength", &SPEffectData::composite_strength, nullptr},
    {"zoom", &SPEffectData::composite_zoom, nullptr},
    {"scroll_h", &SPEffectData::composite_scroll_h, nullptr},
    {"scroll_v", &SPEffectData::composite_scroll_v, nullptr},
    {"tiling", nullptr, &SPEffectData::composite_tiling},
    {"luminance", &SPEffectData::composite_luminance, nullptr},
    {"contrast", &SPEffectData::composite_contrast, nullptr},
    {"saturation", &SPEffectData::composite_saturation, nullptr},
    {"auto_aspect", nullptr, &SPEffectData::composite_auto_aspect},
    {"aspect", &SPEffectData::composite_aspect, nullptr},
    {"picture_width", nullptr, &SPEffectData::composite_picture_width},
    {"picture_height", nullptr, &SPEffectData::composite_picture_height},
};

const FieldOf<SP_TEXTURE_MASKS> kTextureFields[] = {
    {"active", nullptr, &SPEffectData::texture_active},
    {"strength", &SPEffectData::texture_strength, nullptr},
    {"index", nullptr, &SPEffectData::texture_index},
    {"quality", nullptr, &SPEffectData::texture_quality},
    {"scale", &SPEffectData::texture_scale, nullptr},
    {"scale_h", &SPEffectData::texture_scale_h, nullptr},
    {"scale_v", &SPEffectData::texture_scale_v, nullptr},
    {"profile_h", &SPEffectData::texture_profile_h, nullptr},
    {"profile_v", &SPEffectData::texture_profile_v, nullptr},
    {"offset_h", &SPEffectData::texture_offset_h, nullptr},
    {"offset_v", &SPEffectData::texture_offset_v, nullptr},
    {"luminance", &SPEffectData::texture_luminance, nullptr},
    {"contrast", &SPEffectData::texture_contrast, nullptr},
    {"gamma_r", &SPEffectData::texture_gamma_r, nullptr},
    {"gamma_g", &SPEffectData::texture_gamma_g, nullptr},
    {"gamma_b", &SPEffectData::texture_gamma_b, nullptr},
    {"color_source", &SPEffectData::texture_color_source, nullptr},
    {"specularity", &SPEffectData::texture_specularity, nullptr},
    {"image_structure", &SPEffectData::texture_image_structure, nullptr},
    {"distort_h", &SPEffectData::texture_distort_h, nullptr},
    {"distort_v", &SPEffectData::texture_distort_v, nullptr},
};

// Sets the fields of mask k; false with the reason for an unknown name or a bad value.
template <int N, std::size_t M>
bool setFields(SPEffectData& d, int k, const std::vector<MaskField>& fields, const FieldOf<N> (&table)[M],
               std::string& error)
{
    // Fields are applied in command-line order, so a name given twice keeps its last value. The
    // table lookup is a linear scan by exact name.
    for (const MaskField& f : fields) {
        const FieldOf<N>* spec = nullptr;
        for (const FieldOf<N>& t : table)
            if (f.name == t.name)
                spec = &t;
        if (!spec) {
            error = "unknown field '" + f.name + "'";
            return false;
        }
        if (spec->f) {
            float v = 0.0f;
            if (!parseFloat(f.value, v)) {
                error = f.name + " must be a finite number, got '" + f.value + "'";
                return false;
            }
            (d.*(spec->f))[k] = v;
        } else {
            long long v = 0;
            // Int fields accept the whole 32-bit signed range; the engine judges whether a value
            // makes sense.
            if (!parseInt(f.value, -2147483647ll - 1, 2147483647ll, v)) {
                error = f.name + " must be a whole number, got '" + f.value + "'";
                return false;
            }
            (d.*(spec->i))[k] = static_cast<int>(v);
        }
    }
    return true;
}

// "K=SOURCE[,FIELD=VALUE]...", K below `masks`; the field "mask" names a mask file.
bool parseMaskArg(const std::string& v, int masks, MaskArg& out)
{
    const auto eq = v.find('=');
    long long k = 0;
    if (eq == std::string::npos || !parseInt(v.substr(0, eq), 0, masks - 1, k))
        return false;
    out.k = static_cast<int>(k);
    std::vector<std::string> parts;
    std::size_t start = eq + 1;
    for (;;) {
        const auto comma = v.find(',', start);
        parts.push_back(v.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    out.source = parts[0];
    if (out.source.empty())
        return false;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto feq = parts[i].find('=');
        if (feq == std::string::npos || feq == 0 || feq + 1 >= parts[i].size())
            return false;
        const std::string name = parts[i].substr(0, feq), value = parts[i].substr(feq + 1);
        if (name == "mask")
            out.maskPath = value;
        else
            out.fields.push_back({name, value});
    }
    return true;
}

// Defaults mean no variant (variantSlot −1), no brush (brushX and brushY −1) and effects only.
// flagsGiven records whether --flags was given, so commandPainter can tell an explicit value from
// the default.
struct PainterArgs {
    std::vector<SlotArg> slots;
    std::vector<MaskArg> composites;
    std::vector<MaskArg> textures;
    RunExtras extras;  // --texture8
    bool flagsGiven = false;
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

// The shared texture options word their messages for run.
std::string withoutRunPrefix(const std::string& e) { return e.rfind("run: ", 0) == 0 ? e.substr(5) : e; }

// Starts at index 0 because the caller passes only what follows "painter". Unlike mask, every
// argument of two or more characters starting with '-' is treated as an option, since the
// positionals here are file names.
bool parsePainterArgs(const std::vector<std::string>& args, PainterArgs& out, std::string& error)
{
    const unsigned hw = std::thread::hardware_concurrency();
    out.threads = hw == 0 ? 1 : (hw > 64 ? 64 : static_cast<int>(hw));
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--texture8") {
            // Only a true return that leaves a message in error counts as failure here; any other
            // outcome moves on to the next argument.
            if (parseRunExtra(args, i, out.extras, error) && !error.empty()) {
                error = withoutRunPrefix(error);
                return false;
            }
            continue;
        }
        if (a == "--composite" || a == "--texture") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            MaskArg m;
            const bool composite = a == "--composite";
            if (!parseMaskArg(v, composite ? SP_COMPOSITE_MASKS : SP_TEXTURE_MASKS, m)) {
                error = composite ? "--composite must be K=PICTURE.ppm[,FIELD=VALUE]... with K 0..7, got '" + v + "'"
                                  : "--texture must be K=SLOT[,FIELD=VALUE]... with K 0..15, got '" + v + "'";
                return false;
            }
            (composite ? out.composites : out.textures).push_back(m);
            continue;
        }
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
                // '@' splits the strength from the mask path. "1@" is rejected below because the
                // path after '@' is empty.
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
                // slotAndRest writes variantSlot before V is checked, but a bad V still fails the
                // whole parse.
                if (!slotAndRest(v, out.variantSlot, rest) || !parseInt(rest, 0, 1, variant)) {
                    error = "--variant must be K=V with K 0..14 and V 0 or 1, got '" + v + "'";
                    return false;
                }
                out.variant = static_cast<int>(variant);
            } else if (a == "--brush") {
                const auto c1 = v.find(',');
                const auto c2 = c1 == std::string::npos ? c1 : v.find(',', c1 + 1);
                long long x = 0, y = 0;
                // The second comma is searched for after the first. Any further commas end up in
                // the radius text and make parseFloat fail.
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
                // Stored as given, with all 32 bits usable.
                out.flags = static_cast<unsigned>(f);
                out.flagsGiven = true;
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

// Parses the options, reads the picture pair, then reads every mask file so the common mask size
// is settled. After that it builds full masks, fills SPEffectData, picks the flags, sets up the
// engine, runs either one slot's variant or the whole pass, and writes the result only on success.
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
    // These start at the picture's size, and the first mask file read replaces them, so masks may
    // differ in size from the picture.
    int mw = processed.width, mh = processed.height;
    bool sized = false;
    // Returns an exit status so callers can return it directly. A second file of another size is
    // refused.
    auto readMask = [&](const std::string& file, Image16& m) {
        if (!readPnm16(file, m, error))
            return fail("painter: " + error);
        if (m.channels != 1)
            return fail("painter: " + file + " is not a grey PGM (P5)");
        if (sized && (m.width != mw || m.height != mh))
            return fail("painter: all mask files must have one size");
        mw = m.width;
        mh = m.height;
        sized = true;
        return kExitOk;
    };
    for (const SlotArg& s : pa.slots) {
        if (s.maskPath.empty())
            continue;
        // All file masks are read before any full mask is allocated, so full masks below take the
        // size of the files.
        if (const int rc = readMask(s.maskPath, masks[s.slot]); rc != kExitOk)
            return rc;
    }
    std::vector<Image16> compositeMasks(SP_COMPOSITE_MASKS), compositePictures(SP_COMPOSITE_MASKS);
    std::vector<Image16> textureMasks(SP_TEXTURE_MASKS);
    for (const MaskArg& m : pa.composites)
        if (!m.maskPath.empty())
            if (const int rc = readMask(m.maskPath, compositeMasks[m.k]); rc != kExitOk)
                return rc;
    for (const MaskArg& m : pa.textures)
        if (!m.maskPath.empty())
            if (const int rc = readMask(m.maskPath, textureMasks[m.k]); rc != kExitOk)
                return rc;
    // Zero-initialised, so unused slots keep null masks and zero flags; the --variant check below
    // relies on a null effect_mask.
    SPEffectData d{};
    for (const SlotArg& s : pa.slots) {
        Image16& m = masks[s.slot];
        // A slot with no mask file gets a mask of all 65535 at the common mask size.
        if (s.maskPath.empty()) {
            if (!allocateImage(m, mw, mh, error, 1))
                return fail("painter: " + error);
            std::fill(m.samples.begin(), m.samples.end(), static_cast<std::uint16_t>(65535));
        }
        // These pointers point into vectors that are sized once above and never resized, so they
        // stay valid until the engine call.
        d.effect_mask[s.slot] = m.samples.data();
        d.effect_active[s.slot] = 1;
        d.effect_strength[s.slot] = s.strength;
    }
    auto fullMask = [&](const std::string& file, Image16& m) {
        if (!file.empty())
            return true;
        if (!allocateImage(m, mw, mh, error, 1))
            return false;
        std::fill(m.samples.begin(), m.samples.end(), static_cast<std::uint16_t>(65535));
        return true;
    };
    // Composite pictures are stored at mask size.
    for (const MaskArg& m : pa.composites) {
        const int k = m.k;
        Image16& pic = compositePictures[k];
        // readPpm16 and fullMask both report through error, so one message covers either failure.
        if (!readPpm16(m.source, pic, error) || !fullMask(m.maskPath, compositeMasks[k]))
            return fail("painter: " + error);
        // The picture must match the mask size, which is the picture-pair size only when no mask
        // file was given.
        if (pic.width != mw || pic.height != mh)
            return fail("painter: composite picture " + m.source + " must have the masks' size "
                        + std::to_string(mw) + " x " + std::to_string(mh));
        d.composite_mask[k] = compositeMasks[k].samples.data();
        d.composite_picture[k] = pic.samples.data();
        d.composite_active[k] = 1;
        // These defaults are set first, and setFields then overrides any field named on the
        // command line, for example zoom=2 replacing 1.0.
        d.composite_strength[k] = 1.0f;
        d.composite_zoom[k] = 1.0f;
        d.composite_luminance[k] = 1.0f;
        d.composite_contrast[k] = 0.5f;
        d.composite_saturation[k] = 0.5f;
        d.composite_auto_aspect[k] = 1;
        d.composite_aspect[k] = 1.0f;
        d.composite_picture_width[k] = mw;
        d.composite_picture_height[k] = mh;
        if (!setFields(d, k, m.fields, kCompositeFields, error))
            return fail("painter: --composite " + std::to_string(k) + ": " + error);
    }
    for (const MaskArg& m : pa.textures) {
        const int k = m.k;
        long long slot = 0;
        // The source of a texture mask is a texture slot number. Any 32-bit value is accepted here
        // and passed on as texture_index.
        if (!parseInt(m.source, -2147483647ll - 1, 2147483647ll, slot))
            return fail("painter: --texture " + std::to_string(k) + ": the slot must be a whole number, got '"
                        + m.source + "'");
        if (!fullMask(m.maskPath, textureMasks[k]))
            return fail("painter: " + error);
        d.texture_mask[k] = textureMasks[k].samples.data();
        d.texture_active[k] = 1;
        d.texture_strength[k] = 1.0f;
        d.texture_index[k] = static_cast<int>(slot);
        d.texture_scale[k] = 1.0f;
        d.texture_luminance[k] = 1.0f;
        d.texture_gamma_r[k] = d.texture_gamma_g[k] = d.texture_gamma_b[k] = 0.5f;
        d.texture_specularity[k] = 1.0f;
        if (!setFields(d, k, m.fields, kTextureFields, error))
            return fail("painter: --texture " + std::to_string(k) + ": " + error);
    }
    // Flags are added automatically only without --flags. For example, one --texture and no
    // --flags gives SP_FLAG_EFFECTS | SP_FLAG_TEXTURES, while an explicit --flags is used exactly
    // as given.
    if (!pa.flagsGiven) {
        if (!pa.composites.empty())
            pa.flags |= SP_FLAG_COMPOSITES;
        if (!pa.textures.empty())
            pa.flags |= SP_FLAG_TEXTURES;
    }
    // A variant runs a single slot, so that slot must have been set up by a --slot.
    if (pa.variantSlot >= 0 && !d.effect_mask[pa.variantSlot])
        return fail("painter: --variant needs a --slot for the same slot");

    // The output buffer starts as a copy of the processed picture and is handed to the engine as
    // d.result.
    Image16 result = processed;
    // Without --brush both coordinates are −1.
    d.brush_x = pa.brush ? pa.brushX : -1;
    d.brush_y = pa.brush ? pa.brushY : -1;
    d.brush_radius = pa.radius;
    d.width = static_cast<unsigned>(processed.width);
    d.height = static_cast<unsigned>(processed.height);
    d.unprocessed = unprocessed.samples.data();
    d.processed = processed.samples.data();
    d.result = result.samples.data();
    // The mask size is passed separately from the picture size because masks may differ from it.
    d.mask_width = static_cast<unsigned>(mw);
    d.mask_height = static_cast<unsigned>(mh);

    MP_UI_Init(nullptr, pa.threads, 1920, 1080);
    // applyRunExtras needs a parameter block, but only its side effects matter here, so a
    // throwaway one is used.
    MP_Params unused{};
    if (!applyRunExtras(pa.extras, unused, error))
        return fail("painter: " + withoutRunPrefix(error));
    const int code = pa.variantSlot >= 0 ? MP_CalcSPEffectSlot(&d, pa.variantSlot, pa.variant)
                                         : MP_UI_CalcSPEffects(&d, pa.flags);
    std::printf("result %d\n", code);
    std::fflush(stdout);
    // A failing code leaves the output unwritten and exits 1 after the result line is printed.
    if (code != MP_SUCCESS) {
        std::fprintf(stderr, "mpop: painter: returned %d; %s not written\n", code, p[2].c_str());
        return kExitNegative;
    }
    if (!writePpm16(p[2], result, error))
        return fail("painter: " + error);
    return kExitOk;
}

} // namespace mpop
