#include "engine/image/MP_SplineTable.h"

#include <vector>

void MP_CalcCubicSplineTable(float x0, float x1, int count, float* table, int n, const float* xs, const float* ys)
{
    if (!table || !xs || !ys || n < 1 || count < 0)
        return;
    if (n == 1) {
        const float v = ys[0] > 0.0f ? ys[0] : 0.0f;
        for (int j = 0; j <= count; ++j)
            table[j] = v;
        return;
    }

    // 1-based working arrays, as the elimination is written.
    const int m = n - 1;
    std::vector<float> work(static_cast<std::size_t>(n + 1) * 10, 0.0f);
    float* x = work.data();
    float* a = x + (n + 1);
    float* T = a + (n + 1);
    float* Ta = T + (n + 1);
    float* Tl = Ta + (n + 1);
    float* Tu = Tl + (n + 1);
    float* Tz = Tu + (n + 1);
    float* b = Tz + (n + 1);
    float* c = b + (n + 1);
    float* d = c + (n + 1);
    for (int k = 1; k <= n; ++k) {
        x[k] = xs[k - 1];
        a[k] = ys[k - 1];
    }
    // A repeated x would divide by zero in the right-hand sides; it gets the same small width
    // that the coefficient step gives it.
    for (int k = 1; k <= m; ++k) {
        T[k] = x[k + 1] - x[k];
        if (T[k] == 0.0f)
            T[k] = 0.001f;
    }
    for (int k = 2; k <= m; ++k)
        Ta[k] = 3.0f * (a[k + 1] * T[k - 1] - a[k] * (x[k + 1] - x[k - 1]) + a[k - 1] * T[k]) / (T[k] * T[k - 1]);
    Tl[1] = 1.0f;
    Tu[1] = 0.0f;
    Tz[1] = 0.0f;
    for (int k = 2; k <= m; ++k) {
        Tl[k] = 2.0f * (x[k + 1] - x[k - 1]) - T[k - 1] * Tu[k - 1];
        if (Tl[k] == 0.0f)
            Tl[k] = 0.001f;
        const float inv = 1.0f / Tl[k];
        Tu[k] = T[k] * inv;
        Tz[k] = (Ta[k] - T[k - 1] * Tz[k - 1]) * inv;
    }
    c[n] = 0.0f;
    const float third = 0.333333f;
    for (int k = m; k >= 1; --k) {
        c[k] = Tz[k] - Tu[k] * c[k + 1];
        b[k] = (a[k + 1] - a[k]) / T[k] - T[k] * (c[k + 1] + 2.0f * c[k]) * third;
        d[k] = (c[k + 1] - c[k]) / T[k] * third;
    }

    // Sampling: x accumulates; the segment only moves forward and stops at the last one that has
    // coefficients.
    const float step = count > 0 ? (x1 - x0) * (1.0f / static_cast<float>(count)) : 0.0f;
    float px = x0;
    int s = 1;
    for (int j = 0; j <= count; ++j) {
        while (s < m && px >= x[s + 1])
            ++s;
        const float t = px - x[s];
        const float v = ((d[s] * t + c[s]) * t + b[s]) * t + a[s];
        table[j] = v > 0.0f ? v : 0.0f;  // negative and NaN values become 0
        px += step;
    }
}
