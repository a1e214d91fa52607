#pragma once
// Process-wide engine settings and job state: one variable per value, a setter that
// stores (clamping only where noted) and a getter that returns it.

#include "engine/core/MP_Types.h"

class QString;

// Calculation modes, workers and memory limits
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode();
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
double MP_UI_GetMaxPictureSize(int mode);
int MP_UI_GetThreadCount();
void MP_UI_SetMaxPixelPerKernelPack(int n);
int MP_UI_GetMaxPixelPerKernelPack();

// Quality, kernel and tone-mapping settings
int MP_UI_GetLoopstep();
void MP_UI_SetKernelExponent(float x);
float MP_UI_GetKernelExponent();
void MP_UI_SetLoopstepMultiplier(float x);
float MP_UI_GetLoopstepMultiplier();
void MP_UI_SetUnitKernelMultiplier(float x);
float MP_UI_GetUnitKernelMultiplier();
float MP_UI_GetLatitudeExponent();
void MP_UI_SetTMEdgeProtect(float v);
float MP_UI_GetTMEdgeProtect();
float MP_UI_GetTMEdgeProtectExp();
void MP_UI_SetTM3d(int n);
int MP_UI_GetTM3d();
void MP_UI_SetPreFilterFlags(int bits);
int MP_UI_GetPreFilterFlags();
void MP_GetTMIterSettings(int* iterations, float* f0, float* f1, float* f2, float* f3, float* f4, float* f5,
                          float* f6, float* f7, float* f8, float* f9, float* f10, float* f11);
void MP_UI_SetGamma(float x);
float MP_UI_GetGamma();
void MP_UI_SetCompressionLevel(int n);
int MP_UI_GetCompressionLevel();
void MP_UI_SetAlignMTBSize(int n);
int MP_UI_GetAlignMTBSize();
void MP_UI_SetDeGhostMTBVariant(int n);
int MP_UI_GetDeGhostMTBVariant();
void MP_UI_SetDeGhostLocalMethod(int n);
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetReExposeFlag(int n);
int MP_UI_GetReExposeFlag();
void MP_UI_SetAnimCount(float x);
float MP_UI_GetAnimCount();
void MP_UI_SetExposureLabelMode(int n);
int MP_UI_GetExposureLabelMode();
void MP_UI_SetExposureLabelIndex(float x);
float MP_UI_GetExposureLabelIndex();

// Luminance weights
void MP_UI_SetLuminanceWeights(float r, float g, float b);
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b);
void MP_UI_GetLuminancePreset(int preset, float* r, float* g, float* b);

// Preview, panorama and image size
float MP_UI_GetPreviewMegapixels();
void MP_UI_SetPreviewScalingFactor(float x);
float MP_UI_GetPreviewScalingFactor();
float MP_UI_CalcPreviewScaling(int w1, int h1, int w2, int h2);
int MP_UI_GetLoadDownscaleFactor();
void MP_UI_SetLoadDownscaleFactor(int f);
void MP_UI_LimitImageSize(int w, int h, int* w2, int* h2);
void MP_UI_SetPanoramaMode(int n);
int MP_UI_GetPanoramaMode();
void MP_UI_SetPanoramaImage(int n);
int MP_UI_GetPanoramaImage();
int MP_UI_GetSmoothPreview();
void MP_UI_SetShowLimits(int n);
int MP_UI_GetShowLimits();
int MP_UI_GetHeatmapMode();
void MP_UI_SetRealtimePreview(int n);
int MP_UI_GetRealtimePreview();
void MP_UI_SetPreviewGeneration(int n);
int MP_UI_GetPreviewGeneration();
void MP_UI_SetPreviewGenerationProgress(float x);
float MP_UI_GetPreviewGenerationProgress();
void MP_UI_SetPreviewGenerationTime(float x);
float MP_UI_GetPreviewGenerationTime();
void MP_UI_SetExposureEditMode(int n);
int MP_UI_GetExposureEditMode();
void MP_UI_SetPickerHandleSize(int n);
int MP_UI_GetPickerHandleSize();
void MP_UI_SetRawDevelopmentMode(int n);
int MP_UI_GetRawDevelopmentMode();
void MP_UI_SetFilmTypePost(int n);
int MP_UI_GetFilmTypePost();
void MP_UI_SetMultipleTMMode(int n);
int MP_UI_GetMultipleTMMode();
void MP_UI_SetStencilActive(int n);
int MP_UI_GetStencilActive();
void MP_UI_SetStencilWindowOpen(int n);
int MP_UI_GetStencilWindowOpen();
int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();

// Video
void MP_UI_SetVideoProcessing(int n);
int MP_UI_GetVideoProcessing();
void MP_UI_SetVideoFrameIndex(int n);
int MP_UI_GetVideoFrameIndex();
void MP_UI_SetVideoFrameRate(float x);
float MP_UI_GetVideoFrameRate();
float MP_UI_GetVideoTime();
int MP_UI_GetVideoResolutionModulo();
void MP_UI_SetProgressBarUpdateDelayTime(int ms);
int MP_UI_GetProgressBarUpdateDelayTime();

// Application and job state
void MP_UI_SetVerbose(int n);
int MP_UI_GetVerbose();
void MP_UI_SetUnsavedChanges(int n);
int MP_UI_GetUnsavedChanges();
void MP_UI_SetCompressData(int n);
int MP_UI_GetCompressData();
void MP_UI_SetMultithreading(int n);
int MP_UI_GetMultithreading();
void MP_UI_SetCommandLineLoad(int n);
int MP_UI_GetCommandLineLoad();
int MP_UI_GetInputCapture();
void MP_UI_SetEscapePressed(int n);
int MP_UI_GetEscapePressed();
void MP_UI_SetCalculating(int n);
int MP_UI_GetCalculating();
void MP_UI_SetAbort(int n);
int MP_UI_GetAbort();
void MP_UI_SetBatchMode(int n);
int MP_UI_GetBatchMode();
int MP_UI_GetPostProcessingBypass();
void MP_UI_SetSaveUndo(int n);
int MP_UI_GetSaveUndo();

// Values kept for the GUI only
void MP_UI_SetHDRCalculated(int n);
int MP_UI_GetHDRCalculated();
void MP_UI_SetHDRCopyFlag(int n);
int MP_UI_GetHDRCopyFlag();
void MP_UI_SetFloatInputFlag(int n);
int MP_UI_GetFloatInputFlag();
void MP_UI_SetSliderValue(float x);
float MP_UI_GetSliderValue();
void MP_UI_SetMainWindowFlag(int n);
int MP_UI_GetMainWindowFlag();
void MP_UI_SetMainWindowFlag2(int n);
int MP_UI_GetMainWindowFlag2();
void MP_UI_SetChainLogging(int n);
int MP_UI_GetChainLogging();
void MP_UI_SetRadiusDisplay(int n);
int MP_UI_GetRadiusDisplay();
void MP_UI_SetRealtimePreviewTime(float x);
float MP_UI_GetRealtimePreviewTime();

// Progress-window option of the options dialog: 0 never, 1 after 1/2 s, 2 after 1 s, 3 always.
// Written on the GUI thread by the options dialog; read by the progress code on any thread.
void MP_UI_SetProgressWindowOption(int index);
int MP_UI_GetProgressWindowOption();

// Colours of the GUI theme (0xRRGGBB)
void MP_UI_SetBackgroundColor(int c);
int MP_UI_GetBackgroundColor();
void MP_UI_SetFrameColor(int c);
int MP_UI_GetFrameColor(int variant);
int MP_UI_GetMixedBackgroundColor();
int MP_UI_GetBackgroundShade(int percent);
void MP_UI_SetForegroundColor(int c);
int MP_UI_GetForegroundColor();
void MP_UI_SetBaseColor(int c);
int MP_UI_GetBaseColor();
void MP_UI_SetBaseColorDark(int c);
int MP_UI_GetBaseColorDark();
void MP_UI_SetGridColor(int c);
int MP_UI_GetGridColor();
void MP_UI_SetGridColorDark(int c);
int MP_UI_GetGridColorDark();
void MP_UI_SetShadeFactor(float x);
float MP_UI_GetShadeFactor();

// Random numbers
void MP_SetRandomSeed(int seed);
int MP_Random();
void MP_SetRandomSeedAt(int slot, int seed);
int MP_RandomAt(int slot);
void MP_UI_AdvanceRandomSeed();
int MP_GetRandomSeed();

// Timers (monotonic clock of the platform layer)
void MP_StartTimer();
double MP_GetTimerElapsed();
double MP_GetTime();
double MP_GetTimeSince(double t);

// The per-user folder of every INI file, log and recovery project: home folder + "/Tavrel/".
QString MP_PerUserFolder();

// Start-up support: the values engine start-up sets, in its order (worker count clamped to 1..64).
void MP_SettingsSetWorkersAndScreen(int threadCount, int screenWidth, int screenHeight);
void MP_SettingsApplyStartValues();
void MP_SettingsApplyLateStartValues();
// Puts every value back to its program-start value (tests).
void MP_SettingsResetToProgramStart();
