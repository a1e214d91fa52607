#pragma once
// A shell that hands the tool-window benchmarks one large 16-bit picture with a gradient in red
// and green and a busy pattern in blue, so no display step can take a shortcut.

#include "gui/ShellServices.h"

#include <cstddef>
#include <cstdint>
#include <vector>

template <int Width, int Height>
class CBenchPictureShell : public IShellServices {
public:
    CBenchPictureShell() : m_Pixels(std::size_t(Width) * Height * 3)
    {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                std::uint16_t *p = &m_Pixels[(std::size_t(y) * Width + x) * 3];
                p[0] = std::uint16_t(x * 10);
                p[1] = std::uint16_t(y * 16);
                p[2] = std::uint16_t((x ^ y) * 7);
            }
    }
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        *width = Width;
        *height = Height;
        return const_cast<uint16_t *>(m_Pixels.data());
    }
    std::vector<std::uint16_t> m_Pixels;
};
