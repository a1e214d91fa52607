#pragma once
// The crop window of the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include "document/Project.h"
#include <QtCore/QStringList>

class CShortcutManager;
class QShortcut;
class QPainter;
#include "tools/SCropData.h"

// What the crop window hands back: the settings and whether the user cancelled.
struct SCropResult {
    bool bCancelled = true;
    SCropData cropData;
};

class CCropWindow : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    explicit CCropWindow(QWidget *parent = nullptr);
    ~CCropWindow() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // Group "CropWindow": the four move keys move the crop selection.
    void createShortcuts(CShortcutManager *table);
    void OnMoveSelection(int direction);
    // Runs the window modally in a mode; the stand-in hands back its current data, cancelled
    // unless the window was accepted.
    SCropResult Show(int mode);
    // Resets the crop data.
    void Reset(int mode, bool flag);
    SCropData m_CropData;
    // Paints the crop data's subtitle into the painter, laid out for the painter's whole device;
    // nothing when the device has no area. Touches no widget: the image writer calls it from any thread.
    static void PaintSubtitle(QPainter *painter, const SCropData *data);
    QList<QShortcut *> m_Shortcuts;
    QStringList m_RecordedCalls;
};
