#include "tools/CGeometryPainter.h"

CGeometryPainter::CGeometryPainter(QWidget *parent)
    : GUI::CDialog(parent)
{
}

CGeometryPainter::~CGeometryPainter() = default;
