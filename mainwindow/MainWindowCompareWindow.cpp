// The compare window as the post-processing dock's radar opens it.
#include "mainwindow/HDRMainWindow.h"
#include "tools/CSRCompareWindow.h"

void HDRMainWindow::showSRCompareWindow(const QString &title, const uint16_t *original, int originalWidth,
                                        int originalHeight, const uint16_t *processed, int processedWidth,
                                        int processedHeight)
{
    if (!m_pSRCompareWindow)
        return;
    SSuReCompareData data;
    data.title = title;
    data.original = original;
    data.originalWidth = originalWidth;
    data.originalHeight = originalHeight;
    data.processed = processed;
    data.processedWidth = processedWidth;
    data.processedHeight = processedHeight;
    data.centreX = 0.5f;
    data.centreY = 0.5f;
    m_pSRCompareWindow->Show(&data);
}
