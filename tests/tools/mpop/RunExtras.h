#pragma once
// Options of `mpop run` that set engine state beyond the operator's rows: texture slots, the
// video frame and the preview scale.

#include "engine/core/MP_Params.h"

#include <string>
#include <vector>

namespace mpop {

struct TextureOption {
    int slot;
    std::string file;
    bool eightBit; // reduced to packed 8-bit RGB from the high bytes
};

struct RunExtras {
    std::vector<TextureOption> textures;
    bool haveVideo = false;
    int videoIndex = 0;
    float videoRate = 0.0f;
    bool haveScale = false;
    float scale = 1.0f;
    int maskWidth = 0;  // mask buffers of this size before the run (0: none)
    int maskHeight = 0;
    bool showRecord = false;  // --record: print lummin, lummax, row 0 and the progress step after the run
};

// Consumes args[i] (and its value) when it is one of these options: true when handled, with
// `error` set when its value is wrong.
bool parseRunExtra(const std::vector<std::string>& args, std::size_t& i, RunExtras& extras, std::string& error);

// Loads the textures and sets the video frame; call after the engine is started. The preview
// scale goes into the record.
bool applyRunExtras(const RunExtras& extras, MP_Params& params, std::string& error);

// --record: the record's lummin, lummax and row 0 and the progress step's offset and range after
// the run (operators that change the record they are given, or split their step).
void printRunRecord(const RunExtras& extras, const MP_Params& params);

} // namespace mpop
