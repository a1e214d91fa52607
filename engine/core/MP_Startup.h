#pragma once
// Engine start-up and release: once at program start, once at program end, on the GUI thread.

#include <string>

// Texture folder given at start-up, kept for the texture loader.
extern std::string MP_TexturePath;

// Records the texture folder (null counts as empty), the worker count (clamped to 1..64) and the
// screen size, sets every engine setting to its start value, builds the shared tables and
// pictures and empties the texture slots. Returns the result of rendering the Mandelbrot picture,
// or MP_ENGINEBUSY (nothing done) while an operator run holds the engine.
int MP_UI_Init(const char* texturePath, int threadCount, int screenWidth, int screenHeight);
// Frees what the engine holds: scratch buffer (unless a video runs), textures, geometry buffers,
// the preview overlay, the painter's prepared copy, its scratch plane and the mask buffers. Tables stay. Does
// nothing while an operator run holds the engine.
void MP_UI_Release();
