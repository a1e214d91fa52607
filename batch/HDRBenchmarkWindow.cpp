#include "batch/HDRBenchmarkWindow.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRBenchmarkWindow::~HDRBenchmarkWindow() = default;
