#pragma once
// The colour module's engine: up to six selective colour layers over an RGB16 picture, each
// selecting a hue, saturation and value range (softened at its edges, optionally inverted) and
// moving it toward a destination colour; and the two Grey16 masks of the colour-module window
// (the selection weights of one layer, the pixels whose colour can be picked).
//
// The selection of a layer is evaluated once per 7-bit colour into MP_CM_RGBTable, so a pass costs
// one table lookup per pixel. The tables and the job block are static: GUI thread only, one call
// at a time. The window's entry points take the engine for their run and return MP_ENGINEBUSY
// while an operator run holds it.

#include "engine/core/MP_TaskPool.h"

#include <cstddef>
#include <cstdint>

constexpr int MP_CM_LAYERS = 6;

// What the colour-module window computes into; the engine ignores it.
enum ECMCalcTarget {
    eRESULT = 2,
    eMASK = 3
};

// The record of MP_UI_CalcCMEffects. A cleared record has size 0, null pointers and every
// per-layer entry 0; layer 0 is applied first. Hue, saturation and value fields are 0..1.
struct MP_CMParams {
    unsigned width;
    unsigned height;
    std::uint16_t* source;       // RGB16 input
    std::uint16_t* destination;  // RGB16 output; may be the source buffer
    int active[MP_CM_LAYERS];    // nonzero: the layer is applied
    float hue_min[MP_CM_LAYERS]; // hue min above hue max: the range runs through hue 0
    float hue_max[MP_CM_LAYERS];
    float sat_min[MP_CM_LAYERS];
    float sat_max[MP_CM_LAYERS];
    float value[MP_CM_LAYERS];     // value threshold, and the source value of the value shift
    float softness[MP_CM_LAYERS];  // width of the selection's soft edge
    int invert[MP_CM_LAYERS];      // nonzero: the weight becomes 1 minus itself
    float dst_hue[MP_CM_LAYERS];   // hue the range centre moves to
    float dst_sat[MP_CM_LAYERS];   // saturation the range centre moves to
    float dst_val[MP_CM_LAYERS];   // value the threshold moves to
    float sat_contrast[MP_CM_LAYERS];  // 0.5 is neutral
    float val_contrast[MP_CM_LAYERS];  // 0.5 is neutral
    int target;                        // ECMCalcTarget
};

// Selection weights of the last built selection, 65535 = fully selected; entry
// (R >> 9) x 16384 + (G >> 9) x 128 + (B >> 9) of a 16-bit colour.
constexpr int MP_CM_RGBTABLE_SIZE = 128 * 128 * 128;
extern std::uint16_t MP_CM_RGBTable[MP_CM_RGBTABLE_SIZE];
// The value table: entry i is the value factor of the value i / 65535 for the last threshold.
extern float MP_CM_ValueTable[65536];

inline std::size_t MP_CM_RGBIndex(const std::uint16_t* px)
{
    return (static_cast<std::size_t>(px[0] >> 9) << 14) + (static_cast<std::size_t>(px[1] >> 9) << 7) +
           static_cast<std::size_t>(px[2] >> 9);
}

// Applies the active layers in order: the first from source to destination, later ones in place;
// without an active layer the source is copied (nothing when the buffers are one).
// MP_SUCCESS; MP_ZEROPOINTER (no table touched) for a null record, source or destination;
// MP_ENGINEBUSY while an operator run holds the engine.
int MP_UI_CalcCMEffects(MP_CMParams* params);

// Grey16 mask of the selection's weight for every pixel of the RGB16 source. MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer; MP_ENGINEBUSY.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float value,
                                      float softness, int invert, const std::uint16_t* source,
                                      std::uint16_t* destination, int width, int height);
// Grey16 mask: 0 where the pixel's saturation and value both lie in their ranges (it can be
// picked), else 65535. MP_SUCCESS; MP_ZEROPOINTER for a null buffer; MP_ENGINEBUSY.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const std::uint16_t* source, std::uint16_t* destination, int width,
                                        int height);

// The selection weight (0..1) of one exact colour (channels 0..1); touches no table. With debug
// set it prints the colour and the range first.
float MP_CM_CalcSelectionWeight(float red, float green, float blue, float hueMin, float hueMax, float satMin,
                                float satMax, float value, float softness, int invert, int debug);

// Fills MP_CM_ValueTable for the threshold.
void MP_CM_CreateValueTable(float value);
// Fills MP_CM_RGBTable for the selection; expects the value table of the same value.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float value, float softness,
                          int invert);
// The pass of one layer of the record over its picture with the table and constants set up by
// MP_UI_CalcCMEffects: the first active layer reads the source, later ones the destination.
void MP_CM_CalcCMLayer(MP_CMParams* params, int layer, int firstLayer);

// Row workers.
void MP_CM_TaskValueTable(TaskFuncParams tp);
void MP_CM_TaskRGBTable(TaskFuncParams tp);
void MP_CM_TaskMaskBySelection(TaskFuncParams tp);
void MP_CM_TaskMaskByPickability(TaskFuncParams tp);
void MP_CM_TaskCalcCMLayer(TaskFuncParams tp);
