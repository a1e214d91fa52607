#pragma once
// What the small windows need around them: a shell with a homepage and a user folder, and a
// screen width of the test's choice.

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

class CTestShell : public IShellServices {
public:
    QString getHomepageURL() const override { return m_strHomepage; }
    QString getUserFolder() const override { return m_strUserFolder; }
    QString m_strHomepage;
    QString m_strUserFolder;
};

// Sets the screen width the windows read while it lives.
class CScreenWidth {
public:
    explicit CScreenWidth(int width) : m_iWidth(MP_UI_GetScreenWidth()), m_iHeight(MP_UI_GetScreenHeight())
    {
        MP_SettingsSetWorkersAndScreen(MP_UI_GetThreadCount(), width, width * 9 / 16);
    }
    ~CScreenWidth() { MP_SettingsSetWorkersAndScreen(MP_UI_GetThreadCount(), m_iWidth, m_iHeight); }

private:
    int m_iWidth, m_iHeight;
};
