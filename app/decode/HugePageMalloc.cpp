// The decoder's large blocks (a decoded picture is 72 to 144 MB) on transparent huge pages.
// A fresh process faults every page of its picture in, and at 4 KiB a page that costs more
// than the decoding. Small blocks stay glibc's, where they were: the heap a damaged file reads
// past looks as it always did, so a read out of bounds still ends the decoder.
//
// A large block is laid out as glibc lays out a block it maps itself (the size word with the
// mapped bit in front of the user's bytes), so glibc's free, realloc and malloc_usable_size
// take it as one of theirs.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#include "SharedPixels.h"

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
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
}

namespace {

// glibc maps blocks from 32 MiB up in any case (its largest mmap threshold).
constexpr size_t kLarge = size_t(32) << 20;
constexpr size_t kChunkHeader = 2 * sizeof(size_t);
constexpr size_t kMappedBit = 2;
constexpr size_t kPage = 4096;

// A serving decoder reads one picture after another of much the same size: the last freed block is
// kept and handed out again, so its pages are not zeroed and faulted in once more per file.
struct SBlock {
    void *base;
    size_t total;
};
constexpr int kTracked = 16;
SBlock g_Live[kTracked];
SBlock g_Kept{nullptr, 0};
std::atomic_flag g_Lock = ATOMIC_FLAG_INIT;

struct SLock {
    SLock()
    {
        while (g_Lock.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~SLock() { g_Lock.clear(std::memory_order_release); }
};

void *label(void *base, size_t total)
{
    auto *words = static_cast<size_t *>(base);
    words[0] = 0;                    // no padding before the chunk
    words[1] = total | kMappedBit;   // its size, mapped
    return static_cast<char *>(base) + kChunkHeader;
}

void track(void *base, size_t total)
{
    for (SBlock &b : g_Live)
        if (!b.base) {
            b = {base, total};
            return;
        }
    // Untracked: glibc's free unmaps it as one of its own.
}

// The block shared with the caller: a memfd both processes map, so the caller takes the pixels
// without a pipe between. One large block at a time lives there (the picture, as a rule); it is
// kept mapped when freed, so the next picture finds its pages warm.
int g_SharedFd = -1;
SBlock g_Shared{nullptr, 0};
bool g_SharedInUse = false;

void *sharedBlock(size_t total)
{
    const SLock lock;
    if (g_SharedFd < 0 || g_SharedInUse)
        return nullptr;
    if (g_Shared.total < total) {
        // Grows only: the caller seals the file against shrinking, so what it maps stays there.
        if (::ftruncate(g_SharedFd, off_t(total)) != 0)
            return nullptr;
        void *base = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, g_SharedFd, 0);
        if (base == MAP_FAILED)
            return nullptr;
#if defined(MADV_POPULATE_WRITE)
        // The picture fills the block: one call maps its pages instead of a fault per page.
        ::madvise(base, total, MADV_POPULATE_WRITE);
#endif
        if (g_Shared.base)
            ::munmap(g_Shared.base, g_Shared.total);
        g_Shared = {base, total};
    }
    g_SharedInUse = true;
    return label(g_Shared.base, g_Shared.total);
}

// True when p is the shared block's user pointer; marks it free (it stays mapped).
bool releaseShared(void *p)
{
    const SLock lock;
    if (!g_SharedInUse || static_cast<char *>(p) - kChunkHeader != g_Shared.base)
        return false;
    g_SharedInUse = false;
    return true;
}

size_t sharedBytes(void *p)
{
    const SLock lock;
    return g_SharedInUse && static_cast<char *>(p) - kChunkHeader == g_Shared.base ? g_Shared.total : 0;
}

void *largeBlock(size_t bytes, bool *fresh)
{
    if (bytes > SIZE_MAX / 2)
        return nullptr;
    const size_t total = (bytes + kChunkHeader + kPage - 1) & ~(kPage - 1);
    if (void *p = sharedBlock(total)) {
        *fresh = false;
        return p;
    }
    {
        const SLock lock;
        if (g_Kept.base && g_Kept.total >= total && g_Kept.total / 2 <= total) {
            const SBlock b = g_Kept;
            g_Kept = {nullptr, 0};
            track(b.base, b.total);
            *fresh = false;
            return label(b.base, b.total);
        }
    }
    void *base = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return nullptr;
    ::madvise(base, total, MADV_HUGEPAGE);
    {
        const SLock lock;
        track(base, total);
    }
    *fresh = true;
    return label(base, total);
}

// The tracked block p lies in, taken off the list; {nullptr, 0} for any other pointer.
SBlock untrack(void *p)
{
    void *base = static_cast<char *>(p) - kChunkHeader;
    const SLock lock;
    for (SBlock &b : g_Live)
        if (b.base == base) {
            const SBlock found = b;
            b = {nullptr, 0};
            return found;
        }
    return {nullptr, 0};
}

} // namespace

extern "C" void *malloc(size_t bytes)
{
    if (bytes < kLarge)
        return __libc_malloc(bytes);
    bool fresh = true;
    void *p = largeBlock(bytes, &fresh);
    if (!p)
        errno = ENOMEM;
    return p;
}

extern "C" void *calloc(size_t count, size_t size)
{
    size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes) || bytes < kLarge)
        return __libc_calloc(count, size);
    // Fresh anonymous pages are zero; a kept block is not.
    bool fresh = true;
    void *p = largeBlock(bytes, &fresh);
    if (!p)
        errno = ENOMEM;
    else if (!fresh)
        std::memset(p, 0, bytes);
    return p;
}

extern "C" void free(void *p)
{
    if (!p || releaseShared(p))
        return;
    const SBlock b = untrack(p);
    if (!b.base) {
        __libc_free(p);
        return;
    }
    SBlock drop = b;
    {
        const SLock lock;
        if (!g_Kept.base || g_Kept.total < b.total) {
            drop = g_Kept;
            g_Kept = b;
        }
    }
    if (drop.base)
        ::munmap(drop.base, drop.total);
}

extern "C" void *realloc(void *p, size_t bytes)
{
    if (!p)
        return malloc(bytes);
    void *base = static_cast<char *>(p) - kChunkHeader;
    size_t total = sharedBytes(p);
    if (!total) {
        const SLock lock;
        for (const SBlock &b : g_Live)
            if (b.base == base)
                total = b.total;
    }
    if (!total)
        return __libc_realloc(p, bytes);
    if (bytes == 0) {
        free(p);
        return nullptr;
    }
    void *q = malloc(bytes);
    if (!q)
        return nullptr;
    std::memcpy(q, p, std::min(bytes, total - kChunkHeader));
    free(p);
    return q;
}

void DecoderShareLargeBlocks(int fd)
{
    const SLock lock;
    g_SharedFd = fd;
}

bool DecoderSharedOffset(const void *p, size_t bytes, uint64_t *offset)
{
    const SLock lock;
    const auto *base = static_cast<const char *>(g_Shared.base);
    const auto *at = static_cast<const char *>(p);
    if (!g_SharedInUse || !base || at < base || size_t(at - base) > g_Shared.total ||
        bytes > g_Shared.total - size_t(at - base))
        return false;
    *offset = uint64_t(at - base);
    return true;
}

#else

// Sanitizer builds keep the sanitizer's allocator: pixels go through the pipe.
void DecoderShareLargeBlocks(int) {}
bool DecoderSharedOffset(const void *, size_t, uint64_t *) { return false; }

#endif
