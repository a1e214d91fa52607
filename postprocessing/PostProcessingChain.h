#pragma once
// The chain's road into the engine. Every engine run of a preset goes through PPExecuteKernel, so
// tests can record the exact sequence of runs (and pass them on to the real executor).

#include <cstdint>
#include <functional>

struct MP_Params;

// One engine run as the chain hands it over.
struct SPPEngineRun {
    const char *kernel;
    int width;
    int height;
    std::uint16_t *source;
    std::uint16_t *destination;
    MP_Params *params;
    int stepId;
    float offset;
    float range;
    bool upload;
    bool download;
};

using PPExecuteHook = std::function<int(const SPPEngineRun &run)>;

// Replaces the road into the executor; an empty hook restores it.
void PPSetExecuteHook(PPExecuteHook hook);
// The executor itself: OpenCLManager::executeKernel with 6 bytes per pixel both ways.
int PPExecuteOnEngine(const SPPEngineRun &run);
// Runs through the hook when one is set, else on the engine.
int PPExecuteKernel(const SPPEngineRun &run);
