/*
 * Builds a natural cubic spline through the points by forward elimination and back substitution
 * over 1-based arrays. It then walks the segments in step with the table to evaluate the spline at
 * each entry.
 */
#include "engine/image/MP_CubicSplineTable.h"

#include <vector>

void MP_CalcCubicSplineTable(float x0, float x1, int count, float* table, int n, const float* xs, const float* ys)
{
    if (!table || count < 0)
        return;
    if (n < 2 || !xs || !ys) {
        const float v = (n == 1 && ys) ? (ys[0] < 0.0f ? 0.0f : ys[0]) : 0.0f;
        for (int j = 0; j <= count; ++j)
            table[j] = v;
        return;
    }
    // Arrays indexed 1..n as the elimination is written.
    std::vector<float> x(n + 2), a(n + 2), T(n + 2), Ta(n + 2), Tl(n + 2), Tu(n + 2), Tz(n + 2), b(n + 2),
        c(n + 2), d(n + 2);
    for (int k = 1; k <= n; ++k) {
        x[k] = xs[k - 1];
        a[k] = ys[k - 1];
    }
    const int m = n - 1;
    for (int k = 1; k <= m; ++k) {
        T[k] = x[k + 1] - x[k];
        // Repeated x would divide by zero in the right-hand sides.
        if (T[k] == 0.0f)
            T[k] = 0.001f;
    }
    for (int k = 2; k <= m; ++k)
        Ta[k] = 3.0f * (a[k + 1] * T[k - 1] - a[k] * (x[k + 1] - x[k - 1]) + a[k - 1] * T[k]) / (T[k] * T[k - 1]);
    // This first row fixes c[1] = 0, and c[n] is set to 0 below, giving zero curvature at both
    // ends.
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
    for (int k = m; k >= 1; --k) {
        c[k] = Tz[k] - Tu[k] * c[k + 1];
        // 0.333333 stands in for division by 3.
        b[k] = (a[k + 1] - a[k]) / T[k] - T[k] * (c[k + 1] + 2.0f * c[k]) * 0.333333f;
        d[k] = (c[k + 1] - c[k]) / T[k] * 0.333333f;
    }
    // When count is 0 the step is x1 - x0, and only table[0], the spline at x0, is written.
    const float step = (x1 - x0) * (1.0f / static_cast<float>(count == 0 ? 1 : count));
    float xv = x0;
    int s = 1;
    for (int j = 0; j <= count; ++j) {
        // The segment index only moves forward and stops at m. Points before x[1] therefore
        // extrapolate segment 1, and points past x[n] extrapolate the last segment.
        while (s < m && xv >= x[s + 1])
            ++s;
        const float t = xv - x[s];
        const float v = ((d[s] * t + c[s]) * t + b[s]) * t + a[s];
        table[j] = v < 0.0f ? 0.0f : v;
        xv += step;
    }
}
