#pragma once
// Lists the keyboard shortcuts really in use as an HTML page, which can also go to the browser as
// "shortcuts.html" of the per-user folder.

#include "gui/HDRInfoDialog.h"

class CShortcutManager;
class QPushButton;

class HDRShortcutWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget *parent = nullptr);
    ~HDRShortcutWindow() override;

    // Builds the page from the keys the table recorded for the fixed actions of the groups "Menu",
    // "Other" and "HDRAlgorithmBrowser"; a null table leaves the page empty.
    void setShortcutList(CShortcutManager *table);
    // Appends the action's block when the table recorded a key for it.
    void appendShortcutEntry(const QString &group, const QString &action, const QString &caption,
                             CShortcutManager *table);
    // A key sequence as the page shows it, with the key names translated.
    static QString keyText(const QKeySequence &sequence);

    QPushButton *m_pBrowserButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    _QTextBrowser *m_pListView = nullptr;
    QString m_strShortcutHtml;
    int m_iListWidth = 0;
    int m_iListHeight = 0;

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};
