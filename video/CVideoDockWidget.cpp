#include "video/CVideoDockWidget.h"

CVideoDockWidget::CVideoDockWidget(const QString &title, QWidget *parent, CMovieHandling *movieHandling, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    Register();
    m_pMovieHandling = movieHandling;
}

CVideoDockWidget::~CVideoDockWidget() = default;

void CVideoDockWidget::SaveProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("SaveProject");
}

void CVideoDockWidget::LoadProject(QSettings *, const QString &)
{
    m_RecordedCalls << QStringLiteral("LoadProject");
}
