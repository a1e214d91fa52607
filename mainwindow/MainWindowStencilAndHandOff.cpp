// The post-processing dock's calls into the main window: the stencil painter on the result and
// the return of the result to the host application of a plug-in hand-off.
#include "mainwindow/HDRMainWindow.h"

#include "tools/CStencilPainter.h"

bool HDRMainWindow::showStencilPainter(uint16_t *image, int width, int height)
{
    // Outside the post-processing stage the painter gets no picture at all.
    if (!image || width < 1 || height < 1) {
        image = nullptr;
        width = height = 0;
    }
    return m_pStencilPainter && m_pStencilPainter->Show(image, width, height) == 1;
}

void HDRMainWindow::sendResultImageToImportApplication()
{
    m_RecordedCalls << QStringLiteral("sendResultImageToImportApplication");
}
