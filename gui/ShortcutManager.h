#pragma once
// Keyboard shortcuts of every window from one read-only INI file: one group per window, one key
// per action. Every key handed out is recorded per group and action, so the shortcut window can
// list the keys actually in use.

#include <QtCore/QString>
#include <QtGui/QKeySequence>

#include <memory>
#include <vector>

class QSettings;
class QShortcut;
class QWidget;

struct SShortcutAction {
    QString m_strName;
    std::vector<QKeySequence> m_Keys;  // no duplicates, in order of first use
};

struct SShortcutGroup {
    QString m_strName;
    std::vector<std::unique_ptr<SShortcutAction>> m_Actions;
};

class CShortcutManager {
public:
    // The creator passes the file: the shell gives the "settings" folder of the application folder.
    explicit CShortcutManager(const QString &path);
    ~CShortcutManager();
    CShortcutManager(const CShortcutManager &) = delete;
    CShortcutManager &operator=(const CShortcutManager &) = delete;

    void SetGroup(const QString &name) { m_strGroup = name; }
    // modifier: 0 none, 1 Shift, 2 Ctrl. Empty for a missing group, key or value, or an unknown name.
    QKeySequence GetKeySequence(const QString &action, int modifier = 0);
    // A window-wide shortcut owned by parent, or null when there is no key (or no parent).
    QShortcut *CreateShortcut(QWidget *parent, const QString &action, int modifier = 0);

    int CountKeys(const QString &group, const QString &action) const;
    QKeySequence GetKey(const QString &group, const QString &action, int index) const;
    void RegisterKey(const QString &action, const QKeySequence &sequence);
    void Clear();

private:
    const SShortcutAction *FindAction(const QString &group, const QString &action) const;

    QSettings *m_pSettings = nullptr;
    QString m_strGroup;
    std::vector<std::unique_ptr<SShortcutGroup>> m_Groups;
};
