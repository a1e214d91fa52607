#include "tools/CSRCompareWindow.h"

CSRCompareWindow::CSRCompareWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

CSRCompareWindow::~CSRCompareWindow() = default;
