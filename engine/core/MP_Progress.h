#pragma once
// Engine end of the progress channel.

enum MP_ProgressCategory {
    CATEGORY_GENERAL = 0,
    CATEGORY_LOADIMAGE = 1,
    CATEGORY_LOADSERIES = 2,
    CATEGORY_HDR = 3,
    CATEGORY_SAVEIMAGE = 4,
    CATEGORY_POSTPROCESSING = 5,
    CATEGORY_ALIGNMENT = 6,
    CATEGORY_OPTIMIZATION = 7,
    CATEGORY_DEGHOST = 8,
    CATEGORY_SAVEPROJECT = 9,
    CATEGORY_LOADPROJECT = 10,
    CATEGORY_BATCH = 11,
    CATEGORY_SAVEVIDEO = 14,
    CATEGORY_UNDORECOVERY = 16,
    CATEGORY_CLEARUNDO = 17,
    CATEGORY_CREATESERIES = 18,
    CATEGORY_STENCIL = 19,
    CATEGORY_RAWDEVELOPMENT = 22,
    CATEGORY_CROP = 24,
    CATEGORY_ROTATE = 25,
    CATEGORY_MIRROR = 26,
    CATEGORY_SAVETEXTURES = 29,
    CATEGORY_LOADTEXTURES = 30,
    CATEGORY_PRINT = 31,
    CATEGORY_ANALYSIS = 37,
    CATEGORY_SIGNIFICANCE = 38,
    CATEGORY_VIDEOCONVERT = 39,
    CATEGORY_VIDEOPROCESS = 40,
    CATEGORY_VIDEOAUDIO = 41,
    CATEGORY_VIDEOCOUNT = 42,
    CATEGORY_VIDEOMETADATA = 43
};

// Progress state of the running operator, stored by the CPU dispatcher, read by the drivers.
extern int MP_CurrentProgressStep;
extern float MP_CurrentProgressOffset;
extern float MP_CurrentProgressRange;

void MP_ReportProgress(int stepId, float fraction);
float MP_UpdateProgress(float fraction);
float MP_UI_GetProgress();
void MP_UI_ResetProgress();
float MP_ProgressStepWeights(unsigned int stepId);

// Reports offset + range x rowsDone / height against the current step (after a pass of bands).
void MP_ReportRowProgress(int rowsDone, int height);
