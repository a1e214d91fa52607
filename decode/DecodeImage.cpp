/*
 * Reads image files and memory blocks through FreeImage, refusing any file that is not a regular
 * file and any picture whose header claims too many pixels. CImageFile opens the path without
 * blocking, checks the type on the opened descriptor and hands FreeImage a stdio FILE through the
 * g_FileIO callbacks. ProbeImageFile and DecodeImageFile take the same path: open, then pick the
 * format from the signature and then from the name, then check the header, then (for a decode)
 * read the pixels. Every FreeImage pass moves the file position, so the file is rewound between
 * passes. DecodeImageMemory repeats the format and header steps over a memory stream.
 */
#include "decode/DecodeImage.h"

#include <FreeImage.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// FreeImage's own file callbacks, on a FILE* this file opened.
unsigned DLL_CALLCONV fileRead(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    // fread counts whole items, so a short read returns fewer than count.
    return unsigned(std::fread(buffer, size, count, static_cast<FILE *>(handle)));
}
// Writes report zero items written; the file is open for reading only.
unsigned DLL_CALLCONV fileWrite(void *, unsigned, unsigned, fi_handle) { return 0; }
int DLL_CALLCONV fileSeek(fi_handle handle, long offset, int origin)
{
    return std::fseek(static_cast<FILE *>(handle), offset, origin);
}
long DLL_CALLCONV fileTell(fi_handle handle) { return std::ftell(static_cast<FILE *>(handle)); }

// One shared callback table. The fi_handle passed with it is always the FILE* from CImageFile.
FreeImageIO g_FileIO{fileRead, fileWrite, fileSeek, fileTell};

// A user's file, open for reading only when it is a regular file. The open does not block (a FIFO
// would wait for a writer for ever), and the type is taken from the opened file, so nothing can
// swap the path for a FIFO between the test and the read.
class CImageFile {
public:
    explicit CImageFile(const char *path)
    {
        // A null or empty path opens nothing, and the refusal stays at kDecodeNotAFile.
        if (!path || !*path)
            return;
        int fd = -1;
        // The open is retried when a signal interrupts it.
        do
            fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            // Permission denied counts as unreadable. Every other open failure, such as a missing
            // path, counts as not a file.
            m_Refusal = errno == EACCES ? kDecodeUnreadable : kDecodeNotAFile;
            return;
        }
        struct stat st {};
        // Folders, FIFOs and devices are closed here, and the refusal keeps its default of
        // kDecodeNotAFile.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        // O_NONBLOCK is cleared so stdio reads wait for data normally. Once fdopen succeeds, the
        // FILE owns the descriptor and only the destructor's fclose closes it. On any failure the
        // descriptor is closed here.
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !(m_File = ::fdopen(fd, "rb"))) {
            ::close(fd);
            m_Refusal = kDecodeUnreadable;
            return;
        }
        m_Refusal = kDecodeRead;
    }
    ~CImageFile()
    {
        if (m_File)
            std::fclose(m_File);
    }
    CImageFile(const CImageFile &) = delete;
    CImageFile &operator=(const CImageFile &) = delete;

    FILE *file() const { return m_File; }
    int32_t refusal() const { return m_Refusal; }
    // Returns false when no file is open or the seek fails. Callers treat that as unreadable.
    bool rewind() const { return m_File && std::fseek(m_File, 0, SEEK_SET) == 0; }

private:
    FILE *m_File = nullptr;
    int32_t m_Refusal = kDecodeNotAFile;
};

// The format a file is read with: its signature's, else its name's; FIF_UNKNOWN when FreeImage
// reads neither.
FREE_IMAGE_FORMAT readableFormat(FREE_IMAGE_FORMAT signature, const char *path)
{
    FREE_IMAGE_FORMAT fif = signature;
    if (fif == FIF_UNKNOWN)
        fif = FreeImage_GetFIFFromFilename(path);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif))
        return FIF_UNKNOWN;
    return fif;
}

// The header alone, where the format can read one: a refusal when it does not read or claims
// more than maxPixels pixels. Formats without a header-only read pass; their decode stays under
// the decoder's memory limit.
int32_t checkHeader(FREE_IMAGE_FORMAT fif, FreeImageIO *io, fi_handle handle, uint64_t maxPixels, uint32_t *width,
                    uint32_t *height)
{
    *width = 0;
    *height = 0;
    // Formats that cannot load a header alone pass unchecked, and the size stays 0 x 0.
    if (!FreeImage_FIFSupportsNoPixels(fif))
        return kDecodeRead;
    FIBITMAP *header = FreeImage_LoadFromHandle(fif, io, handle, FIF_LOAD_NOPIXELS);
    if (!header)
        return kDecodeUnreadable;
    *width = FreeImage_GetWidth(header);
    *height = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    // The product is taken in 64 bits. With maxPixels = 24,000,000, a 6000 x 4000 header passes
    // and 6001 x 4000 is refused.
    if (maxPixels > 0 && uint64_t(*width) * uint64_t(*height) > maxPixels)
        return kDecodeTooLarge;
    return kDecodeRead;
}

void setRefusal(int32_t *out, int32_t value)
{
    if (out)
        *out = value;
}

} // namespace

SImageProbe ProbeImageFile(const char *path, uint64_t maxPixels)
{
    SImageProbe probe;
    const CImageFile file(path);
    if (!file.file()) {
        probe.refusal = file.refusal();
        return probe;
    }
    // The signature is read from the start of the freshly opened file.
    const FREE_IMAGE_FORMAT signature = FreeImage_GetFileTypeFromHandle(&g_FileIO, file.file(), 0);
    probe.signature = signature;
    const FREE_IMAGE_FORMAT fif = readableFormat(signature, path);
    // The signature is still reported when no format is found.
    if (fif == FIF_UNKNOWN || !file.rewind()) {
        probe.refusal = kDecodeUnreadable;
        return probe;
    }
    probe.refusal = checkHeader(fif, &g_FileIO, file.file(), maxPixels, &probe.width, &probe.height);
    // format stays -1 unless the header check accepts the file.
    if (probe.refusal == kDecodeRead)
        probe.format = fif;
    return probe;
}

FIBITMAP *DecodeImageFile(const char *path, int format, int flags, uint64_t maxPixels, int32_t *refusal)
{
    // Preset so that every early null return below reports unreadable unless it sets something
    // else.
    setRefusal(refusal, kDecodeUnreadable);
    const CImageFile file(path);
    if (!file.file()) {
        setRefusal(refusal, file.refusal());
        return nullptr;
    }
    // A format given by the caller is used as is, without comparing it to the signature.
    FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    if (format < 0 || fif == FIF_UNKNOWN) {
        fif = readableFormat(FreeImage_GetFileTypeFromHandle(&g_FileIO, file.file(), 0), path);
        if (!file.rewind())
            return nullptr;
    }
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif))
        return nullptr;
    // Header-only loads skip the pre-check, since they allocate no pixels.
    if ((flags & FIF_LOAD_NOPIXELS) == 0) {
        uint32_t w = 0, h = 0;
        const int32_t checked = checkHeader(fif, &g_FileIO, file.file(), maxPixels, &w, &h);
        if (checked != kDecodeRead || !file.rewind()) {
            setRefusal(refusal, checked);
            return nullptr;
        }
    }
    FIBITMAP *bitmap = FreeImage_LoadFromHandle(fif, &g_FileIO, file.file(), flags);
    if (bitmap)
        setRefusal(refusal, kDecodeRead);
    return bitmap;
}

FIBITMAP *DecodeImageMemory(const uint8_t *data, size_t size, int flags, uint64_t maxPixels)
{
    // The size must fit both the DWORD and the int that FreeImage takes below.
    if (!data || size == 0 || size > 0x7fffffffu)
        return nullptr;
    FIMEMORY *memory = FreeImage_OpenMemory(const_cast<BYTE *>(data), DWORD(size));
    if (!memory)
        return nullptr;
    FIBITMAP *bitmap = nullptr;
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(memory, int(size));
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif)) {
        bool fits = true;
        // Unlike the file path, the header is checked only when there is a limit. A header that
        // does not load refuses the data.
        if (maxPixels > 0 && (flags & FIF_LOAD_NOPIXELS) == 0 && FreeImage_FIFSupportsNoPixels(fif)) {
            // The memory stream is rewound before and after the header pass, so the full load
            // starts from the first byte.
            FreeImage_SeekMemory(memory, 0, SEEK_SET);
            FIBITMAP *header = FreeImage_LoadFromMemory(fif, memory, FIF_LOAD_NOPIXELS);
            fits = header &&
                   uint64_t(FreeImage_GetWidth(header)) * uint64_t(FreeImage_GetHeight(header)) <= maxPixels;
            if (header)
                FreeImage_Unload(header);
            FreeImage_SeekMemory(memory, 0, SEEK_SET);
        }
        if (fits)
            bitmap = FreeImage_LoadFromMemory(fif, memory, flags);
    }
    FreeImage_CloseMemory(memory);
    return bitmap;
}
