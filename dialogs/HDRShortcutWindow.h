#pragma once
// Lists the program's keyboard shortcuts. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class CShortcutManager;
class QShortcut;

class HDRShortcutWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget *parent = nullptr);
    ~HDRShortcutWindow() override;

    // Lists the keys that earlier look-ups recorded in the table for its fixed names of the
    // groups "Menu", "Other" and "HDRAlgorithmBrowser"; a name nobody looked up has none.
    void setShortcutList(CShortcutManager *table);
    // "group/name=key" lines, in the fixed order.
    QStringList m_ShortcutList;
    QStringList m_RecordedCalls;
};
