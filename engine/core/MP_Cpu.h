#pragma once
// Which vector paths the engine may take on this processor. Every path gives the same samples
// bit for bit (no fused multiply-add, the same operations in the same order); the choice only
// changes speed. Wide loops live in functions marked __attribute__((target("avx2"))) and are
// called only when MP_CpuUseAVX2() says so.

// True when the processor runs AVX2 and the limit below allows it. Cheap: read on every band.
bool MP_CpuUseAVX2();
// Tests and benchmarks: 0 keeps every loop on the baseline (SSE2) path, 1 allows AVX2 where the
// processor has it (the default).
void MP_CpuSetVectorLimit(int level);

// The target of the wide loops (never "fma": results must equal the baseline's).
#define MP_AVX2 __attribute__((target("avx2")))
