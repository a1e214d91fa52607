#include "tools/HDRGrainDefaultWindow.h"

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRGrainDefaultWindow::~HDRGrainDefaultWindow() = default;
