#pragma once
// The welcome window shown at the first starts. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRWelcomeWindow : public GUI::CDialog {
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString &welcomeText, const QString &userFolder, QWidget *parent = nullptr);
    ~HDRWelcomeWindow() override;
    void resetShowAlways();

    QString m_strWelcomeText;
    QString m_strUserFolder;
    QStringList m_RecordedCalls;
};
