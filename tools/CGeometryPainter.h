#pragma once
// The geometry shapes painted onto the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class CShortcutManager;
class QShortcut;

class CGeometryPainter : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget *parent = nullptr);
    ~CGeometryPainter() override;

    // Group "GeometryPainter": the four move keys move the selected shape.
    void createShortcuts(CShortcutManager *table);
    void OnMoveGeometry(int direction);
    QList<QShortcut *> m_Shortcuts;
    QStringList m_RecordedCalls;
};
