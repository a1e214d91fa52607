#include "decode/DecodeImage.h"

#include <FreeImage.h>

FIBITMAP *DecodeImageFile(const char *path, int format, int flags)
{
    if (!path || !*path)
        return nullptr;
    FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    if (format < 0 || fif == FIF_UNKNOWN) {
        fif = FreeImage_GetFileType(path, 0);
        if (fif == FIF_UNKNOWN)
            fif = FreeImage_GetFIFFromFilename(path);
    }
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif))
        return nullptr;
    return FreeImage_Load(fif, path, flags);
}

FIBITMAP *DecodeImageMemory(const uint8_t *data, size_t size, int flags)
{
    if (!data || size == 0 || size > 0x7fffffffu)
        return nullptr;
    FIMEMORY *memory = FreeImage_OpenMemory(const_cast<BYTE *>(data), DWORD(size));
    if (!memory)
        return nullptr;
    FIBITMAP *bitmap = nullptr;
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(memory, int(size));
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif))
        bitmap = FreeImage_LoadFromMemory(fif, memory, flags);
    FreeImage_CloseMemory(memory);
    return bitmap;
}
