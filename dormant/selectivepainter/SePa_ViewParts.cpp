#include "dormant/selectivepainter/SePa_ViewParts.h"

#include "dormant/selectivepainter/SePa_Painter.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "gui/ShellServices.h"

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

CSePa_ScrollArea::CSePa_ScrollArea(QWidget *parent) : QScrollArea(parent) {}

void CSePa_ScrollArea::setEnabled(bool enabled)
{
    const int h = horizontalScrollBar()->value();
    const int v = verticalScrollBar()->value();
    QScrollArea::setEnabled(enabled);
    horizontalScrollBar()->setValue(h);
    verticalScrollBar()->setValue(v);
}

CSePa_Image::CSePa_Image(CSelectivePainter *window, QWidget *parent) : QWidget(parent), m_pWindow(window)
{
    setMinimumSize(200, 150);
}

QPoint CSePa_Image::ToPixelPos(const QPoint &pointer) const
{
    int width = 0, height = 0;
    IShellServices *shell = m_pWindow->GetShell();
    if (pointer.x() < 0 || pointer.y() < 0 || !shell || !shell->getPostProcessedImage(&width, &height) || width <= 0
        || height <= 0)
        return QPoint(-1, -1);
    return QPoint(std::min(pointer.x(), width - 1), std::min(pointer.y(), height - 1));
}

void CSePa_Image::Update(quint32 flags)
{
    m_UpdateFlags.append(flags);
    CSePa_Painter *painter = m_pWindow->GetPainter();
    const int mode = painter->GetMode();
    if ((flags & eSPU_BRUSH) && SePa_IsBrushMode(mode)) {
        painter->UpdateBrush(m_PointerPos, ToPixelPos(m_PointerPos));
        const int strokes = painter->GetStrokeCount();
        painter->PaintStroke();
        // The result follows the painted mask in the brush square.
        if (painter->GetStrokeCount() != strokes)
            painter->CalcResult(painter->GetPaintRequest());
    }
    if ((flags & eSPU_PICK) && mode == eSPM_PICK)
        painter->PickMask(ToPixelPos(m_PointerPos), true);
    if (flags & eSPU_IMAGE)
        ++m_iPictureRebuilds;
    update();
}

CSePa_Radar::CSePa_Radar(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(120, 90);
}

CSePa_MainControls::CSePa_MainControls(CSelectivePainter *window, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(window), m_pRadar(new CSePa_Radar(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pRadar);
}

void CSePa_MainControls::UpdateControls(quint32 flags)
{
    ++m_iUpdates;
    if (flags & eSPU_RADAR)
        m_pRadar->RebuildPicture();
    m_pRadar->update();
    setEnabled(m_pWindow->IsEditPageShown());
}
