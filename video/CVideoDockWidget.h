#pragma once
// The video settings of the loaded video. Stands in until the window is built; records the calls it gets.

#include <QtWidgets/QDockWidget>
#include "document/Project.h"
#include <QtCore/QStringList>
#include "video/CMovieHandling.h"
#include <QtCore/QSize>

class CMovieHandling;

class CVideoDockWidget : public QDockWidget, public IProject {
    Q_OBJECT
public:
    CVideoDockWidget(const QString &title, QWidget *parent, CMovieHandling *movieHandling, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoDockWidget() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    CMovieHandling *m_pMovieHandling = nullptr;
    QStringList m_RecordedCalls;

signals:
    void SigSave();

    // --- temporary stand-ins: wt-49-road ---
public:
    void Reset();
    void Update();
    void ReleaseSaveButton();
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;
    QSize m_VideoSize{-2, -2};
};
