// The decoder's large blocks (a decoded picture is 72 to 144 MB) on transparent huge pages.
// A fresh process faults every page of its picture in, and at 4 KiB a page that costs more
// than the decoding. Small blocks stay glibc's, where they were: the heap a damaged file reads
// past looks as it always did, so a read out of bounds still ends the decoder.
//
// A large block is laid out as glibc lays out a block it maps itself (the size word with the
// mapped bit in front of the user's bytes), so glibc's free, realloc and malloc_usable_size
// take it as one of theirs.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define MP_DECODER_OWN_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define MP_DECODER_OWN_MALLOC 0
#endif
#endif
#ifndef MP_DECODER_OWN_MALLOC
#define MP_DECODER_OWN_MALLOC 1
#endif

#if MP_DECODER_OWN_MALLOC

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
}

namespace {

// glibc maps blocks from 32 MiB up in any case (its largest mmap threshold).
constexpr size_t kLarge = size_t(32) << 20;
constexpr size_t kChunkHeader = 2 * sizeof(size_t);
constexpr size_t kMappedBit = 2;
constexpr size_t kPage = 4096;

void *largeBlock(size_t bytes)
{
    if (bytes > SIZE_MAX / 2)
        return nullptr;
    const size_t total = (bytes + kChunkHeader + kPage - 1) & ~(kPage - 1);
    void *base = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return nullptr;
    ::madvise(base, total, MADV_HUGEPAGE);
    auto *words = static_cast<size_t *>(base);
    words[0] = 0;                    // no padding before the chunk
    words[1] = total | kMappedBit;   // its size, mapped
    return static_cast<char *>(base) + kChunkHeader;
}

} // namespace

extern "C" void *malloc(size_t bytes)
{
    if (bytes < kLarge)
        return __libc_malloc(bytes);
    void *p = largeBlock(bytes);
    if (!p)
        errno = ENOMEM;
    return p;
}

extern "C" void *calloc(size_t count, size_t size)
{
    size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes) || bytes < kLarge)
        return __libc_calloc(count, size);
    // Fresh anonymous pages are zero.
    void *p = largeBlock(bytes);
    if (!p)
        errno = ENOMEM;
    return p;
}

#endif
