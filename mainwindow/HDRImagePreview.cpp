#include "mainwindow/HDRImagePreview.h"

HDRImagePreview::HDRImagePreview(QWidget *parent, QToolBar *imageToolBar) : QWidget(parent), m_pImageToolBar(imageToolBar)
{
    if (g_pShellServices && !g_pShellServices->m_pImagePreview)
        g_pShellServices->m_pImagePreview = this;
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pShellServices && g_pShellServices->m_pImagePreview == this)
        g_pShellServices->m_pImagePreview = nullptr;
}

void HDRImagePreview::setResultChanged(bool changed)
{
    if (g_pShellServices)
        g_pShellServices->markDocumentChanged();
    if (changed)
        m_bRunCancelled = false;
}

void HDRImagePreview::setRunCancelled(bool cancelled)
{
    if (cancelled)
        m_bRunCancelled = true;
}

void HDRImagePreview::zoomInClicked() { m_RecordedCalls << QStringLiteral("zoomInClicked"); }

void HDRImagePreview::zoomOutClicked() { m_RecordedCalls << QStringLiteral("zoomOutClicked"); }

void HDRImagePreview::fitToScreenClicked() { m_RecordedCalls << QStringLiteral("fitToScreenClicked"); }

void HDRImagePreview::actualSizeClicked() { m_RecordedCalls << QStringLiteral("actualSizeClicked"); }
