/*
 * Runs the benchmark dialog. A QTimer started in showEvent calls calcView on every tick: it copies
 * a 768 x 768 cut-out of the wide picture into the RGB16 work buffer, runs the operators of the
 * current phase on it through s_RunKernel, times them, and hands the converted picture to the
 * gauge label. Per-phase tick counts and summed frame times feed updateReport, which builds the
 * HTML report: megapixel rates per phase and, after 25,000 ms, the points and stars, with usage
 * events sent once per show. The engine settings are overridden for each tick and restored after
 * it, and done deletes the timer so ticks stop when the dialog closes.
 */
#include "batch/HDRBenchmarkWindow.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_DisplayConvert.h"
#include "gui/ComboBox.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

// Both constructors call this, so the image resources are registered before either of them loads a
// ":/images" file.
static void initBenchmarkImages() { Q_INIT_RESOURCE(BenchmarkImages); }

namespace {

// 768 * 768 = 589,824 pixels; the work buffer holds three 16-bit values per pixel.
constexpr int kPixels = HDRBenchmarkWindow::kSize * HDRBenchmarkWindow::kSize;
// The end of the five timed phases in ms: 5 x 5,000.
constexpr double kTimedEnd = 25000.0;
// Ticks that start before this still rebuild the report.
constexpr double kReportEnd = 25250.0;

// Indexed by phase - 1; runPhase runs one of these for phases 1..5, and phase 6 uses keys of its
// own.
const char *const kPhaseKeys[5] = {"MP_calcPixelPlastics", "MP_calcPixelRotate", "MP_calcPixelLocalContrast",
                                   "MP_calcPixelHueShift", "MP_calcPixelPencilPaint"};
// QT_TRANSLATE_NOOP only marks these strings; updateReport translates them in the "Benchmark"
// context, with the same index as kPhaseKeys.
const char *const kPhaseHeadings[5] = {
    QT_TRANSLATE_NOOP("Benchmark", "Strukturbeleuchtung"), QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
    QT_TRANSLATE_NOOP("Benchmark", "Skizze")};

// Every opener is closed by a separate "</font>" in the report; for example, text size index 1
// plus 3 gives size 4.
QString fontOpen(int size) { return QStringLiteral("<font size=\"%1\">").arg(size); }

// A flat mask curve through six points: the whole picture is treated.
void setFlatSpline(MP_Params *params, int row)
{
    // X positions 0, 0.2 .. 1.0 go to the even columns and y = 1.0 to the odd ones, so twelve
    // columns of the row are written.
    for (int i = 0; i < 6; ++i) {
        params->p[row][2 * i] = 0.2f * float(i);
        params->p[row][2 * i + 1] = 1.0f;
    }
}

// Each phase calls this on the row just after the last row it set itself, for example row 3 after
// rows 0..2 in phase 1.
void setLayerRow(MP_Params *params, int row)
{
    params->p[row][0] = 0.0f;
    params->p[row][1] = 100.0f;
}

} // namespace

// ---- Gauge ---------------------------------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget *parent) : QLabel(parent)
{
    initBenchmarkImages();
    setMouseTracking(false);
    m_GaugeImage = QImage(QStringLiteral(":/images/Tacho.png"));
}

benchmarkQLabel::~benchmarkQLabel() = default;

float benchmarkQLabel::targetAngleFor(float frameTime)
{
    // The rate is 1000 / frameTime frames per second, and the angle is 10 * log base 1.35 of (rate
    // + 1) - 120. At 1000 ms: log1.35(2) = 2.31, so the angle is -96.9; at 10 ms: log1.35(101) =
    // 15.38, so 33.8. A frame time of 0 gives infinity.
    return 10.0f * std::log(1000.0f / frameTime + 1.0f) / std::log(1.35f) - 120.0f;
}

QColor benchmarkQLabel::needleColour(float shownAngle)
{
    // The colour stops red, yellow and green, at -120, 0 and +120 degrees.
    static const int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Maps -120..+120 onto 0..2, clamped below 2 so that i is 0 or 1 and stops[i + 1] stays in
    // range. For example, 60 degrees gives f = 1.5, i = 1 and w = 0.5, which is colour (127, 255,
    // 0).
    const float f = std::clamp((shownAngle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const int i = int(f);
    const float w = f - float(i);
    int channel[3];
    for (int c = 0; c < 3; ++c)
        channel[c] = int(float(stops[i][c]) * (1.0f - w) + float(stops[i + 1][c]) * w);
    return QColor(channel[0], channel[1], channel[2]);
}

void benchmarkQLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Source mode copies the processed picture without blending; SourceOver below then blends the
    // gauge image's transparency on top of it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap picture = pixmap();
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture, picture.rect());

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Drawn at an offset of (4, 4); the pivot in the translate below adds the same 4 so the needle
    // turns about the gauge's centre.
    painter.drawImage(4, 4, m_GaugeImage);

    // A frame too short for the clock to see has no rate; the needle keeps its target then,
    // instead of turning to infinity and never coming back.
    const float target = targetAngleFor(m_fFrameTime);
    if (std::isfinite(target))
        m_fTargetAngle = target;
    // Each paint closes 7.5 % of the remaining gap, so a gap of 100 becomes 92.5. The needle
    // therefore moves only as often as the label is painted.
    m_fShownAngle += (m_fTargetAngle - m_fShownAngle) * 0.075f;

    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(needleColour(m_fShownAngle), Qt::SolidPattern));
    painter.translate(m_GaugeImage.width() / 2 + 4, m_GaugeImage.height() / 2 + 4);
    // The needle polygon points up (tip at y = -26), so 0 degrees points straight up and -120
    // points to the lower left.
    painter.rotate(m_fShownAngle);
    static const QPointF needle[4] = {QPointF(0, -26), QPointF(-5, 10), QPointF(0, 5), QPointF(5, 10)};
    painter.drawPolygon(needle, 4, Qt::OddEvenFill);
}

// ---- Window --------------------------------------------------------------------------------------

HDRBenchmarkWindow::KernelRunner HDRBenchmarkWindow::s_RunKernel = &HDRBenchmarkWindow::executeKernel;

// The default target of s_RunKernel; it passes every argument on unchanged to the OpenCLManager
// singleton.
int HDRBenchmarkWindow::executeKernel(const char *key, int width, int height, unsigned short *src,
                                      unsigned short *dst, int srcBytesPerPixel, int dstBytesPerPixel,
                                      MP_Params *params, int stepId, float offset, float range, bool upload,
                                      bool download)
{
    return OpenCLManager::getInstance()->executeKernel(key, width, height, src, dst, srcBytesPerPixel,
                                                        dstBytesPerPixel, params, stepId, offset, range, upload,
                                                        download);
}

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    initBenchmarkImages();
    setWindowTitle(tr("Benchmark Window Title"));
    const int screenWidth = MP_UI_GetScreenWidth();

    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The column goes into the base dialog's m_pMainLayout.
    m_pMainLayout->addLayout(column);

    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    // The width is 450 at smaller screens, 490 from 2560 and 530 from 3840; the report view at 159
    // copies this width.
    m_pTextSizeComboBox->setFixedWidth(450 + (screenWidth >= 2560 ? 40 : 0) + (screenWidth >= 3840 ? 40 : 0));
    m_pTextSizeComboBox->setFixedHeight(screenWidth >= 3840 ? 32 : 24);
    m_pTextSizeComboBox->setToolTip(GUI::TooltipHtml(tr("tooltip BenchnarkWindow TextSize Combobox")));
    m_pTextSizeComboBox->addItem(tr("textgröße: klein"));
    m_pTextSizeComboBox->addItem(tr("textgröße: normal"));
    m_pTextSizeComboBox->addItem(tr("textgröße: groß"));
    m_pTextSizeComboBox->addItem(tr("textgröße: sehr groß"));
    // The index is set before the connect below, so this change does not reach updateReport before
    // the report view exists.
    m_pTextSizeComboBox->setCurrentIndex(1);
    connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this, &HDRBenchmarkWindow::textSizeComboBoxChanged);
    column->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto *pictureRow = new QHBoxLayout();
    m_pGaugeLabel = new benchmarkQLabel(this);
    m_pGaugeLabel->setScaledContents(true);
    // A fixed kSize, so the 768 x 768 pixmap is shown at its own size despite the scaled contents.
    m_pGaugeLabel->setFixedSize(kSize, kSize);
    pictureRow->addWidget(m_pGaugeLabel);
    m_pReportView = new QTextBrowser(this);
    m_pReportView->setReadOnly(true);
    m_pReportView->setFixedSize(m_pTextSizeComboBox->width(), kSize);
    m_pReportView->setContextMenuPolicy(Qt::NoContextMenu);
    m_pReportView->setOpenExternalLinks(true);
    pictureRow->addWidget(m_pReportView);
    column->addLayout(pictureRow);

    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    if (screenWidth >= 3840)
        m_pExitButton->setFixedSize(120, 42);
    else
        m_pExitButton->setFixedSize(90, 34);
    m_pExitButton->setToolTip(GUI::TooltipHtml(tr("tooltip BenchnarkWindow verlassen")));
    // g_pShellServices is checked before each use in this file.
    if (g_pShellServices)
        g_pShellServices->greenButtonStyleSheet(m_pExitButton);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
    column->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);

    // With nothrow new, a failed allocation leaves the pointer null and calcView skips its work.
    // Three uint16 per pixel is the 6 bytes per pixel that runPhase passes to the kernels.
    m_pWorkBuffer.reset(new (std::nothrow) std::uint16_t[std::size_t(kPixels) * 3]);
    // One uint32 per pixel, the ARGB32 target of MP_MT_RGB16ToARGB32.
    m_pDisplayBuffer.reset(new (std::nothrow) std::uint32_t[std::size_t(kPixels)]);
    m_strReport.clear();
    m_bFinished = false;
    m_pTimer = nullptr;
    m_fTimerInterval = 1.0f;
    m_dStartTime = MP_GetTime();
    m_dElapsed = 0.0;
    m_fCurrentOffset = m_fTargetOffset = 0.0f;
}

HDRBenchmarkWindow::~HDRBenchmarkWindow() = default;

void HDRBenchmarkWindow::showEvent(QShowEvent *event)
{
    // Loaded on the first show only, scaled to a height of 768 and converted to RGB32, which is
    // the format fillWorkBuffer demands. Offsets up to 3072 need a width of at least 3840 columns.
    if (m_WideImage.isNull()) {
        const QImage picture(QStringLiteral(":/images/Benchmark1.png"));
        if (!picture.isNull())
            m_WideImage = picture.scaledToHeight(kSize, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    }
    // Each show measures from scratch: the sums are zeroed, and the cleared flag lets the finish
    // events be sent again.
    m_bFinished = false;
    m_dStartTime = MP_GetTime();
    m_dElapsed = 0.0;
    std::fill(std::begin(m_fPhaseCount), std::end(m_fPhaseCount), 0.0f);
    std::fill(std::begin(m_fPhaseSum), std::end(m_fPhaseSum), 0.0f);
    m_fCurrentOffset = m_fTargetOffset = 0.0f;

    // One tick runs at once, before the timer starts, so the picture and report are filled on the
    // first show.
    calcView();
    updateReport();

    m_fTimerInterval = 1.0f;
    // Deletes the timer of an earlier show; done has nulled it if the dialog was closed.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    // A 1 ms interval: ticks come as fast as the event loop allows, so their rate is limited by
    // the processing time.
    m_pTimer->start(int(m_fTimerInterval));
    // The information panel of the base is not used here.
    QDialog::showEvent(event);
}

void HDRBenchmarkWindow::done(int r)
{
    // Nulling the pointer stops a second delete in the next showEvent.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRBenchmarkWindow::exitClicked()
{
    // A cancel is counted only before the result; after m_bFinished the button only closes the
    // dialog.
    if (!m_bFinished && g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0582_BenchmarkCancelled"));
    // Sets the needle to its rest position of -120 degrees.
    m_pGaugeLabel->m_fTargetAngle = -120.0f;
    m_pGaugeLabel->m_fShownAngle = -120.0f;
    close();
}

// The index is not used; updateReport reads the combo box itself.
void HDRBenchmarkWindow::textSizeComboBoxChanged(int) { updateReport(); }

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params *params, qint32 row, float v0, float v1, float v2, float v3,
                                             float v4, float v5, float v6, float v7)
{
    // A null record or a row outside 0 .. MP_MAX_PARAMETER - 1 is ignored; otherwise columns 0..7
    // of the row are overwritten.
    if (!params || row < 0 || row >= MP_MAX_PARAMETER)
        return;
    const float values[8] = {v0, v1, v2, v3, v4, v5, v6, v7};
    std::copy(std::begin(values), std::end(values), params->p[row]);
}

int HDRBenchmarkWindow::phaseAt(double t)
{
    if (t > kTimedEnd)
        return 6;
    for (int k = 0; k < 5; ++k)
        if (t > 5000.0 * k && t < 5000.0 * (k + 1))
            return k + 1;
    return 0;
}

void HDRBenchmarkWindow::fillWorkBuffer(const QImage &wide, int offset, std::uint16_t *work)
{
    // With offset 3072, the picture must be at least 3,840 columns wide. When the check fails, the
    // buffer keeps its previous contents.
    if (!work || offset < 0 || wide.format() != QImage::Format_RGB32 || wide.height() < kSize ||
        wide.width() < offset + kSize)
        return;
    // Scan lines, not QImage::pixel: that would be 590,000 calls a tick.
    for (int y = 0; y < kSize; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(wide.constScanLine(y)) + offset;
        std::uint16_t *out = work + std::size_t(y) * kSize * 3;
        for (int x = 0; x < kSize; ++x) {
            // Scales 8 bits to 16 by multiplying by 256, so 255 becomes 65,280.
            out[3 * x] = std::uint16_t(qRed(line[x]) * 256);
            out[3 * x + 1] = std::uint16_t(qGreen(line[x]) * 256);
            out[3 * x + 2] = std::uint16_t(qBlue(line[x]) * 256);
        }
    }
}

float HDRBenchmarkWindow::glide(float current, float target, float frameTime)
{
    // For example, a gap of 768 at a frame time of 20 ms gives a step of 76.8; at 0.1 ms the step
    // is 0.384, which is raised to 1. An equal current and target return unchanged.
    float step = (target - current) * 0.005f * frameTime;
    if (step > 0.0f) {
        step = std::max(step, 1.0f);
        return std::min(current + step, target);
    }
    if (step < 0.0f) {
        step = std::min(step, -1.0f);
        return std::max(current + step, target);
    }
    return current;
}

void HDRBenchmarkWindow::initParams(MP_Params *params)
{
    // Zeroing the record leaves every row and field not set below or in runPhase at 0.
    std::memset(params, 0, sizeof(*params));
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
}

void HDRBenchmarkWindow::runPhase(int phase, double t, MP_Params *params)
{
    // Phase 0, as at a boundary, runs nothing and leaves the buffer as it was copied.
    if (phase < 1 || phase > 6)
        return;
    // Time in ms drives the sines below, so the parameters drift smoothly within a phase.
    const float ft = float(t);
    MP_Params &p = *params;
    // The work buffer is both source and destination at 6 bytes per pixel, with step id -1 and
    // upload and download both set. The kernel's return value is ignored.
    auto run = [&](const char *key) {
        s_RunKernel(key, kSize, kSize, m_pWorkBuffer.get(), m_pWorkBuffer.get(), 6, 6, params, -1, 0.0f, 0.0f,
                    true, true);
    };
    switch (phase) {
    case 1:
        // The target offset is 768 * (phase - 1), so each phase processes its own part of the wide
        // picture, and glide slides the cut-out there.
        m_fTargetOffset = 0.0f;
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.85f + 0.15f * std::sin(0.0017f * ft);
        // The sine and cosine of the same argument move (p[2][0], p[2][1]) round a circle of
        // radius 0.5 about (0.5, 0.5), once every 2π / 0.0009 ≈ 6,981 ms.
        p.p[2][0] = 0.5f + 0.5f * std::sin(0.0009f * ft);
        p.p[2][1] = 0.5f + 0.5f * std::cos(0.0009f * ft);
        setLayerRow(params, 3);
        break;
    case 2:
        m_fTargetOffset = 768.0f;
        p.p[0][0] = 0.5f + 0.05f * std::sin(0.0017f * ft);
        p.p[1][0] = 0.5f + 0.15f * std::sin(0.0025f * ft);
        p.p[2][0] = 0.2f + 0.1f * std::sin(0.0011f * ft);
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        setLayerRow(params, 4);
        break;
    case 3:
        m_fTargetOffset = 1536.0f;
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.63f + 0.37f * std::sin(0.0037f * ft);
        setFlatSpline(params, 2);
        setLayerRow(params, 3);
        break;
    case 4: {
        m_fTargetOffset = 2304.0f;
        // Six slightly different frequencies make the six rows drift out of step with one another.
        static const float c[6] = {0.0011f, 0.0012f, 0.0013f, 0.0014f, 0.0015f, 0.0016f};
        for (int k = 0; k < 6; ++k)
            p.p[k][0] = 0.5f + 0.35f * std::sin(c[k] * ft);
        setLayerRow(params, 6);
        break;
    }
    case 5: {
        m_fTargetOffset = 3072.0f;
        static const float c[6] = {0.0011f, 0.0013f, 0.0015f, 0.0017f, 0.0019f, 0.0021f};
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.5f + 0.25f * std::sin(0.0027f * ft);
        for (int i = 0; i < 6; ++i) {
            // Row 2 takes the same x positions as setFlatSpline, but each y value swings between 0
            // and 1.
            p.p[2][2 * i] = 0.2f * float(i);
            p.p[2][2 * i + 1] = 0.5f + 0.5f * std::sin(c[i] * ft);
        }
        setLayerRow(params, 3);
        break;
    }
    case 6:
        // The untimed show swings the cut-out over the whole picture; the next tick copies there.
        m_fTargetOffset = m_fCurrentOffset = 3071.0f * (0.5f + 0.5f * std::cos(0.000057f * (ft - 25000.0f)));
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f + 0.05f * std::sin(0.00031f * ft);
        p.p[2][0] = 0.3f + 0.1f * std::sin(0.00043f * ft);
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        setLayerRow(params, 4);
        // Phase 6 runs two operators per tick, and the rows are rewritten between them.
        run("MP_calcPixelRotate");
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.9f;
        p.p[2][0] = 0.5f + 0.35f * std::sin(0.00051f * ft);
        p.p[2][1] = 0.5f + 0.35f * std::cos(0.00063f * ft);
        setFlatSpline(params, 3);
        setLayerRow(params, 4);
        run("MP_calcPixelWarp");
        // Returns here so that the single run below is not added.
        return;
    }
    run(kPhaseKeys[phase - 1]);
}

void HDRBenchmarkWindow::calcView()
{
    // The engine settings of the benchmark hold for this tick's runs only.
    const float unitKernelMultiplier = MP_UI_GetUnitKernelMultiplier();
    const float loopstepMultiplier = MP_UI_GetLoopstepMultiplier();
    const float kernelExponent = MP_UI_GetKernelExponent();
    const int preFilterFlags = MP_UI_GetPreFilterFlags();
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetLoopstepMultiplier(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetVerbose(0);
    MP_UI_SetPreFilterFlags(0);

    // The copy uses the offset from the previous tick's glide, and it is done before t0, so the
    // frame time covers only the operators.
    fillWorkBuffer(m_WideImage, int(m_fCurrentOffset), m_pWorkBuffer.get());

    // The time since this show began, in ms.
    m_dElapsed = MP_GetTimeSince(m_dStartTime);
    const double t = m_dElapsed;
    // Without a buffer nothing runs and there is no frame time: the tick then moves nothing,
    // counts nothing and leaves the gauge as it was.
    bool measured = false;
    double frameTime = 0.0;
    if (m_pWorkBuffer && m_pDisplayBuffer) {
        const double t0 = MP_GetTime();
        MP_Params params;
        initParams(&params);
        // phaseAt(t) is taken again at 409 with the same t, so the count goes to the phase that
        // actually ran.
        runPhase(phaseAt(t), t, &params);
        // In phase 6 this spans both operators; phase 6 is not counted in the report.
        frameTime = MP_GetTimeSince(t0);
        measured = true;

        // The QImage wraps the display buffer without copying it, at 768 * 4 = 3,072 bytes per
        // line.
        MP_MT_RGB16ToARGB32(kSize, kSize, m_pWorkBuffer.get(), m_pDisplayBuffer.get());
        const QImage picture(reinterpret_cast<const uchar *>(m_pDisplayBuffer.get()), kSize, kSize, kSize * 4,
                             QImage::Format_RGB32);
        const SThreadSafePixmap pixmap(&picture);
        m_pGaugeLabel->setPixmap(pixmap.m_Pixmap);
    }

    if (measured) {
        m_fCurrentOffset = glide(m_fCurrentOffset, m_fTargetOffset, float(frameTime));
        const int phase = phaseAt(t);
        // Boundary ticks (phase 0) and the untimed show (phase 6) are not counted.
        if (phase >= 1 && phase <= 5) {
            m_fPhaseCount[phase - 1] += 1.0f;
            m_fPhaseSum[phase - 1] += frameTime;
        }
    }
    // A last timed tick that ends beyond the report's end would otherwise leave the result unshown.
    if (t < kReportEnd || (t > kTimedEnd && !m_bFinished))
        updateReport();
    if (measured)
        m_pGaugeLabel->m_fFrameTime = float(frameTime);

    MP_UI_SetVerbose(1);
    MP_UI_SetLoopstepMultiplier(loopstepMultiplier);
    MP_UI_SetKernelExponent(kernelExponent);
    MP_UI_SetUnitKernelMultiplier(unitKernelMultiplier);
    MP_UI_SetPreFilterFlags(preFilterFlags);
}

// ---- Report --------------------------------------------------------------------------------------

float HDRBenchmarkWindow::phaseRate(float count, float sum)
{
    // A phase without ticks rates 0 and gets no section in the report.
    if (count <= 0.0f)
        return 0.0f;
    // sum / count is the mean ms per tick, and the 0.001 keeps the divisor above zero. At a mean
    // of 100 ms: 2560 / 100.001 * 589,824 / 1,000,000 ≈ 15.10.
    return 2560.0f / (sum / count + 0.001f) * 768.0f * 768.0f / 1000000.0f;
}

float HDRBenchmarkWindow::points(const float rates[5])
{
    // The factor is 9.80665 * 1.414 ≈ 13.867; five rates of 15.10 sum to 75.5, which gives about
    // 1,047 points.
    return (rates[0] + rates[1] + rates[2] + rates[3] + rates[4]) * 9.80665f * 1.414f;
}

QString HDRBenchmarkWindow::starLine(float points)
{
    // Lower bounds of the sixteen quarter steps above one star.
    static const float bounds[16] = {1000, 1300, 1700, 2200, 2800, 3500, 4300, 5200,
                                     6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};
    // Counts the bounds at or below the points. 1,047 passes only 1,000, giving 1 quarter: one
    // full star and one quarter star, "(1.25/5)". Below 1,000 the line shows one star; at 16,000
    // and above, five.
    int quarters = 0;
    while (quarters < 16 && points >= bounds[quarters])
        ++quarters;
    const int full = 1 + quarters / 4;
    const int part = quarters % 4;
    QString line;
    for (int i = 0; i < 5; ++i) {
        const int fill = i < full ? 100 : i == full ? part * 25 : 0;
        // The picture names carry the fill as three zero-padded digits, from Star000 to Star100.
        line += QStringLiteral("<img src=\":images/Star%1.png\">").arg(fill, 3, 10, QLatin1Char('0'));
    }
    return line + QStringLiteral(" (") + QString::number(1.0 + quarters * 0.25) + QStringLiteral("/5)");
}

QString HDRBenchmarkWindow::pointsBandEvent(float points)
{
    // The first bound at or above the points picks the event. 1,047 gives i = 2 and
    // "0585_Benchmark_to01500pts"; above 25,000 the event is 0596.
    static const int bounds[13] = {500, 1000, 1500, 2000, 3000, 4000, 5000, 7500, 10000, 12500, 15000, 20000, 25000};
    for (int i = 0; i < 13; ++i)
        if (points <= float(bounds[i]))
            return QString::asprintf("%04d_Benchmark_to%05dpts", 583 + i, bounds[i]);
    return QStringLiteral("0596_Benchmark_MOREpts");
}

void HDRBenchmarkWindow::updateReport()
{
    // The index 0..3 is added to every font size in the report; without the combo box it is 0.
    const int s = m_pTextSizeComboBox ? m_pTextSizeComboBox->currentIndex() : 0;
    const QString name = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL");
    const double t = m_dElapsed;

    m_strReport.clear();
    m_strReport += QStringLiteral("<center>");
    m_strReport += fontOpen(s + 3);
    m_strReport += QStringLiteral("<u>") +
                   QStringLiteral("%1 %2 - %3%4")
                       .arg(name, QCoreApplication::translate("Program", "TAVREL VERSION_PRO"),
                            QStringLiteral("V1.14.03607"), QString()) +
                   QStringLiteral("</u>") + QStringLiteral("<br/><br/>");
    m_strReport += QStringLiteral("</font>");

    m_strReport += fontOpen(s + 5);
    m_strReport += QCoreApplication::translate("Benchmark", "Benchmark") + QStringLiteral("<br/>");
    m_strReport += QStringLiteral("</font>");

    m_strReport += fontOpen(s + 3);
    const QString openCL = g_pShellServices ? g_pShellServices->getOpenCLVersionText() : QString();
    m_strReport += g_pShellServices ? g_pShellServices->getOperatingSystemText() : QString();
    // The OpenCL text is shown only in GPU mode and when it is non-empty; otherwise the thread
    // count is shown.
    if (!openCL.isEmpty() && MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU)
        m_strReport += QStringLiteral(" - ") + openCL;
    else
        m_strReport += QStringLiteral(" - %1 logical cores").arg(MP_UI_GetThreadCount());
    m_strReport += QStringLiteral("<br/>");
    m_strReport += QDate::currentDate().toString(QStringLiteral("dd.MMMM yyyy")) + QStringLiteral(" - ") +
                   QTime::currentTime().toString(Qt::TextDate);
    m_strReport += QStringLiteral("<br/><br/>");
    m_strReport += QStringLiteral("</font>");

    float rates[5];
    for (int k = 0; k < 5; ++k) {
        // Rates are computed for all five phases, so points sums 0 for a phase that never ticked.
        rates[k] = phaseRate(m_fPhaseCount[k], m_fPhaseSum[k]);
        if (m_fPhaseCount[k] <= 0.0f)
            continue;
        // Unlike phaseAt, this includes the phase's start time; the running phase's rate is shown
        // in dark red.
        const bool running = t >= 5000.0 * k && t < 5000.0 * (k + 1);
        m_strReport += fontOpen(s + 3);
        m_strReport += QStringLiteral("<b>") + QCoreApplication::translate("Benchmark", kPhaseHeadings[k]) +
                       QStringLiteral("</b><br/>");
        if (running)
            m_strReport += QStringLiteral("<font color=\"#4f0f0f\">");
        m_strReport += QString::asprintf("%6.2f ", double(rates[k])) +
                       QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + QStringLiteral("<br/>");
        if (running)
            m_strReport += QStringLiteral("</font>");
        m_strReport += QStringLiteral("</font>");
        m_strReport += fontOpen(s + 2) + QStringLiteral("<br/></font>");
    }

    // After the timed end the points appear; m_bFinished limits the finish events to one pair per
    // show.
    if (t > kTimedEnd) {
        const float q = points(rates);
        m_strReport += QStringLiteral("<br/>");
        m_strReport += fontOpen(s + 4);
        m_strReport += QStringLiteral("<b>") + QCoreApplication::translate("Benchmark", "Ihr Ergebnis") +
                       QStringLiteral("</b><br/>");
        m_strReport += QString::asprintf("%6.0f ", double(q)) + QStringLiteral(" ") + name + QStringLiteral("-") +
                       QCoreApplication::translate("Benchmark", "Marks");
        m_strReport += QStringLiteral("<br/>");
        m_strReport += starLine(q);
        m_strReport += QStringLiteral("<br/>");
        if (!m_bFinished) {
            m_bFinished = true;
            if (g_pShellServices) {
                g_pShellServices->addUsageEvent(QStringLiteral("0581_BenchmarkFinished"));
                g_pShellServices->addUsageEvent(pointsBandEvent(q));
            }
        }
    }
    m_strReport += QStringLiteral("</font>");
    m_strReport += QStringLiteral("</center>");
    // setHtml replaces the whole contents, so every call rebuilds the report in full.
    m_pReportView->setHtml(m_strReport);
}
