// The picture commands of mpop (gen, diff, stat) and the argument helpers of every command: plain
// code over files, without the engine, so the tool tests can run them in their own process too.

#include "tests/tools/mpop/Commands.h"

#include "tests/tools/mpop/Ppm.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mpop {

// Parses base-10 text with strtoll. It rejects empty text, overflow, trailing characters ("12x"
// stops at 'x') and values outside lo..hi. Leading spaces and a sign are accepted, and "007" gives
// 7.
bool parseInt(const std::string& text, long long lo, long long hi, long long& value)
{
    if (text.empty())
        return false;
    // strtoll only sets errno on error, so a stale value left by an earlier call would otherwise
    // fail a good parse.
    errno = 0;
    char* end = nullptr;
    // An out-of-range value comes back clamped with errno set to ERANGE, which the check below
    // rejects.
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

// Follows the same pattern with strtof. isfinite rejects "inf" and "nan", which strtof accepts,
// and overflow fails through ERANGE.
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

// The result always has at least one part: "" gives {""}, "a,,b" gives {"a","","b"}, and "a,"
// gives {"a",""}.
std::vector<std::string> splitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma, npos as the length takes the rest of the text.
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

namespace {

// Each dimension is first limited to 1..kMaxPixels on its own, then checkImageSize judges the pair
// and writes its own message into error.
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
    // The state advances by a fixed step on each call, so even seed 0 gives a varied sequence that
    // depends only on the seed.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Maps pos 0..length−1 linearly onto 0..65535, truncating. For length 4 this gives 0, 21845,
// 43690, 65535. A length below 2 returns 0 and avoids dividing by zero.
std::uint16_t rampValue(int pos, int length)
{
    if (length < 2)
        return 0;
    // The product is taken in 64 bits so that pos·65535 cannot overflow for wide images.
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(pos) * 65535u / static_cast<std::uint64_t>(length - 1));
}

} // namespace

int fail(const std::string& message)
{
    std::fprintf(stderr, "mpop: %s\n", message.c_str());
    return kExitError;
}

// The pattern comes first. ramp takes WIDTH HEIGHT OUT, flat and noise take one more value, and
// the output path is always the last argument.
int commandGen(const std::vector<std::string>& args)
{
    if (args.empty())
        return fail("gen: pattern missing (ramp, flat or noise)");
    const std::string& pattern = args[0];
    // The count is worked out before the pattern is checked, but it is only used once the pattern
    // is known to be valid.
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
        // A single value is used for all three channels through index 0. "1,2" is rejected, and
        // "1,,3" fails in parseInt on its empty part.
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
    // One splitMix64 output per pixel in row order, so the same seed and size always give the same
    // file. Red, green and blue take the top three 16-bit chunks of each output.
    std::uint64_t state = seed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (pattern == "ramp") {
                // Red rises to the right, green downwards, blue falls to the right.
                s[0] = rampValue(x, width);
                s[1] = rampValue(y, height);
                // Blue mirrors red, so the two always sum to 65535.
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

// Compares sample by sample, not pixel by pixel: an RGB pixel differing in all three channels
// counts 3. It exits 1 when anything differs.
int commandDiff(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return fail("diff: expected A.ppm B.ppm");
    Image16 a, b;
    std::string error;
    // The second file is only read when the first succeeds, so error names the first failure.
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
    // For example, "samples 12 differing 2 largest 300" means 2 of 12 samples differ, by at most
    // 300.
    std::printf("samples %llu differing %llu largest %d\n", static_cast<unsigned long long>(a.samples.size()),
                static_cast<unsigned long long>(differing), largest);
    return differing == 0 ? kExitOk : kExitNegative;
}

// Prints the size, then the minimum, maximum and mean of each channel, striding through the
// interleaved samples and dividing by the pixel count.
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
        // A one-channel image is labelled "Grey" instead of "R".
        std::printf("%s min %u max %u mean %.4f\n", channels == 1 ? "Grey" : names[c], lo, hi,
                    static_cast<double>(sum) / static_cast<double>(pixels));
    }
    return kExitOk;
}

} // namespace mpop
