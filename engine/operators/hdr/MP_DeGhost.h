#pragma once
// Deghosting, exposure matching and the block transform of the series' side files. Until they
// are built they are stand-ins: deghosting marks nothing, matching changes nothing and the block
// transform is the identity; each call is noted in the stand-in record (MP_StandInCalls.h).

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
// Re-exposes the full and preview images so that the preview's mean reaches target: 0, or -1
// without memory (nothing changed).
int MP_MatchExposureByGamma(int fullWidth, int fullHeight, int width, int height, float current, float target,
                            std::uint16_t* fullImage, std::uint16_t* previewImage);
// In-place transform of an image before it is compressed into a side file, and its inverse.
void MP_EncodeBlockDCT(std::uint16_t* image, int width, int height, int flags);
void MP_DecodeBlockDCT(std::uint16_t* image, int width, int height, int flags);
