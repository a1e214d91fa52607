// The engine's exponential table. Its contents never change, so it is filled once when the
// program loads and is valid before engine start-up.
#include "engine/core/MP_RowWorkers.h"

#include <cmath>

float MP_ExpTable[65536];

namespace {
struct ExpTableFiller {
    ExpTableFiller()
    {
        for (int i = 0; i < 65536; ++i)
            MP_ExpTable[i] = static_cast<float>(std::exp(-static_cast<double>(i) / 65535.0));
    }
};
const ExpTableFiller g_fill;
} // namespace
