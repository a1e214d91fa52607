#pragma once
// Workers and verbose logging restored after every test; small pictures made on the spot.

#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Plane = std::vector<std::uint16_t>;

class PainterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        workers_ = MP_UI_GetThreadCount();
        verbose_ = MP_UI_GetVerbose();
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetVerbose(verbose_);
    }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }

    // Deterministic samples, the same on every platform.
    static Plane noise(std::size_t n, unsigned seed, int lo = 0, int hi = 65535)
    {
        Plane v(n);
        for (auto& x : v) {
            seed = seed * 1103515245u + 12345u;
            x = static_cast<std::uint16_t>(lo + static_cast<int>((seed >> 8) % static_cast<unsigned>(hi - lo + 1)));
        }
        return v;
    }
    // An RGB16 picture of one grey per column range: value(x) for every channel.
    template <typename F>
    static Plane columns(int w, int h, F value)
    {
        Plane p(static_cast<std::size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    p[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<std::uint16_t>(value(x));
        return p;
    }

private:
    int workers_ = 1;
    int verbose_ = 0;
};
