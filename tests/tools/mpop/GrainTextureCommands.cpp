// mpop texture write-grain DIR: the 18 grain pictures of the texture slots 900-917 as headerless
// 64 x 64 RGB16 pictures (little-endian samples), ordered from fine to coarse. The program ships
// the output committed in resources/textures/; a test checks it stays what this writes.
//
// A picture is one stamp of the analog grain: soft round clumps, elongated and tabular crystals,
// clusters of two to five dots and fine or coarse silver-halide shapes, drawn as ellipses and
// hexagons with a graded edge. The grain reads the green channel only; the three channels are
// equal and 0 outside the grain.

#include "platform/WholeFile.h"
#include "tests/tools/mpop/Commands.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mpop {
namespace {

constexpr int kSide = 64;
constexpr int kPictures = 18;
constexpr double kPi = 3.14159265358979323846;

// An ellipse (corners 0) or a hexagon (corners 6) around (x, y) turned by `angle`.
struct Blob {
    double x, y, rx, ry, angle, level;
    int corners;
};

// A small generator of its own, so the pictures never change with a library.
struct Lcg {
    std::uint32_t s;
    double next()
    {
        s = s * 1664525u + 1013904223u;
        return static_cast<double>(s >> 8) / 16777216.0;
    }
};

// Signed distance in pixels (negative inside), approximately.
double distance(const Blob& b, double px, double py)
{
    const double c = std::cos(b.angle), s = std::sin(b.angle);
    const double u = (px - b.x) * c + (py - b.y) * s, v = -(px - b.x) * s + (py - b.y) * c;
    if (b.corners == 6) {
        // Regular hexagon of circumradius rx, flattened to ry / rx across.
        const double q = b.ry;
        const double au = std::fabs(u), av = std::fabs(v) * b.rx / q;
        const double d = std::max(au * std::cos(kPi / 6) + av * 0.5, av) - b.rx * std::cos(kPi / 6);
        return d * q / b.rx;
    }
    const double n = std::sqrt((u / b.rx) * (u / b.rx) + (v / b.ry) * (v / b.ry));
    return (n - 1.0) * std::min(b.rx, b.ry);
}

// Coverage over a graded edge of `edge` pixels.
double coverage(double d, double edge)
{
    const double t = std::clamp(0.5 - d / edge, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Picture i of 0..17: six kinds, each three times, growing with i.
std::vector<Blob> blobs(int i)
{
    Lcg rng{static_cast<std::uint32_t>(0x6A09E667u + 977u * static_cast<std::uint32_t>(i))};
    const double c = static_cast<double>(i) / (kPictures - 1);  // 0 fine .. 1 coarse
    const double size = 5.0 + 17.0 * c;
    const double cx = 32.0, cy = 32.0;
    std::vector<Blob> out;
    auto jitter = [&](double amount) { return (rng.next() - 0.5) * 2.0 * amount; };
    switch (i % 6) {
    case 0:  // a soft round clump
        out.push_back({cx, cy, size, size * (0.85 + 0.1 * rng.next()), rng.next() * kPi, 1.0, 0});
        break;
    case 1: {  // a cluster of two to five dots
        const int dots = 2 + i / 6 + (i >= 12 ? 1 : 0);
        const double reach = size * 0.9;
        for (int k = 0; k < dots; ++k) {
            const double a = 2 * kPi * k / dots + jitter(0.4);
            const double r = size * (0.35 + 0.1 * rng.next());
            out.push_back({cx + std::cos(a) * reach * 0.6, cy + std::sin(a) * reach * 0.6, r, r, 0.0,
                           0.75 + 0.25 * rng.next(), 0});
        }
        break;
    }
    case 2:  // an elongated crystal
        out.push_back({cx, cy, size * 1.35, size * 0.3, kPi / 6 + jitter(0.3), 1.0, 0});
        break;
    case 3:  // a tabular crystal: a flat hexagon
        out.push_back({cx, cy, size * 1.05, size * 0.8, jitter(0.5), 0.9, 6});
        break;
    case 4: {  // silver-halide specks around a core, finer ones first
        const int specks = 7 + i / 3;
        out.push_back({cx, cy, size * 0.45, size * 0.4, rng.next() * kPi, 1.0, 0});
        for (int k = 0; k < specks; ++k) {
            const double a = rng.next() * 2 * kPi, r = size * (0.4 + 0.6 * rng.next());
            const double s = size * (0.12 + 0.12 * rng.next());
            out.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r, s, s * (0.6 + 0.4 * rng.next()),
                           rng.next() * kPi, 0.6 + 0.4 * rng.next(), 0});
        }
        break;
    }
    default: {  // an irregular clump of overlapping lobes
        const int lobes = 4 + i / 6;
        for (int k = 0; k < lobes; ++k) {
            const double a = rng.next() * 2 * kPi, r = size * 0.45 * rng.next();
            const double s = size * (0.45 + 0.2 * rng.next());
            out.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r, s, s * (0.7 + 0.3 * rng.next()),
                           rng.next() * kPi, 0.8 + 0.2 * rng.next(), 0});
        }
        break;
    }
    }
    return out;
}

QByteArray render(int i)
{
    const std::vector<Blob> shape = blobs(i);
    const double edge = 1.5 + 2.5 * static_cast<double>(i) / (kPictures - 1);
    QByteArray out(kSide * kSide * 6, '\0');
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The outermost ring stays 0, so the stamp's edge never shows.
            if (x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1)
                continue;
            double v = 0.0;
            for (const Blob& b : shape)
                v = std::max(v, b.level * coverage(distance(b, x + 0.5, y + 0.5), edge));
            const int s = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0));
            const std::size_t at = 6u * (static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x));
            for (int c = 0; c < 3; ++c) {
                out[static_cast<int>(at) + 2 * c] = static_cast<char>(s & 0xff);
                out[static_cast<int>(at) + 2 * c + 1] = static_cast<char>(s >> 8);
            }
        }
    return out;
}

} // namespace

int writeGrainPictures(const std::string& directory)
{
    const QString dir = QString::fromStdString(directory);
    if (!QDir().mkpath(dir))
        return fail("texture: cannot create " + directory);
    for (int i = 0; i < kPictures; ++i) {
        const QString path = dir + QStringLiteral("/an_grain%1.dat").arg(i + 1, 2, 10, QLatin1Char('0'));
        const QByteArray data = render(i);
        if (!Platform::WriteWholeFile(path, data.constData(), data.size()))
            return fail("texture: cannot write " + path.toStdString());
    }
    return kExitOk;
}

} // namespace mpop
