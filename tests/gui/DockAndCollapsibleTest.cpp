/*
 * Tests the dock widget base and the collapsible section through small subclasses that expose
 * their protected parts. Every test runs in a fixture that fixes the screen at 1920x1080, creates
 * the shell services object and an information dock, and publishes that dock through
 * g_pInfoDockWidget so that highlighting has somewhere to put its help text. Teardown clears the
 * pointer before the dock is destroyed and resets the screen, so cases that change the screen do
 * not leak into the next test. The collapsible tests compare snapshots of visibility, margins and
 * arrow image taken by state() before and after folding. The last tests check the per-user ini
 * files behind section states and the last file filter.
 */
#include "engine/core/MP_Settings.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRDockWidget.h"
#include "gui/HelperServices.h"
#include "gui/ShellServices.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Overrides getInfoText to return the public help field, so a test can change what highlighting
// hands to the information dock. It also exposes the protected content widget, scroll area and
// inner layout for the layout checks.
class TestDock : public HDRDockWidget {
public:
    explicit TestDock(const QString &title) : HDRDockWidget(title) {}
    QString getInfoText() override { return help; }
    QWidget *content() const { return m_pContentWidget; }
    QScrollArea *scrollArea() const { return m_pScrollArea; }
    QVBoxLayout *innerLayout() const { return m_pInnerLayout; }
    // The highlight test searches for the word in this default text to prove the help reached the
    // information dock.
    QString help = QStringLiteral("<b>Hilfe</b></br>");
};

// The shell's own objects: the main window selects the icon theme, the information dock receives
// the help texts.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Widths are read from the screen class when a widget is built, so the screen is fixed
        // before anything is constructed.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        m_pMain = std::make_unique<IShellServices>();
        m_pInfo = std::make_unique<HDRInfoDockWidget>();
        // Highlighting writes into whatever this pointer names, so it must be set before any test
        // dock is highlighted.
        g_pInfoDockWidget = m_pInfo.get();
    }
    void TearDown() override
    {
        // Cleared before the dock is freed, so no dangling pointer survives into the next test.
        g_pInfoDockWidget = nullptr;
        m_pInfo.reset();
        m_pMain.reset();
        // Restores the default because some tests switch screen classes partway through.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    }
    std::unique_ptr<IShellServices> m_pMain;
    std::unique_ptr<HDRInfoDockWidget> m_pInfo;
};

// Converting to ARGB32 makes two images compare equal by pixels alone, whatever format each source
// produced.
QImage iconImage(const QString &name)
{
    return QIcon::fromTheme(name).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Uses the same conversion as iconImage, so a label's picture can be compared directly with a
// themed icon.
QImage labelImage(const QLabel *label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

using DockTest = ShellFixture;

// Each row sits on one side of a threshold. Screens below 2560 give a 332 dock, 2560 through 3839
// give 382, and 3840 gives 432. The content is 10 narrower in every row, and min equal to max
// means a fixed width.
TEST_F(DockTest, WidthsFollowTheScreenClass)
{
    struct SCase {
        int screen, dock, content;
    };
    for (const SCase c : {SCase{1920, 332, 322}, SCase{2559, 332, 322}, SCase{2560, 382, 372},
                          SCase{3839, 382, 372}, SCase{3840, 432, 422}}) {
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        // A fresh dock is built per case because the width is taken at construction.
        TestDock dock(QStringLiteral("EXIF"));
        EXPECT_EQ(dock.minimumWidth(), c.dock) << c.screen;
        EXPECT_EQ(dock.maximumWidth(), c.dock) << c.screen;
        EXPECT_EQ(dock.content()->minimumWidth(), c.content) << c.screen;
        EXPECT_EQ(dock.content()->maximumWidth(), c.content) << c.screen;
    }
}

TEST_F(DockTest, DocksAtTheSidesOnlyAndCannotBeClosed)
{
    TestDock dock(QStringLiteral("EXIF"));
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // The feature set lacks the closable flag, which is what keeps the user from closing the dock.
    EXPECT_EQ(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock.widget(), dock.scrollArea());
    EXPECT_EQ(dock.scrollArea()->widget(), dock.content());
    EXPECT_EQ(dock.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dock.innerLayout()->contentsMargins(), QMargins(4, 5, 4, 5));
    EXPECT_EQ(dock.innerLayout()->parent(), nullptr);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("EXIF"));
}

TEST_F(DockTest, HighlightMarksTheTitleOnceAndHandsOverTheHelp)
{
    TestDock dock(QStringLiteral("Histogramm"));
    m_pInfo->setHtml(QStringLiteral("vorher"));
    dock.setHighlighted(true);
    // A second identical call must not nest the markers; the title still carries a single pair.
    dock.setHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral(">> Histogramm <<"));
    EXPECT_TRUE(m_pInfo->getHtml().contains(QStringLiteral("Hilfe")));

    // Un-highlighting restores the title and leaves the information dock alone.
    m_pInfo->setHtml(QStringLiteral("andere Hilfe"));
    dock.setHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Histogramm"));
    EXPECT_TRUE(m_pInfo->getHtml().contains(QStringLiteral("andere Hilfe")));

    // An empty help text gives an empty page.
    dock.help.clear();
    dock.setHighlighted(true);
    // The check works by absence of the earlier text, which shows the page is overwritten even
    // when the new help is empty.
    EXPECT_FALSE(m_pInfo->getHtml().contains(QStringLiteral("andere Hilfe")));
}

TEST_F(DockTest, TheInformationDockIsADock)
{
    // Seen through the base class, the information dock gets the same 332 width as any dock at
    // 1920.
    const HDRDockWidget *base = m_pInfo.get();
    EXPECT_EQ(base->minimumWidth(), 332);
    m_pInfo->setHtml(QStringLiteral("<p>Text</p>"));
    EXPECT_TRUE(m_pInfo->getHtml().contains(QStringLiteral("Text")));
}

TEST_F(DockTest, EveryIconNameResolvesThroughTheTheme)
{
    // Every name must resolve through the theme to a 16x16 pixmap and also exist as a 16x16 PNG
    // under the silk resource folder.
    for (const char *name : {"LineeditClear", "help", "CollapsableArrowUp", "CollapsableArrowDown",
                             "CollapsableArrowUp_Changed", "CollapsableArrowDown_Changed", "ProgressWait",
                             "ProgressContinue", "ProgressStop"}) {
        const QIcon icon = QIcon::fromTheme(QLatin1String(name));
        EXPECT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16)) << name;
        EXPECT_EQ(QImage(QStringLiteral(":/icons/silk/16x16/%1.png").arg(QLatin1String(name))).size(), QSize(16, 16))
            << name;
    }
    // The four arrows are four different pictures.
    EXPECT_NE(iconImage(QStringLiteral("CollapsableArrowUp")), iconImage(QStringLiteral("CollapsableArrowDown")));
    EXPECT_NE(iconImage(QStringLiteral("CollapsableArrowUp")), iconImage(QStringLiteral("CollapsableArrowUp_Changed")));
    EXPECT_NE(iconImage(QStringLiteral("CollapsableArrowDown")),
              iconImage(QStringLiteral("CollapsableArrowDown_Changed")));
}

namespace {

// A section with two widgets hidden when folded, one that stays, and a registered layout.
class TestSection : public HDRCollapsible {
public:
    // The tests expect the third argument of addWidget to decide whether folding hides the widget:
    // hidden1 passes true and disappears, stays passes false and remains.
    TestSection()
    {
        hidden1 = new QLabel(QStringLiteral("a"), this);
        hidden2 = new QLabel(QStringLiteral("b"), this);
        stays = new QLabel(QStringLiteral("c"), this);
        nested = new QLabel(QStringLiteral("d"), this);
        addWidget(hidden1, true, true);
        addWidget(stays, true, false);
        layout = new QVBoxLayout();
        // These margins are recorded when the layout is registered. A later test expects expanding
        // to bring back 3,4,5,6 even after they were changed.
        layout->setContentsMargins(3, 4, 5, 6);
        layout->addWidget(hidden2);
        layout->addWidget(nested);
        addLayout(layout, true);
        // hidden2 lives only inside the registered layout, so it is listed separately to be hidden
        // on folding. nested is not listed, and state() does not check it.
        addCollapsedWidget(hidden2);
    }
    QLabel *arrow() const { return m_pArrowLabel; }
    QLabel *title() const { return m_pTitleLabel; }
    QMargins sectionMargins() const { return m_pSectionLayout->contentsMargins(); }
    QWidget *header() const { return m_pHeader; }

    // Public so that state() and the tests can reach them; the labels are Qt children of the
    // section and are freed with it.
    QLabel *hidden1, *hidden2, *stays, *nested;
    QVBoxLayout *layout;
};

// A snapshot of everything folding changes. Because operator== compares every field, a full round
// trip can be checked with one comparison.
struct SState {
    bool hidden1, hidden2, stays;
    QMargins layout, section;
    QImage arrow;
    bool operator==(const SState &o) const
    {
        return hidden1 == o.hidden1 && hidden2 == o.hidden2 && stays == o.stays && layout == o.layout &&
               section == o.section && arrow == o.arrow;
    }
};

SState state(const TestSection &s)
{
    // isVisibleTo asks about visibility relative to the section itself, so the answer does not
    // depend on any window above it.
    return {s.hidden1->isVisibleTo(&s), s.hidden2->isVisibleTo(&s), s.stays->isVisibleTo(&s),
            s.layout->contentsMargins(), s.sectionMargins(), labelImage(s.arrow())};
}

} // namespace

using CollapsibleTest = ShellFixture;

// Expanded, the section margins are 11,2,11,11. Folding drops the bottom to 2, zeroes the
// registered layout's margins and swaps the arrow from up to down. Each toggle emits collapse
// once, giving two signals for two clicks.
TEST_F(CollapsibleTest, TwoClicksReturnToTheSameStateWithTwoSignals)
{
    TestSection section;
    section.show();
    // The spy is created before the first click so that both toggles are counted.
    QSignalSpy spy(&section, &HDRCollapsible::collapse);
    const SState before = state(section);
    EXPECT_EQ(before.section, QMargins(11, 2, 11, 11));
    EXPECT_EQ(before.arrow, iconImage(QStringLiteral("CollapsableArrowUp")));

    QTest::mouseClick(section.header(), Qt::LeftButton);
    EXPECT_FALSE(section.isExpanded());
    const SState folded = state(section);
    EXPECT_FALSE(folded.hidden1);
    EXPECT_FALSE(folded.hidden2);
    EXPECT_TRUE(folded.stays);
    EXPECT_EQ(folded.layout, QMargins(0, 0, 0, 0));
    EXPECT_EQ(folded.section, QMargins(11, 2, 11, 2));
    EXPECT_EQ(folded.arrow, iconImage(QStringLiteral("CollapsableArrowDown")));

    // Any button on the header toggles.
    QTest::mouseClick(section.header(), Qt::RightButton);
    EXPECT_TRUE(section.isExpanded());
    EXPECT_TRUE(state(section) == before);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(CollapsibleTest, ExpandingRestoresTheRegistrationMarginsAndSignalsEvenWithoutChange)
{
    TestSection section;
    QSignalSpy spy(&section, &HDRCollapsible::collapse);
    // These are set after registration. Expanding must ignore them and return to the registered
    // 3,4,5,6.
    section.layout->setContentsMargins(9, 9, 9, 9);
    section.setExpanded(false);
    section.setExpanded(true);
    EXPECT_EQ(section.layout->contentsMargins(), QMargins(3, 4, 5, 6));
    // The section is already expanded, yet this call still emits, which makes three signals from
    // three calls.
    section.setExpanded(true);
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(CollapsibleTest, NonFoldableSectionExpandsIgnoresClicksAndFoldsBackWhenFoldableAgain)
{
    TestSection section;
    section.show();
    section.setExpanded(false);
    // Turning folding off on a folded section expands it and hides the arrow.
    section.setCollapsible(false);
    EXPECT_TRUE(section.isExpanded());
    EXPECT_FALSE(section.arrow()->isVisible());
    EXPECT_TRUE(section.hidden1->isVisible());

    QSignalSpy spy(&section, &HDRCollapsible::collapse);
    QTest::mouseClick(section.header(), Qt::LeftButton);
    // While folding is off, both the click and this call are ignored and emit nothing.
    section.setExpanded(false);
    EXPECT_TRUE(section.isExpanded());
    EXPECT_EQ(spy.count(), 0);

    // Switching folding back on folds the section again, and that emits exactly one signal.
    section.setCollapsible(true);
    EXPECT_FALSE(section.isExpanded());
    EXPECT_FALSE(section.hidden1->isVisible());
    EXPECT_TRUE(section.arrow()->isVisible());
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(CollapsibleTest, ChangedMarkPicksTheArrowVariant)
{
    TestSection section;
    // The arrow comes from four icons chosen by expanded state and changed mark: folded plus
    // changed gives the changed down arrow, and expanded plus changed gives the changed up arrow.
    section.setExpanded(false);
    section.setChanged(true);
    EXPECT_EQ(labelImage(section.arrow()), iconImage(QStringLiteral("CollapsableArrowDown_Changed")));
    section.setExpanded(true);
    EXPECT_EQ(labelImage(section.arrow()), iconImage(QStringLiteral("CollapsableArrowUp_Changed")));
    section.setChanged(false);
    EXPECT_EQ(labelImage(section.arrow()), iconImage(QStringLiteral("CollapsableArrowUp")));
}

TEST_F(CollapsibleTest, WidgetAddedWhileFoldedStaysVisibleUntilTheNextChange)
{
    TestSection section;
    section.show();
    section.setExpanded(false);
    auto *late = new QLabel(QStringLiteral("spät"), &section);
    section.addWidget(late, true, true);
    QCoreApplication::processEvents();  // the layout shows a new child later
    EXPECT_TRUE(late->isVisible());
    // The section is already folded, but calling again reapplies the hiding to the widget added in
    // between.
    section.setExpanded(false);
    EXPECT_FALSE(late->isVisible());
}

TEST_F(CollapsibleTest, TitleWidthAndToolTip)
{
    // The title label widens by 45 per screen class: 245, 290 and 335.
    for (const auto &[screen, width] : {std::pair{1920, 245}, std::pair{2560, 290}, std::pair{3840, 335}}) {
        MP_SettingsSetWorkersAndScreen(1, screen, 1080);
        TestSection section;
        EXPECT_EQ(section.title()->width(), width) << screen;
    }
    TestSection section;
    section.setTitle(QStringLiteral("Belichtung"));
    section.setToolTip(QStringLiteral("Tipp"));
    // Moves the section's tooltip onto the title label and clears it on the section.
    section.moveToolTipToTitle();
    EXPECT_EQ(section.title()->text(), QStringLiteral("Belichtung"));
    EXPECT_EQ(section.title()->toolTip(), QStringLiteral("Tipp"));
    EXPECT_TRUE(section.toolTip().isEmpty());
    // The theme placeholders are expanded in the title's style.
    EXPECT_FALSE(section.title()->styleSheet().contains(QStringLiteral("STYLE_")));
}

TEST_F(CollapsibleTest, PlainHeaderStaysPlainWhenFoldingIsSwitched)
{
    TestSection section;
    section.setTitle(QStringLiteral("Belichtung"));
    section.show();
    auto bold = [&] {
        // Polishing first applies the style sheet, so font() reflects the boldness the header
        // style sets.
        section.title()->ensurePolished();
        return section.title()->font().bold();
    };
    EXPECT_TRUE(section.isBoldHeader());
    EXPECT_TRUE(bold());
    section.setBoldHeader(false);
    EXPECT_FALSE(bold());
    // Switching folding off and on must not bring back the bold header once it was turned off.
    section.setCollapsible(false);
    section.setCollapsible(true);
    EXPECT_FALSE(section.isBoldHeader());
    EXPECT_FALSE(bold());
    section.setBoldHeader(true);
    EXPECT_TRUE(bold());
}

TEST_F(CollapsibleTest, SectionStatesInTheMainWindow)
{
    // An unknown key reads as expanded (true) while hasCollapsibleState reports it as not stored.
    EXPECT_TRUE(m_pMain->getCollapsibleState(QStringLiteral("PostProcessingDock/Radar")));
    EXPECT_FALSE(m_pMain->hasCollapsibleState(QStringLiteral("PostProcessingDock/Radar")));
    m_pMain->setCollapsibleState(QStringLiteral("PostProcessingDock/Radar"), false);
    // An empty key is expected to store nothing; it still reads as not stored and expanded.
    m_pMain->setCollapsibleState(QString(), false);
    EXPECT_TRUE(m_pMain->hasCollapsibleState(QStringLiteral("PostProcessingDock/Radar")));
    EXPECT_FALSE(m_pMain->getCollapsibleState(QStringLiteral("PostProcessingDock/Radar")));
    EXPECT_FALSE(m_pMain->hasCollapsibleState(QString()));
    EXPECT_TRUE(m_pMain->getCollapsibleState(QString()));
    m_pMain->setCollapsibleState(QStringLiteral("PostProcessingDock/Radar"), true);
    EXPECT_TRUE(m_pMain->getCollapsibleState(QStringLiteral("PostProcessingDock/Radar")));
}

// A state that cannot be written is reported, not passed off as kept.
TEST_F(CollapsibleTest, UnwritableStateIsReported)
{
    const QString file = Helper::PerUserFolder() + QStringLiteral("collapsibles.ini");
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should be
    // A folder in the way of the ini file makes the write fail, and the setter must return false.
    EXPECT_FALSE(m_pMain->setCollapsibleState(QStringLiteral("PostProcessingDock/Radar"), false));
    ASSERT_TRUE(QDir(file).removeRecursively());
    // Once the folder is gone, the same write succeeds.
    EXPECT_TRUE(m_pMain->setCollapsibleState(QStringLiteral("PostProcessingDock/Radar"), false));
}

// The open dialog's filter memory: a first start reads nothing and creates no file.
TEST_F(CollapsibleTest, LastFileFilterIsReadWithoutCreatingTheFile)
{
    const QString file = Helper::PerUserFolder() + QStringLiteral("lastfilefilter.ini");
    QFile::remove(file);
    // On a first start, loading returns an empty filter and must not create the file as a side
    // effect.
    EXPECT_TRUE(m_pMain->loadLastFileFilter().isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(m_pMain->saveLastFileFilter(QStringLiteral("TIFF (*.tif *.tiff)")));
    EXPECT_EQ(m_pMain->loadLastFileFilter(), QStringLiteral("TIFF (*.tif *.tiff)"));
    // Removed again so later runs start without a stored filter.
    QFile::remove(file);
}
