/*
 * Shows the shell's current image as an interactive panorama in a fixed-size view sized from the
 * primary screen. A timer started in showEvent repeatedly calls calcView. Each call advances yaw
 * and pitch by the drifts that mouse drags set, or follows a counter-driven path in automatic
 * mode, and eases the zoom toward the target set by the wheel. It then renders into the shared
 * scratch buffer and puts the frame on the label. The two mouse-inversion switches are loaded from
 * and saved to an INI file in the user folder, and done deletes the timer.
 */
#include "tools/HDRPanoramaView.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Panorama.h"
#include "engine/image/MP_RenderCommon.h"
#include "gui/Cursors.h"
#include "gui/Dialog.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"
#include "platform/WholeFile.h"
#include "tools/panorama/PanoramaView.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr float kPi = 3.1415927f;
// Pitch is clamped to plus or minus kHalfPi, which is looking straight up or straight down.
constexpr float kHalfPi = 1.5707963f;
// These are the key names stored in the INI file; renaming them would lose switches that were
// saved earlier.
const char *const kVertikalKey = "mousevertikalinvert";
const char *const kHorizontalKey = "mousehorizontalinvert";

bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

} // namespace

// The width is a factor f (starting at 0.9) of the screen width and the height is half of that,
// each rounded down to a multiple of 32. For example, 1920 by 1080 gives 1728 by 864 on the first
// try. While the height reaches the screen height, f drops by 0.05, and the loop stops once f
// nears 0.1 whatever the height.
QSize HDRPanoramaView::viewSizeForScreen(int screenWidth, int screenHeight)
{
    float f = 0.9f;
    auto compute = [&](int &width, int &height) {
        width = int(float(screenWidth) * f) & ~31;
        height = int(float(screenWidth) * f * 0.5f) & ~31;
    };
    int width = 0, height = 0;
    compute(width, height);
    while (height >= screenHeight && f - 0.05f > 0.05f) {
        f -= 0.05f;
        compute(width, height);
    }
    return QSize(width, height);
}

QString HDRPanoramaView::settingsFilePath()
{
    // The folder comes from the shell services when they exist, otherwise from the per-user
    // folder. The file name is appended without adding a separator.
    const QString folder = g_pShellServices ? g_pShellServices->getUserFolder() : MP_PerUserFolder();
    return folder + QStringLiteral("panorama.ini");
}

// The switches' icons are compiled into this library; a static library registers them only when asked.
static void initPanoramaIcons() { Q_INIT_RESOURCE(ToolWindowIcons); }

HDRPanoramaView::HDRPanoramaView(QWidget *parent) : HDRInfoDialog(parent)
{
    initPanoramaIcons();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the view is sized as if for a 1920 by 1080 screen.
    const QSize screenSize = screen ? screen->size() : QSize(1920, 1080);
    const QSize view = viewSizeForScreen(screenSize.width(), screenSize.height());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Panorama Viewer"));

    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The view is inserted at index 0, so it sits above everything else in the main layout.
    m_pMainLayout->insertLayout(0, column);

    m_pViewArea = new panoviewQScrollArea(this);
    m_pViewArea->setAlignment(Qt::AlignCenter);
    // Scroll bars are off because the view has a fixed size and moving happens by dragging, which
    // the area reports as cursorDrag.
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setCursor(g_CursorDragDirection);
    m_pViewArea->setFixedSize(view);
    // Tracking on both the area and its viewport lets mouse moves reach them even with no button
    // pressed.
    m_pViewArea->setMouseTracking(true);
    m_pViewArea->viewport()->setMouseTracking(true);
    connect(m_pViewArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pViewArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    m_pViewLabel = new panoviewQLabel();
    m_pViewLabel->setMouseTracking(false);
    // Scaled contents plus the same fixed size make each rendered frame fill the label exactly.
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(view);
    m_pViewArea->setWidget(m_pViewLabel);
    column->addWidget(m_pViewArea);

    const bool large = largeScreen();
    // Buttons are larger on screens at least 3840 pixels wide.
    const QSize wide = large ? QSize(150, 42) : QSize(120, 34);
    const QSize square = large ? QSize(42, 42) : QSize(34, 34);
    const QSize narrow = large ? QSize(120, 42) : QSize(90, 34);
    auto *row = new QHBoxLayout();
    // This helper makes a fixed-size button with an HTML tooltip, adds it to the row and returns
    // it; buttons appear left to right in the order they are created.
    auto button = [&](const QString &text, const QSize &size, const QString &tip, Qt::Alignment align) {
        auto *b = new QPushButton(text, this);
        b->setFixedSize(size);
        b->setToolTip(GUI::TooltipHtml(tip));
        row->addWidget(b, 0, align | Qt::AlignVCenter);
        return b;
    };
    m_pResetButton = button(tr("Panorama Reset"), wide, tr("tooltip Panoramaview reset"), Qt::AlignLeft);
    m_pMouseVertikalInvertButton =
        button(QString(), square, tr("tooltip Panoramaview MouseVertikalInvert"), Qt::AlignRight);
    m_pMouseVertikalInvertButton->setIcon(QIcon::fromTheme(QStringLiteral("MouseInvertVertikal"), QIcon()));
    m_pMouseVertikalInvertButton->setCheckable(true);
    m_pMouseHorizontalInvertButton =
        button(QString(), square, tr("tooltip Panoramaview MouseHorizontalInvert"), Qt::AlignLeft);
    m_pMouseHorizontalInvertButton->setIcon(QIcon::fromTheme(QStringLiteral("MouseInvertHorizontal"), QIcon()));
    m_pMouseHorizontalInvertButton->setCheckable(true);
    m_pAutoButton = button(tr("Panorama Automatic"), narrow, tr("tooltip Panoramaview automatic"), Qt::AlignLeft);
    m_pAutoButton->setCheckable(true);
    m_pExitButton = button(tr("Panorama Exit"), narrow, tr("tooltip Panoramaview verlassen"), Qt::AlignRight);
    // The exit button gets the green style only when shell services exist.
    if (g_pShellServices)
        g_pShellServices->greenButtonStyleSheet(m_pExitButton);
    column->addLayout(row);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pMouseVertikalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pMouseHorizontalInvertButton, &QPushButton::clicked, this,
            &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // This sets the starting view. It runs after m_pAutoButton exists, so stopAutomatic can
    // uncheck that button.
    resetClicked();
    // The counter is set only here and resetClicked leaves it alone, so automatic mode later
    // continues along its path instead of restarting.
    m_iAutoCounter = 0;
}

HDRPanoramaView::~HDRPanoramaView() = default;

void HDRPanoramaView::showEvent(QShowEvent *event)
{
    m_bRedraw = true;
    // Rendering once here updates m_fLastCalcTime, which the interval below is based on.
    calcView();
    // Without a picture a frame costs next to nothing; a timer firing every millisecond would
    // only burn time. The motion is scaled by the interval, so its speed stays the same.
    m_fFrameInterval = std::max(10.0f, m_pViewLabel->m_fLastCalcTime * 1.5f + 1.0f);
    // Deleting the earlier timer stops repeated showings from running several timers at once;
    // deleting null does nothing.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    // Settings are reloaded on every showing; if the file is missing, the switches keep their
    // current state.
    loadSettings();
    HDRInfoDialog::showEvent(event);
}

void HDRPanoramaView::done(int r)
{
    // The pointer is cleared after deletion so that the next showEvent does not delete the timer a
    // second time.
    delete m_pTimer;
    m_pTimer = nullptr;
    HDRInfoDialog::done(r);
}

void HDRPanoramaView::calcView()
{
    const double start = MP_GetTime();
    // This is 4 bytes per pixel, matching the ARGB32 frame built below.
    const std::size_t bytes = std::size_t(m_iViewWidth) * std::size_t(m_iViewHeight) * 4;
    // The scratch buffer may belong to a running operator; it must not be reallocated under it.
    unsigned char *buffer = bytes && !MP_RenderEngineBusy() ? MP_GetBuffer(bytes) : nullptr;

    // The frame is skipped when the zoom is within 0.01 of its target, both drifts are nearly
    // zero, and neither a redraw nor automatic mode is pending.
    if (std::fabs(m_fZoom - m_fTargetZoom) < 0.01f && std::fabs(m_fYawDrift) < 0.0001f &&
        std::fabs(m_fPitchDrift) < 0.0001f && !m_bRedraw && !m_bAutomatic)
        return;

    // Motion is scaled by e/30, so a drift is measured per 30 ms. For example, a drift of 0.003 at
    // a 31 ms interval adds 0.0031 to yaw each frame.
    const float e = m_fFrameInterval;
    const float target = m_fTargetZoom;
    m_fYaw += e * m_fYawDrift / 30.0f;
    m_fPitch += e * m_fPitchDrift / 30.0f;
    // At either pole, pitch is clamped and its drift stopped, so the view never tips over.
    if (m_fPitch <= -kHalfPi) {
        m_fPitch = -kHalfPi;
        m_fPitchDrift = 0.0f;
    }
    if (m_fPitch >= kHalfPi) {
        m_fPitch = kHalfPi;
        m_fPitchDrift = 0.0f;
    }
    if (m_bAutomatic) {
        // The counter advances by 2 each frame, and yaw and pitch follow slow sums of cosine and
        // sine waves of it. Pitch stays within plus or minus 0.24.
        m_iAutoCounter += 2;
        const float t = float(m_iAutoCounter);
        m_fYaw = 0.7721f * kPi * std::cos(1.3f * 0.000179f * t * e / 30.0f) +
                 kPi * std::sin(1.3f * 0.000473f * t * e / 30.0f);
        m_fPitch = 0.12f * std::cos(1.2f * 0.0037f * t * e / 30.0f) + 0.12f * std::sin(1.2f * 0.0017f * t * e / 30.0f);
    } else {
        // Bounded so that a slow frame (over 1.2 s) cannot turn the decay into a growing spin.
        const float decay = std::max(0.0f, 1.0f - e * 0.05f / 30.0f);
        // For example, at a 31 ms interval each drift keeps about 0.948 of itself per frame.
        m_fYawDrift *= decay;
        m_fPitchDrift *= decay;
    }
    // At most the whole way to the target: beyond that the zoom would overshoot and oscillate.
    m_fZoom += (target - m_fZoom) * std::min(1.0f, 0.1f * e / 30.0f);

    int width = 0, height = 0;
    // Without shell services or a current image nothing is rendered, but the timing and the redraw
    // flag are still updated.
    const std::uint16_t *image = g_pShellServices ? g_pShellServices->getCurrentImage(&width, &height) : nullptr;
    if (image && buffer) {
        MP_UI_CalcPanoramaView(m_fYaw, m_fPitch, m_fZoom, m_iViewWidth, m_iViewHeight, m_iViewWidth, width, height,
                               image, reinterpret_cast<std::uint32_t *>(buffer));
        // The QImage wraps the scratch buffer without copying, with a stride of 4 bytes per pixel
        // times the view width.
        const QImage frame(buffer, m_iViewWidth, m_iViewHeight, m_iViewWidth * 4, QImage::Format_ARGB32);
        SThreadSafePixmap pixmap(&frame);
        // A null pixmap leaves the previous frame on the label.
        if (!pixmap.m_Pixmap.isNull())
            m_pViewLabel->setPixmap(pixmap.m_Pixmap);
    }
    // The next showEvent derives its timer interval from this measurement.
    m_pViewLabel->m_fLastCalcTime = float(MP_GetTimeSince(start));
    m_bRedraw = false;
}

void HDRPanoramaView::resetClicked()
{
    m_bRedraw = true;
    // -1.57 is about a quarter turn; the small yaw drift starts a slow turn that then decays.
    m_fYaw = -1.57f;
    m_fYawDrift = 0.003f;
    m_fZoom = 1.3f;
    // The zoom starts at 1.3 and eases toward 1.0, so every reset opens with a short zoom-out.
    m_fTargetZoom = 1.0f;
    m_fPitch = 0.0f;
    m_fPitchDrift = 0.0f;
    stopAutomatic();
}

void HDRPanoramaView::stopAutomatic()
{
    m_bAutomatic = false;
    if (m_pAutoButton)
        m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bInvertVertikal = m_pMouseVertikalInvertButton->isChecked();
    saveSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bInvertHorizontal = m_pMouseHorizontalInvertButton->isChecked();
    saveSettings();
}

void HDRPanoramaView::autoClicked()
{
    // Turning automatic mode on clears the drifts and the zoom target so that manual motion does
    // not mix with the path. Turning it off leaves yaw and pitch where the path had put them.
    if (m_pAutoButton->isChecked()) {
        m_bAutomatic = true;
        m_fTargetZoom = 1.0f;
        m_fYawDrift = 0.0f;
        m_fPitchDrift = 0.0f;
    } else {
        m_bAutomatic = false;
    }
}

void HDRPanoramaView::exitClicked() { close(); }

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    // Each unit of delta scales the current zoom by 0.4 percent. For example, a delta of 120 gives
    // 1.48 times the current zoom and a delta of -120 gives 0.52 times, clamped to the range 0.5
    // to 5.
    m_fTargetZoom = std::clamp((float(iDelta) * 0.004f + 1.0f) * m_fZoom, 0.5f, 5.0f);
    stopAutomatic();
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Dividing by the square root of the zoom slows panning when zoomed in; at zoom 4 a drag turns
    // the view half as fast as at zoom 1.
    const float s = std::sqrt(m_fZoom);
    m_fYawDrift = m_bInvertHorizontal ? float(iDeltaX) / -15000.0f / s : float(iDeltaX) / 15000.0f / s;
    // Pitch uses half of yaw's divisor, so a vertical drag turns twice as fast per unit. Without
    // inversion, a positive delta lowers the pitch.
    m_fPitchDrift = m_bInvertVertikal ? float(iDeltaY) / 7500.0f / s : float(iDeltaY) / -7500.0f / s;
    stopAutomatic();
}

void HDRPanoramaView::loadSettings()
{
    const QString path = settingsFilePath();
    // With no file the defaults apply, and the switches keep their current state.
    if (!QFileInfo::exists(path))
        return;
    const QSettings ini(path, QSettings::IniFormat);
    m_bInvertVertikal = ini.value(QLatin1String(kVertikalKey), false).toBool();
    m_bInvertHorizontal = ini.value(QLatin1String(kHorizontalKey), false).toBool();
    m_pMouseVertikalInvertButton->setChecked(m_bInvertVertikal);
    m_pMouseHorizontalInvertButton->setChecked(m_bInvertHorizontal);
}

void HDRPanoramaView::saveSettings()
{
    const QString path = settingsFilePath();
    // Both keys are written through the platform helper. A failure is only reported on stderr, and
    // the switches in memory stay as they were set.
    const bool written = Platform::WriteSettingsFile(path, [this](QSettings &ini) {
        ini.setValue(QLatin1String(kVertikalKey), m_bInvertVertikal);
        ini.setValue(QLatin1String(kHorizontalKey), m_bInvertHorizontal);
    });
    if (!written)
        std::fprintf(stderr, "panorama.ini: %s could not be written\n", qPrintable(path));
}
