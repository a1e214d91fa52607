/*
 * Supplies the fixtures the document tests share: the three settings windows, a subfolder inside a
 * temporary directory, and interleaved RGB test pictures in 16 and 8 bits whose samples follow
 * from x and y alone.
 */
#include "tests/document/TestSupport.h"

#include "gui/ShellServices.h"

#include <gtest/gtest.h>

STestWindows::STestWindows()
    : main(std::make_unique<IShellServices>()), options(std::make_unique<HDROptionsWindow>()),
      raw(std::make_unique<HDRRAWDevelopmentWindow>())
{
}

// Defaulted here, where the window types are complete, because the header only forward-declares
// them for its unique_ptr members.
STestWindows::~STestWindows() = default;

CTestFolder::CTestFolder()
{
    m_strFolder = m_Dir.path() + QStringLiteral("/Bilder für Prüfung Ä");
    QDir().mkpath(m_strFolder);
}

QString CTestFolder::Path(const QString &name) const
{
    return m_strFolder + QLatin1Char('/') + name;
}

std::vector<uint16_t> Pattern16(int width, int height)
{
    std::vector<uint16_t> v(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t *p = &v[(size_t(y) * width + x) * 3];
            // The cast wraps modulo 65536; at x = 1, y = 0 the pixel is (997, 22, 513).
            p[0] = uint16_t(x * 997 + y * 31);
            p[1] = uint16_t(y * 1009 + x * 17 + 5);
            p[2] = uint16_t((x + y) * 513);
        }
    return v;
}

std::vector<uint8_t> Pattern8(int width, int height)
{
    std::vector<uint8_t> v(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t *p = &v[(size_t(y) * width + x) * 3];
            p[0] = uint8_t(x * 4);
            p[1] = uint8_t(y * 5);
            p[2] = uint8_t(255 - x - y);
        }
    return v;
}
