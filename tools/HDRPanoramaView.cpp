#include "tools/HDRPanoramaView.h"

HDRPanoramaView::HDRPanoramaView(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRPanoramaView::~HDRPanoramaView() = default;
