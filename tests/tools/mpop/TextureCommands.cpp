// mpop texture write-bokeh DIR: the 32 bokeh shapes and 18 light shapes of the texture slots
// 68-99 and 660-677 as headerless 64 x 64 RGB16 pictures (little-endian samples). The program
// ships the output committed in resources/textures/; a test checks it stays what this writes.
//
// Every shape is drawn from a signed distance (negative inside) with a graded edge. Bokeh shapes
// are grey; light shapes add a bright rim and a halo and are warm white. The inside keeps a green
// high byte of at least 9, so the bokeh's mask sees it.

#include "platform/WholeFile.h"
#include "tests/tools/mpop/Commands.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace mpop {
namespace {

constexpr int kSide = 64;
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x, y;
};

using Distance = std::function<double(double, double)>;

double segmentDistance(const Point& p, const Point& a, const Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Signed distance to a closed polygon (any simple outline): crossing test for the sign.
Distance polygon(std::vector<Point> v)
{
    return [v](double x, double y) {
        const Point p{x, y};
        double d = 1e9;
        bool inside = false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            d = std::min(d, segmentDistance(p, v[j], v[i]));
            if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    };
}

// A regular polygon of n corners with circumradius r, one corner pointing up.
std::vector<Point> regular(int n, double r)
{
    std::vector<Point> v;
    for (int k = 0; k < n; ++k) {
        const double a = -kPi / 2 + 2 * kPi * k / n;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

Distance rounded(Distance d, double radius)
{
    return [d, radius](double x, double y) { return d(x, y) - radius; };
}

Distance disc(double r)
{
    return [r](double x, double y) { return std::sqrt(x * x + y * y) - r; };
}

Distance ring(double r, double half)
{
    return [r, half](double x, double y) { return std::fabs(std::sqrt(x * x + y * y) - r) - half; };
}

std::vector<Point> star(int n, double outer, double inner)
{
    std::vector<Point> v;
    for (int k = 0; k < 2 * n; ++k) {
        const double a = -kPi / 2 + kPi * k / n;
        const double r = k % 2 ? inner : outer;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

std::vector<Point> heart(double size)
{
    std::vector<Point> v;
    for (int k = 0; k < 120; ++k) {
        const double t = 2 * kPi * k / 120;
        const double s = std::sin(t);
        const double x = 16 * s * s * s;
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        v.push_back({x * size / 17.0, -(y + 2.5) * size / 17.0});
    }
    return v;
}

// The cat's eye of a lens edge: the disc cut by a second disc beside it.
Distance catEye(double r, double offset)
{
    return [r, offset](double x, double y) {
        const double a = std::sqrt(x * x + y * y) - r;
        const double b = std::sqrt((x - offset) * (x - offset) + y * y) - r;
        return std::max(a, b);
    };
}

Distance ellipse(double rx, double ry)
{
    return [rx, ry](double x, double y) {
        const double q = std::sqrt((x / rx) * (x / rx) + (y / ry) * (y / ry));
        return (q - 1.0) * std::min(rx, ry);
    };
}

struct Shape {
    Distance d;
    double edge;  // width of the graded edge in pixels
};

// The 32 bokeh outlines.
std::vector<Shape> bokehShapes()
{
    std::vector<Shape> s;
    for (double e : {1.0, 2.5, 5.0, 9.0})
        s.push_back({disc(27.0), e});
    for (int n = 3; n <= 9; ++n)
        s.push_back({polygon(regular(n, n == 3 ? 30.0 : 28.0)), 1.2});
    for (int n = 3; n <= 9; ++n)
        s.push_back({rounded(polygon(regular(n, n == 3 ? 24.0 : 22.5)), 5.0), 1.2});
    s.push_back({ring(23.0, 5.0), 1.5});
    s.push_back({ring(25.0, 2.5), 1.2});
    s.push_back({ring(20.0, 9.0), 3.0});
    s.push_back({polygon(star(4, 30.0, 12.0)), 1.2});
    s.push_back({polygon(star(5, 30.0, 13.0)), 1.2});
    s.push_back({polygon(star(6, 29.0, 15.0)), 1.2});
    s.push_back({polygon(star(8, 29.0, 18.0)), 1.2});
    s.push_back({polygon(heart(27.0)), 1.2});
    s.push_back({catEye(27.0, 14.0), 1.5});
    s.push_back({catEye(27.0, 24.0), 1.5});
    s.push_back({ellipse(16.0, 28.0), 1.5});
    s.push_back({ellipse(22.0, 28.0), 4.0});
    s.push_back({rounded(polygon(star(5, 24.0, 12.0)), 3.5), 1.5});
    s.push_back({polygon(regular(6, 28.0)), 6.0});
    return s;
}

// The 18 light outlines.
std::vector<Shape> lightShapes()
{
    return {
        {disc(24.0), 2.0},
        {disc(24.0), 6.0},
        {polygon(regular(3, 27.0)), 1.5},
        {polygon(regular(4, 25.0)), 1.5},
        {polygon(regular(5, 25.0)), 1.5},
        {polygon(regular(6, 25.0)), 1.5},
        {polygon(regular(7, 25.0)), 1.5},
        {polygon(regular(8, 25.0)), 1.5},
        {rounded(polygon(regular(6, 20.0)), 4.0), 1.5},
        {rounded(polygon(regular(5, 20.0)), 4.0), 1.5},
        {ring(20.0, 4.0), 1.5},
        {polygon(star(5, 27.0, 12.0)), 1.5},
        {polygon(star(6, 26.0, 14.0)), 1.5},
        {polygon(heart(24.0)), 1.5},
        {catEye(24.0, 14.0), 1.5},
        {polygon(star(4, 27.0, 9.0)), 1.5},
        {rounded(polygon(regular(3, 21.0)), 4.0), 1.5},
        {ring(22.0, 2.0), 1.2},
    };
}

// Coverage of the inside: 1 well inside, 0 outside, graded over the edge.
double coverage(double d, double edge)
{
    const double t = std::clamp(0.5 - d / edge, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void put(QByteArray& out, std::size_t at, double v)
{
    const int s = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0));
    out[static_cast<int>(at)] = static_cast<char>(s & 0xff);
    out[static_cast<int>(at + 1)] = static_cast<char>(s >> 8);
}

QByteArray render(const Shape& s, bool light)
{
    QByteArray out(kSide * kSide * 6, '\0');
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double px = x + 0.5 - kSide / 2.0, py = y + 0.5 - kSide / 2.0;
            const double d = s.d(px, py);
            const double inside = coverage(d, s.edge);
            double r, g, b;
            if (!light) {
                // A faint bright rim as lenses with spherical aberration show.
                const double rim = std::exp(-std::fabs(d + 1.5) / 1.5) * inside;
                r = g = b = std::min(1.0, 0.85 * inside + 0.15 * rim);
            } else {
                const double rim = std::exp(-std::fabs(d + 1.0) / 1.8);
                const double halo = d > 0 ? 0.35 * std::exp(-d / 3.0) : 0.0;
                const double v = std::min(1.0, 0.55 * inside + 0.45 * rim * (inside > 0 ? 1.0 : 0.6) + halo);
                r = v;
                g = 0.94 * v;
                b = 0.82 * v;
            }
            const std::size_t at = 6u * (static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x));
            put(out, at, r);
            put(out, at + 2, g);
            put(out, at + 4, b);
        }
    return out;
}

} // namespace

int commandTexture(const std::vector<std::string>& args)
{
    if (args.size() == 2 && args[0] == "write-grain")
        return writeGrainPictures(args[1]);
    if (args.size() != 2 || args[0] != "write-bokeh")
        return fail("texture: usage: mpop texture write-bokeh DIR | write-grain DIR");
    const QString dir = QString::fromStdString(args[1]);
    if (!QDir().mkpath(dir))
        return fail("texture: cannot create " + args[1]);
    const std::vector<Shape> bokeh = bokehShapes(), light = lightShapes();
    for (std::size_t i = 0; i < bokeh.size(); ++i) {
        const QString path = dir + QStringLiteral("/an_Bokeh%1.dat").arg(int(i) + 1, 2, 10, QLatin1Char('0'));
        const QByteArray data = render(bokeh[i], false);
        if (!Platform::WriteWholeFile(path, data.constData(), data.size()))
            return fail("texture: cannot write " + path.toStdString());
    }
    for (std::size_t i = 0; i < light.size(); ++i) {
        const QString path = dir + QStringLiteral("/li_bokeh%1.dat").arg(int(i) + 1, 2, 10, QLatin1Char('0'));
        const QByteArray data = render(light[i], true);
        if (!Platform::WriteWholeFile(path, data.constData(), data.size()))
            return fail("texture: cannot write " + path.toStdString());
    }
    return kExitOk;
}

} // namespace mpop
