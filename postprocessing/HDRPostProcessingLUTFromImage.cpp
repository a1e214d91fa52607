// The LUT area's "LUT from Image": the picture is read at a fixed working size, the table made
// from it, and the picture shown in the area's label.
#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_Resample.h"
#include "gui/ClickLabel.h"
#include "gui/ComboBox.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/LUTFromImage.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Beyond this a label pixmap is gigabytes for a panorama strip; the box keeps the aspect.
constexpr int kMaxDisplayWidth = 4096;

} // namespace

// Fits the picture into a box of height H = s/2 + 120, with s from GUI::ScreenStep, by scaling
// width and height together in small steps. h ends at or just below H, so truncation usually gives
// H - 1. For 4000×1000 and H 120, the jump sets h to 120.6, and about 50 shrink steps leave
// 119.998, giving 479×119.
QSize HDRPostProcessingDockWidget::lutImageDisplaySize(int width, int height, int screenWidth)
{
    const int s = GUI::ScreenStep(screenWidth);
    const double H = s / 2 + 120;
    // Zero or negative sizes count as 1, which keeps the divisions below finite.
    double w = std::max(1, width), h = std::max(1, height);
    // Bring a huge aspect into the box first so the loops below stay short.
    if (w / h * H > kMaxDisplayWidth)
        h = w * H / kMaxDisplayWidth;
    // A picture lower than H grows in 0.01% steps until it reaches H; 20 pixels high needs about
    // 18,000 steps to reach 120.
    while (h < H) {
        w *= 1.0001;
        h *= 1.0001;
    }
    // Start near the target so a large picture needs few steps of 0.9999.
    if (h > H * 1.01) {
        // Jumps to 0.5% above H, so the loop below has only about 50 steps left.
        const double f = H * 1.005 / h;
        w *= f;
        h *= f;
    }
    while (h > H) {
        w *= 0.9999;
        h *= 0.9999;
    }
    int dw = std::max(1, int(w)), dh = std::max(1, int(h));
    // The pre-cap limits the shown aspect to kMaxDisplayWidth:H, so a 100000×100 strip with H 120
    // ends near 4095×119. This clamp keeps the width at most kMaxDisplayWidth and scales the
    // height by the same ratio.
    if (dw > kMaxDisplayWidth) {
        dh = std::max(1, int(double(dh) * kMaxDisplayWidth / dw));
        dw = kMaxDisplayWidth;
    }
    return QSize(dw, dh);
}

// An empty path makes makeLUTFromImage ask for the file, and true clears the current LUT first.
void HDRPostProcessingDockWidget::lutLoadFromImageButtonClicked()
{
    if (IShellServices *shell = g_pShellServices)
        shell->addUsageEvent(QStringLiteral("1101_LUTfromImage"));
    makeLUTFromImage(QString(), true);
}

// Builds m_fSourceLUT from a picture read into a fixed square, then shows that picture in the
// label at the picture's own aspect. The LUT area is refreshed at the end whether or not loading
// succeeded.
void HDRPostProcessingDockWidget::makeLUTFromImage(const QString &pathIn, bool clearFirst)
{
    const int N = m_pLUTSize64Button && m_pLUTSize64Button->isChecked()   ? 64
                  : m_pLUTSize32Button && m_pLUTSize32Button->isChecked() ? 32
                  : m_pLUTSize25Button && m_pLUTSize25Button->isChecked() ? 25
                                                                          : 17;
    const int type = m_pLUTType2Button && m_pLUTType2Button->isChecked() ? 2 : 1;
    // Three 16-bit samples per pixel. If allocation fails the buffer stays empty: the file dialog
    // and the load are skipped, yet the clear and the closing steps still run.
    const size_t samples = size_t(PP_LUT_IMAGE_SIDE) * PP_LUT_IMAGE_SIDE * 3;
    std::vector<std::uint16_t> picture;
    try {
        picture.resize(samples);
    } catch (const std::bad_alloc &) {
        picture.clear();
    }
    IShellServices *shell = g_pShellServices;
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->stopPreviewCreation();
    if (clearFirst)
        clearLUT();
    // Index 0 is the adjustable entry, which lutComboBoxChanged ignores, so no library file is
    // loaded here.
    if (m_pLUTComboBox)
        m_pLUTComboBox->setCurrentIndex(0);

    QString path = pathIn;
    if (!picture.empty() && path.isEmpty() && shell)
        path = shell->getOpenImageFileName();
    int fullW = 0, fullH = 0;
    // Only a result of 0 counts as loaded. fullW and fullH receive the picture's own size, which
    // sets the display aspect while the buffer holds the fixed square.
    if (!picture.empty() && !path.isEmpty() && shell &&
        shell->loadImageToBuffer(path, PP_LUT_IMAGE_SIDE, PP_LUT_IMAGE_SIDE, picture.data(), &fullW, &fullH, true) ==
            0) {
        PPMakeLUTFromPicture(picture.data(), N, type, m_fSourceLUT);
        m_iLUTSize = N;
        m_sLUTTitle = PPLUTTitleFromPath(path, tr("My LUT Savename"));
        m_sLUTImagePath = path;

        if (m_pLUTImageLabel) {
            const QSize size = lutImageDisplaySize(fullW, fullH, MP_UI_GetScreenWidth());
            std::vector<std::uint16_t> shown(size_t(size.width()) * size.height() * 3);
            QImage image(size, QImage::Format_ARGB32);
            // The whole square is resampled to the display size. If this fails or the QImage is
            // null, the label keeps its previous pixmap, though its tooltip and size are still
            // updated.
            if (MP_ResampleRGB16(float(size.width()), float(size.height()), float(size.width()),
                                 float(PP_LUT_IMAGE_SIDE), float(PP_LUT_IMAGE_SIDE), 0.0f, 0.0f,
                                 float(PP_LUT_IMAGE_SIDE), float(PP_LUT_IMAGE_SIDE), picture.data(),
                                 shown.data()) == 0 &&
                !image.isNull()) {
                MP_MT_RGB16ToARGB32(size.width(), size.height(), shown.data(),
                                    reinterpret_cast<std::uint32_t *>(image.bits()));
                SThreadSafePixmap pixmap(&image);
                m_pLUTImageLabel->setPixmap(pixmap.m_Pixmap);
            }
            m_pLUTImageLabel->setToolTip(GUI::TooltipHtml(path));
            m_pLUTImageLabel->setAlignment(Qt::AlignCenter);
            m_pLUTImageLabel->adjustSize();
        }
    }
    lutClosingSteps();
}
