#pragma once
// The decoder's reading functions: FreeImage on one file, in whatever process calls them. The
// program calls them only inside the decoder program, where a crash or a hang of FreeImage harms
// nothing.

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// Why a file was not read. Also the decoder program's exit code for a refused file.
enum EDecodeRefusal : int32_t {
    kDecodeRead = 0,
    kDecodeUnreadable = 1, // no format reads it, or its header or pixels do not read
    kDecodeNotAFile = 4,   // missing, a folder, a FIFO, a device: nothing is read from it
    kDecodeTooLarge = 5,   // its header claims more pixels than the caller can hold
};

// What the header of a file says, read without its pixels.
struct SImageProbe {
    int32_t refusal = kDecodeUnreadable; // EDecodeRefusal
    int32_t signature = -1;              // FreeImage's format from the file's signature, -1 when none
    int32_t format = -1;                 // the format it is read with: signature, else name; -1 when refused
    uint32_t width = 0;                  // from the header when the format reads one alone, else 0
    uint32_t height = 0;
};

// Signature, format and header size of the file at path. A file that is not a regular file is
// refused before it is opened for reading; so is a header of more than maxPixels pixels (0: any).
SImageProbe ProbeImageFile(const char *path, uint64_t maxPixels);

// Reads the file with the caller's FreeImage format and flags; a format below zero (or unknown)
// is found from the file's signature, then from its name. The header is read first, and a picture
// of more than maxPixels pixels (0: any) is refused before its pixels. Null when the file is
// refused; why goes to refusal when given.
FIBITMAP *DecodeImageFile(const char *path, int format, int flags, uint64_t maxPixels = 0,
                          int32_t *refusal = nullptr);
// The same for bytes in memory (format from the signature only).
FIBITMAP *DecodeImageMemory(const uint8_t *data, size_t size, int flags, uint64_t maxPixels = 0);

// The serving decoder's request format that asks for ProbeImageFile instead of a decode; its
// reply is the probe's length as a u64, then the SImageProbe as it lies in memory.
constexpr int32_t kDecoderProbeRequest = -2;
