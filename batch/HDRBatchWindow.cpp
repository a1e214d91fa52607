#include "batch/HDRBatchWindow.h"

HDRBatchWindow::HDRBatchWindow(QWidget *parent, HDROperatorDockWidget *operatorDock, HDRPresetsDockWidget *presetsDock)
    : GUI::CDialog(parent)
{
    m_pOperatorDock = operatorDock;
    m_pPresetsDock = presetsDock;
}

HDRBatchWindow::~HDRBatchWindow() = default;

void HDRBatchWindow::setBrowserMode(bool on)
{
    m_bBrowserMode = on;
}

void HDRBatchWindow::setFusionMode(bool on)
{
    m_bFusionMode = on;
}
