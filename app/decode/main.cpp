// tavrel-decode <format> <flags> <path>: reads one image file out of the program's process.
// tavrel-decode --serve: reads one file after another, each asked for on fd 0 (length, format,
// flags, path), so a loader run pays for one start only.
// The reply goes to fd 3: its length, the header (palette, profile, tags), where the pixels lie
// (an offset into the memfd the caller handed over at fd 4, or all ones), then the pixels when
// they lie nowhere shared. Pixels in the memfd become the caller's bitmap as they lie: this
// program lets go of them before it replies, and is asked for the next file only once the caller
// has unloaded that bitmap.
// Exit code 0 with a reply: read; an EDecodeRefusal: refused (unreadable, not a regular file, too
// large); anything else (including a crash or a kill): unreadable. A serving decoder ends on the
// first file it cannot read or refuses: it is never asked again after a failure.
// A request with format kDecoderProbeRequest asks what the header says (ProbeImageFile); its reply
// is the probe, and a refused probe ends the decoder as well.
// --memory-limit=<bytes> caps this process's address space; --max-pixels=<n> refuses a header of
// more pixels than the caller can hold before any pixel is read.

#include "decode/DecodeImage.h"
#include "decode/DecodedBitmap.h"
#include "SharedPixels.h"

#include <FreeImage.h>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MP_DECODER_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define MP_DECODER_SANITIZED 1
#endif
#endif

namespace {

constexpr int kReplyFd = 3;
constexpr int kSharedFd = 4;
constexpr uint64_t kPixelsInPipe = ~uint64_t(0);

// The last file's bitmap when its pixels went into the pipe by reference: freed only when the next
// request arrives.
FIBITMAP *g_Previous = nullptr;

// Largest picture the caller holds, in pixels; 0: any.
uint64_t g_MaxPixels = 0;

bool writeAll(int fd, const uint8_t *p, uint64_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n > (uint64_t(1) << 30) ? (size_t(1) << 30) : size_t(n));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= uint64_t(w);
    }
    return true;
}

// The pixels go into the pipe by reference: the reader's one copy is the only one. The pages stay
// the pipe's after this process ends and are never written again here.
bool spliceAll(int fd, const uint8_t *p, uint64_t n)
{
    while (n > 0) {
        iovec v{const_cast<uint8_t *>(p), n > (uint64_t(1) << 30) ? (size_t(1) << 30) : size_t(n)};
        const ssize_t w = ::vmsplice(fd, &v, 1, 0);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && (errno == EINVAL || errno == ENOSYS || errno == EBADF))
            return writeAll(fd, p, n); // not a pipe: copy
        if (w <= 0)
            return false;
        p += w;
        n -= uint64_t(w);
    }
    return true;
}

bool readAll(int fd, uint8_t *p, uint64_t n)
{
    while (n > 0) {
        const ssize_t r = ::read(fd, p, size_t(n));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= uint64_t(r);
    }
    return true;
}

// One file's reply; otherwise why the file was refused, or kDecodeUnreadable when the reply could
// not be written.
int32_t decodeAndReply(const char *path, int format, int flags)
{
    int32_t refusal = kDecodeUnreadable;
    FIBITMAP *bitmap = DecodeImageFile(path, format, flags, g_MaxPixels, &refusal);
    if (!bitmap)
        return refusal == kDecodeRead ? kDecodeUnreadable : refusal;
    g_Previous = bitmap;
    const std::vector<uint8_t> header = EncodeDecodedHeader(bitmap);
    if (header.size() > kMaxDecodedHeaderBytes)
        return kDecodeUnreadable;
    // FreeImage keeps the rows in one block, bottom row first, pitch bytes apart.
    const uint64_t pixelBytes = FreeImage_HasPixels(bitmap) ? uint64_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap) : 0;
    const uint64_t headerBytes = header.size();
    uint64_t place = kPixelsInPipe;
    if (pixelBytes == 0 || !DecoderSharedOffset(FreeImage_GetBits(bitmap), size_t(pixelBytes), &place))
        place = kPixelsInPipe;
    if (place != kPixelsInPipe) {
        // The caller takes the block as it is and hands it back before it asks for the next file:
        // nothing here refers to it any more once the reply is out.
        FreeImage_Unload(bitmap);
        g_Previous = nullptr;
    }
    if (!writeAll(kReplyFd, reinterpret_cast<const uint8_t *>(&headerBytes), sizeof headerBytes) ||
        !writeAll(kReplyFd, header.data(), header.size()) ||
        !writeAll(kReplyFd, reinterpret_cast<const uint8_t *>(&place), sizeof place))
        return kDecodeUnreadable;
    if (place == kPixelsInPipe && pixelBytes && !spliceAll(kReplyFd, FreeImage_GetBits(bitmap), pixelBytes))
        return kDecodeUnreadable;
    return kDecodeRead;
}

// What the header says; the probe's refusal, or kDecodeUnreadable when the reply could not be
// written.
int32_t probeAndReply(const char *path)
{
    const SImageProbe probe = ProbeImageFile(path, g_MaxPixels);
    const uint64_t bytes = sizeof probe;
    if (!writeAll(kReplyFd, reinterpret_cast<const uint8_t *>(&bytes), sizeof bytes) ||
        !writeAll(kReplyFd, reinterpret_cast<const uint8_t *>(&probe), sizeof probe))
        return kDecodeUnreadable;
    return probe.refusal;
}

// The options after the mode: false on anything unknown.
bool readOptions(int argc, char **argv, int first)
{
    for (int i = first; i < argc; ++i) {
        const char *arg = argv[i];
        const char *value = nullptr;
        uint64_t *target = nullptr;
        uint64_t memoryLimit = 0;
        if (std::strncmp(arg, "--memory-limit=", 15) == 0) {
            value = arg + 15;
            target = &memoryLimit;
        } else if (std::strncmp(arg, "--max-pixels=", 13) == 0) {
            value = arg + 13;
            target = &g_MaxPixels;
        } else {
            return false;
        }
        char *end = nullptr;
        errno = 0;
        const unsigned long long n = std::strtoull(value, &end, 10);
        if (!*value || *end || errno != 0)
            return false;
        *target = uint64_t(n);
        if (target == &memoryLimit && memoryLimit > 0) {
            // Sanitizers reserve terabytes of address space for their shadow: no cap there.
#if !defined(MP_DECODER_SANITIZED)
            const rlimit limit{rlim_t(memoryLimit), rlim_t(memoryLimit)};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                return false;
#endif
        }
    }
    return true;
}

// The caller's memfd at fd 4, sealed against shrinking (so what it maps cannot vanish under it);
// any other fd there is left alone.
void shareWithCaller()
{
    const int seals = ::fcntl(kSharedFd, F_GET_SEALS);
    if (seals >= 0 && (seals & F_SEAL_SHRINK))
        DecoderShareLargeBlocks(kSharedFd);
}

// Requests on fd 0: u32 length of the rest, i32 format, i32 flags, the path's bytes.
int serve()
{
    shareWithCaller();
    std::vector<char> path;
    for (;;) {
        uint32_t length = 0;
        if (!readAll(0, reinterpret_cast<uint8_t *>(&length), sizeof length))
            _exit(0); // the caller closed: no more files
        // The caller is done with the last reply's spliced pixels.
        if (g_Previous)
            FreeImage_Unload(g_Previous);
        g_Previous = nullptr;
        if (length < 8 || length > (1u << 20))
            _exit(2);
        std::vector<uint8_t> request(length);
        if (!readAll(0, request.data(), length))
            _exit(2);
        int32_t format = 0, flags = 0;
        std::memcpy(&format, request.data(), 4);
        std::memcpy(&flags, request.data() + 4, 4);
        path.assign(request.begin() + 8, request.end());
        path.push_back(0);
        if (std::memchr(path.data(), 0, path.size() - 1))
            _exit(2);
        const int32_t refusal =
            format == kDecoderProbeRequest ? probeAndReply(path.data()) : decodeAndReply(path.data(), format, flags);
        if (refusal != kDecodeRead)
            _exit(refusal);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--serve") == 0)
        return readOptions(argc, argv, 2) ? serve() : 2;
    if (argc < 4 || !readOptions(argc, argv, 4))
        return 2;
    char *end = nullptr;
    const long format = std::strtol(argv[1], &end, 10);
    if (*end)
        return 2;
    const long flags = std::strtol(argv[2], &end, 10);
    if (*end)
        return 2;
    if (const int32_t refusal = decodeAndReply(argv[3], int(format), int(flags)))
        return refusal;
    // Nothing left to do: skip FreeImage's and the C++ runtime's clean-up.
    _exit(0);
}
