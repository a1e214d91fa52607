#include "tools/CStencilPainter.h"

CStencilPainter::CStencilPainter(QWidget *parent)
    : GUI::CDialog(parent)
{
}

CStencilPainter::~CStencilPainter() = default;
