// tavrel-decode <format> <flags> <path>: reads one image file out of the program's process.
// The reply goes to fd 3: its length, the header (palette, profile, tags), then the pixels.
// Exit code 0 with a reply: read; anything else (including a crash or a kill): unreadable.

#include "decode/DecodeImage.h"
#include "decode/DecodedBitmap.h"

#include <FreeImage.h>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr int kReplyFd = 3;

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

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    char *end = nullptr;
    const long format = std::strtol(argv[1], &end, 10);
    if (*end)
        return 2;
    const long flags = std::strtol(argv[2], &end, 10);
    if (*end)
        return 2;
    FIBITMAP *bitmap = DecodeImageFile(argv[3], int(format), int(flags));
    if (!bitmap)
        return 1;
    const std::vector<uint8_t> header = EncodeDecodedHeader(bitmap);
    if (header.size() > kMaxDecodedHeaderBytes)
        return 1;
    // FreeImage keeps the rows in one block, bottom row first, pitch bytes apart.
    const uint64_t pixelBytes = FreeImage_HasPixels(bitmap) ? uint64_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap) : 0;
    const uint64_t headerBytes = header.size();
    if (!writeAll(kReplyFd, reinterpret_cast<const uint8_t *>(&headerBytes), sizeof headerBytes) ||
        !writeAll(kReplyFd, header.data(), header.size()))
        return 1;
    if (pixelBytes && !spliceAll(kReplyFd, FreeImage_GetBits(bitmap), pixelBytes))
        return 1;
    // Nothing left to do: skip FreeImage's and the C++ runtime's clean-up.
    _exit(0);
}
