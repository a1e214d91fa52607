#pragma once
// Memory the engine owns and shares: the grow-only scratch buffer, the three mask buffers of
// the post-processing chain, the 1,280 texture slots, and the memory and disk queries.
//
// Every block here is allocated with std::malloc (or MP_AllocImageMemory) and released with
// std::free. Pixels handed to MP_UI_SetTexture must come from std::malloc too, since the slot
// frees them later.

#include <cstddef>
#include <cstdint>

// The one allocation function of the engine: std::malloc, so blocks are released with
// std::free. Tests make the n-th allocation from now fail (1 = the next one; 0 switches the
// failure off); Linux overcommits, so a real failure cannot be waited for.
void* MP_Alloc(std::size_t bytes);
void MP_Free(void* block);
void MP_FailAllocationAt(int n);
// Large blocks: first touching a fresh 4 KiB page costs tens of microseconds here, so a fresh
// 24-megapixel float image costs a second before any work. Image-sized blocks are therefore
// aligned to 2 MiB and asked for transparent huge pages; the block is released with std::free.
// Null when the allocation fails or `bytes` is 0; the failure hook above counts it too.
void* MP_AllocImageMemory(std::size_t bytes);
// Once at start-up: keeps freed image-sized blocks inside the process (no mmap per block, no
// trimming below a quarter of physical memory), so that an operator that frees and allocates its
// planes again reuses pages already faulted in.
void MP_ConfigureAllocator();

// Scratch buffer
// Returns the current buffer when it holds at least `bytes`, contents kept; otherwise frees it
// and allocates `bytes` (contents undefined). Null when that allocation fails (capacity 0).
unsigned char* MP_GetBuffer(std::size_t bytes);
// Frees the buffer, except while video processing runs (frames reuse one buffer) or an
// operator run holds the engine.
void MP_ClearBuffer();
// Capacity of the current buffer in bytes (0 when there is none).
std::uint64_t MP_GetBufferCapacity();

// Mask buffers: the RGB16 copy of the chain's image, the Grey16 selection mask (all 65535
// after allocation) and a Grey16 working plane, all for one image size.
void MP_AllocMaskBuffers(int width, int height);
void MP_FreeMaskBuffers();
unsigned short* MP_GetMaskImageBuffer();
unsigned short* MP_GetMaskBuffer();
unsigned short* MP_GetMaskWorkBuffer();
int MP_GetMaskBufferWidth();
int MP_GetMaskBufferHeight();

// The selective painter's scratch plane (16-bit values): grow-only, zero-filled whenever it
// grows, because its users blur and read more of it than they fill. Kept between calls and
// freed by MP_UI_Release. Null when the values do not fit or the allocation fails (the plane
// held before is kept then).
std::uint16_t* MP_GetSPScratchPlane(std::uint64_t values);
std::uint64_t MP_GetSPScratchPlaneCapacity();
void MP_FreeSPScratchPlane();

// Texture slots
constexpr int MP_TEXTURE_SLOTS = 1280;

struct TextureSlot {
    unsigned char* pixels;  // rows packed end to end; owned by the slot
    int width;
    int height;
    int bytesPerPixel;      // 6 for 16-bit RGB, 3 for 8-bit RGB
    int kind;               // tag 0-3 chosen by the texture loader
    int needed;             // the loader loads only marked slots
};

// Empties every slot, freeing its pixels, and clears the load marks; kind and pixel size stay.
void MP_ResetTextureSlots();
void MP_UI_AllocTexture(int index, int width, int height, int bytesPerPixel, int kind);
void MP_UI_SetTexture(int index, int width, int height, void* pixels, int bytesPerPixel);
void MP_UI_FreeTexture(int index);
void MP_FreeAllTextures();
unsigned char* MP_GetTextureData(int index);
int MP_GetTextureWidth(int index);
int MP_GetTextureHeight(int index);
// A copy of the slot; an index outside 0-1279 gives an empty slot (null, -1, -1, 0, -1, 0).
TextureSlot MP_GetTextureSlot(int index);
void MP_UI_SetTextureUsed(int index, int mark);
int MP_UI_GetTextureUsed(int index);
// Bytes held by all slots with pixels.
double MP_UI_GetTextureMemory();

// Physical memory in MiB (available raised to at least 1024); null pointers are skipped.
void MP_UI_GetMemoryStatus(float* totalMiB, float* availableMiB);
// Size and free space in GiB of the volume holding the UTF-8 path; both -1 when the query fails.
void MP_UI_GetDiskSpace(const char* path, double* totalGiB, double* freeGiB);
