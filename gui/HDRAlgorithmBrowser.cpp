#include "gui/HDRAlgorithmBrowser.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;
