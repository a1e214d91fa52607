/*
 * Builds the compare picture from two equal-sized engine images and paints the split line over it.
 * Calculate picks the pair by stage, fits the image into the label, hands the fitted area to the
 * split line, then has the engine fill a 32-bit buffer from the line's relative ends and the
 * luminance markers. The mouse handlers forward to the split line only once a picture exists, and
 * each emits SigUpdate. paintEvent draws the stored pixmap, then the line on top.
 */
#include "tools/compare/CompareLabel.h"

#include "engine/image/MP_PreviewRender.h"
#include "gui/ShellServices.h"
#include "gui/ValueHelpers.h"
#include "tools/compare/LuminanceLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>

CCompareLabel::CCompareLabel(QWidget *parent)
    : GUI::CBaseLabel(parent), m_pSplitLine(std::make_unique<CCompareSplitLine>())
{
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // Ignored lets the layout size the label without regard to the pixmap's size hint, so a large
    // picture does not grow the dock.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pSplitLine->Reset();
}

CCompareLabel::~CCompareLabel() = default;

bool CCompareLabel::UseGammaBefore()
{
    return g_pOptionsWindow && g_pOptionsWindow->m_pGammaViewCheckBox &&
           g_pOptionsWindow->m_pGammaViewCheckBox->isChecked();
}

bool CCompareLabel::UseGammaAfter()
{
    if (g_pShellServices && g_pShellServices->isPostProcessingStage())
        return false;
    return UseGammaBefore();
}

void CCompareLabel::Calculate(int luminanceType, bool flip, bool grey, const CLuminanceLabel *luminance)
{
    if (!g_pShellServices)
        return;
    int bw = 0, bh = 0, aw = 0, ah = 0;
    const std::uint16_t *before = nullptr;
    const std::uint16_t *after = nullptr;
    // Post-processing compares the HDR result with its processed version; before that stage the
    // master image is compared with the HDR result.
    if (g_pShellServices->isPostProcessingStage()) {
        before = g_pShellServices->getHDRImage(&bw, &bh);
        after = g_pShellServices->getPostProcessedImage(&aw, &ah);
    } else {
        before = g_pShellServices->getMasterImage(&bw, &bh);
        after = g_pShellServices->getHDRImage(&aw, &ah);
    }
    // One width and height index both pictures, so both must exist and match in size.
    if (!before || !after || bw != aw || bh != ah)
        return;
    const int w = bw, h = bh;
    const int c = contentsRect().width();
    const int g = contentsRect().height();
    // A label without area has nothing to show: no empty picture, no empty buffer.
    if (c <= 0 || g <= 0 || w <= 0 || h <= 0)
        return;

    float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
    // The image's fitted area as fractions of the label; scaled to label pixels it becomes the
    // split line's rectangle, so the line moves over the picture only, not over the margins.
    MP_UI_CalcFitRect(c, g, w, h, &l, &t, &r, &b);
    Helper::CClampedRect<float> relative;
    relative.SetValues(l, t, r, b);
    Helper::CClampedRect<int> outer;
    outer.SetHorizontalRange(0, c);
    outer.SetVerticalRange(0, g);
    outer.SetToFullRange();
    m_pSplitLine->SetRect(Helper::CClampedRect<int>::FromRelative(outer, relative));

    // c and g are positive here, so their unsigned product is the exact pixel count.
    m_Buffer.tCreate(std::uint32_t(c) * std::uint32_t(g), Helper::eCP_ON_CREATE);
    std::uint32_t *buffer = m_Buffer.HandleClearPolicy();
    // The line's ends are fractions of the fitted rectangle, which is the form the engine takes.
    const QLineF line = m_pSplitLine->GetRelativeLine();
    // Without a luminance label both markers are passed as 0.
    const float m0 = luminance ? luminance->GetMarkerValue(0) : 0.0f;
    const float m1 = luminance ? luminance->GetMarkerValue(1) : 0.0f;
    // A refused drawing (an operator runs) leaves the buffer half written: keep the last picture.
    if (!MP_UI_CalcCompareView(c, g, buffer, w, h, before, after, UseGammaBefore() ? 1 : 0, UseGammaAfter() ? 1 : 0,
                               float(line.x1()), float(line.y1()), float(line.x2()), float(line.y2()), flip ? 1 : 0,
                               m0, m1, luminanceType, grey ? 0 : 1))
        return;
    // The QImage only borrows m_Buffer, with rows of c * 4 bytes, so it is turned into the pixmap
    // here while the buffer still holds this picture.
    const QImage picture(reinterpret_cast<const uchar *>(buffer), c, g, c * 4, QImage::Format_ARGB32);
    SThreadSafePixmap pixmap(&picture);
    setPixmap(pixmap.m_Pixmap);
}

bool CCompareLabel::HasPicture() const
{
    const QPixmap picture = pixmap();
    return GUI::IsValidPixmap(&picture);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        // Hover is only updated while no button is held.
        m_pSplitLine->OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        m_pSplitLine->OnMousePress(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        m_pSplitLine->OnMouseRelease(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::leaveEvent(QEvent *event)
{
    if (HasPicture()) {
        m_pSplitLine->OnMouseLeave();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (!GUI::IsValidPixmap(&picture))
        return;
    QPainter painter(this);
    // Source mode copies the pixels, alpha included, without blending them with what lies below.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, picture);
    m_pSplitLine->Paint(painter);
}
