/*
 * Reads and writes 16-bit binary Netpbm images (P6 with three channels, P5 with one) into and out
 * of Image16, whose samples are stored row by row in native byte order. HeaderReader parses width,
 * height and maxval from the text header, and checkImageSize rejects sizes before allocateImage
 * reserves memory. readNetpbm16 does all loading: magic number, header, size check, a byte count
 * against the file length, then allocation and row-by-row big-endian decoding. writePpm16 goes the
 * other way and deletes a partly written file when the stream fails.
 */
#include "tests/tools/mpop/Ppm.h"

#include <cstdio>
#include <fstream>
#include <new>

namespace mpop {

namespace {

// Reads the header field by field: whitespace and '#' comments between fields.
class HeaderReader {
public:
    // Only a reference is kept, so the stream must outlive the reader.
    explicit HeaderReader(std::istream& in) : m_in(in) {}

    bool skipSpaceAndComments()
    {
        for (;;) {
            const int c = m_in.peek();
            if (c == EOF)
                return false;
            if (c == '#') {
                // A comment runs to the end of its line; the loop consumes the newline too, or
                // stops at end of file.
                while (m_in.peek() != EOF && m_in.get() != '\n') {
                }
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
                m_in.get();
            } else {
                return true;
            }
        }
    }

    // A decimal number; refused when missing or beyond 1e9.
    bool number(std::uint64_t& value)
    {
        if (!skipSpaceAndComments())
            return false;
        value = 0;
        int digits = 0;
        // Stops at the first non-digit and leaves it in the stream, which is how readNetpbm16 then
        // finds the single separator after maxval.
        while (m_in.peek() >= '0' && m_in.peek() <= '9') {
            value = value * 10 + static_cast<std::uint64_t>(m_in.get() - '0');
            // Checked after every digit, so the value never gets near overflow. Because of this
            // limit, width times height stays below 10^18 and fits in 64 bits.
            if (value > 1000000000ull)
                return false;
            ++digits;
        }
        return digits > 0;
    }

private:
    std::istream& m_in;
};

} // namespace

bool checkImageSize(std::uint64_t width, std::uint64_t height, std::string& error)
{
    if (width < 1 || height < 1) {
        error = "image size must be at least 1 x 1, got " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    // Short-circuiting computes width * height only once both sides are at most kMaxPixels, so the
    // product cannot overflow 64 bits.
    if (width > kMaxPixels || height > kMaxPixels || width * height > kMaxPixels) {
        error = "image size " + std::to_string(width) + " x " + std::to_string(height) + " is too large (at most "
                + std::to_string(kMaxPixels) + " pixels)";
        return false;
    }
    return true;
}

bool allocateImage(Image16& img, int width, int height, std::string& error, int channels)
{
    try {
        img.width = width;
        img.height = height;
        img.channels = channels;
        // Only this assign can throw bad_alloc, which is why the fields are set first and then
        // reset to a default image on failure.
        img.samples.assign(img.sampleCount(), 0);
    } catch (const std::bad_alloc&) {
        img = Image16();
        error = "out of memory for a " + std::to_string(width) + " x " + std::to_string(height) + " image";
        return false;
    }
    return true;
}

namespace {

bool readNetpbm16(const std::string& path, Image16& img, std::string& error, bool greyAllowed)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open file";
        return false;
    }
    char magic[2] = {0, 0};
    in.read(magic, 2);
    const bool isPpm = in.gcount() == 2 && magic[0] == 'P' && magic[1] == '6';
    // gcount is checked again here because a one-byte file leaves magic[1] at zero.
    const bool isPgm = greyAllowed && in.gcount() == 2 && magic[0] == 'P' && magic[1] == '5';
    if (!isPpm && !isPgm) {
        error = greyAllowed ? path + ": not a binary PPM or PGM file (magic number P6 or P5 missing)"
                            : path + ": not a binary PPM file (magic number P6 missing)";
        return false;
    }
    const unsigned channels = isPpm ? 3u : 1u;
    HeaderReader header(in);
    std::uint64_t width = 0, height = 0, maxval = 0;
    if (!header.number(width) || !header.number(height) || !header.number(maxval)) {
        error = path + ": damaged PPM header (width, height and maxval expected)";
        return false;
    }
    if (maxval != 65535) {
        error = path + ": maxval " + std::to_string(maxval) + " is not supported, only 16-bit files (maxval 65535)";
        return false;
    }
    // Exactly one whitespace byte ends the header; everything after it is raster data, so a '#'
    // here would be a sample and not a comment.
    const int sep = in.get();
    if (sep != ' ' && sep != '\t' && sep != '\n' && sep != '\r' && sep != '\v' && sep != '\f') {
        error = path + ": damaged PPM header (whitespace expected after maxval)";
        return false;
    }
    if (!checkImageSize(width, height, error)) {
        error = path + ": " + error;
        return false;
    }
    // Compare with the bytes really present before allocating anything.
    const std::streampos dataStart = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streampos fileEnd = in.tellg();
    in.seekg(dataStart);
    // For example, 4000 x 3000 RGB needs 4000 * 3000 * 2 * 3 = 72,000,000 bytes. The size check
    // above keeps this product well within 64 bits.
    const std::uint64_t needed = width * height * 2u * channels;
    const std::uint64_t present = fileEnd > dataStart ? static_cast<std::uint64_t>(fileEnd - dataStart) : 0u;
    if (present < needed) {
        error = path + ": file is truncated: " + std::to_string(needed) + " bytes of pixel data expected, "
                + std::to_string(present) + " found";
        return false;
    }
    Image16 result;
    // The casts to int are lossless because checkImageSize capped both sides at kMaxPixels.
    if (!allocateImage(result, static_cast<int>(width), static_cast<int>(height), error, static_cast<int>(channels))) {
        error = path + ": " + error;
        return false;
    }
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 2u * channels);
    std::uint16_t* out = result.samples.data();
    for (std::uint64_t y = 0; y < height; ++y) {
        in.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size()));
        if (static_cast<std::size_t>(in.gcount()) != row.size()) {
            error = path + ": read error in row " + std::to_string(y);
            return false;
        }
        for (std::size_t i = 0; i < row.size(); i += 2)
            *out++ = static_cast<std::uint16_t>((row[i] << 8) | row[i + 1]);
    }
    // The caller's image changes only here, so every failure above leaves it untouched.
    img = std::move(result);
    return true;
}

} // namespace

bool readPpm16(const std::string& path, Image16& img, std::string& error)
{
    return readNetpbm16(path, img, error, false);
}

bool readPnm16(const std::string& path, Image16& img, std::string& error)
{
    return readNetpbm16(path, img, error, true);
}

bool writePpm16(const std::string& path, const Image16& img, std::string& error)
{
    // Refuses empty or inconsistent images before the file is created or truncated.
    if (img.width < 1 || img.height < 1 || (img.channels != 1 && img.channels != 3)
        || img.samples.size() != img.sampleCount()) {
        error = path + ": nothing to write";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = path + ": cannot create file";
        return false;
    }
    // For a 640 x 480 RGB image this writes "P6\n640 480\n65535\n", so the raster follows a single
    // newline.
    out << (img.channels == 1 ? "P5\n" : "P6\n") << img.width << ' ' << img.height << "\n65535\n";
    const std::size_t rowSamples = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.channels);
    std::vector<unsigned char> row(rowSamples * 2u);
    const std::uint16_t* in = img.samples.data();
    for (int y = 0; y < img.height; ++y) {
        for (std::size_t i = 0; i < rowSamples; ++i) {
            const std::uint16_t v = *in++;
            row[2 * i] = static_cast<unsigned char>(v >> 8);
            row[2 * i + 1] = static_cast<unsigned char>(v & 0xFF);
        }
        out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
    }
    // The flush makes any pending write error show in the stream state. The check then covers
    // every row written above.
    out.flush();
    if (!out) {
        out.close();
        // Removes the partial file so that a truncated image is not left behind.
        std::remove(path.c_str());
        error = path + ": write failed";
        return false;
    }
    return true;
}

} // namespace mpop
