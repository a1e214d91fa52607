#pragma once
// Which vector paths the engine may take on this processor. Every path gives the same samples
// bit for bit (no fused multiply-add, the same operations in the same order); the choice only
// changes speed. Wide loops live in functions marked __attribute__((target("avx2"))) and are
// called only when MP_CpuUseAVX2() says so; the widest (16 lanes) are built for MP_AVX512_TARGET and
// called only when MP_CpuUseAVX512() says so.

// True when the processor runs AVX2 and the limit below allows it. Cheap: read on every band.
bool MP_CpuUseAVX2();
// True when the processor runs AVX-512 (F, BW, DQ, VL) and the limit allows it.
bool MP_CpuUseAVX512();
// Tests and benchmarks: 0 keeps every loop on the baseline (SSE2) path, 1 allows AVX2, 2 also
// AVX-512, each where the processor has it. The default is the widest, MP_VECTOR_LIMIT_ALL.
constexpr int MP_VECTOR_LIMIT_ALL = 2;
void MP_CpuSetVectorLimit(int level);

// The target of the wide loops (never "fma": results must equal the baseline's).
#define MP_AVX2 __attribute__((target("avx2")))
#define MP_AVX512_TARGET "avx2,avx512f,avx512bw,avx512dq,avx512vl"
// Regions of definitions for one target: a loop written once is included in both. GCC takes a
// target pragma; clang ignores it and needs the attribute pushed onto every function instead.
#define MP_PRAGMA(x) _Pragma(#x)
#if defined(__clang__)
#define MP_PRAGMA_TARGET(t) MP_PRAGMA(clang attribute push(__attribute__((target(t))), apply_to = function))
#define MP_TARGET_AVX2_BEGIN MP_PRAGMA_TARGET("avx2")
#define MP_TARGET_AVX512_BEGIN MP_PRAGMA_TARGET(MP_AVX512_TARGET)
#define MP_TARGET_AVX512_END _Pragma("clang attribute pop")
#define MP_TARGET_END _Pragma("clang attribute pop")
#else
#define MP_PRAGMA_TARGET(t) MP_PRAGMA(GCC target(t))
#define MP_TARGET_AVX2_BEGIN _Pragma("GCC push_options") MP_PRAGMA_TARGET("avx2")
// GCC 12 takes the placeholder operand of many AVX-512 intrinsics for an uninitialised value
// (a false alarm), so that warning is off inside the AVX-512 regions.
#define MP_TARGET_AVX512_BEGIN                                                                    \
    _Pragma("GCC push_options") MP_PRAGMA_TARGET(MP_AVX512_TARGET)                                \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")    \
            _Pragma("GCC diagnostic ignored \"-Wuninitialized\"")
#define MP_TARGET_AVX512_END _Pragma("GCC diagnostic pop") _Pragma("GCC pop_options")
#define MP_TARGET_END _Pragma("GCC pop_options")
#endif
