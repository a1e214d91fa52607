// The compare dock as the main window drives it: refreshes through the shell, the project reset
// and the compare action.
#include "docks/HDROperatorDockWidget.h"
#include "engine/core/MP_Settings.h"
#include "mainwindow/HDRMainWindow.h"
#include "tests/mainwindow/ProjectTestSupport.h"
#include "tools/CCompareDockWidget.h"

#include <QtGui/QAction>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <string>

namespace {

// How often a refresh reached the dock, by its log line.
int refreshesLogged(IShellServices &shell)
{
    testing::internal::CaptureStdout();
    shell.refreshCompareDock();
    const std::string out = testing::internal::GetCapturedStdout();
    int n = 0;
    for (std::size_t at = out.find("m_pCompareDock->Refresh()\n"); at != std::string::npos;
         at = out.find("m_pCompareDock->Refresh()\n", at + 1))
        ++n;
    return n;
}

} // namespace

TEST(CompareDockInMainWindow, RefreshesResetAndClosingGoThroughTheWindow)
{
    HDRMainWindow window{QString(), QString()};
    window.show();
    CCompareDockWidget *dock = window.m_pCompareDock;
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("compare_window"));
    window.compareWindowAct->trigger();
    ASSERT_TRUE(dock->isVisible());

    // The lower libraries call through the shell; the dock redraws only beside the operator or the
    // post-processing dock.
    window.m_pHDROperatorDock->hide();
    window.m_pPostProcessingDockWidget->hide();
    EXPECT_EQ(refreshesLogged(window), 0);
    window.m_pHDROperatorDock->show();
    EXPECT_EQ(refreshesLogged(window), 1);
    window.m_pHDROperatorDock->hide();
    window.m_pPostProcessingDockWidget->show();
    EXPECT_EQ(refreshesLogged(window), 1);
    window.compareWindowAct->trigger();
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(refreshesLogged(window), 0) << "a hidden compare dock computes nothing";

    // A new project puts the dock's settings back.
    projecttest::OpenDocument(window);
    MP_UI_SetUnsavedChanges(0);
    dock->SwapButton()->setChecked(true);
    dock->LuminanceToggle()->setChecked(true);
    ASSERT_TRUE(dock->IsFlipped());
    EXPECT_TRUE(window.resetProject());
    EXPECT_FALSE(dock->SwapButton()->isChecked());
    EXPECT_FALSE(dock->LuminanceToggle()->isChecked());
    EXPECT_FALSE(dock->IsFlipped());
    EXPECT_FALSE(dock->IsLuminanceOn());

    // Closing the dock unchecks the compare action.
    window.compareWindowAct->trigger();
    ASSERT_TRUE(window.compareWindowAct->isChecked());
    dock->close();
    EXPECT_FALSE(window.compareWindowAct->isChecked());
    EXPECT_TRUE(dock->isHidden());
}
