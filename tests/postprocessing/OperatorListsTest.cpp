// The dock's operator lists: category filter and search, the list menus and their actions,
// titles and heights, and the hover description.

#include "tests/postprocessing/CatalogueFixture.h"

#include "gui/HDRCollapsible.h"
#include "gui/LineEdit.h"
#include "postprocessing/PPListWidgets.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <functional>

namespace {

// Fixture that builds the dock from nine operators, eight of them spread over the seven
// post-processing categories and one tonemapping entry, T1, whose version attribute is raised from
// 0 to 14. Each test then drives the dock through `dock`.
class OperatorLists : public CatalogueDock {
protected:
    void SetUp() override
    {
        // Fixes one worker and a 1920-pixel screen before the dock is built. TitlesAndHeights
        // shows that list heights follow the screen width, so this keeps every size in these tests
        // fixed.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        // The attribute pano="1" marks the five operators that the panorama filter keeps: M1, E2,
        // X1, C1 and A1. E1 carries pano="0", and G1, S1 and T1 carry none. With this catalogue
        // the tonemapping panel's title is expected to read (0/0).
        const QByteArray main = catalogueDocument(
            catalogueOperator("M1", "Maske eins", "mask", "pano=\"1\"") +
            catalogueOperator("E1", "Schärfen", "enhance", "pano=\"0\"") +
            catalogueOperator("E2", "Kanten finden", "enhance", "pano=\"1\"") +
            catalogueOperator("G1", "Drehen", "geometry") + catalogueOperator("X1", "Belichtung", "exposure", "pano=\"1\"") +
            catalogueOperator("C1", "Farbe kräftig", "color", "pano=\"1\"") + catalogueOperator("S1", "Glätten", "smooth") +
            catalogueOperator("A1", "Kunst", "artwork", "pano=\"1\"") +
            catalogueOperator("T1", "Tonwert", "tonemapping").replace("version=\"0\" name", "version=\"14\" name"));
        dock = &build(&main);
    }

    // Returns the kernels of the shown rows in list order, skipping hidden rows. Each row's
    // UserRole data is an operator id, which catalogueIndexOf turns into an index into
    // m_vecCatalogueEntries.
    QStringList visible() const
    {
        QStringList kernels;
        const QListWidget *list = dock->m_pPostProcessListWidget;
        for (int row = 0; row < list->count(); ++row)
            if (!list->item(row)->isHidden())
                kernels << dock->m_vecCatalogueEntries[dock->catalogueIndexOf(list->item(row)->data(Qt::UserRole).toUInt())]
                               .Kernel;
        return kernels;
    }

    // Picks the panel's count label by its " (" marker, as in "Post-Processing Filter (6/8)".
    // Returns an empty string when no label has that form.
    static QString title(const HDRCollapsible *panel)
    {
        for (const QLabel *label : panel->findChildren<QLabel *>())
            if (label->text().contains(QStringLiteral(" (")))
                return label->text();
        return QString();
    }

    // Turns a menu into one list, with "-" for each separator, so that a whole menu, separators
    // and order included, is checked in one comparison.
    static QStringList menuTexts(const QMenu &menu)
    {
        QStringList texts;
        for (const QAction *action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    HDRPostProcessingDockWidget *dock = nullptr;
};

TEST_F(OperatorLists, CategoryFilterSearchAndPanorama)
{
    HDRPostProcessingDockWidget &d = *dock;
    HDRPostProcessListWidget *list = d.m_pPostProcessListWidget;
    // Constructed: every category checked, panorama unchecked, every item shown.
    for (QPushButton *button : {d.m_pFilterMaskButton, d.m_pFilterEnhanceButton, d.m_pFilterGeometryButton,
                                d.m_pFilterExposureButton, d.m_pFilterColorizeButton, d.m_pFilterSmoothButton,
                                d.m_pFilterArtisticButton}) {
        EXPECT_TRUE(button->isChecked());
        EXPECT_TRUE(button->isHidden()); // hidden, and still clickable below
    }
    EXPECT_FALSE(d.m_pFilterPanoramaButton->isChecked());
    EXPECT_EQ(title(d.m_pTonemappingCollapsible), QStringLiteral("Tonemapping (0/0)"));

    // In list order: each group sorted by name.
    const QStringList all = {"M1", "E2", "E1", "G1", "X1", "C1", "S1", "A1"};
    // E2 comes before E1 in `all` because each category is sorted by name, and "Kanten finden"
    // sorts before "Schärfen".
    const QStringList panorama = {"M1", "E2", "X1", "C1", "A1"};
    // One filter action with its expected rows. `what` labels the trace, and `shown` may be
    // written in any order.
    struct Step {
        const char *what;
        std::function<void()> act;
        QStringList shown;
    };
    // The steps run in sequence, each on the state the previous one left. "kanten" matches only
    // E2, so with enhance off nothing shows, and turning enhance back on shows just E2. Capitals
    // still match "Farbe kräftig". Select-all restores the categories, but the panorama
    // restriction stays, so five rows show. The panorama action then lifts it, giving all eight.
    const Step steps[] = {
        {"start", [] {}, all},
        {"enhance off", [&] { d.m_pFilterEnhanceButton->click(); }, {"M1", "G1", "X1", "C1", "S1", "A1"}},
        {"search with enhance off", [&] { d.m_pFilterSearchLineEdit->setText(QStringLiteral("kanten")); }, {}},
        {"enhance on", [&] { d.m_pFilterEnhanceButton->click(); }, {"E2"}},
        {"search in capitals", [&] { d.m_pFilterSearchLineEdit->setText(QStringLiteral("FARBE KR")); }, {"C1"}},
        {"panorama button", [&] {
             // The search must be emptied first; otherwise "FARBE KR" would keep the list at C1
             // and hide the panorama filter's effect.
             d.m_pFilterSearchLineEdit->setText(QString());
             d.m_pFilterPanoramaButton->click();
         },
         panorama},
        {"menu: clear-all", [&] { list->m_pFilterNoneAct->trigger(); }, {}},
        {"menu: select-all keeps panorama", [&] { list->m_pFilterAllAct->trigger(); }, panorama},
        {"panorama action", [&] { list->m_pFilterPanoramaAct->trigger(); }, all},
        {"menu: enhance", [&] { list->m_pFilterEnhanceAct->trigger(); }, {"M1", "G1", "X1", "C1", "S1", "A1"}},
        {"menu: mask and artistic", [&] {
             list->m_pFilterMaskAct->trigger();
             list->m_pFilterArtisticAct->trigger();
         },
         {"G1", "X1", "C1", "S1"}},
        {"clear-all button", [&] { d.m_pFilterNoneButton->click(); }, {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        QStringList expected;
        // Filtering `all` rather than copying `shown` puts the expectation in list order, which is
        // the order visible() reports in.
        for (const QString &k : all)
            if (step.shown.contains(k))
                expected << k;
        EXPECT_EQ(visible(), expected);
        // The total stays 8 whatever the filters do, because T1 is not a post-processing entry.
        // For example, with enhance off the title reads (6/8).
        EXPECT_EQ(title(d.m_pPostProcessCollapsible),
                  QStringLiteral("Post-Processing Filter (%1/8)").arg(expected.size()));
    }
    // The panorama action in the steps unchecked the button as well, so the action and the button
    // share one state.
    EXPECT_FALSE(d.m_pFilterPanoramaButton->isChecked());
    d.m_pFilterPanoramaButton->click();
    d.m_pFilterNoneButton->click();
    EXPECT_TRUE(d.m_pFilterPanoramaButton->isChecked()) << "clear-all leaves the panorama button";
}

// Checks the context menus of the chosen-filter stack and of the post-processing list, the icons
// of their actions, and the signals that those actions raise.
TEST_F(OperatorLists, MenusOfTheLists)
{
    HDRPostProcessingDockWidget &d = *dock;
    _QListWidget *stack = d.m_pChoosenListWidget;
    auto *checked = new QListWidgetItem(QStringLiteral("an"), stack);
    checked->setCheckState(Qt::Checked);
    auto *unchecked = new QListWidgetItem(QStringLiteral("aus"), stack);
    unchecked->setCheckState(Qt::Unchecked);
    // Each case names the item that the menu is opened on. Without an item, only the two all-rows
    // actions appear. On an item, a toggle line comes first, reading "deaktivieren" for a checked
    // row and "aktivieren" for an unchecked one, and "zurücksetzen" comes last.
    struct Case {
        QListWidgetItem *item;
        QStringList texts;
    } cases[] = {
        {nullptr, {"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "-"}},
        {checked,
         {"deaktivieren", "-", "m_pFilterAllActivateAct", "m_pFilterAllToggleAct", "m_pFilterAllSingleAct",
          "m_pFilterAllDeactivateAct", "-", "zurücksetzen"}},
        {unchecked,
         {"aktivieren", "-", "m_pFilterAllActivateAct", "m_pFilterAllToggleAct", "m_pFilterAllSingleAct",
          "m_pFilterAllDeactivateAct", "-", "zurücksetzen"}},
    };
    for (const Case &c : cases) {
        // fillContextMenu builds the menu for whatever m_pContextItem holds, so the item is set
        // before each fill.
        stack->m_pContextItem = c.item;
        QMenu menu;
        stack->fillContextMenu(&menu);
        EXPECT_EQ(menuTexts(menu), c.texts);
    }

    // The post-processing list: the panorama action is never offered; category icons follow the buttons.
    HDRPostProcessListWidget *list = d.m_pPostProcessListWidget;
    // Turning smooth off should give the smooth action an InActive icon while mask keeps its
    // Active one; the checks after the loop expect exactly that.
    d.m_pFilterSmoothButton->click();
    for (QListWidgetItem *item : {static_cast<QListWidgetItem *>(nullptr), list->item(0)}) {
        list->m_pContextItem = item;
        QMenu menu;
        list->fillContextMenu(&menu);
        QStringList expected = {"m_pFilterAllAct", "m_pFilterNoneAct", "-", "m_pFilterMaskAct", "m_pFilterEnhanceAct",
                                "m_pFilterGeometryAct", "m_pFilterExposureAct", "m_pFilterColorizeAct",
                                "m_pFilterSmoothAct", "m_pFilterArtisticAct"};
        // On an item, the menu also offers "hinzufügen" and a separator ahead of the filter
        // actions. The panorama action is absent in both cases.
        if (item)
            expected = QStringList({"hinzufügen", "-"}) + expected;
        EXPECT_EQ(menuTexts(menu), expected);
    }
    // The icons are the program's own, drawn for the lists.
    QList<QAction *> actions = stack->findChildren<QAction *>() + list->findChildren<QAction *>();
    // The panorama action is the one action exempt from needing an icon.
    for (const QAction *action : actions)
        if (action != list->m_pFilterPanoramaAct)
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    for (const char *name : {"LineeditSearch", "RadiusDisplay", "FilterListAllInActive"})
        EXPECT_FALSE(QIcon::fromTheme(QLatin1String(name)).isNull()) << name;
    EXPECT_EQ(list->m_pFilterSmoothAct->icon().name(), QStringLiteral("FilterListSmoothInActive"));
    EXPECT_EQ(list->m_pFilterMaskAct->icon().name(), QStringLiteral("FilterListMaskActive"));

    // Actions report through the list's signals; add hands over the context item.
    QListWidgetItem *added = nullptr;
    // The signal used is the one declared on HDRTonemappingListWidget. Triggering add should pass
    // on the item that the menu was opened for.
    QObject::connect(list, &HDRTonemappingListWidget::contextItemAdd, [&added](QListWidgetItem *i) { added = i; });
    list->m_pContextItem = list->item(2);
    list->m_pAddAct->trigger();
    EXPECT_EQ(added, list->item(2));
    // Stack actions: activate sets the check state; all-on clicks its hidden button.
    int allOn = 0;
    // Counts clicks on the hidden all-active button, which the all-activate action is expected to
    // click.
    QObject::connect(d.m_pChoosenAllActiveButton, &QPushButton::clicked, [&allOn] { ++allOn; });
    stack->m_pContextItem = unchecked;
    stack->m_pActivateAct->trigger();
    EXPECT_EQ(unchecked->checkState(), Qt::Checked);
    stack->m_pFilterAllActivateAct->trigger();
    EXPECT_EQ(allOn, 1);
}

// At 1920 pixels an empty stack is 19 high, and two rows make it 55, so 18 per row. 29 rows and 40
// rows both give 539, so growth stops there. The tonemapping list's minimum height follows the
// screen: 70, 90 and 110 for 1920, 2560 and 3840.
TEST_F(OperatorLists, TitlesAndHeights)
{
    HDRPostProcessingDockWidget &d = *dock;
    _QListWidget *stack = d.m_pChoosenListWidget;
    struct Case {
        int screen;
        int rows;
        int stackHeight;
        int toneHeight;
    } cases[] = {{1920, 0, 19, 70},       {1920, 2, 55, 70},        {1920, 29, 539, 70},
                 {1920, 40, 539, 70},     {2560, 0, 24, 90},        {2560, 29, 689, 90},
                 {3840, 0, 29, 110},      {3840, 3, 113, 110}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.rows);
        // The screen width is set anew for each case, before updateFilterTMList recomputes the
        // heights.
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        stack->clear();
        for (int i = 0; i < c.rows; ++i)
            (new QListWidgetItem(QStringLiteral("r"), stack))->setCheckState(i % 3 == 1 ? Qt::Unchecked : Qt::Checked);
        d.updateFilterTMList();
        // The minimum and maximum height are expected to be equal, which pins the stack at one
        // height.
        EXPECT_EQ(stack->maximumHeight(), c.stackHeight);
        EXPECT_EQ(stack->minimumHeight(), c.stackHeight);
        EXPECT_EQ(d.m_pTonemappingListWidget->minimumHeight(), c.toneHeight);
    }
    stack->clear();
    for (Qt::CheckState state : {Qt::Checked, Qt::Unchecked, Qt::Checked})
        (new QListWidgetItem(QStringLiteral("r"), stack))->setCheckState(state);
    // The group box title counts checked rows over all rows: two of the three rows added just
    // above are checked.
    d.updateListHeader();
    EXPECT_EQ(d.m_pChoosenGroupBox->title(), QStringLiteral("gewählte Filter (2/3)"));
}

// A shell whose highlight slot counts its calls, so the test can see the dock reach the slot by
// name. Q_OBJECT here is why the file includes its own moc output at the end.
class HighlightWindow : public CTestAddonShell {
    Q_OBJECT
public:
    int m_iHighlights = 0;
public slots:
    void highlightPostProcessingDockWidget() { ++m_iHighlights; }
};

TEST_F(OperatorLists, WiringOfTheLists)
{
    HDRPostProcessingDockWidget &d = *dock;
    // Qt emits itemEntered only while mouse tracking is on, so each list needs this attribute for
    // the hover tooltip.
    for (QListWidget *list : {static_cast<QListWidget *>(d.m_pTonemappingListWidget),
                              static_cast<QListWidget *>(d.m_pPostProcessListWidget),
                              static_cast<QListWidget *>(d.m_pChoosenListWidget)})
        EXPECT_TRUE(list->testAttribute(Qt::WA_MouseTracking));

    // Every collapse of the post-processing panel, either way, zeroes the filter row's margins.
    for (int i = 0; i < 2; ++i) {
        // Non-zero margins and spacing are set before each collapse, so zeros afterwards prove
        // that the collapse reset them. The two passes cover collapsing and expanding.
        d.m_pFilterButtonLayout->setContentsMargins(3, 3, 3, 3);
        d.m_pFilterButtonLayout->setSpacing(4);
        d.m_pPostProcessCollapsible->collapseClicked();
        EXPECT_EQ(d.m_pFilterButtonLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        EXPECT_EQ(d.m_pFilterButtonLayout->spacing(), 0);
    }

    // Hovering sets the list's tooltip to the operator's description.
    translator().m_Texts.insert(QStringLiteral("tooltip C1"), QStringLiteral("Macht Farben kräftiger"));
    // The translator key "tooltip C1" supplies the text. On hover it is wrapped in an H4
    // paragraph, followed by an empty paragraph.
    QListWidget *list = d.m_pPostProcessListWidget;
    QListWidgetItem *colour = list->findItems(QStringLiteral("Farbe kräftig"), Qt::MatchExactly).value(0);
    ASSERT_NE(colour, nullptr);
    emit list->itemEntered(colour);
    EXPECT_EQ(list->toolTip(), QStringLiteral("<H4><p>Macht Farben kräftiger</p></H4><p></p>"));

    // The window's highlight slot is reached by name.
    m_Dock.reset();
    m_Shell.reset();
    auto window = std::make_unique<HighlightWindow>();
    // Captures and discards whatever the constructor prints to stdout.
    testing::internal::CaptureStdout();
    auto wired = std::make_unique<HDRPostProcessingDockWidget>();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(window->m_iHighlights, 1) << "the constructor's select-all click";
    window->m_iHighlights = 0;
    // The geometry filter button, the only-this button and an item click are each expected to
    // reach the slot once, for three calls in all.
    wired->m_pFilterGeometryButton->click();
    wired->m_pChoosenOnlyThisButton->click();
    emit wired->m_pPostProcessListWidget->itemClicked(wired->m_pPostProcessListWidget->item(0));
    EXPECT_EQ(window->m_iHighlights, 3);
    wired.reset();
}

} // namespace

#include "OperatorListsTest.moc"
