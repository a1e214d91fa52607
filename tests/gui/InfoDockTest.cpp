/*
 * Tests HDRInfoDockWidget, a dock wrapping a read-only QTextBrowser. HTML comes back in the
 * browser's own form. In fixed-size mode the dock's limits follow the area it sits in. In
 * start-page mode the scroll bars are hidden and the view stays centred. closeClicked fires before
 * the dock hides. Each test gets a fresh QMainWindow from the fixture, and docks created with new
 * are parented to it, so they are freed along with it.
 */
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class InfoDockTest : public ::testing::Test {
protected:
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
    // A fixture member, so it outlives every dock a test creates on its stack.
    QMainWindow window;
};

} // namespace

TEST_F(InfoDockTest, HtmlComesBackInTheBrowsersForm)
{
    HDRInfoDockWidget dock(QStringLiteral("Informationen"), &window);
    const QString text = QStringLiteral("<b>Belichtung</b> &amp; Kontrast");
    dock.setHtml(text);
    const QString html = dock.getHtml();
    // getHtml returns the document's re-serialised HTML, with a DOCTYPE, not the string that was
    // set. The text and its &amp; entity survive.
    EXPECT_NE(html, text);
    EXPECT_TRUE(html.contains(QStringLiteral("<!DOCTYPE HTML"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Belichtung")));
    EXPECT_TRUE(html.contains(QStringLiteral("&amp; Kontrast")));

    QTextBrowser *browser = dock.findChild<QTextBrowser *>();
    ASSERT_TRUE(browser);
    EXPECT_TRUE(browser->isReadOnly());
    EXPECT_TRUE(browser->openExternalLinks());
    EXPECT_EQ(browser->contextMenuPolicy(), Qt::NoContextMenu);
    // 15 is Qt::AllDockWidgetAreas, and 7 is closable, movable and floatable together.
    EXPECT_EQ(int(dock.allowedAreas()), 15);
    EXPECT_EQ(int(dock.features()), 7);
    EXPECT_EQ(dock.sizeHint(), QSize(1, 1));
    EXPECT_FALSE(dock.isFixedSizeMode());
}

TEST_F(InfoDockTest, FixedSizeModeFollowsTheDockArea)
{
    auto *dock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
    window.setCentralWidget(new QWidget(&window));
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.resize(1200, 900);
    window.show();
    dock->setFixedSizeMode(true);
    // Docked at the bottom, the height is fixed at 188 and the width is free. qWait lets the
    // layout apply the size before it is checked.
    EXPECT_EQ(dock->minimumHeight(), 188);
    EXPECT_EQ(dock->maximumHeight(), 188);
    EXPECT_EQ(dock->minimumWidth(), 1);
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);
    QTest::qWait(1);
    EXPECT_EQ(dock->height(), 188);

    // Moved to the left and shown again: the width is fixed, the height free from 200.
    dock->hide();
    // Re-docking to the left and showing again recomputes the limits: the width is fixed at 282
    // and the height has a minimum of 200.
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), 282);
    EXPECT_EQ(dock->minimumHeight(), 200);
    EXPECT_EQ(dock->maximumHeight(), QWIDGETSIZE_MAX);
    QTest::qWait(1);
    EXPECT_EQ(dock->width(), 282);
    EXPECT_GE(dock->height(), 200);

    // Floating: at least 282 wide, any wider.
    dock->hide();
    dock->setFloating(true);
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(dock->minimumHeight(), 200);

    // Off: any size down to 1 x 1.
    dock->setFixedSizeMode(false);
    // Leaving fixed-size mode removes every limit, down to 1 × 1.
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(dock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    dock->resize(1, 1);
    EXPECT_EQ(dock->size(), QSize(1, 1));
}

TEST_F(InfoDockTest, StartPageNeverShowsScrollBarsAndStaysCentred)
{
    auto *dock = new HDRInfoDockWidget(QString(), &window);
    dock->setStartPageMode(true);
    // An empty title bar widget leaves the page with no visible title.
    dock->setTitleBarWidget(new QWidget(dock));
    window.setCentralWidget(new QWidget(&window));
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("<p style=\"white-space:pre\">Zeile %1 mit einem sehr langen Text, der nicht in "
                               "die Breite des Fensters passt und weiter geht und weiter geht</p>")
                    .arg(i);
    dock->setHtml(text);
    window.resize(600, 400);
    window.show();
    QTest::qWait(1);
    QTextBrowser *browser = dock->findChild<QTextBrowser *>();
    ASSERT_TRUE(browser);
    for (QScrollBar *bar : {browser->horizontalScrollBar(), browser->verticalScrollBar()}) {
        EXPECT_FALSE(bar->isVisible());
        // The bars are hidden but still have a range, so the content is larger than the view, and
        // each bar sits at half its maximum, truncated to an int.
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), int(bar->maximum() * 0.5));
    }
    // Resized: still hidden and centred on the new range.
    window.resize(700, 500);
    QTest::qWait(1);
    for (QScrollBar *bar : {browser->horizontalScrollBar(), browser->verticalScrollBar()}) {
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(bar->value(), int(bar->maximum() * 0.5));
    }
}

TEST_F(InfoDockTest, ClosingReportsFirst)
{
    HDRInfoDockWidget dock(QStringLiteral("Informationen"), &window);
    bool visibleWhenReported = false;
    // The lambda checks visibility at the moment the signal fires, proving closeClicked comes
    // before the dock hides.
    QObject::connect(&dock, &HDRInfoDockWidget::closeClicked, [&] { visibleWhenReported = !dock.isHidden(); });
    QSignalSpy closed(&dock, &HDRInfoDockWidget::closeClicked);
    dock.show();
    dock.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_TRUE(dock.isHidden());
}
