// The post-processing dock's calls into the main window: the stencil and geometry painters on the result.
#include "mainwindow/HDRMainWindow.h"

#include "postprocessing/HDRPositionPicker.h"
#include "tools/CGeometryPainter.h"
#include "tools/CStencilPainter.h"

bool HDRMainWindow::showStencilPainter(uint16_t *image, int width, int height)
{
    // The window itself refuses a missing picture.
    return m_pStencilPainter && m_pStencilPainter->Show(image, width, height);
}

bool HDRMainWindow::openGeometryPainter(QWidget *picker, const QString &caption)
{
    return m_pGeometryPainter && m_pGeometryPainter->Show(qobject_cast<HDRPositionPicker *>(picker), caption);
}

