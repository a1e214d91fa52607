// The exposure dock's series commands: the analysis for detail, sharpness and brightness, the
// removal of unused images, and the deghost commands of the operator dock.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Used when no exposure dock supplies them.
constexpr float kSharpnessFactor = 0.25f;
// kDarkLimit and kBrightLimit become d and b in classifyAnalysis. With these defaults a luminance
// below 0.01 is very dark, below 0.02 dark, above 0.95 very bright and above 0.9 bright.
constexpr float kDarkLimit = 0.02f;
constexpr float kBrightLimit = 0.9f;
// Sharpness at or below this counts as not measured, both for the exposure being judged and for
// its neighbours.
constexpr double kCountingSharpness = 0.001;
// Step ids for HDRProgressThread. The significance check in removeUnusedImages also reports under
// the analysis step; the removal itself reports under kRemovalStep.
constexpr int kAnalysisStep = 37;
constexpr int kRemovalStep = 38;

// Separator for the console log, ended with CR LF like the other printed lines.
const char kDashLine[] = "------------------------------------ \r\n";

// Zeroed, loop step 1, the engine's luminance weights, no preview scaling, kernel exponent 2.
MP_Params planeParams()
{
    MP_Params params;
    // Zeroing first gives every field not set below a value of 0.
    std::memset(&params, 0, sizeof(params));
    params.loopstep = 1;
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 2.0f;
    return params;
}

// Fills lum with the luminance of the interleaved image, then fills mask with the detail mask
// computed from lum. Both planes must hold w × h values, and the order of the two calls matters.
void lumAndDetailPlanes(const uint16_t *image, uint16_t *lum, uint16_t *mask, int w, int h, const MP_Params &params)
{
    MP_MT_CalcGrey16Luminance(image, nullptr, lum, w, h, &params);
    MP_MT_CalcGrey16DetailMask(0.25f, 0.0f, 1.0f, 1, MP_BandsPerThread * MP_UI_GetThreadCount(), w, h, lum, mask,
                               &params);
}

// R + G + B of the pixel at x, y.
inline int channelSum(const uint16_t *image, int w, int x, int y)
{
    // Pixels are three interleaved 16-bit channels. The offset is computed in size_t so large
    // images do not overflow int. The sum ranges from 0 to 196605.
    const uint16_t *p = image + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
    return int(p[0]) + int(p[1]) + int(p[2]);
}

// Sum of |V(neighbour) - V| over the 8 neighbours, coordinates clamped into the image.
inline int neighbourDifference(const uint16_t *image, int w, int h, int x, int y, int v)
{
    // Clamping repeats edge pixels instead of reading outside: at x = 0, xs is {0, 0, 1}, so the
    // left column compares against the pixel's own column. Eight terms of at most 196605 each stay
    // within int.
    const int xs[3] = {std::max(0, x - 1), x, std::min(w - 1, x + 1)};
    const int ys[3] = {std::max(0, y - 1), y, std::min(h - 1, y + 1)};
    int sum = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (i != 1 || j != 1)
                sum += std::abs(channelSum(image, w, xs[i], ys[j]) - v);
    return sum;
}

// Owns both malloc'd planes of analyseExposureSeries and frees them on every return there. A copy
// would free the same pointers twice, so it is only used in place.
struct SPlanes {
    uint16_t *lum = nullptr;
    uint16_t *mask = nullptr;
    ~SPlanes()
    {
        std::free(lum);
        std::free(mask);
    }
};

} // namespace

// ---- Measures ----

int HDRMainWindow::analysisStride(qint64 pixels)
{
    // Sampling stride by pixel count: 24 000 000 pixels give 5, 12 000 000 give 4, 6 000 000 give
    // 3 and 2 000 000 give 2. Anything below 1 000 000 samples every pixel.
    if (pixels >= 20000000)
        return 5;
    if (pixels >= 10000000)
        return 4;
    if (pixels >= 5000000)
        return 3;
    if (pixels >= 1000000)
        return 2;
    return 1;
}

// Mean of a 16-bit plane, summed in 64 bits. It returns 0 for a null plane or an empty size.
// removeUnusedImages uses it on weight maps, giving a value from 0 to 65535.
double HDRMainWindow::planeMean(const uint16_t *plane, int w, int h)
{
    if (!plane || w < 1 || h < 1)
        return 0.0;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += plane[i];
    return double(sum) / double(n);
}

// Mask-weighted mean of local contrast over brightness, sampled with analysisStride inside the
// rectangle. g is the neighbour difference scaled to a per-channel, per-neighbour share of full
// scale. Eight neighbours each 300 higher in sum give 2400 / 65535 / 3 / 8, about 0.0015.
double HDRMainWindow::measureSharpness(const uint16_t *image, const uint16_t *mask, int w, int h, int x1, int x2,
                                       int y1, int y2)
{
    if (!image || !mask || w < 1 || h < 1)
        return 0.0;
    // The buffer is only taken as a memory check: without it the measure gives up.
    if (!MP_GetBuffer(std::size_t(w) * std::size_t(h) * 4))
        return 0.0;
    // The rectangle is clamped to the image, and samples fall on the stride counted from x1 and
    // y1.
    const int s = analysisStride(qint64(w) * h);
    x1 = std::max(0, x1);
    y1 = std::max(0, y1);
    x2 = std::min(w, x2);
    y2 = std::min(h, y2);
    double sum = 0.0;
    double weight = 0.0;
    for (int y = y1; y < y2; y += s)
        for (int x = x1; x < x2; x += s) {
            const int v = channelSum(image, w, x, y);
            const double g = double(neighbourDifference(image, w, h, x, y, v)) / 65535.0 * 0.33333 * 0.125;
            // Brightness is the channel sum over 65535, not divided by three, so the 0.05 to 0.95
            // window applies to the sum. Grey at 20000 per channel gives about 0.916 and is kept;
            // grey at 25000 gives about 1.14 and is skipped.
            const double brightness = std::max(0.00001, double(v) / 65535.0);
            if (brightness <= 0.05 || brightness >= 0.95)
                continue;
            const double m = double(mask[std::size_t(y) * std::size_t(w) + std::size_t(x)]) / 65535.0;
            // Dividing by brightness lets contrast in darker pixels weigh like the same relative
            // contrast in brighter ones. The mask value, from 0 to 1, weights each sample.
            sum += m * g / brightness;
            weight += m;
        }
    // The floor of 1.0 on the weight makes an exposure with no kept samples return 0 and keeps
    // tiny total weights from inflating the result.
    return sum / std::max(1.0, weight);
}

// Content measure for removeUnusedImages. A first pass stores each sampled pixel's neighbour
// difference and finds the largest. A second pass walks the same samples in the same order, so i
// tracks n, and adds weight × (d / largest)^0.125. The eighth root lifts weak detail: a ratio of
// 0.01 still counts about 0.56. The mean lies on the weight scale, 0 to 65535, like
// removalThreshold.
double HDRMainWindow::contentSignificance(const uint16_t *image, const uint16_t *weights, int w, int h)
{
    if (!image || !weights || w < 1 || h < 1)
        return 0.0;
    auto *samples = reinterpret_cast<float *>(MP_GetBuffer(std::size_t(w) * std::size_t(h) * sizeof(float)));
    if (!samples)
        return 0.0;
    const int s = analysisStride(qint64(w) * h);
    std::size_t n = 0;
    int largest = 0;
    for (int y = 0; y < h; y += s)
        for (int x = 0; x < w; x += s) {
            const int d = neighbourDifference(image, w, h, x, y, channelSum(image, w, x, y));
            samples[n++] = float(d);
            largest = std::max(largest, d);
        }
    // In a flat image every difference is 0. The small divisor only avoids dividing by zero, and
    // all terms stay 0.
    const double top = largest > 0 ? double(largest) : 0.001;
    double sum = 0.0;
    std::size_t i = 0;
    for (int y = 0; y < h; y += s)
        for (int x = 0; x < w; x += s)
            sum += double(weights[std::size_t(y) * std::size_t(w) + std::size_t(x)]) *
                   std::pow(double(samples[i++]) / top, 0.125);
    return sum / std::max<double>(1.0, double(n));
}

// Splits the mask into an 8 × 8 grid and widens each cell by half a cell on every side, so
// neighbouring windows overlap. For w = 800 the cell is 100 wide, mx is 50, and column 3 spans 250
// to 450. The window with the highest mean mask value is written out; if every window is 0, the
// outputs keep their values.
void HDRMainWindow::mostDetailedRect(const uint16_t *mask, int w, int h, int &x1, int &x2, int &y1, int &y2)
{
    if (!mask || w < 1 || h < 1)
        return;
    const int my = (h / 8) / 2;
    const int mx = (w / 8) / 2;
    double best = 0.0;
    for (int j = 0; j < 8; ++j) {
        const int wy1 = std::max(0, j * h / 8 - my);
        const int wy2 = std::min(h, (j + 1) * h / 8 + my);
        for (int i = 0; i < 8; ++i) {
            const int wx1 = std::max(0, i * w / 8 - mx);
            const int wx2 = std::min(w, (i + 1) * w / 8 + mx);
            std::uint64_t sum = 0;
            for (int y = wy1; y < wy2; ++y) {
                const uint16_t *row = mask + std::size_t(y) * std::size_t(w);
                for (int x = wx1; x < wx2; ++x)
                    sum += row[x];
            }
            const double area = double(wx2 - wx1) * double(wy2 - wy1);
            const double mean = double(sum) / 65535.0 / std::max(1.0, area);
            // Strictly greater only: the first of equal windows wins.
            if (mean > best) {
                best = mean;
                x1 = wx1;
                x2 = wx2;
                y1 = wy1;
                y2 = wy2;
            }
        }
    }
}

void HDRMainWindow::classifyAnalysis(std::vector<SAnalysisRecord> &records, const std::vector<bool> &active, double t,
                                     double d, double b)
{
    const std::size_t n = records.size();
    for (std::size_t k = 0; k < n; ++k) {
        SAnalysisRecord &r = records[k];
        r.luminanceClass = 0;
        r.sharpnessClass = 0;
        if (k >= active.size() || !active[k])
            continue;
        if (r.luminance < d * 0.5)
            r.luminanceClass = -2;
        else if (r.luminance < d)
            r.luminanceClass = -1;
        else if (r.luminance > (b + 1.0) * 0.5)
            r.luminanceClass = 2;
        else if (r.luminance > b)
            r.luminanceClass = 1;

        // Neighbours in series order, active or not; only a measurable one counts.
        const bool hasPrev = k > 0 && records[k - 1].sharpness > kCountingSharpness;
        const bool hasNext = k + 1 < n && records[k + 1].sharpness > kCountingSharpness;
        // An exposure counts as blurred when each measurable neighbour is sharper by the margin.
        // With t = 0.25, class 2 needs the previous above 1.25 S and the next above 1.1875 S;
        // class 1 needs 1.125 S and 1.0625 S. S = 0.01 with neighbours 0.013 and 0.012 gives class
        // 2. Records skip synthetic exposures, so neighbours are adjacent real ones.
        const double S = r.sharpness;
        if (S <= kCountingSharpness || (!hasPrev && !hasNext))
            continue;
        const double prev = hasPrev ? records[k - 1].sharpness : 0.0;
        const double next = hasNext ? records[k + 1].sharpness : 0.0;
        const auto below = [&](double fp, double fn) {
            return (!hasPrev || prev > (1.0 + fp) * S) && (!hasNext || next > (1.0 + fn) * S);
        };
        if (below(t, 0.75 * t))
            r.sharpnessClass = 2;
        else if (below(0.5 * t, 0.25 * t))
            r.sharpnessClass = 1;
    }
}

// Builds the HTML text of the report. With exactly one active image, or with no flagged record, it
// returns a short fixed message. Otherwise each flagged record gets a bold line with its one-based
// number and file name, then a line listing its classes.
QString HDRMainWindow::analysisReport(const std::vector<SAnalysisRecord> &records, const QStringList &names,
                                      int activeCount)
{
    int lumCount = 0;
    int sharpCount = 0;
    int flagged = 0;
    for (const SAnalysisRecord &r : records) {
        lumCount += r.luminanceClass != 0;
        sharpCount += r.sharpnessClass != 0;
        flagged += r.luminanceClass != 0 || r.sharpnessClass != 0;
    }
    const QString br = QStringLiteral("<br/>");
    QString html = tr("Belichtungsreihenanalyse: Einleitung") + br + QStringLiteral("<hr>");
    if (activeCount == 1)
        return html + br + tr("Belichtungsreihenanalyse: Nur 1 Bild aktiv") + br + QStringLiteral("<hr>");
    if (lumCount == 0 && sharpCount == 0)
        return html + br +
               tr("Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der "
                  "Belichtungsreihe gefunden.") +
               br + QStringLiteral("<hr>");
    int l = 0;
    for (const SAnalysisRecord &r : records) {
        if (r.luminanceClass == 0 && r.sharpnessClass == 0)
            continue;
        // at counts flagged records only. With 13 flagged, positions 0 to 4 and 8 to 12 are listed
        // and one ellipsis stands for 5 to 7. With 10 or fewer, nothing is skipped.
        const int at = l++;
        // Five first and five last; one ellipsis for the rest.
        if (at >= 5 && at < flagged - 5) {
            if (at == 5)
                html += QStringLiteral("<br/>.<br/>.<br/>");
            continue;
        }
        // File names come from outside: shown as text, never as markup.
        const QString name = r.index >= 0 && r.index < names.size() ? names.at(r.index).toHtmlEscaped() : QString();
        html += br + QStringLiteral("<b>") + tr("Belichtungsreihenanalyse: BildNr") +
                QString::asprintf(": %d - ", r.index + 1) + name + QStringLiteral("</b>") + br + QStringLiteral("-> ");
        switch (r.luminanceClass) {
        case -2: html += tr("Belichtungsreihenanalyse: Lum -2"); break;
        case -1: html += tr("Belichtungsreihenanalyse: Lum -1"); break;
        case 1: html += tr("Belichtungsreihenanalyse: Lum 1"); break;
        case 2: html += tr("Belichtungsreihenanalyse: Lum 2"); break;
        default: break;
        }
        // The comma joins the two parts only when both are present.
        if (r.luminanceClass != 0 && r.sharpnessClass != 0)
            html += QStringLiteral(", ");
        if (r.sharpnessClass == 1)
            html += tr("Belichtungsreihenanalyse: Sharp 1");
        else if (r.sharpnessClass == 2)
            html += tr("Belichtungsreihenanalyse: Sharp 2");
        html += br;
    }
    return html + QStringLiteral("<hr>") + br + tr("Belichtungsreihenanalyse: mind. 1 Bild aktiv") + br;
}

// Threshold for removeUnusedImages, lower the more real images are active: 1 active gives 655.35,
// 4 give 327.675 and 9 give 218.45. A count of 0 is treated like 1.
double HDRMainWindow::removalThreshold(int activeReal)
{
    return 655.35 / std::max(1.0, std::sqrt(double(activeReal)));
}

// ---- Analysis ----

void HDRMainWindow::analyseExposureSeries()
{
    // Measures every non-synthetic exposure, classifies it, logs the result to the console and
    // shows the report. The user can then deactivate flagged exposures, after which the HDR is
    // recalculated. Preview mode is switched off while measuring.
    CExposureSeries *series = m_pExposureSeries;
    if (!series || series->GetExposureCount() < 1 || series->m_iWidth < 1 || series->m_iHeight < 1)
        return;
    // The dock, when present, overwrites the three defaults through its pointers.
    float sharpness = kSharpnessFactor, dark = kDarkLimit, bright = kBrightLimit;
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->GetAnalyseExposureValues(&sharpness, &dark, &bright);
    const double t = sharpness, d = dark, b = bright;

    const auto previewOn = [this] { return m_pImageView && m_pImageView->isPreviewModeChecked(); };
    const bool startPreview = previewOn();
    if (startPreview)
        m_pImageView->setPreviewModeChecked(false);
    // True when it had to switch back (the switch merges again by itself).
    const auto restorePreview = [&] {
        if (!m_pImageView || previewOn() == startPreview)
            return false;
        m_pImageView->setPreviewModeChecked(startPreview);
        return true;
    };

    const int w = series->m_iWidth;
    const int h = series->m_iHeight;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    SPlanes planes;
    // One pair of planes is reused for every exposure and overwritten by each lumAndDetailPlanes
    // call.
    planes.lum = static_cast<uint16_t *>(std::malloc(n * sizeof(uint16_t)));
    planes.mask = static_cast<uint16_t *>(std::malloc(n * sizeof(uint16_t)));
    if (!planes.lum || !planes.mask) {
        // Either the preview switch or recalculateHDR runs here, never both, so exactly one merge
        // follows this early exit.
        if (!restorePreview())
            recalculateHDR(true, false);
        return;
    }
    const MP_Params params = planeParams();

    // The rectangle is the whole image unless a master exposure with image data yields a window
    // with detail. With several masters the last one with any detail decides, since each call
    // starts its best value from 0.
    int x1 = 0, x2 = w, y1 = 0, y2 = h;
    for (int i = 0; i < series->GetExposureCount(); ++i) {
        CExposure *e = series->GetExposure(i);
        if (!e->m_bMaster || !e->m_pImage)
            continue;
        lumAndDetailPlanes(e->m_pImage, planes.lum, planes.mask, w, h, params);
        mostDetailedRect(planes.mask, w, h, x1, x2, y1, y2);
    }
    std::fputs(kDashLine, stdout);
    std::printf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", x1, y1, x2, y2);

    std::vector<SAnalysisRecord> records;
    std::vector<bool> active;
    QStringList names;
    {
        // The progress object lives only for this block, so it spans the measurement and the
        // console listing.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(kAnalysisStep, false);
        HDRProgressThread::setProgressTitle(
            QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
        std::fputs(kDashLine, stdout);
        const int count = series->GetExposureCount();
        for (int i = 0; i < count; ++i) {
            CExposure *e = series->GetExposure(i);
            names << e->GetFileName();
            // Synthetic exposures get no record, so record positions differ from series indices;
            // r.index keeps the series index for names and later lookups. A record without image
            // data keeps the values it was constructed with.
            if (!e->m_bSynthetic) {
                SAnalysisRecord r;
                r.index = i;
                if (e->m_pImage) {
                    lumAndDetailPlanes(e->m_pImage, planes.lum, planes.mask, w, h, params);
                    r.sharpness = measureSharpness(e->m_pImage, planes.mask, w, h, x1, x2, y1, y2);
                    r.luminance = MP_MT_GetAverageLuminance(float(w), float(h), e->m_pImage);
                }
                records.push_back(r);
                active.push_back(e->m_bActive);
                std::printf("Nr: %03d - S:%8.6f L:%6.6f \r\n", i + 1, r.sharpness, r.luminance);
            }
            // Progress counts all exposures, synthetic ones too, so it reaches 1 on the last.
            HDRProgressThread::reportProgress(kAnalysisStep, float(i + 1) / float(count));
        }
        std::fputs(kDashLine, stdout);
        classifyAnalysis(records, active, t, d, b);
        // Only active records are listed, with the same class wording as the report.
        for (std::size_t k = 0; k < records.size(); ++k) {
            if (!active[k])
                continue;
            const SAnalysisRecord &r = records[k];
            std::printf("%03d: %s", r.index + 1, names.at(r.index).toLocal8Bit().constData());
            switch (r.luminanceClass) {
            case -2: std::fputs(" - sehr dunkel", stdout); break;
            case -1: std::fputs(" - dunkel", stdout); break;
            case 1: std::fputs(" - hell", stdout); break;
            case 2: std::fputs(" - sehr hell", stdout); break;
            default: break;
            }
            if (r.sharpnessClass == 2)
                std::fputs(" - unscharf", stdout);
            else if (r.sharpnessClass == 1)
                std::fputs(" - leicht unscharf", stdout);
            std::fputs(" \r\n", stdout);
        }
    }
    // The report is read at the size the user works in.
    restorePreview();

    // Counts again over all records for the console line and for choosing which buttons appear.
    // Inactive records have classes of 0, so they add nothing here.
    int activeCount = 0, lumCount = 0, sharpCount = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        activeCount += active[k] ? 1 : 0;
        lumCount += records[k].luminanceClass != 0;
        sharpCount += records[k].sharpnessClass != 0;
    }
    std::printf("luminance_count: %d - sharpness_count: %d \r\n", lumCount, sharpCount);
    std::fflush(stdout);

    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setText(QCoreApplication::translate("CExposureSeries", "Belichtungsreihenanalyse: Window Caption"));
    box.setInformativeText(analysisReport(records, names, activeCount));
    QPushButton *blurButton = nullptr;
    QPushButton *exposureButton = nullptr;
    QPushButton *allButton = nullptr;
    // A button appears only for a kind of finding that exists; the button for removing all needs
    // both kinds.
    if (sharpCount >= 1) {
        blurButton = box.addButton(
            QCoreApplication::translate("CExposureSeries", "Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"),
            QMessageBox::ActionRole);
        greenButtonStyleSheet(blurButton);
    }
    if (lumCount >= 1) {
        exposureButton = box.addButton(QCoreApplication::translate("CExposureSeries", "Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"),
                                       QMessageBox::ActionRole);
        if (sharpCount >= 1)
            allButton = box.addButton(
                QCoreApplication::translate("CExposureSeries", "Belichtungsreihenanalyse: Alle entfernen"),
                QMessageBox::ActionRole);
    }
    QPushButton *closeButton = box.addButton(
        QCoreApplication::translate("CExposureSeries", "Belichtungsreihenanalyse: Schließen"), QMessageBox::RejectRole);
    redButtonStyleSheet(closeButton);
    // Both kinds found give 230, none give 500, and one kind gives 310.
    const int buttonWidth = (lumCount && sharpCount) ? 230 : (!lumCount && !sharpCount ? 500 : 310);
    box.setStyleSheet(expandStyleSheet(messageBoxSheet(buttonWidth, 32)));
    GUI::ExecModal(box);

    QAbstractButton *clicked = box.clickedButton();
    // The all button sets both flags. Any other click, or closing the box, sets neither.
    const bool byLuminance = clicked && (clicked == exposureButton || clicked == allButton);
    const bool bySharpness = clicked && (clicked == blurButton || clicked == allButton);
    if (!byLuminance && !bySharpness)
        return;  // closed: nothing changed, nothing to compute

    // The series may have been replaced while the box was open.
    if (m_pExposureSeries != series || series->GetExposureCount() != int(names.size()))
        return;
    // The last exposure flagged as master is taken. With none, the middle index is used: 3 for
    // seven exposures.
    int master = -1;
    for (int i = 0; i < series->GetExposureCount(); ++i)
        if (series->GetExposure(i)->m_bMaster)
            master = i;
    if (master < 0)
        master = series->GetExposureCount() / 2;
    // Deactivates each active record flagged in a chosen kind and remembers the deactivated one
    // nearest the master; on equal distance the earlier one is kept.
    int nearest = -1;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const SAnalysisRecord &r = records[k];
        CExposure *e = series->GetExposure(r.index);
        if (!e->m_bActive)
            continue;
        if ((byLuminance && r.luminanceClass != 0) || (bySharpness && r.sharpnessClass != 0)) {
            e->m_bActive = false;
            if (nearest < 0 || std::abs(r.index - master) < std::abs(nearest - master))
                nearest = r.index;
        }
    }
    // If no non-synthetic exposure is left active, the flagged exposure nearest the master is
    // turned back on, so the merge keeps at least one real input.
    bool anyActive = false;
    for (const SAnalysisRecord &r : records)
        anyActive = anyActive || series->GetExposure(r.index)->m_bActive;
    if (!anyActive && nearest >= 0)
        series->GetExposure(nearest)->m_bActive = true;
    recalculateHDR(true, false);
}

// Turns every exposure back on, including synthetic ones and those switched off by hand, then
// recalculates.
void HDRMainWindow::resetAnalyseExposureSeries()
{
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    for (CExposure *e : series->m_Exposures)
        e->m_bActive = true;
    recalculateHDR(true, false);
}

// ---- Removal of unused images ----

void HDRMainWindow::removeUnusedImages()
{
    // Finds active real exposures whose significance falls below removalThreshold, by weight mean
    // or by content as the user picks. It then offers to remove them from memory and to reload the
    // reduced file list. Preview mode decides whether preview or full-size planes and sizes are
    // used.
    CExposureSeries *series = m_pExposureSeries;
    if (!series || series->GetExposureCount() < 1)
        return;
    const bool preview = COptions::instance()->m_bPreviewMode;
    const int w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    // Only active non-synthetic exposures count toward the threshold: four of them give 327.675.
    int activeReal = 0;
    for (CExposure *e : series->m_Exposures)
        activeReal += (e->m_bActive && !e->m_bSynthetic) ? 1 : 0;
    const double threshold = removalThreshold(activeReal);

    QMessageBox methodBox;
    methodBox.setIcon(QMessageBox::Question);
    methodBox.setText(QCoreApplication::translate("CExposureSeries", "Methode auswählen?"));
    methodBox.setInformativeText(QCoreApplication::translate(
        "CExposureSeries", "Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"));
    QPushButton *byWeight =
        methodBox.addButton(QCoreApplication::translate("CExposureSeries", "Gewichtsbasiert"), QMessageBox::ActionRole);
    QPushButton *byContent =
        methodBox.addButton(QCoreApplication::translate("CExposureSeries", "Inhaltsbasiert"), QMessageBox::ActionRole);
    redButtonStyleSheet(
        methodBox.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole));
    methodBox.setStyleSheet(expandStyleSheet(messageBoxSheet(250, 24)));
    GUI::ExecModal(methodBox);
    const bool contentBased = methodBox.clickedButton() == byContent;
    // Cancel, or closing the box, leaves clickedButton matching neither method, which ends the
    // command here.
    if (!contentBased && methodBox.clickedButton() != byWeight)
        return;
    if (m_pExposureSeries != series)
        return;

    // An exposure without its planes (never merged) cannot be judged: it is kept.
    const auto measurable = [&](const CExposure *e) {
        return (preview ? e->m_pPreviewWeightMap : e->m_pWeightMap) && (preview ? e->m_pPreviewImage : e->m_pImage);
    };
    // The measure not chosen is set to 65535 so the log line shows it as full. The return value is
    // the chosen measure, which is compared with the threshold.
    const auto measure = [&](CExposure *e, double &weightMean, double &content) {
        const uint16_t *weights = preview ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        const uint16_t *image = preview ? e->m_pPreviewImage : e->m_pImage;
        weightMean = contentBased ? 65535.0 : planeMean(weights, w, h);
        content = contentBased ? contentSignificance(image, weights, w, h) : 65535.0;
        return contentBased ? content : weightMean;
    };

    // unused comes from this first pass. The removal pass measures again; this count only sizes
    // the message and the progress fraction.
    int unused = 0;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(kAnalysisStep, false);
        HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Signifikanz-Prüfung"));
        const int count = series->GetExposureCount();
        for (int i = 0; i < count; ++i) {
            CExposure *e = series->GetExposure(i);
            if (e->m_bActive && !e->m_bSynthetic && measurable(e)) {
                double weightMean = 0.0, content = 0.0;
                const double value = measure(e, weightMean, content);
                std::printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", i + 1, weightMean, content, value, threshold);
                if (value < threshold) {
                    std::printf(" (*) %s", e->GetFileName().toLocal8Bit().constData());
                    ++unused;
                }
                std::fputs(" \r\n", stdout);
            }
            HDRProgressThread::reportProgress(kAnalysisStep, float(i + 1) / float(count));
        }
        std::fflush(stdout);
    }

    // Below a screen width of 3840 the smaller button size is used.
    const QString buttonStyle = MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                              : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}");
    if (unused == 0) {
        HDRMessageBox none(this, QMessageBox::Information, tr("Keine ungenutzten Bilder gefunden"),
                           tr("Es konnten keine ungenutzten Bilder gefunden werden."), QString(), tr("Ok"));
        none.setStyleSheet(buttonStyle);
        GUI::ExecModal(none);
        return;
    }

    QMessageBox removeBox;
    removeBox.setIcon(QMessageBox::Question);
    if (unused == 1) {
        removeBox.setText(QCoreApplication::translate("CExposureSeries", "Ungenutztes Bild entfernen?"));
        removeBox.setInformativeText(
            QCoreApplication::translate("CExposureSeries",
                                        "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
                .arg(unused)
                .arg(series->GetExposureCount()));
    } else {
        removeBox.setText(QCoreApplication::translate("CExposureSeries", "Ungenutzte Bilder entfernen?"));
        removeBox.setInformativeText(
            QCoreApplication::translate("CExposureSeries",
                                        "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?")
                .arg(unused)
                .arg(series->GetExposureCount()));
    }
    QPushButton *removeButton =
        removeBox.addButton(QCoreApplication::translate("CExposureSeries", "Entfernen"), QMessageBox::ActionRole);
    redButtonStyleSheet(
        removeBox.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole));
    removeBox.setStyleSheet(expandStyleSheet(messageBoxSheet(250, 24)));
    GUI::ExecModal(removeBox);
    if (removeBox.clickedButton() != removeButton || m_pExposureSeries != series)
        return;

    // reload gathers the paths of active real exposures that are kept, from last to first because
    // of the loop direction. Inactive and synthetic exposures are left out of it.
    QStringList reload;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::announceStep(kRemovalStep, false);
        HDRProgressThread::setProgressTitle(
            QCoreApplication::translate("ProgressWindowTitle", "Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // From the last exposure to the first, so indices ahead stay valid.
        for (int i = series->GetExposureCount() - 1; i >= 0; --i) {
            CExposure *e = series->GetExposure(i);
            if (!e->m_bActive || e->m_bSynthetic)
                continue;
            double weightMean = 0.0, content = 0.0;
            // An exposure without its planes is kept and goes into reload.
            if (measurable(e) && measure(e, weightMean, content) < threshold) {
                series->RemoveExposure(e, true, true);
                ++removed;
                HDRProgressThread::reportProgress(kRemovalStep, float(removed) / float(unused));
            } else {
                reload << e->GetFilePath();
            }
        }
    }
    // The kept list is stored even when the reload is declined below.
    m_ReducedSeriesFiles = reload;
    recalculateHDR(true, false);

    QMessageBox reloadBox;
    reloadBox.setIcon(QMessageBox::Question);
    reloadBox.setText(QCoreApplication::translate("CExposureSeries", "Reduzierte Bildasequenz laden?"));
    reloadBox.setInformativeText(
        QCoreApplication::translate("CExposureSeries", "Wollen Sie die reduzierte Bildsequenz erneut einladen?"));
    QPushButton *reloadButton =
        reloadBox.addButton(QCoreApplication::translate("CExposureSeries", "Neu Laden"), QMessageBox::ActionRole);
    redButtonStyleSheet(reloadBox.addButton(QCoreApplication::translate("CExposureSeries", "Nicht neu laden"),
                                            QMessageBox::RejectRole));
    reloadBox.setStyleSheet(expandStyleSheet(messageBoxSheet(250, 24)));
    GUI::ExecModal(reloadBox);
    if (reloadBox.clickedButton() != reloadButton)
        return;
    // The reduced series replaces the document without the save question.
    const int unsaved = MP_UI_GetUnsavedChanges();
    MP_UI_SetUnsavedChanges(0);
    loadExposureLatitude(reload, true);
    MP_UI_SetUnsavedChanges(unsaved);
}

// ---- Deghosting ----

void HDRMainWindow::autoDeGhost(bool forceUpdate)
{
    // Clears the ghost maps and computes new ones with the slider's relative value, or 0.5 without
    // a slider, inside a progress scope. The operator update is forced afterwards only with
    // forceUpdate.
    CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return;
    {
        HDRProgressThread progress(1, 0);
        series->ClearGhostMaps();
        HDRSlider *slider = m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->m_pDeGhostSlider : nullptr;
        series->AutoDeGhost(slider ? slider->relativeValue() : 0.5f);
    }
    if (forceUpdate)
        operatorUpdatedForced();
}

// Removes every ghost map; the operator update is forced only with forceUpdate.
void HDRMainWindow::clearDeGhost(bool forceUpdate)
{
    if (!m_pExposureSeries)
        return;
    m_pExposureSeries->ClearGhostMaps();
    if (forceUpdate)
        operatorUpdatedForced();
}

// Forces the operator update only when a series is loaded.
void HDRMainWindow::operatorUpdatedIfSeries()
{
    if (m_pExposureSeries)
        operatorUpdatedForced();
}
