#include "presets/HDRPresetCombineWindow.h"

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock)
    : GUI::CDialog(parent)
{
    m_pPresetsDock = presetsDock;
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;
