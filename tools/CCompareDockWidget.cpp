#include "tools/CCompareDockWidget.h"

CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
{
}

CCompareDockWidget::~CCompareDockWidget() = default;
