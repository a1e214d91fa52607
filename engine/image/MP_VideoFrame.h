#pragma once
// Operations that combine video frames: the ring filter over recent frames, the before/after split
// of a processed frame, and the split compare picture of the compare window.
//
// All three use task group 0 and run one at a time (video thread or GUI thread), like the other
// image utilities. Frames are RGB16, rows packed.

#include <cstdint>

// The ring holds at most this many frames; a larger ring size is taken as this one.
constexpr int MP_VIDEO_RING_MAX = 1000;

// Replaces every channel of `frame` by a statistic of the stored ring frames. The frames are taken
// from slot P backwards (P, P - 1, ... modulo N), null slots skipped, newest first. Modes:
// 1 mean, 2 minimum, 3 maximum, 4 outlier-weighted mean, 5 robust mean, 6 deviation, 7 motion
// colour, 8 median, 9 mid-range, 10 decaying mean, 11 kurtosis. P outside 0..N-1 is taken modulo N.
// Nothing happens for a null ring or frame, a non-positive size or mode, or a mode above 11; with
// no stored frame only modes 1-3 write (0, 65535 and 0).
void MP_MT_CalcVideoFrameRingFilter(std::uint16_t* const* ring, std::uint16_t* frame, int width, int height,
                                    int current, int ringSize, int mode);

// Before/after frame, changed in place. Mode 1: the left half (columns 0..width/2) shows the
// unprocessed frame, the two columns at the split are brightened. Mode 2: the middle halves of both
// frames side by side, unprocessed on the left, with a brightened column at the join. Other modes
// change nothing.
void MP_MT_CalcVideoSplitView(const std::uint16_t* unprocessed, std::uint16_t* frame, int width, int height,
                              int mode);

// The compare window's picture: two RGB16 pictures split at an output column.
struct MP_SuReImageViewRecord {
    const std::uint16_t* first;
    int firstWidth;
    int firstHeight;
    const std::uint16_t* second;
    int secondWidth;
    int secondHeight;
    std::uint32_t* output;        // ARGB32
    int outputWidth;
    int outputHeight;
    int splitColumn;              // output column where the pictures change
    float y0, x0, y1, x1;         // shown region, fractions of the pictures: top, left, bottom, right
    int mode;                     // 0, 1: one region split; 2, 3: side by side
    int bilinear;                 // 1 bilinear sampling, otherwise nearest
};

// Draws the record's output. Returns 0; -2 when the output or a picture is null; -99 when a size is
// not positive (nothing drawn in either case). Modes outside 0..3 draw nothing.
int MP_MT_CalcSuReImageView(const MP_SuReImageViewRecord* record);
