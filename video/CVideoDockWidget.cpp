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

// --- temporary stand-ins: wt-49-road ---
void CVideoDockWidget::Reset()
{
    m_RecordedCalls << QStringLiteral("Reset");
    m_VideoSize = QSize(-2, -2);
    m_SrcDesc.m_strPath.clear();
    m_DstDesc.Reset();
}

void CVideoDockWidget::Update() { m_RecordedCalls << QStringLiteral("Update"); }

void CVideoDockWidget::ReleaseSaveButton() { m_RecordedCalls << QStringLiteral("ReleaseSaveButton"); }
