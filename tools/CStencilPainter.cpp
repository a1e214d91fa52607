#include "tools/CStencilPainter.h"

CStencilPainter::CStencilPainter(QWidget *parent)
    : GUI::CDialog(parent)
{
}

CStencilPainter::~CStencilPainter() = default;

int CStencilPainter::Show(uint16_t *image, int width, int height)
{
    (void)image;
    m_RecordedCalls << QStringLiteral("Show %1x%2").arg(width).arg(height);
    return m_iScriptedResult;
}
