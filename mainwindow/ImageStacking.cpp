// Image-sequence stacking: the estimate, the average, the proposed name and the light-frame steps.
#include "mainwindow/ImageStacking.h"

#include "document/AlignmentThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"
#include "engine/operators/hdr/MP_Alignment.h"

#include <QtCore/QByteArray>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace Stacking {

namespace {

// The separator line for the estimate's blocks in the console output.
const char kSeparator[] = "----------------------------------------------------\r\n";

// A zeroed parameter record with the two rows the re-exposure reads.
std::unique_ptr<MP_Params> ReExposeParams(float p0, float p1)
{
    // Every row except the two set here stays 0.
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = p0;
    params->p[1][0] = p1;
    return params;
}

template <class T>
T *AllocPlane(int width, int height, int bytesPerPixel)
{
    // A zero size gives null. The 64-bit product is checked against size_t, which matters where
    // size_t has 32 bits.
    const std::uint64_t bytes = PlaneBytes(width, height, bytesPerPixel);
    if (bytes == 0 || bytes > std::numeric_limits<std::size_t>::max())
        return nullptr;
    return static_cast<T *>(MP_Alloc(std::size_t(bytes)));
}

} // namespace

std::uint64_t PlaneBytes(int width, int height, int bytesPerPixel)
{
    if (width < 1 || height < 1 || bytesPerPixel < 1)
        return 0;
    // For example, 6000 x 4000 x 6 gives 144000000 bytes.
    return std::uint64_t(width) * std::uint64_t(height) * std::uint64_t(bytesPerPixel);
}

void Print(const QString &text)
{
    // Writes the UTF-8 bytes unchanged and flushes, so each line shows at once even when stdout is
    // a pipe.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

int EstimateWorkers(int width, int height, int workers, int frames, const QString &tempFolder)
{
    // QString::asprintf formats in the C locale whatever the process locale is.
    Print(QLatin1String(kSeparator));
    Print(QString::asprintf("Threads: %d \r\n", workers));
    // Six bytes per pixel for three 16-bit channels, in decimal megabytes: 6000 x 4000 gives
    // 144.00 MB.
    const double megabytes = double(PlaneBytes(width, height, 6)) / 1000000.0;
    Print(QString::asprintf("ImageSize: %d/%d - %8.2f MB \r\n", width, height, megabytes));
    // Two frame planes per worker actually used, which is at most one per frame.
    Print(QString::asprintf("Needed RAM: %8.2f MB \r\n", double(std::min(workers, frames)) * megabytes * 2.0));
    Print(QString::asprintf("Needed HD:  %8.2f MB \r\n", double(frames) * megabytes));
    float total = 0.0f, available = 0.0f;
    MP_UI_GetMemoryStatus(&total, &available);
    Print(QString::asprintf("RAM Available %8.2f MB of %8.2f MB \r\n", double(available), double(total)));
    // Counts how many double planes fit in the free memory: 1000 MB free at 144 MB gives
    // trunc(1000 / 288) = 3. An empty image size gives 64.
    double fit = megabytes > 0.0 ? std::trunc(double(available) / (megabytes * 2.0)) : 64.0;
    // Clamped before the int conversion, so a huge or negative value cannot overflow.
    const int k = int(std::clamp(fit, 0.0, double(std::numeric_limits<int>::max())));
    Print(QString::asprintf("Enough RAM for %d images \r\n", k));
    if (k < workers) {
        // Never below 1, even when no plane fits (k = 0).
        workers = std::max(1, std::min(workers, k));
        Print(QString::asprintf("Reduced to %d threads \r\n", workers));
    }
    Print(QLatin1String(kSeparator));
    double diskTotal = -1.0, diskFree = -1.0;
    MP_UI_GetDiskSpace(tempFolder.toUtf8().constData(), &diskTotal, &diskFree);
    // The disk figures are printed only when both values came back positive.
    if (diskTotal > 0.0 && diskFree > 0.0) {
        Print(QString::asprintf("Total HD:  %8.2f GB \r\n", diskTotal));
        Print(QString::asprintf("Free HD:   %8.2f GB \r\n", diskFree));
    }
    Print(QLatin1String(kSeparator));
    return workers;
}

void Average(const std::int64_t *sums, std::uint64_t samples, int count, std::uint16_t *result16, float *resultFloat)
{
    // Writes nothing for null buffers or a count below 1; samples counts values, not pixels.
    if (!sums || !result16 || !resultFloat || count < 1)
        return;
    const std::int64_t c = count;
    const float fc = float(count);
    for (std::uint64_t i = 0; i < samples; ++i) {
        const std::int64_t s = sums[i];
        // The 16-bit result truncates, and the float result is scaled so 65535 becomes 1.0. Three
        // frames at 65535 sum to 196605, giving 65535 and 1.0.
        result16[i] = std::uint16_t(s / c);
        resultFloat[i] = (float(s) / 65535.0f) / fc;
    }
}

QString ProposedName(const QString &firstPath, int count, const QString &word, const QString &emptyName)
{
    // Example: "C:\shots\IMG_1.CR2" with count 5 and word "stack" gives "IMG_1_plus_4_stack".
    // Without a separator, lastIndexOf returns -1 and the + 1 keeps the whole name.
    QString base = firstPath;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        base = base.left(dot);
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.mid(base.lastIndexOf(QLatin1Char('/')) + 1);
    if (base.isEmpty())
        return emptyName + QLatin1Char('_') + word;
    return base + QString::asprintf("_plus_%d", count - 1) + QLatin1Char('_') + word;
}

// Maps the lower half onto 0.2 to 0.5 and keeps the upper half, so 0 gives 0.2, 0.25 gives 0.35,
// and 0.5 stays 0.5.
float RemapSliderFraction(float v) { return v < 0.5f ? 0.2f + 0.6f * v : v; }

void ReExpose(std::uint16_t *frame, int width, int height, float p0, float p1)
{
    const std::unique_ptr<MP_Params> params = ReExposeParams(p0, p1);
    // Input and output are the same buffer, so the frame is changed in place.
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", width, height, frame, frame, 6, 6,
                                                params.get(), -1, 0.0f, 0.0f, true, true);
}

SLuminanceMatch MatchLuminance(std::uint16_t *frame, int width, int height, float target, std::uint16_t *scratch)
{
    SLuminanceMatch match;
    const int w = MatchSide(width), h = MatchSide(height);
    std::uint16_t *small = AllocPlane<std::uint16_t>(w, h, 6);
    if (!small || !frame || !scratch) {
        MP_Free(small);
        return match;
    }
    // The search runs on a reduced copy, then applies its result once to the full frame.
    MP_MT_ResampleRGB16(float(w), float(h), float(w), float(width), float(height), 0.0f, 0.0f, float(width),
                        float(height), frame, small);
    const std::unique_ptr<MP_Params> params = ReExposeParams(0.5f, 0.5f);
    // Binary search on the second parameter: p starts at 0.5 and moves by 0.25, 0.125, … for at
    // most ten rounds. A mean above the target lowers p. It stops early once within 0.001.
    float p = 0.5f, step = 0.25f, mean = 0.0f;
    for (int i = 0; i < 10; ++i) {
        params->p[1][0] = p;
        MP_calcPixelReExposePicture(w, h, small, scratch, 6, 6, params.get());
        mean = MP_MT_GetAverageLuminance(float(w), float(h), scratch);
        ++match.iterations;
        Print(QString::asprintf(" %f ", double(mean)));
        if (std::fabs(mean - target) < 0.001f)
            break;
        p = mean > target ? p - step : p + step;
        step /= 2.0f;
    }
    params->p[1][0] = p;
    // Re-exposes the full frame in place with the final p.
    MP_calcPixelReExposePicture(width, height, frame, frame, 6, 6, params.get());
    Print(QString::asprintf("-> %f (changed)", double(mean)));
    MP_Free(small);
    // On failure the match stays as default-constructed and the frame is left unchanged.
    match.ran = true;
    match.p = p;
    match.mean = mean;
    return match;
}

// ---- Light frames ----

CLightFrames::CLightFrames(int width, int height, int workers, float accuracy, float radius, int shape,
                           bool previewMatching)
    : m_iWidth(width), m_iHeight(height), m_iWorkers(std::clamp(workers, 1, 64)), m_fAccuracy(accuracy),
      m_fRadius(radius), m_iShape(shape), m_bPreviewMatching(previewMatching)
{
}

CLightFrames::~CLightFrames()
{
    MP_Free(m_pPlain);
    MP_Free(m_pAlign);
    MP_Free(m_pWork1);
    MP_Free(m_pWork2);
    MP_Free(m_pScratch);
}

void CLightFrames::Prepare(std::uint16_t *frame, const QString &name, float previewLuminance, bool first,
                           CAlignmentThreadPool &pool)
{
    // Must run first with first set for a series: that call sets the luminance target and the
    // references later frames use.
    if (!frame)
        return;
    correctPreview(frame, previewLuminance);
    matchLuminance(frame, name, first);
    const double start = MP_GetTime();
    if (first)
        buildReferences(frame);
    else if (m_bAlignmentReference)
        checkTurnAndQueue(frame, name, pool);
    turnMs += MP_GetTimeSince(start);
}

void CLightFrames::correctPreview(std::uint16_t *frame, float previewLuminance)
{
    if (!m_bPreviewMatching || previewLuminance < 0.0f)
        return;
    const double start = MP_GetTime();
    // The frame is pulled toward the preview's luminance. A difference d = 0.1 gives 0.1^0.175 ≈
    // 0.668, so v ≈ 0.834; d = -0.1 gives v ≈ 0.166. A negative preview luminance means there is
    // none.
    const float d = previewLuminance - MP_GetAverageLuminanceFast(float(m_iWidth), float(m_iHeight), frame);
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    const float v = std::clamp(std::pow(std::fabs(d), 0.175f) * sign * 0.5f + 0.5f, 0.01f, 1.0f);
    ReExpose(frame, m_iWidth, m_iHeight, 0.5f, v);
    previewMs += MP_GetTimeSince(start);
}

void CLightFrames::matchLuminance(std::uint16_t *frame, const QString &name, bool first)
{
    const double start = MP_GetTime();
    if (first) {
        // The first frame's mean luminance becomes the target for every later frame.
        m_fTarget = MP_GetAverageLuminance(float(m_iWidth), float(m_iHeight), frame);
        Print(QString::asprintf("%s - %f", name.toUtf8().constData(), double(m_fTarget)));
    } else {
        Print(QString::asprintf("%s - ", name.toUtf8().constData()));
        // The scratch plane is allocated once and reused. If it cannot be had, later frames stay
        // unmatched.
        if (!m_pScratch)
            m_pScratch = AllocPlane<std::uint16_t>(m_iWidth, m_iHeight, 6);
        if (m_pScratch)
            MatchLuminance(frame, m_iWidth, m_iHeight, m_fTarget, m_pScratch);
    }
    const double ms = MP_GetTimeSince(start);
    luminanceMs += ms;
    Print(QString::asprintf(" -> %f ms \r\n", ms));
}

void CLightFrames::buildReferences(std::uint16_t *frame)
{
    // The plain bitmap, from the unchanged frame, is what later frames are compared with for the
    // 180-degree test.
    m_pPlain = AllocPlane<std::uint8_t>(m_iWidth, m_iHeight, 1);
    m_pAlign = AllocPlane<std::uint8_t>(m_iWidth, m_iHeight, 1);
    m_pWork1 = AllocPlane<std::uint8_t>(m_iWidth, m_iHeight, 1);
    m_pWork2 = AllocPlane<std::uint8_t>(m_iWidth, m_iHeight, 1);
    if (m_pPlain && m_pWork1)
        MP_CalcMTB(0, frame, m_pPlain, m_iWidth, m_iHeight, nullptr, nullptr, nullptr);
    // The alignment reference is taken at a mean brightness; the second pass undoes the first up
    // to the 16-bit rounding.
    const float L = MP_GetAverageLuminanceFast(float(m_iWidth), float(m_iHeight), frame);
    ReExpose(frame, m_iWidth, m_iHeight, 0.5f, 1.0f - L);
    if (m_pAlign && m_pWork1) {
        // The alignment passes compare it with the frame's smoothed bitmap: smoothed the same way,
        // or an unmoved frame would look shifted.
        MP_CalcMTB(0, frame, m_pAlign, m_iWidth, m_iHeight, nullptr, nullptr, nullptr);
        MP_ReduceMTB(0, 2, m_iWidth, m_iHeight, m_pAlign, m_pWork1);
        // Only when this reference exists are later frames queued for alignment.
        m_bAlignmentReference = true;
    }
    ReExpose(frame, m_iWidth, m_iHeight, 1.0f - L, 0.5f);
}

void CLightFrames::checkTurnAndQueue(std::uint16_t *frame, const QString &name, CAlignmentThreadPool &pool)
{
    if (m_pWork1 && m_pWork2 && m_pPlain) {
        const double start = MP_GetTime();
        MP_CalcMTB(0, frame, m_pWork1, m_iWidth, m_iHeight, nullptr, nullptr, nullptr);
        float same = 0.0f, turned = 0.0f;
        MP_MT_CalcMTBEquality(m_pPlain, m_pWork1, m_iWidth, m_iHeight, &same, &turned);
        // A higher congruence with the reference turned 180 degrees means the frame is upside
        // down.
        const bool flip = turned > same;
        if (flip) {
            // Mirroring and then flipping together turn the frame by 180 degrees.
            MP_MT_MirrorRGB16Horizontal(frame, m_iWidth, m_iHeight);
            MP_MT_FlipRGB16Vertical(frame, m_iWidth, m_iHeight);
        }
        Print(name + QString::asprintf(": 180 Congruence: %f - %f", double(same), double(turned)) +
              (flip ? QStringLiteral(" - flipped") : QStringLiteral(" - not flipped")) +
              QString::asprintf(" -> %f ms \r\n", MP_GetTimeSince(start)));
    }
    CAlignmentThread *job = pool.AddThread(CAlignmentThread::eJOB_ALIGN_SCROLL_ROTATE_ZOOM);
    job->m_pReference = frame;
    job->m_pImage = frame;
    job->m_iWidth = m_iWidth;
    job->m_iHeight = m_iHeight;
    job->m_fQuality = m_fAccuracy;
    job->m_fRadius = m_fRadius;
    job->m_pReferenceBitmap = m_pAlign;
    job->m_iShape = m_iShape;
    job->m_fFactor = 0.9f;
    job->m_iTaskGroup = m_iNextGroup;
    job->m_iPass = 1;
    job->m_pScratch = nullptr;
    // Task groups cycle through the workers: with 3 workers, jobs go to groups 0, 1, 2, 0, …
    m_iNextGroup = (m_iNextGroup + 1) % m_iWorkers;
}

} // namespace Stacking
