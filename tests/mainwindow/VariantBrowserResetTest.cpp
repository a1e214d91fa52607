// A project reset while the variants browser is open voids its choice, so the browser's caller
// restores nothing from the document that is gone.

#include "tests/mainwindow/SharedWindowTest.h"

#include "engine/core/MP_Settings.h"
#include "gui/HDRAlgorithmBrowser.h"

namespace {

using VariantBrowserReset = SharedWindowTest;

TEST_F(VariantBrowserReset, ResetWhileOpenVoidsTheChoice)
{
    HDRAlgorithmBrowser *browser = window->m_pAlgorithmBrowser;
    ASSERT_NE(browser, nullptr);
    browser->show();
    browser->m_iSelection = 3;
    MP_UI_SetUnsavedChanges(0);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(window->resetProject());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(browser->m_iSelection, -2);
    EXPECT_FALSE(browser->isVisible());
}

} // namespace
