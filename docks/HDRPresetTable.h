#pragma once
// The HDR presets: operator row and the fractions of slider slots 0..4 in one step.

constexpr int kHDRPresetRows = 79;

struct HDRPresetRow {
    float operatorRow; // truncated to the list row; negative: no preset
    float fractions[5];
};

// Row 0 stands for no preset; preset combo entry i applies row i + 1.
extern const HDRPresetRow g_HDRPresetTable[kHDRPresetRows];
// Translation keys (context "HDROperatorDockWidget") of rows 1..78; row 0 has none.
extern const char *const g_HDRPresetKeys[kHDRPresetRows];
