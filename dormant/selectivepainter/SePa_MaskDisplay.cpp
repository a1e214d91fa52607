/*
 * Implements three parts of the mask panel: the opacity row for the mask overlay, the thumbnail
 * buttons, and the container for the composite pictures. The opacity row keeps the opacity and an
 * optional override of 0 or 1, and it sends SigUpdate(0) after each change. A thumbnail keeps a
 * wanted and a drawn mode, and UpdateIcon draws only when the two differ. A picture preview is
 * resampled into shared 16-bit RGB scratch memory and then converted to ARGB32. The container must
 * be prepared with a size before its slots can be filled or mirrored.
 */
#include "dormant/selectivepainter/SePa_MaskDisplay.h"

#include "dormant/selectivepainter/SePa_Window.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_PreviewRender.h"
#include "engine/image/MP_Resample.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"
#include "gui/ToolWindowHelpers.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstring>

// ---- CSePa_MaskDisplayControls ----

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter *window, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(window)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *minButton = new QPushButton(QStringLiteral("0"), this);
    minButton->setObjectName(QStringLiteral("OpacityMin"));
    m_pOpacitySlider = new GUI::CSlider(this, tr("Maskendeckkraft"), QString(), QString());
    auto *maxButton = new QPushButton(QStringLiteral("1"), this);
    maxButton->setObjectName(QStringLiteral("OpacityMax"));
    layout->addWidget(minButton);
    layout->addWidget(m_pOpacitySlider, 1);
    layout->addWidget(maxButton);
    // This sets the slider from m_fMaskOpacity before the connections below exist, so the first
    // set never reaches OnMaskOpacity.
    m_pOpacitySlider->SetRelativeValue(m_fMaskOpacity, true);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    connect(minButton, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    connect(maxButton, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

// Indexes 0 to 7 pick from the fixed palette. Any other index, such as -1 or 8, gives white, which
// is the same colour as index 0.
QColor CSePa_MaskDisplayControls::sMaskColor(int index)
{
    static const QColor colors[8] = {QColor(255, 255, 255), QColor(255, 32, 32),  QColor(255, 165, 32),
                                     QColor(224, 224, 32),  QColor(32, 192, 32),  QColor(48, 224, 224),
                                     QColor(64, 64, 255),   QColor(192, 32, 192)};
    return index >= 0 && index < 8 ? colors[index] : QColor(Qt::white);
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const
{
    return sMaskColor(m_iColorIndex);
}

void CSePa_MaskDisplayControls::UpdateGrooveColor()
{
    const QColor c = GetMaskColor();
    // The "ColorEnd" marker in the template is replaced by the mask colour's hex string, made with
    // 0.75 as the fourth argument. The groove then runs from dark grey at stop 0 to the mask
    // colour at stop 1.
    m_strGrooveStops = QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd");
    m_strGrooveStops.replace(QStringLiteral("ColorEnd"), IShellServices::hexColorString(c.red(), c.green(), c.blue(), 0.75f));
    m_pOpacitySlider->SetGrooveGradient(m_strGrooveStops);
}

void CSePa_MaskDisplayControls::UpdateControls()
{
    m_pOpacitySlider->SetRelativeValue(m_fMaskOpacity, true);
    // The slider is disabled while an override is on. m_fMaskOpacity keeps its value, so turning
    // the override off brings the slider's opacity back.
    m_pOpacitySlider->SetEnabled(!m_bOverride);
    UpdateGrooveColor();
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = std::clamp(m_pOpacitySlider->GetRelativeValue(), 0.0f, 1.0f);
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::ToggleOverride(float value)
{
    // Pressing the same button again turns the override off, while the other button switches its
    // value. For example, with the override at 0, pressing max sets it to 1, and pressing max
    // again turns it off.
    if (m_bOverride && Helper::FuzzyEqual(m_fOverrideValue, value)) {
        m_bOverride = false;
    } else {
        m_bOverride = true;
        m_fOverrideValue = value;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    GUI::Log(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): "));
    ToggleOverride(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    GUI::Log(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): "));
    ToggleOverride(1.0f);
}

// ---- CSePa_Thumbnail ----

namespace {

// Shared by every thumbnail; they only grow.
Helper::CRGB48Buffer &ScratchRGB()
{
    static Helper::CRGB48Buffer buffer;
    return buffer;
}

Helper::CARGB32Buffer &ScratchARGB()
{
    static Helper::CARGB32Buffer buffer;
    return buffer;
}

// Below 10 pixels in width or height, the placeholder, picture and texture cases draw nothing, but
// UpdateIcon has already stored the drawn mode.
bool IsIconLargeEnough(const QSize &size)
{
    return size.width() >= 10 && size.height() >= 10;
}

} // namespace

CSePa_Thumbnail::CSePa_Thumbnail(QWidget *parent, bool hasPlaceholder)
    : GUI::COpacityPushButton(parent), m_bHasPlaceholder(hasPlaceholder)
{
    // This size is the box that every drawn thumbnail image is fitted into or filled to.
    setIconSize(QSize(96, 64));
}

void CSePa_Thumbnail::ClearSource()
{
    m_Source = SSePa_ThumbnailSource();
    m_Source.m_Picture.Clear();
    // A thumbnail built with a placeholder shows the checkerboard when it has no source; otherwise
    // its icon is removed.
    m_iWantedMode = m_bHasPlaceholder ? ePLACEHOLDER : eNONE;
    UpdateIcon();
}

void CSePa_Thumbnail::SetImageSource(const SSePa_ThumbnailSource &source)
{
    if (!source.m_Picture.IsValid()) {
        ClearSource();
        return;
    }
    m_Source = source;
    m_iWantedMode = ePICTURE;
    // Clearing the drawn mode stops the equality check in UpdateIcon from skipping a new source of
    // the same mode.
    m_iDrawnMode = 0;
    UpdateIcon();
}

void CSePa_Thumbnail::SetTextureSource(const SSePa_ThumbnailSource &source)
{
    if (source.m_iTextureIndex < 0) {
        ClearSource();
        return;
    }
    m_Source = source;
    m_iWantedMode = eTEXTURE;
    m_iDrawnMode = 0;
    UpdateIcon();
}

void CSePa_Thumbnail::SetIconImage(const QImage &image)
{
    SThreadSafePixmap pixmap(&image);
    setIcon(QIcon(pixmap.m_Pixmap));
    ++m_iPaintCount;
}

void CSePa_Thumbnail::UpdateIcon()
{
    if (m_iWantedMode == m_iDrawnMode)
        return;
    const int mode = m_iWantedMode;
    // Drawn even when nothing below paints, so the same request does not try again.
    m_iDrawnMode = mode;
    const QSize size = iconSize();
    switch (mode) {
    case eNONE:
        if (!icon().isNull()) {
            setIcon(QIcon());
            ++m_iPaintCount;
        }
        break;
    case ePLACEHOLDER: {
        if (!IsIconLargeEnough(size))
            break;
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(0x58, 0x58, 0x58));
        GUI::PaintCheckerboard(image, 8, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8));
        setIcon(QIcon(QPixmap::fromImage(image)));
        ++m_iPaintCount;
        break;
    }
    case ePICTURE: {
        const Helper::SImageRef &picture = m_Source.m_Picture;
        if (!IsIconLargeEnough(size) || !picture.IsValid())
            break;
        // The target is the picture's size fitted into the icon box by GUI::FitSize. An empty
        // result throws instead of resampling to zero pixels.
        const QSize target = GUI::FitSize(size, picture.size, 0);
        if (target.width() <= 0 || target.height() <= 0)
            throw Helper::CExceptionInvalidParameter();
        Helper::CRGB48Buffer &rgb = ScratchRGB();
        Helper::CARGB32Buffer &argb = ScratchARGB();
        // Both shared buffers are sized to the target. If either pointer below is null, the icon
        // stays as it was.
        rgb.Create(target, Helper::eCP_NO_CLEAR);
        argb.Create(target, Helper::eCP_NO_CLEAR);
        uint16_t *rgbPixels = rgb.HandleClearPolicy();
        uint32_t *argbPixels = argb.HandleClearPolicy();
        if (!rgbPixels || !argbPixels)
            break;
        // The source rectangle is the whole picture, from (0,0) to its full width and height, and
        // it is resampled into the target size.
        MP_MT_ResampleRGB16(float(target.width()), float(target.height()), float(target.width()),
                            float(picture.size.width()), float(picture.size.height()), 0.0f, 0.0f,
                            float(picture.size.width()), float(picture.size.height()), picture.data, rgbPixels);
        MP_MT_RGB16ToARGB32(target.width(), target.height(), rgbPixels, argbPixels);
        // A QImage built on a data pointer does not copy that data, so this image borrows the
        // shared ARGB scratch buffer. Each row is 4 bytes per pixel times the width.
        SetIconImage(QImage(reinterpret_cast<const uchar *>(argbPixels), target.width(), target.height(),
                            4 * target.width(), QImage::Format_ARGB32));
        break;
    }
    case eTEXTURE: {
        if (!IsIconLargeEnough(size) || m_Source.m_iTextureIndex < 0)
            break;
        Helper::CARGB32Buffer &argb = ScratchARGB();
        argb.Create(size, Helper::eCP_NO_CLEAR);
        uint32_t *pixels = argb.HandleClearPolicy();
        // The preview is drawn only when MP_UI_CalcPictureSlotPreview returns 1; any other result
        // leaves the old icon.
        if (!pixels || MP_UI_CalcPictureSlotPreview(size.width(), size.height(), pixels, m_Source.m_iTextureIndex) != 1)
            break;
        QImage image(reinterpret_cast<uchar *>(pixels), size.width(), size.height(), 4 * size.width(),
                     QImage::Format_ARGB32);
        if (m_Source.m_bSelected) {
            bool read = false;
            // The frame colour is the style value read as hex. If there are no shell services or
            // the text does not parse, no frame is drawn.
            const QString text = g_pShellServices ? g_pShellServices->expandStyleSheet(QStringLiteral("STYLE_SELECTCOLOR"))
                                                  : QString();
            const uint color = text.toUInt(&read, 16);
            if (read) {
                QPainter painter(&image);
                // For a 96x64 icon, the coloured rectangles run from (0,0) to (94,62) and from
                // (1,1) to (93,61). The dark one inside runs from (2,2) to (92,60).
                const QRect frame(QPoint(0, 0), QPoint(size.width() - 2, size.height() - 2));
                painter.setPen(QColor::fromRgb(QRgb(color)));
                painter.drawRect(frame);
                painter.drawRect(frame.adjusted(1, 1, -1, -1));
                painter.setPen(QColor::fromRgb(QRgb(0x2E2E2E)));
                painter.drawRect(frame.adjusted(2, 2, -2, -2));
            }
        }
        SetIconImage(image);
        break;
    }
    default:
        break;
    }
}

// ---- CSePa_ImageContainer ----

bool CSePa_ImageContainer::Prepare(const QSize &size)
{
    // Everything is reset first, so a failed call leaves the container invalid, with size 0x0 and
    // every slot released.
    m_bValid = false;
    for (CSePa_CompositeImage &image : m_Images)
        image.Release();
    m_Default.Release();
    m_Scratch.Destroy();
    m_Size = QSize(0, 0);
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    try {
        // Only the default picture is made here. The slot images are allocated later, on demand,
        // in PrepareImage.
        m_Default.Create(size, Helper::eCP_ON_CREATE);
    } catch (const std::exception &) {
        m_Default.Release();
        return false;
    }
    m_Default.SetCheckerboard();
    m_Size = size;
    m_bValid = true;
    return true;
}

CSePa_CompositeImage &CSePa_ImageContainer::GetImage(int slot)
{
    // The unsigned cast also rejects negative slots. For a bad slot or an invalid container, the
    // caller gets the released fallback, so a reference is always returned.
    if (m_bValid && unsigned(slot) < unsigned(kImageCount))
        return m_Images[size_t(slot)];
    m_Fallback.Release();
    return m_Fallback;
}

CSePa_CompositeImage *CSePa_ImageContainer::PrepareImage(int slot)
{
    if (!m_bValid || unsigned(slot) >= unsigned(kImageCount))
        return nullptr;
    CSePa_CompositeImage &image = m_Images[size_t(slot)];
    // A slot is reallocated only when its size differs from the container's, for example after
    // Prepare is called with a new size.
    if (image.Size() != m_Size) {
        try {
            image.Create(m_Size, Helper::eCP_ON_CREATE);
        } catch (const std::exception &) {
            image.Release();
            return nullptr;
        }
    }
    return image.IsValid() ? &image : nullptr;
}

bool CSePa_ImageContainer::MirrorImage(int slot, bool horizontal)
{
    if (!m_bValid)
        return false;
    // An invalid slot yields the fallback, whose size check below makes the call return false.
    CSePa_CompositeImage &image = GetImage(slot);
    const QSize size = image.Size();
    m_Scratch.Create(size, Helper::eCP_ON_CREATE);
    uint16_t *scratch = m_Scratch.HandleClearPolicy();
    uint16_t *pixels = image.HandleClearPolicy();
    // Nothing is changed unless both buffers exist and the image has exactly the container's size.
    const bool done = scratch && pixels && size == m_Size;
    if (done) {
        // Each pixel is three uint16 values. A horizontal flip moves pixel x to w-1-x within its
        // row; for w = 4, pixel 0 goes to 3. A vertical flip copies row y whole to row h-1-y.
        const size_t w = size_t(size.width()), h = size_t(size.height());
        for (size_t y = 0; y < h; ++y) {
            const uint16_t *src = pixels + y * w * 3;
            uint16_t *dst = scratch + (horizontal ? y : h - 1 - y) * w * 3;
            if (horizontal) {
                for (size_t x = 0; x < w; ++x)
                    std::memcpy(dst + (w - 1 - x) * 3, src + x * 3, 3 * sizeof(uint16_t));
            } else {
                std::memcpy(dst, src, w * 3 * sizeof(uint16_t));
            }
        }
        std::memcpy(pixels, scratch, w * h * 3 * sizeof(uint16_t));
    }
    // The scratch buffer is used only for this call and is freed whether or not the mirror was
    // done.
    m_Scratch.Destroy();
    return done;
}
