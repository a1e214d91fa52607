#pragma once
// The decoder's reading function: FreeImage on one file, in whatever process calls it. The program
// calls it only inside the decoder program, where a crash or a hang of FreeImage harms nothing.

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// Reads the file with the caller's FreeImage format and flags; a format below zero (or unknown)
// is found from the file's signature, then from its name. Null when the file is unreadable.
FIBITMAP *DecodeImageFile(const char *path, int format, int flags);
// The same for bytes in memory (format from the signature only).
FIBITMAP *DecodeImageMemory(const uint8_t *data, size_t size, int flags);
