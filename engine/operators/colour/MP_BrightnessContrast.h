#pragma once
// The blur radius of the highlight recovery's mask: always even, 2 passes.

// trunc(max(width, height) x (smoothing^2 x 0.15 + 0.001) x 0.5) x 2.
int MP_HighlightRecoverRadius(int width, int height, float smoothing);
