#pragma once
// Shows the program's start page with the choice "Fenster immer anzeigen", kept as "ShowAlways" in
// "welcome.ini" of the per-user folder.

#include "gui/HDRInfoDialog.h"

class QCheckBox;
class QPushButton;

class HDRWelcomeWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString &welcomeText, const QString &userFolder, QWidget *parent = nullptr);
    ~HDRWelcomeWindow() override;

    // Sets the check box from the file; ticked when the file holds no choice.
    void readShowAlways();
    void writeShowAlways();
    // Ticks the check box and stores it.
    void resetShowAlways();

    QString m_strWelcomeText;
    QString m_strUserFolder;
    QCheckBox *m_pShowAlwaysCheckBox = nullptr;
    _QTextBrowser *m_pTextBrowser = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QStringList m_RecordedCalls;

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};
