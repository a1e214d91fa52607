/*
 * Tests of the main window's registration in the global pointers, its filter plugin mode and the
 * handling of a received message. A window sets g_pMainWindow and g_pShellServices to itself while
 * it lives and leaves both null once destroyed.
 */
#include "gui/HelperServices.h"
#include "mainwindow/HDRMainWindow.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, RegistersItselfForEveryLayerWhileItLives)
{
    {
        HDRMainWindow window(QStringLiteral("a.tif b.tif"), QStringLiteral("Linux (x86_64)"));
        EXPECT_EQ(g_pMainWindow, &window);
        EXPECT_EQ(g_pShellServices, &window);
        EXPECT_EQ(window.argumentText(), QStringLiteral("a.tif b.tif"));
        EXPECT_EQ(window.getUserFolder(), Helper::PerUserFolder());
        // A window with no exposure series cannot save the recovery project.
        EXPECT_FALSE(window.saveProjectToPath(window.getUserFolder(), QStringLiteral("Recover"),
                                              QStringLiteral(".tavrelProject")));
    }
    EXPECT_EQ(g_pMainWindow, nullptr);
    EXPECT_EQ(g_pShellServices, nullptr);
}

TEST(MainWindow, FilterModeOnlyForTheExactPluginType)
{
    HDRMainWindow window{QString(), QString()};
    const struct {
        const char *type;
        bool filter;
    } cases[] = {{"", false}, {"filter", false}, {"FILTER ", false}, {"EXPORT", false}, {"FILTER", true}};
    for (const auto &c : cases) {
        window.m_strPluginType = QString::fromLatin1(c.type);
        EXPECT_EQ(window.isFilterPluginMode(), c.filter) << c.type;
    }
}

TEST(MainWindow, ReceivedMessageIsLoggedAndExitClosesTheWindow)
{
    HDRMainWindow window{QString(), QString()};
    window.show();
    testing::internal::CaptureStdout();
    window.receiveMessage(QStringLiteral("/tmp/Straße.tif"));
    // The message is logged first; opening it logs its own lines after.
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind at position 0 checks that the capture starts with this line.
    EXPECT_EQ(out.rfind("Message received: /tmp/Straße.tif\n", 0), 0u) << out;
    // Triggering exit hides the window.
    window.exitAct->trigger();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
