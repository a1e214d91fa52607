#pragma once
// The decoder's large blocks in shared memory: the caller hands a sealed memfd over, the decoder's
// allocator puts the picture there, and the reply names where its pixels lie instead of sending them.

#include <cstddef>
#include <cstdint>

// Large blocks go into the memfd fd from now on (one at a time; the others stay private).
void DecoderShareLargeBlocks(int fd);
// The offset of [p, p + bytes) in the memfd when the range lies in the live shared block.
bool DecoderSharedOffset(const void *p, size_t bytes, uint64_t *offset);
