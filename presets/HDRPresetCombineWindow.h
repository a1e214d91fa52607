#pragma once
// Combines two presets of the presets dock into a new user preset: A's operators, then B's,
// with previews of both and of the result.

#include "gui/HDRInfoDialog.h"

#include <QtCore/QStringList>

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;
namespace GUI {
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock);
    ~HDRPresetCombineWindow() override;

    HDRPresetsDockWidget *m_pPresetsDock = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
    GUI::CComboBox *m_pComboBoxA = nullptr;
    GUI::CComboBox *m_pComboBoxB = nullptr;
    HDRPresetGroupBox *m_pGroupBoxA = nullptr;
    HDRPresetGroupBox *m_pGroupBoxB = nullptr;
    HDRPresetGroupBox *m_pGroupBoxResult = nullptr;
    QString m_strResultPath;
    bool m_bConfirmed = false;

    // The working copies of A and B in the per-user folder.
    static QString tempPathA();
    static QString tempPathB();

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_strDockTextAtShow;
    bool m_bDockTextTaken = false;
};
