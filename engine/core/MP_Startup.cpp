#include "engine/core/MP_Startup.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Types.h"
#include "engine/core/MP_WarmUp.h"
#include "engine/image/MP_ShapeOverlayCache.h"

#include <QThreadPool>

#include <cstdio>
#include <cstring>

std::string MP_TexturePath;

namespace {

// The record the position picker's Mandelbrot reference picture is rendered with.
void makeMandelbrotParams(MP_Params* params)
{
    std::memset(params, 0, sizeof(MP_Params));
    params->p[0][0] = 0.0241f;
    params->p[2][0] = 0.25f;
    params->p[3][0] = 0.5f;
    params->p[3][1] = 0.5f;
    params->p[4][2] = 0.5f;
    params->p[4][3] = 0.7f;
    params->p[4][4] = 0.7f;
    params->p[5][1] = 100.0f;
}

// Through the dispatcher, so that the stand-in runs until the driver exists. Start-up shows no
// progress window: step -1 only moves the engine's progress maximum.
int renderMandelbrot(MP_Params* params)
{
    MP_PopulatePages(MP_MandelbrotPicture, sizeof MP_MandelbrotPicture);
    return MP_ExecuteKernelOnCPU("MP_calcPixelMandelbrot", MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE,
                                 MP_MandelbrotPicture, MP_MandelbrotPicture, 6, 6, params, -1, 0.0f, 1.0f);
}

} // namespace

int MP_UI_Init(const char* texturePath, int threadCount, int screenWidth, int screenHeight)
{
    // A running operator reads the tables, settings and buffers rebuilt here.
    if (MP_IsEngineBusy())
        return MP_ENGINEBUSY;
    MP_TexturePath = texturePath ? texturePath : "";
    MP_ConfigureAllocator();
    // Idle workers stay: after Qt's default 30 s idle the next run would start every worker
    // again. Only threads started from here on take the setting.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // Worker count, timer start, screen size.
    MP_SettingsSetWorkersAndScreen(threadCount, screenWidth, screenHeight);
    // The start values, the video modulo and the progress delay lines.
    MP_SettingsApplyStartValues();
    // Start values of the merge code (nothing reads them during start-up).
    MP_SetAlignDetailSwitch(1);
    MP_SetGrey16BrushWrap(0);
    MP_SetHDRWeightFloor(0.0f);
    // Stencil match: the values of quality 1, set without the preset call.
    MP_SetStencilSearchSettings({5, 1.0f, 0.75f, 0.25f});

    MP_InitRGBToHSVTable();

    MP_UI_SetLoadDownscaleFactor(1);
    MP_UI_SetFloatInputFlag(0);
    MP_MAX_KS_KERNELSIZE = 50;
    MP_KS_SAMPLEDIVISOR = 93;

    MP_UI_SetAlignQuality(1);

    MP_UI_SetMainWindowFlag2(0);
    MP_UI_SetVideoProcessing(0);

    MP_FreeGeometryBuffers();
    MP_ResetTextureSlots();

    MP_FillScalarTables();
    MP_FillClampShortTable();
    MP_InitNormalTable();
    MP_FillLinearZoomTable();
    if (MP_UI_GetVerbose())
        printf("MP_UI_CalcZoomTable: %d\r\n", 1);
    MP_FillColorWheelPicture();

    MP_Params params;
    makeMandelbrotParams(&params);
    const int result = renderMandelbrot(&params);
    MP_StartEngineWarmUp();
    return result;
}

void MP_UI_Release()
{
    // A running operator still reads the textures, geometry and mask buffers freed here.
    if (MP_IsEngineBusy())
        return;
    MP_ClearBuffer();  // keeps the buffer while a video is processed
    MP_FreeAllTextures();
    MP_FreeGeometryBuffers();
    MP_FreePreviewShapeOverlay();
    MP_UI_ReleaseCreateMaskBuffer();
    MP_FreeMaskBuffers();
    MP_FreeSPScratchPlane();
}
