#include "dormant/colourmodule/ColorWheelView.h"

namespace ColorModule {

CColorImage::CColorImage(QWidget *parent) : QWidget(parent) {}

} // namespace ColorModule
