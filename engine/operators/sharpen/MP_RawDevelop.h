#pragma once
// The development's one-sweep exposure pre-pass and the RAW geometry correction: job blocks and
// row workers. The drivers are declared in engine/core/MP_DriversSharpen.h.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"

#include <atomic>
#include <cmath>
#include <cstdint>

namespace MP_RawDevelop {

// Pre-pass: 3 x 3 luminance smoothing, shadow curve, white gains, two matrices.
struct MP_PrePassJob {
    std::int64_t width;
    std::int64_t height;
    int radius;        // window radius, always 1
    int panorama;      // columns of the window wrap around
    float s;           // smoothing strength, below 0 = off
    float P;           // shadow curve mix
    float white[3];    // white value (gains k - white)
    const std::uint16_t* src;
    std::uint16_t* staging;
    const MP_Params* params;
};

// RAW geometry: the working quantities of the inverse mapping.
struct MP_GeometryJob {
    std::int64_t width;
    std::int64_t height;
    float W, H;        // width and height as floats
    float theta;       // rotation angle (1.5 pi is none)
    float z;           // zoom
    float cx, cy;      // transform centre in pixels
    float th, tv, eh, ev;
    float sl, ql, kf;  // lens strength, its distance term and scale
    float lens;        // lens value p; no lens step at exactly 0.5
    float alpha, sx, sy, kv, kh;
    const MP_Params* params;
    const std::uint16_t* src;
    std::uint16_t* staging;
    std::atomic<int>* counters;  // fit test: one per band (at most 64, owned by the driver)
    std::atomic<bool>* stop;     // fit test: an outside position was found in this test
};

constexpr int kFitCounters = 64;

// One trapezoid step: coordinate a (extent A) bent by the strength t, then b (extent B) squeezed
// towards the middle by S, which uses the new a.
inline void MP_Trapezoid(float t, float& a, float A, float& b, float B)
{
    const float u = a / A;
    float S;
    if (t < 0.0f) {
        const float ta = -t;
        a = (2.0f / (2.0f - u) - 1.0f) * ta * A + (1.0f - ta) * a;
        S = (1.0f - a / A) * B * 0.25f * ta;
    } else {
        a = (1.0f - (2.0f / (u + 1.0f) - 1.0f)) * t * A + (1.0f - t) * a;
        S = B * 0.25f * t * a / A;
    }
    b = S + (B - 2.0f * S) * b / B;
}

// The source position of output pixel (x, y); true when it lies inside the source (a NaN is
// outside). The render and the fit test share it.
inline bool MP_RAWGeometryMap(const MP_GeometryJob& j, float x, float y, float& xs, float& ys)
{
    const float W = j.W, H = j.H, cx = j.cx, cy = j.cy;
    float X = x, Y = y;
    if (j.lens != 0.5f) {
        // Radius about the centre, scaling about the middle of the picture.
        const float mn = W < H ? W : H;
        const float dxn = (x - cx) / mn, dyn = (y - cy) / mn;
        const float nl = std::sqrt(dxn * dxn + dyn * dyn + j.ql * j.ql);
        const float rl = j.lens > 0.5f ? j.ql / nl : nl / j.ql;
        X = (x - W * 0.5f) * rl * j.kf + W * 0.5f;
        Y = (y - H * 0.5f) * rl * j.kf + H * 0.5f;
    }
    const float mv = std::log(1.0f + j.kv * (Y - cy) / H);
    const float Y1 = Y - (Y - cy) * mv, X1 = X - (X - cx) * mv;
    const float mh = std::log(1.0f + j.kh * (X1 - cx) / W);
    const float dx = X1 - (X1 - cx) * mh - cx, dy = Y1 - (Y1 - cy) * mh - cy;
    const float rho = std::sqrt(dx * dx + dy * dy) * (1.0f / j.z) * 0.9995f;
    const float phi = std::atan2(dy, dx) + j.theta;
    float Xs = cx - std::sin(phi) * rho, Ys = std::cos(phi) * rho + cy;
    // Horizontal trapezoid moves Ys first and squeezes Xs; the vertical one the other way round.
    if (j.th != 0.0f)
        MP_Trapezoid(j.th, Ys, H, Xs, W);
    if (j.tv != 0.0f)
        MP_Trapezoid(j.tv, Xs, W, Ys, H);
    if (j.ev < 0.0f)
        Ys = H - (1.0f - (-j.ev) * 0.5f) * (H - Ys);
    else if (j.ev > 0.0f)
        Ys = Ys * (1.0f - j.ev * 0.5f);
    if (j.eh < 0.0f)
        Xs = W - (1.0f - (-j.eh) * 0.5f) * (W - Xs);
    else if (j.eh > 0.0f)
        Xs = Xs * (1.0f - j.eh * 0.5f);
    Ys = (Ys - cy) * (j.alpha + 1.0f) + cy - H * j.sy;
    Xs = (Xs - cx) / (j.alpha + 1.0f) + cx - W * j.sx;
    xs = Xs;
    ys = Ys;
    return Xs >= 0.0f && Ys >= 0.0f && Xs < W - 1.0f && Ys < H - 1.0f;
}

} // namespace MP_RawDevelop

void MP_TaskCombinedPrePass(TaskFuncParams tp);
void MP_TaskRAWGeometry(TaskFuncParams tp);
void MP_TaskRAWGeometryFitTest(TaskFuncParams tp);
