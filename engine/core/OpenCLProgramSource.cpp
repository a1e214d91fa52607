/*
 * Builds the device program's text in one buffer: the fixed define lines first, then the
 * compiled-in kernel file. A test can register kernels beforehand with OpenCL_SetTestKernels. They
 * then replace everything from the file's "// Kernels." line on, so the shared part before that
 * line still compiles with them. The stored test text is process-wide and lasts until it is set
 * again, so it applies to every later read.
 */
#include "engine/core/OpenCLProgramSource.h"

#include "engine/core/OpenCLRuntime.h"

#include <QFile>

const char* const OpenCLProgramResource = ":/kernels/MP_calc.cl";

// The array length is kOpenCLProgramDefineCount from the header, so adding or removing a line
// means changing that count too. Each entry ends in "\r\n", so every define stands on its own line
// ahead of the file body.
const char* const OpenCLProgramDefineLines[kOpenCLProgramDefineCount] = {
    "#define CL_DISABLE_PixelEnhance \r\n",
    "#define CL_DISABLE_PixelColorEnhance \r\n",
    "#define CL_DISABLE_PixelArtworkEnhance \r\n",
    "#define CL_DISABLE_PixelOilpaint \r\n",
    "#define CL_DISABLE_PixelDeNoiseU2HD \r\n",
    "#define CL_DISABLE_PixelDeNoiseUHD \r\n",
    "#define CL_DISABLE_PixelDeNoiseHD \r\n",
    "#define CL_DISABLE_PixelDeNoiseLumU2HD \r\n",
    "#define CL_DISABLE_PixelDeNoiseLumUHD \r\n",
    "#define CL_DISABLE_PixelDeNoiseMedian \r\n",
    "#define CL_DISABLE_PixelDeNoiseLumIterHD \r\n",
    "#define CL_DISABLE_PixelDeNoiseVariance \r\n",
    "#define CL_DISABLE_PixelLocalWhitebalance \r\n",
    "#define CL_DISABLE_PixelColorIntensity \r\n",
    "#define CL_DISABLE_PixelComicPaint \r\n",
    "#define CL_DISABLE_PixelColorPencilPaint \r\n",
    "#define CL_DISABLE_PixelChannelSmooth \r\n",
    "#define CL_DISABLE_PixelImageSmooth \r\n",
    "#define CL_DISABLE_PixelVeilingGlare \r\n",
    "#define CL_DISABLE_PixelLocalContrast \r\n",
    "#define CL_DISABLE_PixelBalanceChroma \r\n",
    "#define CL_DISABLE_PixelLocalContour \r\n",
    "#define CL_DISABLE_PixelColorContrast \r\n",
    "#define CL_DISABLE_PixelDeNoiseColor \r\n",
    "#define CL_DISABLE_PixelDeNoiseFlatten \r\n",
    "#define CL_DISABLE_PixelColorSmooth \r\n",
    "#define CL_DISABLE_PixelSkySmooth \r\n",
    "#define CL_DISABLE_PixelImageBloom \r\n",
    "#define CL_DISABLE_PixelSharpen \r\n",
    "#define CL_DISABLE_PixelHDSharpen \r\n",
    "#define CL_DISABLE_PixelUHDLumSharpen \r\n",
    "#define CL_DISABLE_PixelFocus \r\n",
    "#define CL_DISABLE_PixelTiltShift \r\n",
    "#define CL_DISABLE_PixelLightTuner \r\n",
    "#define CL_DISABLE_PixelWaxPaint \r\n",
    "#define CL_DISABLE_PixelAddReflector \r\n",
    "#define CL_DISABLE_PixelRotate \r\n",
    "#define CL_DISABLE_PixelDirBlur \r\n",
    "#define CL_DISABLE_PixelDirSharpen \r\n",
    "#define CL_DISABLE_PixelRadialBlur \r\n",
    "#define CL_DISABLE_PixelTMintense \r\n",
    "#define CL_DISABLE_PixelTMlummeangrad \r\n",
    "#define CL_DISABLE_PixelTMconstgradlum \r\n",
    "#define CL_DISABLE_PixelTMgradlum \r\n",
    "#define CL_DISABLE_PixelTMmeanlin \r\n",
    "#define CL_DISABLE_PixelTMmeandiff \r\n",
    "#define CL_DISABLE_PixelTMsigmoid \r\n",
    "#define CL_DISABLE_PixelTMmeanexp \r\n",
    "#define CL_DISABLE_PixelTMmeanlog \r\n",
    "#define CL_DISABLE_PixelTMfattal \r\n",
    "#define FEATURE_FILTERLIST_GEOMETRY \r\n",
    "#define FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL \r\n",
    "#define FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV \r\n",
    "#define FEATURE_FILTERLIST_LAYEREFFECT_EXT2 \r\n",
    "#define FEATURE_FILTERLIST_LAYEREFFECT_EXT \r\n",
    "#define FEATURE_FILTERLIST_LAYEREFFECT \r\n",
};

namespace {
// Empty means no test kernels. It is a plain global with no lock.
QByteArray g_testKernels;
}

void OpenCL_SetTestKernels(const QByteArray& text)
{
    g_testKernels = text;
}

bool OpenCL_ReadProgramText(QByteArray* text)
{
    // Cleared first, so every failure return below leaves text empty.
    text->clear();
    QFile file(QString::fromLatin1(OpenCLProgramResource));
    if (!file.open(QIODevice::ReadOnly)) {
        // Any value other than CL_SUCCESS makes OpenCL_CheckErr print the name. This is not a code
        // returned by OpenCL.
        OpenCL_CheckErr(-1, "MP_calc.cl");
        return false;
    }
    QByteArray body = file.readAll();
    // An empty resource counts as a failed read, the same as a missing one.
    if (body.isEmpty()) {
        OpenCL_CheckErr(-1, "MP_calc.cl");
        return false;
    }
    // The defines go in front of the body so they are already defined when the file's own
    // preprocessor lines are reached.
    for (const char* line : OpenCLProgramDefineLines)
        text->append(line);
    if (!g_testKernels.isEmpty()) {
        // The search includes the leading newline, so only "// Kernels." at the start of a line
        // matches. Truncating at at + 1 keeps that newline, and the test kernels start on a fresh
        // line. For example, "A\n// Kernels.\nK" gives at = 1 and keeps "A\n". Without the marker,
        // the whole file stays and the test kernels follow it.
        const qsizetype at = body.indexOf("\n// Kernels.");
        if (at >= 0)
            body.truncate(at + 1);
        body.append(g_testKernels);
    }
    text->append(body);
    return true;
}
