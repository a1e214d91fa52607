#include "postprocessing/LUTFromImage.h"

#include "engine/core/MP_Math.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kPixels = PP_LUT_IMAGE_SIDE * PP_LUT_IMAGE_SIDE;

} // namespace

void PPMakeLUTFromPicture(const std::uint16_t *picture, int N, int type, float *table)
{
    if (!picture || !table || N < 2 || N > 64)
        return;
    std::vector<std::uint32_t> hist(3 * 65536, 0);
    std::vector<double> hue(360, 0.0);
    for (int i = 0; i < kPixels; ++i) {
        const std::uint16_t *p = picture + size_t(i) * 3;
        ++hist[p[0]];
        ++hist[65536 + p[1]];
        ++hist[2 * 65536 + p[2]];
    }
    if (type == 2) {
        for (int i = 0; i < kPixels; ++i) {
            const std::uint16_t *p = picture + size_t(i) * 3;
            float h = 0, s = 0, v = 0;
            MP_RGBtoHSV(p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f, &h, &s, &v);
            int bin = int(h * 359.0f);
            bin = bin < 0 ? 0 : (bin > 359 ? 359 : bin);
            hue[bin] += std::pow(double(s), 0.1);
        }
    }
    for (int c = 0; c < 3; ++c)
        for (int k = 1; k < 65536; ++k)
            hist[c * 65536 + k] += hist[c * 65536 + k - 1];

    // Node levels: the t / (N - 1) quantile of each channel.
    int q[3][64];
    for (int c = 0; c < 3; ++c) {
        const std::uint32_t *h = hist.data() + c * 65536;
        for (int t = 0; t < N; ++t) {
            const long long T = (long long)t * kPixels / (N - 1);
            int k = 0;
            if (t < N / 2)
                while (k < 65535 && (long long)h[k] <= T)
                    ++k;
            else
                while (k < 65535 && (long long)h[k] < T)
                    ++k;
            q[c][t] = k;
        }
    }

    double smooth[360] = {};
    if (type == 2) {
        double W[360];
        for (int u = 0; u < 360; ++u)
            W[u] = hue[u] / kPixels * 30.0;
        double wsum = 0;
        for (int m = -60; m <= 60; ++m)
            wsum += std::pow((60.0 - std::abs(m)) / 60.0, 2.0);
        for (int u = 0; u < 360; ++u) {
            double sum = 0;
            for (int m = -60; m <= 60; ++m) {
                const double w = std::pow((60.0 - std::abs(m)) / 60.0, 2.0);
                sum += w * W[((u + m) % 360 + 360) % 360];
            }
            const double v = sum / wsum;
            smooth[u] = v < 0 ? 0 : (v > 1 ? 1 : v);
        }
    }

    double e[3];
    for (int c = 0; c < 3; ++c)
        e[c] = 1.0 + 1.1 * (0.5 - q[c][N / 2] / 65536.0);
    // Per-channel node outputs, so the cube is only combinations of them.
    double out[3][64];
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < N; ++t)
            out[c][t] = std::pow(0.4 * q[c][t] / 65536.0 + 0.6 * t / double(N - 1), e[c]);
    float *dst = table;
    for (int k = 0; k < N; ++k)
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                double R = out[0][i], G = out[1][j], B = out[2][k];
                if (type == 2) {
                    float h = 0, s = 0, v = 0;
                    MP_RGBtoHSV(float(i) / float(N - 1), float(j) / float(N - 1), float(k) / float(N - 1), &h, &s,
                                &v);
                    int bin = int(h * 359.0f);
                    bin = bin < 0 ? 0 : (bin > 359 ? 359 : bin);
                    const double K = std::pow(smooth[bin], 0.25);
                    const double Y = 0.299 * R + 0.587 * G + 0.114 * B;
                    R = K * R + (1 - K) * Y;
                    G = K * G + (1 - K) * Y;
                    B = K * B + (1 - K) * Y;
                }
                *dst++ = float(R);
                *dst++ = float(G);
                *dst++ = float(B);
            }
}

QString PPLUTTitleFromPath(const QString &path, const QString &fallback)
{
    // Native paths stay as they are: on Linux a backslash is part of a file name.
    QString title = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        title.truncate(dot);
    return title.isEmpty() ? fallback : title;
}
