#pragma once
// Deghosting of the series, with the ghost-map brush, exposure matching and the block transform
// of the side files; each call is noted in the call record (MP_StandInCalls.h).

#include "engine/operators/hdr/MP_BlockDCT.h"
#include "engine/operators/hdr/MP_ExposureMatch.h"
#include "engine/operators/hdr/MP_GhostBrush.h"

#include <cstdint>

// Reference bitmap of the deghosting with global or per-region levels.
void MP_CalcDeGhostReferenceMTB(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height,
                                float* level45, float* level55);
void MP_CalcDeGhostReferenceMTBLocal(const std::uint16_t* image, std::uint8_t* bitmap, int width, int height,
                                     float* level45, float* level55);
// Marks the ghost areas of one exposure in its two ghost maps: 1 when it marked areas, 0 when
// not, -1 without memory.
int MP_CalcDeGhostWeights(int width, int height, int fullWidth, int fullHeight, const std::uint16_t* image,
                          const std::uint8_t* reference, std::int16_t* previewMap, std::int16_t* fullMap,
                          float strength);
