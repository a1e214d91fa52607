// Stand-ins of the detail passes: they note their calls and change nothing.

#include "engine/operators/hdr/MP_Alignment.h"

#include "engine/operators/hdr/MP_StandInCalls.h"

#include <cstddef>
#include <cstdint>

namespace {

// Writes what a pass that moved nothing reports: both shares 1 and a crop rectangle covering the
// whole image. Each null pointer is skipped, so a caller passes only the outputs it has.
void noMove(int width, int height, float* eq0, float* eq1, int* left, int* top, int* right, int* bottom)
{
    if (eq0)
        *eq0 = 1.0f;
    if (eq1)
        *eq1 = 1.0f;
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = height;
}

} // namespace

int AlignDetail(int, std::uint8_t*, std::uint16_t*, std::uint16_t*, int width, int height, int, float, float, int,
                float, float* eq0, float* eq1, const std::uint8_t*)
{
    // The detail passes have no crop outputs, so only the two shares are written.
    noMove(width, height, eq0, eq1, nullptr, nullptr, nullptr, nullptr);
    // The code comes back through MP_StandInCall, recorded under the pass's name.
    return MP_StandInCall("AlignDetail", eALIGN_NOT_NEEDED);
}

int AlignMikro(int, std::uint8_t*, std::uint16_t*, std::uint16_t*, int width, int height, int, float* eq0,
               float* eq1, const std::uint8_t*)
{
    noMove(width, height, eq0, eq1, nullptr, nullptr, nullptr, nullptr);
    return MP_StandInCall("AlignMikro", eALIGN_NOT_NEEDED);
}
