/*
 * Holds the engine's shared memory as file-static state with no locking: a grow-only scratch
 * buffer, three mask planes, the texture slot table, a grow-only 16-bit scratch plane, and memory
 * and disk queries. MP_Alloc and MP_AllocImageMemory both pass through a counter that tests arm to
 * fail one chosen allocation. Image-sized blocks are rounded to 2 MiB, aligned and advised for
 * huge pages, and MP_ConfigureAllocator keeps freed blocks in the process for reuse. Every block
 * is released with std::free, including pixels a texture slot takes over.
 */
#include "engine/core/MP_Buffers.h"

#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "platform/Platform.h"

#include <QString>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

unsigned char* g_scratch = nullptr;
// Byte count asked for when the buffer last grew; 0 while the buffer is null.
std::uint64_t g_scratchCapacity = 0;

unsigned short* g_maskImage = nullptr;
unsigned short* g_mask = nullptr;
unsigned short* g_maskWork = nullptr;
// Width and height are non-zero only while all three mask planes exist.
int g_maskWidth = 0;
int g_maskHeight = 0;

// Zero until the engine start resets them, as in the program's static image.
TextureSlot g_slots[MP_TEXTURE_SLOTS];

inline bool validSlot(int index) { return index >= 0 && index < MP_TEXTURE_SLOTS; }

// std::free ignores null, so a partly allocated set is freed the same way.
void freeMaskPointers()
{
    std::free(g_maskImage);
    std::free(g_mask);
    std::free(g_maskWork);
    g_maskImage = g_mask = g_maskWork = nullptr;
    g_maskWidth = g_maskHeight = 0;
}

// Compared with QString::size, which counts UTF-16 code units.
constexpr int kMaxPathChars = 2048;

// a x b x c in bytes; false when the product does not fit a size_t.
bool byteCount(int a, int b, int c, std::size_t& bytes)
{
    // __builtin_mul_overflow reports overflow instead of wrapping, so an overflowing size is
    // refused rather than allocated short.
    std::size_t ab = 0;
    return !__builtin_mul_overflow(static_cast<std::size_t>(a), static_cast<std::size_t>(b), &ab)
           && !__builtin_mul_overflow(ab, static_cast<std::size_t>(c), &bytes);
}

// Allocations left before the injected failure; 0 when none is armed.
std::atomic<int> g_allocationsToFailure{0};

// 2 MiB, 2,097,152 bytes.
constexpr std::size_t kHugePage = 2u << 20;

// True when this allocation is the one a test asked to fail.
bool injectedFailure()
{
    // Armed with 3: three calls move it 3→2, 2→1 and 1→0, only the third returning true;
    // afterwards it stays 0. A failed compare-exchange reloads `left`, so concurrent callers each
    // use up one count.
    int left = g_allocationsToFailure.load(std::memory_order_relaxed);
    while (left > 0) {
        if (g_allocationsToFailure.compare_exchange_weak(left, left - 1, std::memory_order_relaxed))
            return left == 1;
    }
    return false;
}

} // namespace

void* MP_Alloc(std::size_t bytes)
{
    if (injectedFailure())
        return nullptr;
    return std::malloc(bytes);
}

void MP_Free(void* block) { std::free(block); }

// A negative n disarms like 0.
void MP_FailAllocationAt(int n) { g_allocationsToFailure.store(n > 0 ? n : 0, std::memory_order_relaxed); }

void* MP_AllocImageMemory(std::size_t bytes)
{
    if (bytes == 0 || injectedFailure())
        return nullptr;
    if (bytes < kHugePage)
        return std::malloc(bytes);
    // Keeps the round-up below from wrapping around.
    if (bytes > SIZE_MAX - kHugePage)
        return nullptr;
    // aligned_alloc needs a size that is a multiple of the alignment: 3 MiB becomes 4 MiB.
    const std::size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    void* p = std::aligned_alloc(kHugePage, rounded);
#if defined(MADV_HUGEPAGE)
    // Before the first touch, so that the faults already bring huge pages.
    if (p)
        madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return p;
}

void MP_ConfigureAllocator()
{
    // glibc serves blocks above its mmap threshold (at most 32 MiB) with a mapping of their own
    // and unmaps it at free: a 144 MB plane would be faulted in again by every operator.
    mallopt(M_MMAP_MAX, 0);
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // A quarter of physical memory, clamped to 256 MiB..INT_MAX because mallopt takes an int: 16
    // GiB gives 4 GiB, cut to 2,147,483,647.
    double quarter = pages > 0 && pageSize > 0 ? static_cast<double>(pages) * static_cast<double>(pageSize) / 4.0 : 0.0;
    if (quarter < 256.0 * 1048576.0)
        quarter = 256.0 * 1048576.0;
    if (quarter > 2147483647.0)
        quarter = 2147483647.0;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(quarter));
}

unsigned char* MP_GetBuffer(std::size_t bytes)
{
    // No copy on growth: a larger request loses the old contents.
    if (bytes <= g_scratchCapacity)
        return g_scratch;
    // Freed before the new allocation, so both blocks are never held at once; on failure the
    // capacity becomes 0.
    std::free(g_scratch);
    g_scratch = static_cast<unsigned char*>(MP_AllocImageMemory(bytes));
    g_scratchCapacity = g_scratch ? bytes : 0;
    return g_scratch;
}

void MP_ClearBuffer()
{
    // A running operator may be collecting its result in the buffer.
    if (MP_UI_GetVideoProcessing() || MP_IsEngineBusy())
        return;
    std::free(g_scratch);
    g_scratch = nullptr;
    g_scratchCapacity = 0;
}

std::uint64_t MP_GetBufferCapacity() { return g_scratchCapacity; }

void MP_AllocMaskBuffers(int width, int height)
{
    // Allocation happens only when the set is incomplete; a new size needs MP_FreeMaskBuffers
    // first.
    if (g_maskImage && g_mask && g_maskWork)
        return;
    freeMaskPointers();
    // A non-positive size would turn into a huge unsigned byte count.
    if (width <= 0 || height <= 0)
        return;
    std::size_t imageBytes = 0, planeBytes = 0;
    // 6 bytes per pixel for the RGB16 image, 2 for each Grey16 plane.
    if (!byteCount(width, height, 6, imageBytes) || !byteCount(width, height, 2, planeBytes))
        return;
    g_maskImage = static_cast<unsigned short*>(MP_AllocImageMemory(imageBytes));
    g_mask = static_cast<unsigned short*>(MP_AllocImageMemory(planeBytes));
    g_maskWork = static_cast<unsigned short*>(MP_AllocImageMemory(planeBytes));
    // All three or none: a single failure frees the others.
    if (!g_maskImage || !g_mask || !g_maskWork) {
        freeMaskPointers();
        return;
    }
    g_maskWidth = width;
    g_maskHeight = height;
    // Bytes of 0xFF make every 16-bit mask value 65535.
    std::memset(g_mask, 0xFF, planeBytes);
}

void MP_FreeMaskBuffers() { freeMaskPointers(); }

unsigned short* MP_GetMaskImageBuffer() { return g_maskImage; }
unsigned short* MP_GetMaskBuffer() { return g_mask; }
unsigned short* MP_GetMaskWorkBuffer() { return g_maskWork; }
int MP_GetMaskBufferWidth() { return g_maskWidth; }
int MP_GetMaskBufferHeight() { return g_maskHeight; }

void MP_ResetTextureSlots()
{
    // A second start-up finds the pixels of the first one still held: the slots own them.
    for (TextureSlot& s : g_slots) {
        std::free(s.pixels);
        s.pixels = nullptr;
        s.width = -1;
        s.height = -1;
        s.needed = 0;
    }
}

void MP_UI_FreeTexture(int index)
{
    if (!validSlot(index))
        return;
    TextureSlot& s = g_slots[index];
    // An empty slot is left untouched; the load mark is never reset here.
    if (!s.pixels)
        return;
    std::free(s.pixels);
    s.pixels = nullptr;
    s.width = -1;
    s.height = -1;
    s.bytesPerPixel = 0;
    s.kind = -1;
}

void MP_UI_AllocTexture(int index, int width, int height, int bytesPerPixel, int kind)
{
    if (!validSlot(index))
        return;
    // The old pixels go first, so a failed allocation leaves the slot empty.
    MP_UI_FreeTexture(index);
    std::size_t bytes = 0;
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0 || !byteCount(width, height, bytesPerPixel, bytes))
        return;
    // Through MP_Alloc, so the failure hook counts texture allocations too.
    auto* pixels = static_cast<unsigned char*>(MP_Alloc(bytes));
    if (!pixels)
        return;
    TextureSlot& s = g_slots[index];
    s.pixels = pixels;
    s.width = width;
    s.height = height;
    s.bytesPerPixel = bytesPerPixel;
    s.kind = kind;
}

void MP_UI_SetTexture(int index, int width, int height, void* pixels, int bytesPerPixel)
{
    if (!validSlot(index))
        return;
    TextureSlot& s = g_slots[index];
    // The slot takes over the block; kind and load mark are unchanged.
    s.pixels = static_cast<unsigned char*>(pixels);
    s.width = width;
    s.height = height;
    s.bytesPerPixel = bytesPerPixel;
}

void MP_FreeAllTextures()
{
    // Width and height reset; pixel size, kind and load mark stay.
    for (TextureSlot& s : g_slots) {
        std::free(s.pixels);
        s.pixels = nullptr;
        s.width = -1;
        s.height = -1;
    }
}

unsigned char* MP_GetTextureData(int index) { return validSlot(index) ? g_slots[index].pixels : nullptr; }

int MP_GetTextureWidth(int index)
{
    // -1 for an empty slot, whatever width it last held.
    return validSlot(index) && g_slots[index].pixels ? g_slots[index].width : -1;
}

int MP_GetTextureHeight(int index)
{
    return validSlot(index) && g_slots[index].pixels ? g_slots[index].height : -1;
}

TextureSlot MP_GetTextureSlot(int index)
{
    if (!validSlot(index))
        return TextureSlot{nullptr, -1, -1, 0, -1, 0};
    return g_slots[index];
}

void MP_UI_SetTextureUsed(int index, int mark)
{
    if (validSlot(index))
        g_slots[index].needed = mark;
}

int MP_UI_GetTextureUsed(int index) { return validSlot(index) ? g_slots[index].needed : 0; }

double MP_UI_GetTextureMemory()
{
    // 64-bit products: a large 16-bit texture overflows a 32-bit int.
    double sum = 0.0;
    for (const TextureSlot& s : g_slots) {
        if (!s.pixels || s.width <= 0 || s.height <= 0 || s.bytesPerPixel <= 0)
            continue;
        // 20000 x 20000 x 6 = 2.4e9 would overflow an int.
        sum += static_cast<double>(static_cast<std::int64_t>(s.width) * s.height * s.bytesPerPixel);
    }
    return sum;
}

void MP_UI_GetMemoryStatus(float* totalMiB, float* availableMiB)
{
    const Platform::MemoryStatus st = Platform::QueryMemory();
    constexpr double kMiB = 1048576.0;
    if (totalMiB)
        *totalMiB = static_cast<float>(static_cast<double>(st.totalBytes) / kMiB);
    if (availableMiB) {
        const float avail = static_cast<float>(static_cast<double>(st.availableBytes) / kMiB);
        *availableMiB = avail < 1024.0f ? 1024.0f : avail;
    }
}

void MP_UI_GetDiskSpace(const char* path, double* totalGiB, double* freeGiB)
{
    double total = -1.0;
    double free = -1.0;
    if (path) {
        const QString p = QString::fromUtf8(path);
        // A longer path is refused rather than cut, which would ask about another folder.
        if (!p.isEmpty() && p.size() <= kMaxPathChars) {
            const double t = Platform::DiskTotalBytes(p);
            const double f = Platform::DiskFreeBytes(p);
            // A negative result from either query leaves both outputs at -1.
            if (t >= 0.0 && f >= 0.0) {
                constexpr double kGiB = 1073741824.0;
                total = t / kGiB;
                free = f / kGiB;
            }
        }
    }
    if (totalGiB)
        *totalGiB = total;
    if (freeGiB)
        *freeGiB = free;
}

namespace {
std::uint16_t* g_spScratch = nullptr;
// Counted in 16-bit values, not bytes.
std::uint64_t g_spScratchValues = 0;
} // namespace

std::uint16_t* MP_GetSPScratchPlane(std::uint64_t values)
{
    // A request within capacity returns the plane as it is, earlier contents kept.
    if (values <= g_spScratchValues && g_spScratch)
        return g_spScratch;
    // Zero values, or a byte count that would overflow size_t, give null without touching the
    // plane held.
    if (values == 0 || values > SIZE_MAX / sizeof(std::uint16_t))
        return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(values) * sizeof(std::uint16_t);
    auto* grown = static_cast<std::uint16_t*>(MP_AllocImageMemory(bytes));
    if (!grown)
        return nullptr;
    // Zeroed before the old plane is freed, so a failed allocation above leaves the old plane in
    // place.
    std::memset(grown, 0, bytes);
    std::free(g_spScratch);
    g_spScratch = grown;
    g_spScratchValues = values;
    return g_spScratch;
}

std::uint64_t MP_GetSPScratchPlaneCapacity() { return g_spScratchValues; }

void MP_FreeSPScratchPlane()
{
    std::free(g_spScratch);
    g_spScratch = nullptr;
    g_spScratchValues = 0;
}
