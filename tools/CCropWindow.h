#pragma once
// The crop window of the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include "document/Project.h"
#include <QtCore/QStringList>

class CShortcutManager;
class QShortcut;
class QPainter;
struct SCropData;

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
    // Paints the crop data's subtitle into the painter, laid out for the painter's whole device;
    // nothing when the device has no area. Touches no widget: the image writer calls it from any thread.
    static void PaintSubtitle(QPainter *painter, const SCropData *data);
    QList<QShortcut *> m_Shortcuts;
    QStringList m_RecordedCalls;
};
