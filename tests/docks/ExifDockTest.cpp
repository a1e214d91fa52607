/*
 * Exercises the Exif dock with hand-built exposures whose metadata is marked as read; each group
 * number maps to a caption and an HTML table. The dock shows one collapsible section with a text
 * browser per group that has a section. The tests check which sections appear, the heights that
 * follow from row counts, folding and reset, and that tables are shown without a second escape.
 * They also check that the shown data outlives the exposure, the widths when docked and floating,
 * and the timing of the close signal.
 */
#include "docks/HDRExifDockwidget.h"
#include "document/Exposure.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRCollapsible.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An HTML table with the given number of rows, spelled as the exposure writes it.
QString table(int rows, const QString &cell = QStringLiteral("value"))
{
    QString html = QStringLiteral("<table>");
    for (int r = 0; r < rows; ++r)
        html += QStringLiteral("<TR><TD>%1</TD><TD>%2</TD></TR>").arg(r).arg(cell);
    return html + QStringLiteral("</table>");
}

// An exposure whose metadata is already read: group -> rows.
std::unique_ptr<CExposure> exposureWith(const std::vector<std::pair<unsigned, int>> &groups,
                                        const QString &name = QStringLiteral("IMG_0001.JPG"))
{
    auto e = std::make_unique<CExposure>();
    e->m_strFileName = name;
    e->m_bExifRead = true;
    for (const auto &[group, rows] : groups) {
        e->m_ExifInfo.first.insert(group, QStringLiteral("Group %1").arg(group));
        e->m_ExifInfo.second.insert(group, table(rows));
    }
    return e;
}

// Returns the indexes of sections that are not hidden, in section order, to compare with an
// expected list.
std::vector<int> shownSections(const HDRExifDockwidget &dock)
{
    std::vector<int> shown;
    for (int i = 0; i < HDRExifDockwidget::kSectionCount; ++i)
        if (!dock.m_pSections[i]->isHidden())
            shown.push_back(i);
    return shown;
}

QWidget *content(const HDRExifDockwidget &dock)
{
    // The dock's widget is a scroll area; the sections sit in its inner widget, whose size is what
    // the tests measure.
    return qobject_cast<QScrollArea *>(dock.widget())->widget();
}

int contentHeight(const HDRExifDockwidget &dock)
{
    return content(dock)->height();
}

class ExifDockTest : public ::testing::Test {
protected:
    // The pixel sizes expected below are for MP_SettingsSetWorkersAndScreen(1, 1920, 1080), which
    // runs before every test.
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
};

} // namespace

TEST_F(ExifDockTest, ConstructionOpensTheFirstTwoSectionsAndSizesNothing)
{
    HDRExifDockwidget dock(QStringLiteral("Exif"));
    EXPECT_EQ(dock.features(), QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                                   QDockWidget::DockWidgetFloatable);
    // At this setting the dock starts at 282 by 282, and the same 282 is the docked width checked
    // later.
    EXPECT_EQ(dock.minimumSize(), QSize(282, 282));
    EXPECT_TRUE(dock.getInfoText().isEmpty());
    for (int i = 0; i < HDRExifDockwidget::kSectionCount; ++i) {
        EXPECT_EQ(dock.m_pSections[i]->isExpanded(), i < 2) << i;
        EXPECT_EQ(dock.m_pBrowsers[i]->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_EQ(dock.m_pBrowsers[i]->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_FALSE(dock.m_pBrowsers[i]->openLinks());
        EXPECT_FALSE(dock.m_pBrowsers[i]->openExternalLinks());
    }
    // Folding before any exposure was shown must not size anything.
    const QSize before = dock.m_pSections[0]->size();
    // With no exposure shown yet, the section has no table to measure, so its size must stay the
    // same.
    dock.m_pSections[0]->collapseClicked();
    EXPECT_EQ(dock.m_pSections[0]->size(), before);
}

TEST_F(ExifDockTest, SectionsFollowTheCaptionMap)
{
    struct SCase {
        const char *what;
        std::vector<std::pair<unsigned, int>> groups;
        std::vector<int> shown;
        int height; // content height: visible sections + 50
    };
    // Opened sections are 67 plus 17 per row and folded ones 50. Ten rows give 237 and one row
    // gives 84. Group 1 feeds section 0 and group 2 section 1, while group 0 on its own shows
    // nothing.
    const SCase cases[] = {
        {"no metadata", {}, {}, 50},
        {"comments only", {{0, 4}}, {}, 50},
        {"main and advanced", {{0, 2}, {1, 10}, {2, 1}}, {0, 1}, 237 + 84 + 50},
        // Groups 3 and 5 start folded; group 9 has no section.
        {"scattered", {{1, 0}, {3, 7}, {5, 2}, {8, 1}, {9, 3}}, {0, 2, 4, 7}, 67 + 50 + 50 + 50 + 50},
    };
    HDRExifDockwidget dock(QStringLiteral("Exif"));
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case follows the previous one, so stale sections would show up here.
        auto e = exposureWith(c.groups);
        dock.setExposure(e.get());
        EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif: IMG_0001.JPG"));
        EXPECT_EQ(shownSections(dock), c.shown);
        EXPECT_EQ(contentHeight(dock), c.height);
        // The content is 600 wide and the dock may grow to 620; each shown section is 580.
        EXPECT_EQ(content(dock)->width(), 600);
        EXPECT_EQ(dock.maximumWidth(), 620);
        for (int i : c.shown)
            EXPECT_EQ(dock.m_pSections[i]->width(), 580) << i;
    }
}

TEST_F(ExifDockTest, FoldingResizesAtOnceAndResetEmitsNothing)
{
    HDRExifDockwidget dock(QStringLiteral("Exif"));
    auto e = exposureWith({{1, 10}, {2, 3}});
    dock.setExposure(e.get());
    HDRCollapsible *first = dock.m_pSections[0];
    EXPECT_EQ(first->height(), 237);
    EXPECT_EQ(contentHeight(dock), 237 + 118 + 50);

    // Folding resizes at once: 237+118+50 becomes 50+118+50, where 118 is the three-row section
    // (67+3*17).
    first->collapseClicked();
    EXPECT_EQ(first->height(), 50);
    EXPECT_EQ(contentHeight(dock), 50 + 118 + 50);
    dock.m_pSections[1]->collapseClicked();
    dock.m_pSections[5]->collapseClicked(); // hidden: adds nothing when opened
    // Section 5 stays hidden, so only the two folded sections and the 50 base count: 150.
    EXPECT_EQ(contentHeight(dock), 50 + 50 + 50);

    // One spy per section's collapse signal shows that reset reopens sections 0 and 1 and folds
    // the rest without emitting anything.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (HDRCollapsible *s : dock.m_pSections)
        spies.push_back(std::make_unique<QSignalSpy>(s, &HDRCollapsible::collapse));
    dock.resetSections();
    for (int i = 0; i < HDRExifDockwidget::kSectionCount; ++i) {
        EXPECT_EQ(dock.m_pSections[i]->isExpanded(), i < 2) << i;
        EXPECT_EQ(spies[i]->count(), 0) << i;
    }
}

TEST_F(ExifDockTest, TablesAreShownAsTheyCome)
{
    HDRExifDockwidget dock(QStringLiteral("Exif"));
    CExposure e;
    e.m_strFileName = QStringLiteral("a.tif");
    e.m_bExifRead = true;
    e.m_ExifInfo.first.insert(1, QStringLiteral("Exif - main info"));
    // Escaped by the exposure: a second escape would show "&lt;" on screen.
    e.m_ExifInfo.second.insert(1, table(1, QStringLiteral("Fish &lt;&amp;&gt; Chips <a href=\"file:///x\">link</a>")));
    dock.setExposure(&e);
    const QString text = dock.m_pBrowsers[0]->toPlainText();
    // The entities are decoded exactly once and the anchor is reduced to its text "link".
    EXPECT_TRUE(text.contains(QStringLiteral("Fish <&> Chips link"))) << text.toStdString();

    // A null exposure clears the dock.
    dock.setExposure(nullptr);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif"));
    EXPECT_TRUE(shownSections(dock).empty());
}

TEST_F(ExifDockTest, ShownDataOutlivesTheExposure)
{
    HDRExifDockwidget dock(QStringLiteral("Exif"));
    auto e = exposureWith({{1, 10}, {4, 2}}, QStringLiteral("gone.jpg"));
    dock.setExposure(e.get());
    // The exposure is destroyed before any folding, so what follows can only use what the dock
    // kept when it was shown.
    e.reset();
    // Folding and unfolding recounts the rows of the deleted exposure's tables.
    dock.m_pSections[0]->collapseClicked();
    dock.m_pSections[3]->collapseClicked();
    EXPECT_EQ(dock.m_pSections[0]->height(), 50);
    // Two rows: 17*2+67 = 101.
    EXPECT_EQ(dock.m_pSections[3]->height(), 17 * 2 + 67);
    dock.m_pSections[0]->collapseClicked();
    EXPECT_EQ(dock.m_pSections[0]->height(), 237);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif: gone.jpg"));
    EXPECT_EQ(dock.m_pSections[3]->findChild<QTextBrowser *>()->toPlainText().count(QStringLiteral("value")), 2);
}

TEST_F(ExifDockTest, WidthDockedAndFloating)
{
    QMainWindow window;
    window.resize(1200, 900);
    auto *dock = new HDRExifDockwidget(QStringLiteral("Exif"), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    auto wide = exposureWith({{1, 40}, {2, 40}, {3, 5}});
    dock->setExposure(wide.get());
    // Docked, the minimum and maximum width are both 282, so even 40-row tables cannot widen the
    // dock, and folding section 2 keeps it that way.
    EXPECT_EQ(dock->width(), 282);
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), 282);
    dock->m_pSections[2]->collapseClicked();
    EXPECT_EQ(dock->maximumWidth(), 282);

    // After a change of floating state, a hide and show let the dock set its limits: 620 at most
    // while floating, back to 282 wide when docked again.
    dock->setFloating(true);
    dock->hide();
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), 620);

    dock->setFloating(false);
    dock->hide();
    dock->show();
    EXPECT_EQ(dock->width(), 282);
}

TEST_F(ExifDockTest, CloseReportsBeforeTheDockCloses)
{
    QMainWindow window;
    auto *dock = new HDRExifDockwidget(QStringLiteral("Exif"), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    std::vector<bool> visibleAtSignal;
    // Records visibility at the moment the signal fires; a single true means closeClicked is sent
    // once and before the dock hides.
    QObject::connect(dock, &HDRExifDockwidget::closeClicked, [&] { visibleAtSignal.push_back(dock->isVisible()); });
    dock->close();
    EXPECT_EQ(visibleAtSignal, std::vector<bool>{true});
    EXPECT_FALSE(dock->isVisible());
}
