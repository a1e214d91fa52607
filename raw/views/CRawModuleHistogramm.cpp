/*
 * Draws a histogram into a width × height ARGB32 buffer through MP_UI_DrawHistogram and shows the
 * result as the label's pixmap. Clear and SetPicture both grow the buffer, draw into it, and then
 * call ShowBuffer.
 */
#include "raw/views/CRawModuleHistogramm.h"

#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ShellServices.h"
#include "raw/views/CRawModuleLabel.h"

#include <QtGui/QImage>

#include <algorithm>

CRawModuleHistogramm::CRawModuleHistogramm(int width, int height, QWidget *parent)
    : QLabel(parent), m_iWidth(width), m_iHeight(height)
{
    // Negative sizes give an empty label; GrowBuffer then returns null, so nothing is ever drawn.
    setFixedSize(std::max(0, width), std::max(0, height));
}

std::uint32_t *CRawModuleHistogramm::GrowBuffer()
{
    if (m_iWidth <= 0 || m_iHeight <= 0)
        return nullptr;
    // The product is taken in quint64 so a large width times height cannot overflow int.
    return CRawModuleLabel::GrowBuffer(m_Buffer, quint64(m_iWidth) * quint64(m_iHeight));
}

void CRawModuleHistogramm::ShowBuffer()
{
    // The row stride is 4 × width bytes, one 32-bit pixel per column with no padding, which
    // matches the buffer GrowBuffer sized.
    const QImage image(reinterpret_cast<const uchar *>(m_Buffer.HandleClearPolicy()), m_iWidth, m_iHeight,
                       4 * m_iWidth, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
}

void CRawModuleHistogramm::Clear()
{
    std::uint32_t *picture = GrowBuffer();
    if (!picture)
        return;
    MP_UI_DrawHistogram(nullptr, picture, m_iWidth, 0, 0, m_iWidth, m_iHeight, 0, 0, 0, 0, 0, 0);
    ShowBuffer();
}

bool CRawModuleHistogramm::SetPicture(const std::uint16_t *picture, int width, int height)
{
    if (m_iWidth <= 0 || m_iHeight <= 0 || !picture || width <= 0 || height <= 0)
        return false;
    std::uint32_t *target = GrowBuffer();
    if (!target)
        return false;
    // A nonzero result skips ShowBuffer, so the label keeps its previous pixmap.
    if (MP_UI_DrawHistogram(picture, target, m_iWidth, width, height, m_iWidth, m_iHeight, 1, 1, 1, 1, 0, 1) != 0)
        return false;
    ShowBuffer();
    return true;
}
