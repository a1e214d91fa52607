// Development of a decoded bitmap into an exposure's pixels, the RAW development steps, the
// adaptation to the camera's display, re-exposure, synthetic exposures and reloading. All on the
// GUI thread: the RAW development window is read here.

#include "document/ConvertFiBitmap.h"
#include "document/Exposure.h"
#include "document/ExposurePlanes.h"
#include "document/ImageLoader.h"
#include "document/SeriesUtils.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StepTimes.h"
#include "engine/core/MP_Types.h"
#include "engine/core/MP_WarmUp.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_FreeImageTransfer.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"
#include "gui/HDRSlider.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace exposure_detail;

namespace {

// RGB to XYZ (D50) of the spaces the RAW window offers, by list index, and XYZ (D50) to sRGB.
constexpr float kRGBToXYZ[3][9] = {
    {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f},
    {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f, 0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f},
    {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f, 0.0000857f, 0.0f, 0.0f, 0.8252100f}};
// Row-major 3 × 3 matrix, copied into one parameter row of the colour steps.
constexpr float kXYZToSRGB[9] = {3.133856f,   -1.616867f, -0.4906146f, -0.9787684f, 1.916142f,
                                 0.033454f,   0.0719453f, -0.2289914f, 1.405243f};
// Six (x, y) pairs at x = 0, 0.2, … 1, each with y = 1, giving a flat curve.
constexpr float kFlatSpline[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};

void zeroRecord(MP_Params &p)
{
    // Every field of the record starts at zero, so any parameter a kernel reads but no caller sets
    // is 0.
    std::memset(&p, 0, sizeof p);
}

// Header fields of the development records.
void developHeader(MP_Params &p)
{
    zeroRecord(p);
    p.loopstep = 1;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
}

void flatSpline(MP_Params &p, int row)
{
    std::memcpy(p.p[row], kFlatSpline, sizeof kFlatSpline);
}

void normalLayer(MP_Params &p, int row)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}

int execute(const char *key, int width, int height, uint16_t *src, uint16_t *dst, MP_Params &p)
{
    // Every caller in this file passes the same plane as source and destination, so the kernels
    // work in place.
    return OpenCLManager::getInstance()->executeKernel(key, width, height, src, dst, 6, 6, &p, -1, 0.0f, 0.0f, true,
                                                       true);
}

// A colour temperature in 1000 .. 16500 K mirrored about the pivot of the white-balance scale
// (1000 K becomes 16500 K); other values, the automatic -1 among them, stay.
float mirrorTemperature(float T)
{
    // NaN also fails this test and comes back unchanged.
    if (!(T >= 1000.0f && T < 16500.0f))
        return T;
    const double P = 0.353851854801178;
    const double c = (double(T) - 1000.0) / 15500.0;
    // c maps 1000 .. 16500 K onto 0 .. 1; 0.646148145198822 is 1 − P. Below the pivot, c goes to P
    // + (P − c)/P·(1 − P); above it, c goes to P − (c − P)/(1 − P)·P. So c = 0 (1000 K) gives 1
    // (16500 K), and c = P stays P.
    const double m = c < P ? P + (P - c) / P * 0.646148145198822 : P - (c - P) / 0.646148145198822 * P;
    return float(m * 15500.0 + 1000.0);
}

bool checked(const QGroupBox *g)
{
    return g && g->isChecked();
}

bool checked(const QCheckBox *c)
{
    return c && c->isChecked();
}

} // namespace

void CExposure::FreeDevelopedPlanes()
{
    // The ghost maps stay: they are not made by a development.
    ReleaseImage();
    freePlane(m_pPreviewImage);
    freePlane(m_pWeightMap);
    freePlane(m_pPreviewWeightMap);
}

void CExposure::LogStep(const char *text) const
{
    HDRProgressThread::logMessage(2, m_strFileName + QStringLiteral(": ") + QCoreApplication::translate("IExposure", text),
                                  0);
}

bool CExposure::Prepare(FIBITMAP *bitmap, float previewLuminance)
{
    const double start = MP_GetTime();
    if (!Allocate()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        return false;
    }
    if (!Develop(bitmap, previewLuminance))
        return false;
    m_fAvgLuminance = MP_GetAverageLuminanceFast(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_GetTimeSince(start));
    return true;
}

bool CExposure::Develop(FIBITMAP *&bitmap, float x)
{
    // The previous image, preview and weight maps are freed before the bitmap is checked, so a
    // null bitmap also leaves this exposure without them.
    FreeDevelopedPlanes();
    if (!bitmap)
        return false;
    // m_pImage is tested as well, because Allocate succeeds without any image when the full size
    // is zero or less.
    if (!Allocate() || !m_pImage) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    // A fresh plane: one call maps its pages, where the conversion's bands would fault them in
    // one by one.
    MP_PopulatePages(m_pImage, size_t(pixelCount(m_iWidth, m_iHeight)) * 3 * sizeof(uint16_t));
    ConvertFiBitmapToRGB48(bitmap, m_pImage, true);
    FreeImage_Unload(bitmap);
    // Nulling the caller's pointer through the reference keeps the caller from unloading the
    // bitmap a second time.
    bitmap = nullptr;
    MP_StepTimesMark("to_16bit");

    // Runs on the freshly converted pixels, before any RAW step, so every later step sees the
    // adapted brightness.
    AdaptToCameraDisplay(x);

    // Without a RAW window every option reads as off: no denoise, quality 0, slider 0.
    const HDRRAWDevelopmentWindow *raw = g_pRAWDevelopmentWindow;
    const int w = m_iWidth, h = m_iHeight;
    const bool denoise = raw && checked(raw->m_pDenoiseGroupBox);
    const int quality = raw ? raw->getDenoiseQuality() : 0;
    const float s = raw ? raw->m_pDenoiseSlider->relativeValue() : 0.0f;
    const bool darker = raw && checked(raw->m_pDenoiseDarkCheckBox);

    if (denoise && (quality == 1 || quality == 2)) {
        const float sigma = MP_EstimateDeNoise(w, h, m_pImage, 2);
        const float e = darker ? 0.12f - (1.0f - MP_GetAverageLuminanceFast(float(w), float(h), m_pImage)) * 0.04f
                               : 0.1f;
        // Worked example, in darker mode with mean luminance 0.5: e = 0.12 − 0.5 × 0.04 = 0.10.
        // With s = 0.25 and sigma = 0.1, 0.25^0.1 ≈ 0.871 and 0.1^0.75 ≈ 0.178, giving a strength
        // of about 0.155. The result is clamped to 0 .. 1.
        const float strength = std::clamp(std::pow(s, e) * std::pow(sigma, 0.75f), 0.0f, 1.0f);
        if (MP_UI_GetVerbose())
            std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", double(sigma), double(strength));
        MP_Params p;
        developHeader(p);
        // A non-finite strength is replaced by 0.
        p.p[0][0] = std::isfinite(strength) ? strength : 0.0f;
        p.p[1][0] = quality == 1 ? 0.112f : 0.445f;
        flatSpline(p, 2);
        normalLayer(p, 3);
        execute("MP_calcPixelDeNoiseLumHD", w, h, m_pImage, m_pImage, p);
    }

    // One record serves both the hot-pixel pass and the combined pre-pass; the first cells of rows
    // 0 to 2 are rewritten below before the pre-pass reads them.
    MP_Params p;
    developHeader(p);
    if (denoise && checked(raw->m_pDenoiseHotPixelCheckBox)) {
        const int panorama = MP_UI_GetPanoramaMode();
        // The panorama mode is set to 1 only for this kernel and then restored, and the pre-pass
        // below does the same.
        MP_UI_SetPanoramaMode(1);
        LogStep(QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"));
        p.p[0][0] = 1.0f;
        flatSpline(p, 1);
        normalLayer(p, 2);
        execute("MP_calcPixelDeNoiseMedian", w, h, m_pImage, m_pImage, p);
        MP_UI_SetPanoramaMode(panorama);
    }

    // k collects the requested steps as bits: 1 for dark-area optimisation, 2 for white balance, 4
    // for quality-0 denoise, and 8 for a colour space other than the first.
    int k = 0;
    p.p[1][0] = 0.0f;
    if (raw && checked(raw->m_pOptimizeGroupBox) && checked(raw->m_pOptimizeDarkGreyCheckBox)) {
        LogStep(QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"));
        k += 1;
        p.p[1][0] = 1.0f;
    }

    // Gains of 1 leave the channels unchanged when white balance is off.
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
    if (raw && checked(raw->m_pWhiteBalanceGroupBox)) {
        LogStep(QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"));
        k += 2;
        const double t0 = MP_GetTime();
        const float T = mirrorTemperature(raw->m_fWhiteBalanceTemperature);
        MP_GetWhiteBalanceGains(T, float(w), float(h), m_pImage, &p.p[2][0], &p.p[2][1], &p.p[2][2]);
        std::printf("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f", MP_GetTimeSince(t0), double(T),
                    double(p.p[2][0]), double(p.p[2][1]), double(p.p[2][2]));
    }

    // -1 is the value the pre-pass receives when quality-0 denoise is off.
    p.p[0][0] = -1.0f;
    if (denoise && quality == 0) {
        LogStep(QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"));
        k += 4;
        p.p[0][0] = std::sqrt(s);
        if (darker) {
            const double t0 = MP_GetTime();
            const float L = MP_GetAverageLuminanceFast(float(w), float(h), m_pImage);
            // Worked example: s = 0.25 gives 0.5. With mean luminance 0.4 this becomes 0.5 + 0.5 ×
            // 0.6 = 0.8, so darker pictures move toward 1.
            p.p[0][0] += (1.0f - p.p[0][0]) * (1.0f - L);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f", MP_GetTimeSince(t0), double(L),
                        double(p.p[0][0]));
        }
    }

    // The defaults are the first RGB-to-XYZ matrix and sRGB output.
    std::memcpy(p.p[3], kRGBToXYZ[0], sizeof kRGBToXYZ[0]);
    std::memcpy(p.p[4], kXYZToSRGB, sizeof kXYZToSRGB);
    if (raw && checked(raw->m_pColorspaceGroupBox)) {
        // The index is clamped to the three table rows, so a combo box with no selection (-1) uses
        // row 0.
        const int index = std::clamp(raw->m_pColorspaceComboBox->currentIndex(), 0, 2);
        std::memcpy(p.p[3], kRGBToXYZ[index], sizeof kRGBToXYZ[index]);
        if (index != 0)
            k += 8;
    }

    // When only the colour space was chosen (k == 8), the conversion kernel runs alone. Any other
    // non-zero combination runs the combined pre-pass. k == 0 runs nothing, and that includes
    // choosing the first colour space.
    if (k == 8) {
        execute("MP_calcPixelColorSpaceConversion", w, h, m_pImage, m_pImage, p);
    } else if (k > 0) {
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        execute("MP_calcPixelCombinedPrePass", w, h, m_pImage, m_pImage, p);
        MP_UI_SetPanoramaMode(panorama);
    }

    MP_StepTimesMark("develop");
    // The series builds the previews itself after aligning.
    if (raw && checked(raw->m_pAlignmentGroupBox) &&
        (checked(raw->m_pAlignmentDisplacementCheckBox) || checked(raw->m_pAlignmentRotateCheckBox) ||
         checked(raw->m_pAlignmentZoomCheckBox) || checked(raw->m_pAlignmentDetailCheckBox) ||
         checked(raw->m_pAlignmentMicroDetailsCheckBox)))
        return true;
    // The preview is resampled from the developed full image, so it reflects every step above.
    if (m_pPreviewImage)
        MP_MT_ResampleRGB16(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(w),
                            float(h), 0.0f, 0.0f, float(w), float(h), m_pImage, m_pPreviewImage);
    MP_StepTimesMark("preview");
    return true;
}

void CExposure::AdaptToCameraDisplay(float x)
{
    const int forced = MP_UI_GetCalcForceMode();
    // The measurement and re-exposure run on the CPU with verbose output off; both settings are
    // restored after the if block.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    // Runs only when the checkbox is set and a preview luminance exists; a negative value means
    // there is none.
    if (g_pRAWDevelopmentWindow && checked(g_pRAWDevelopmentWindow->m_pRAWjpgprvlumCheckBox) && x >= 0.0f &&
        m_pImage) {
        // Set to neutral first, so ReExpose maps from 0.5 to g.
        m_fExposureValue = 0.5f;
        const float L = MP_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
        const float d = x - L;
        const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        // Worked example: x = 0.6 and L = 0.5 give d = 0.1, 0.1^0.175 ≈ 0.668 and g ≈ 0.834. With
        // d = −0.1, g ≈ 0.166. g is clamped to 0.01 .. 1.
        const float g = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
        const float after = ReExpose(g);
        m_fExposureValue = 0.5f; // the change is baked into the pixels
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", double(x), double(L), double(after), double(g));
    }
    MP_UI_SetVerbose(verbose);
    MP_UI_SetCalcForceMode(forced);
}

float CExposure::ReExpose(float value)
{
    MP_Params p;
    zeroRecord(p);
    // Row 0 carries the current value and row 1 the target, so re-exposing from 0.5 to 0.8 and
    // later to 0.3 maps from 0.8 the second time.
    p.p[0][0] = m_fExposureValue;
    p.p[1][0] = value;
    if (m_pPreviewImage)
        execute("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreviewImage, m_pPreviewImage,
                p);
    if (m_pImage)
        execute("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pImage, m_pImage, p);
    m_fExposureValue = value;
    // The luminance is measured on the full image when present, otherwise on the preview; with
    // neither, the previous value is returned.
    if (m_pImage)
        m_fAvgLuminance = MP_GetAverageLuminanceFast(float(m_iWidth), float(m_iHeight), m_pImage);
    else if (m_pPreviewImage)
        m_fAvgLuminance = MP_GetAverageLuminanceFast(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewImage);
    return m_fAvgLuminance;
}

bool CExposure::CreateSynthetic(CExposure *source, float value)
{
    // Without a source, a file-backed exposure is reloaded and stops being synthetic; an exposure
    // without a path fails.
    if (!source) {
        if (m_strFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    // Sizes are copied from the source only when there is no full image yet; an existing image
    // keeps its own sizes.
    if (!m_pImage) {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iPreviewWidth = source->m_iPreviewWidth;
        m_iPreviewHeight = source->m_iPreviewHeight;
        if (!Allocate())
            return false;
    }
    // The source's current buffer must be as large as ours: never read past it.
    uint16_t *from = source->CurrentImage();
    uint16_t *to = CurrentImage();
    if (!from || !to || source->CurrentWidth() != CurrentWidth() || source->CurrentHeight() != CurrentHeight())
        return false;
    m_bSynthetic = true;
    // A negative value becomes 0.5, the neutral value.
    m_fExposureValue = value < 0.0f ? 0.5f : value;
    m_bMadeInPreviewMode = previewMode();
    MP_Params p;
    zeroRecord(p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    // The source's neutral pixels are mapped from 0.5 to the target value and written into this
    // exposure's current buffer.
    p.p[0][0] = 0.5f;
    p.p[1][0] = m_fExposureValue;
    execute("MP_calcPixelReExposePicture", CurrentWidth(), CurrentHeight(), from, to, p);
    m_fAvgLuminance = MP_GetAverageLuminanceFast(float(CurrentWidth()), float(CurrentHeight()), to);
    return true;
}

bool CExposure::Reload()
{
    HDRProgressThread::announceStep(1, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP *bitmap = nullptr;
    float x = -1.0f;
    {
        CImageLoader loader;
        loader.AddFile(m_strFilePath, true);
        loader.Run();
        // Only the first result is used, and only when it is not a check-mode marker.
        if (!loader.m_Results.isEmpty() && !IsCheckModeMarker(loader.m_Results[0]))
            bitmap = ReScaleImage(nullptr, loader.m_Results[0], -1.0f, 0, 0, m_strFilePath);
        if (!loader.m_PreviewLuminances.isEmpty())
            x = loader.m_PreviewLuminances[0];
    }
    // Cleared before the bitmap is checked, so the flag is false after a failed reload as well.
    m_bExifRead = false;
    if (!bitmap) {
        HDRProgressThread::logMessage(
            1,
            m_strFileName + QStringLiteral(": ") +
                QCoreApplication::translate("IExposure", "Die Bilddatei konnte nicht neu geladen werden"),
            2);
        return false;
    }
    // A different size is refused before Develop runs, and Develop is what frees the current
    // planes, so the old pixels stay.
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        HDRProgressThread::logMessage(
            1,
            m_strFileName + QStringLiteral(": ") +
                QCoreApplication::translate("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"),
            2);
        FreeImage_Unload(bitmap);
        return false;
    }
    // Develop unloads the bitmap on every path, so nothing is freed here.
    if (!Develop(bitmap, x))
        return false;
    const double t0 = MP_GetTime();
    m_fAvgLuminance = MP_GetAverageLuminanceFast(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance", MP_GetTimeSince(t0));
    // Neutral again, since any camera-display adaptation is already baked into the pixels.
    m_fExposureValue = 0.5f;
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP *bitmap, float previewLuminance)
{
    // Develop does its own allocation here. The luminance is taken from the preview because in
    // preview mode the full image is already released.
    if (!Develop(bitmap, previewLuminance))
        return false;
    m_fAvgLuminance = MP_GetAverageLuminanceFast(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewImage);
    return true;
}

bool CExposureBatch::Develop(FIBITMAP *&bitmap, float previewLuminance)
{
    FreeDevelopedPlanes();
    // Bitmaps smaller than 120 × 120 are refused. None of these returns unloads the bitmap; it
    // stays with the caller.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < 120 ||
        FreeImage_GetHeight(bitmap) < 120 || !Allocate() || !m_pImage || !m_pPreviewImage)
        return false;
    ConvertFiBitmapToRGB48(bitmap, m_pImage, true);
    AdaptToCameraDisplay(previewLuminance);
    // Outside preview mode the preview is made too, so that it never holds stale memory.
    MP_ResampleRGB16(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                     float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pImage, m_pPreviewImage);
    // In preview mode only the preview stays in memory once it has been resampled.
    if (previewMode())
        ReleaseImage();
    return true;
}
