#pragma once
// Nesting of post-processing runs: the presets dock draws no thumbnails while any run is in
// progress, and starts again when the outermost run ends.

class HDRPresetsDockWidget;

extern int g_iPostProcessingRuns;

class PostProcessingRunGuard {
public:
    explicit PostProcessingRunGuard(HDRPresetsDockWidget *presetsDock);
    ~PostProcessingRunGuard();
    PostProcessingRunGuard(const PostProcessingRunGuard &) = delete;
    PostProcessingRunGuard &operator=(const PostProcessingRunGuard &) = delete;

private:
    HDRPresetsDockWidget *m_pPresetsDock;
};
