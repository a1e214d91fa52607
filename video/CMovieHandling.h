#pragma once
// Runs the video jobs of the main window through the external video programs. Stands in until the window is built; records the calls it gets.

#include <QtCore/QObject>
#include <QtWidgets/QWidget>
#include <QtCore/QStringList>

class IShellServices;

class CMovieHandling : public QObject {
    Q_OBJECT
public:
    explicit CMovieHandling(QWidget *mainWindow);
    ~CMovieHandling() override;

    QStringList m_RecordedCalls;
    // The shell services in force when the handling was made (the main window from its first step).
    IShellServices *m_pShellServicesAtStart = nullptr;
};
