#pragma once
// The RAW module: the dialog that develops the series' RAW pictures with one set of RAW values.
// While a picture develops, or while a colour or rotation is picked in the large view, it captures
// the application's input (StartCapture / EndCapture).

#include "document/Project.h"
#include "document/SRawModuleData.h"
#include "gui/Dialog.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class CShortcutManager;
class HDRCollapsible;
class CRawModuleControls;
class CRawModuleGroupData;
class CRawModuleHistogrammAera;
class CRawModuleInformationAera;
class CRawModuleLowerControls;
class CRawModuleOptionsAera;
class CRawModuleProfileControls;
class CRawModuleSelector;
class CRawModuleValueContainer;

class CRawModule : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    explicit CRawModule(QWidget *parent = nullptr);
    // Waits for a running development before the pictures it writes go away.
    ~CRawModule() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // folder + "/RawModule.ini".
    static QString GetProjectFileName(const QString &folder);
    // The panels whose folding state a project keeps: options, histogram, information.
    QList<HDRCollapsible *> StateAreas() const;

    // The module's icons in the "silk" theme; before the main window's RAW module command.
    static void InitIcons();
    // Group "RawModule" of the shortcut table; nothing without a table.
    void CreateShortcuts(CShortcutManager *manager);
    // Runs the dialog on the open series (nothing without exposures); "Anwenden" hands the values
    // to the shell, which develops the whole series with them.
    void Run();
    // Also while busy: ends a pick and waits for a running development, then closes, so the
    // series can go away safely.
    void CloseControlled();
    // The panels back to their start: options open, histogram and information folded.
    void Clear();
    // Copies the values (not name, hash, type or version) of source over target.
    static void CopyValueBlock(SRawModuleData &target, const SRawModuleData &source);

    // Blocks mouse and key input of the whole application; with a receiver, its own mouse presses,
    // releases and moves still reach it, and SigAbort() reaches its OnAbort(). False (nothing
    // changed) while a capture runs.
    bool StartCapture(QObject *receiver);
    void EndCapture();
    bool IsCapturing() const { return m_bCapturing; }
    QObject *GetCaptureReceiver() const { return m_pCaptureReceiver; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The large view and the exposure strip; null until they are built.
    QWidget *m_pImage = nullptr;
    QWidget *m_pExposureSeries = nullptr;
    // The profile bar; null until it is built.
    CRawModuleProfileControls *m_pProfileControls = nullptr;
    // The values when the dialog was opened, and the values being edited.
    SRawModuleData m_OpenData;
    SRawModuleData m_CurrentData;
    // The values every control starts from (SetUpDefaultData).
    SRawModuleData m_DefaultData;
    // The slider, spin-box and check-box catalogues; a child of the dialog.
    CRawModuleValueContainer *m_pValueContainer = nullptr;
    CRawModuleOptionsAera *m_pOptionsAera = nullptr;
    CRawModuleInformationAera *m_pInformationAera = nullptr;
    CRawModuleHistogrammAera *m_pHistogrammAera = nullptr;
    CRawModuleGroupData *m_pGroupData = nullptr;
    CRawModuleSelector *m_pSelector = nullptr;
    CRawModuleControls *m_pControls = nullptr;
    CRawModuleLowerControls *m_pLowerControls = nullptr;
    // 90 % of the primary screen.
    int m_iWidth = 0;
    int m_iHeight = 0;

    // The default record from the catalogues' defaults: sliders, then spin boxes, then check
    // boxes. The current record is left alone.
    void SetUpDefaultData();

signals:
    void SigAbort();

public slots:
    void accept() override;
    // Ignored while busy.
    void reject() override;
    // 1 develops the large view again, 2 the thumbnails, 4 refreshes the controls; every call
    // refreshes the buttons and highlights.
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    // "Anwenden" and "Schließen" of the button bar.
    void OnFinish();
    void OnClose();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QObject> m_pCaptureReceiver;
    bool m_bCapturing = false;
};

// The one RAW module every RAW widget reaches; set while the dialog is built, null once it is gone.
extern CRawModule *g_pRawModule;
