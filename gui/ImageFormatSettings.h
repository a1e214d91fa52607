#pragma once
// The options' file-format settings as a plain value: read on the GUI thread and handed to the
// image writer, which may run on another thread and must touch no widget.

struct SImageFormatSettings {
    int iTiffCompression = 0;       // 0 none, 1 Packbits, 2 Deflate, 3 LZW
    int iPngCompression = 0;        // 0 none, 1 fast, 2 normal, 3 maximal
    bool bPngInterlaced = false;
    float fJpegQuality = 85.0f / 90.0f;  // slider fraction 0..1 (10..100); the slider's default 95
    bool bJpegOptimize = false;
    bool bJpegProgressive = false;
};
