#include "tools/CCompareDockWidget.h"

CCompareDockWidget::CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
{
}

CCompareDockWidget::~CCompareDockWidget() = default;

void CCompareDockWidget::SetUpdateLocked(bool locked, bool refresh)
{
    m_RecordedCalls << QStringLiteral("SetUpdateLocked:%1,%2").arg(locked ? 1 : 0).arg(refresh ? 1 : 0);
}

void CCompareDockWidget::UpdateDockGeometry(bool adjust)
{
    m_RecordedCalls << QStringLiteral("UpdateDockGeometry:%1").arg(adjust ? 1 : 0);
}
