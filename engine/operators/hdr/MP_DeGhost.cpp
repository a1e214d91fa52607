// Stand-ins of deghosting, exposure matching and the block transform: they note their calls and
// change nothing.

#include "engine/operators/hdr/MP_DeGhost.h"

#include "engine/operators/hdr/MP_StandInCalls.h"

#include <cstring>

namespace {

void emptyReference(std::uint8_t* bitmap, int width, int height, float* level45, float* level55)
{
    if (bitmap && width > 0 && height > 0)
        std::memset(bitmap, 0, std::size_t(width) * std::size_t(height));
    if (level45)
        *level45 = 0.45f;
    if (level55)
        *level55 = 0.55f;
}

} // namespace

void MP_CalcDeGhostReferenceMTB(const std::uint16_t*, std::uint8_t* bitmap, int width, int height, float* level45,
                                float* level55)
{
    MP_StandInCall("MP_CalcDeGhostReferenceMTB", 0);
    emptyReference(bitmap, width, height, level45, level55);
}

void MP_CalcDeGhostReferenceMTBLocal(const std::uint16_t*, std::uint8_t* bitmap, int width, int height,
                                     float* level45, float* level55)
{
    MP_StandInCall("MP_CalcDeGhostReferenceMTBLocal", 0);
    emptyReference(bitmap, width, height, level45, level55);
}

int MP_CalcDeGhostWeights(int, int, int, int, const std::uint16_t*, const std::uint8_t*, std::int16_t*, std::int16_t*,
                          float)
{
    return MP_StandInCall("MP_CalcDeGhostWeights", 0);
}

int MP_MatchExposureByGamma(int, int, int, int, float, float, std::uint16_t*, std::uint16_t*)
{
    return MP_StandInCall("MP_MatchExposureByGamma", 0);
}

void MP_EncodeBlockDCT(std::uint16_t*, int, int, int)
{
    MP_StandInCall("MP_EncodeBlockDCT", 0);
}

void MP_DecodeBlockDCT(std::uint16_t*, int, int, int)
{
    MP_StandInCall("MP_DecodeBlockDCT", 0);
}
