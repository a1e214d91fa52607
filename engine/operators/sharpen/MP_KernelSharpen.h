#pragma once
// Camera-shake sharpening: a blur kernel estimated from the picture itself, removed level by
// level from large to small with a per-pixel gain damped in flat areas and for large changes.
// The job block and the noise table are static to the source file, so the operators of the file
// run one at a time.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <cstdint>

namespace MP_KernelSharpen {

constexpr int kKernelSide = 101;                       // 2 x 50 + 1
constexpr int kKernelEntries = kKernelSide * kKernelSide;
constexpr int kLocalSide = 21;                         // local form: radius at most 10

struct MP_JobBlock {
    int width;
    int height;
    int v;          // kernel radius of the level
    int g;          // sampling step of the estimate
    float s;        // strength
    float r;        // noise weight
    float a;        // artefact damping
    float t;        // estimate mix
    float opacity;
    int mode;       // layer blend mode
    int channel;    // channel of the colour form
    int georow;     // geometry row of the selection sets
    const std::uint16_t* source;
    std::uint16_t* dest;
    std::uint16_t* L;
    std::uint16_t* D;
    std::uint16_t* P;  // pre-filtered copy, only with a positive pre-filter flag word
    float* Kf;
    int* Ki;
    int* left;
    int* right;
    // Gradient sharpening: L is its luminance plane P, dest the staging image.
    int rr;                    // radius
    float z;                   // noise protection
    float f;                   // colour correction
    const std::uint16_t* Q;    // blurred luminance
};

extern MP_JobBlock g_KSJob;
extern float MP_KernelSharpenNoiseLUT[65536];

// Level schedule: scales X0, X0 e, X0 e^2 ... while the next stays >= 1.4.
struct MP_KSSchedule {
    static constexpr int kMaxLevels = 64;
    int K;                   // levels
    int n;                   // levels that run
    int size[kMaxLevels];    // trunc(scale), held in 0..50
    bool runs[kMaxLevels];   // size >= 1 and not equal to the previous level's
};
MP_KSSchedule MP_KernelSharpenSchedule(float X0, float e);

// Window radius of a level of this size on a w x h picture: held to a quarter of either side
// (0 on pictures below 4 pixels, where the level runs no pass).
inline int MP_KernelSharpenLevelRadius(int size, int w, int h)
{
    const int v = size < 1 ? 1 : size;
    const int q = (w < h ? w : h) / 4;
    return v < q ? v : q;
}

// Kernel index of (dx, dy).
inline int MP_KSIndex(int dx, int dy) { return (50 + dy) * kKernelSide + 50 + dx; }

// Shapes the raw kernel in Kf over the window of radius v (1..50) into Ki and the row extents;
// returns the number of weights kept.
int MP_KernelSharpenShape(float* Kf, int* Ki, int* left, int* right, int v, float t, float q);

// Row workers.
void MP_TaskKernelSharpenNoiseLUT(TaskFuncParams tp);
void MP_TaskLuminancePlaneFiltered(TaskFuncParams tp);
void MP_TaskChannelPlane(TaskFuncParams tp);
void MP_TaskKernelSharpenEstimate(TaskFuncParams tp);
void MP_TaskKernelSharpen(TaskFuncParams tp);
void MP_TaskKernelSharpenGeometry(TaskFuncParams tp);
void MP_TaskKernelRGBSharpen(TaskFuncParams tp);
void MP_TaskKernelRGBSharpenGeometry(TaskFuncParams tp);
void MP_TaskKernelSharpenBlend(TaskFuncParams tp);
void MP_TaskLocalKernelSharpen(TaskFuncParams tp);

// Gradient sharpening: plain and blended row workers.
void MP_TaskGradientSharpen(TaskFuncParams tp);
void MP_TaskGradientSharpenBlend(TaskFuncParams tp);

// Kernel radius of the local form: trunc(p x 9 x psf + 1.05), held in 1..10 (NaN gives 1).
int MP_LocalKernelSharpenRadius(float p, float psf);

// Deconvolution task count of the colour form for a picture of this many pixels.
int MP_KernelRGBSharpenTasks(std::int64_t pixels, int workers);

} // namespace MP_KernelSharpen
