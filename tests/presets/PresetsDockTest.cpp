// The presets dock: where presets come from, the category and search filters, the click that
// applies a preset, and the refusal to start without the program's own presets.

#include "tests/presets/PresetsTestSupport.h"

#include "gui/ComboBox.h"
#include "gui/HDRExposureLabel.h"
#include "gui/LineEdit.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace {

// Fixture with three system presets written out of name order, a file in the system folder whose
// prefix is upper case, and one add-on and one user preset; the add-on table has two active
// entries with the same prefix and an inactive one.
class PresetSources : public PresetsDockTest {
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_b.ini"), QStringLiteral("Sanft"), QStringLiteral("natural"),
                    QStringLiteral("Natur"));
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("Weite Landschaft"),
                    QStringLiteral("landscape"), QStringLiteral("Künstlerisch, Porträt"));
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_c.ini"), QStringLiteral("Klar"), QStringLiteral("natural"));
        // Other names in that folder are not system presets.
        writePreset(systemFolder() + QStringLiteral("TAVRELPP_V3_upper.ini"), QStringLiteral("Gross"), QStringLiteral("natural"));
        writePreset(addonFolder() + QStringLiteral("tavrelpp_va_demo_1.ini"), QStringLiteral("Zusatz"),
                    QStringLiteral("addon"), QString(), 2000);
        writePreset(userFolder() + QStringLiteral("tavrelpp_vu_mine.ini"), QStringLiteral("Meins"), QStringLiteral("user"),
                    QString(), 3000);
        // Two active add-ons share a prefix; an inactive one names a file of its own.
        shell->addons[3] = {QStringLiteral("tavrelpp_va_"), true};
        shell->addons[7] = {QStringLiteral("tavrelpp_va_"), true};
        shell->addons[9] = {QStringLiteral("tavrelpp_vu_"), false};
    }
};

// System presets come in file-name order (a, b, c) rather than the order they were written, then
// the add-on, then the user preset; "Gross" is missing, so the system prefix is matched with its
// case, and "Zusatz" appears once although two active add-on entries share its prefix.
TEST_F(PresetSources, SystemAddonAndUserPresetsInOrderWithCounts)
{
    makeDock();
    EXPECT_EQ(titles(), (QStringList{"Weite Landschaft", "Sanft", "Klar", "Zusatz", "Meins"}));
    QList<bool> editable;
    for (HDRPresetGroupBox *box : dock->m_vecPresetGroupBoxes)
        editable << box->m_bEditable;
    EXPECT_EQ(editable, (QList<bool>{false, false, false, true, true}));
    EXPECT_TRUE(dock->m_vecPresetGroupBoxes[4]->m_bUserPreset);
    EXPECT_FALSE(dock->m_vecPresetGroupBoxes[3]->m_bUserPreset);

    // Only categories that have presets show a count and are enabled: "Alle: 5" counts every box,
    // while "Künstlerisch" stays disabled although a tag names it, so the counts follow the
    // category and not the tags.
    const struct {
        const char *text;
        bool enabled;
    } buttons[8] = {{"Alle: 5", true},      {"Benutzer: 1", true},   {"Natürlich: 2", true}, {"Surreal", false},
                    {"Landschaft: 1", true}, {"Architektur", false}, {"Portrait", false},     {"Künstlerisch", false}};
    ASSERT_EQ(dock->m_vecFilterButtons.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dock->m_vecFilterButtons[i]->text(), QString::fromUtf8(buttons[i].text));
        EXPECT_EQ(dock->m_vecFilterButtons[i]->isEnabled(), buttons[i].enabled);
        EXPECT_EQ(dock->m_vecFilterButtons[i]->isChecked(), i == 0);
        EXPECT_TRUE(dock->m_vecFilterButtons[i]->isHidden());
    }
    EXPECT_EQ(shownTitles(), titles());
    EXPECT_FALSE(dock->m_timerPreview.isActive());
    // Each construction step logs a millisecond time followed by its name; the add-on step names
    // the file of the entry with key 3.
    EXPECT_NE(constructionLog.find(" ms - System getPresetsFromFolder\n"), std::string::npos);
    EXPECT_NE(constructionLog.find(" ms - Addon addon3.xml CreatePresetGroupBoxes\n"), std::string::npos);
    EXPECT_NE(constructionLog.find(" ms - ActivateFirstPresetInCategory\n"), std::string::npos);
    // Building the dock also sets the global pointer to it.
    EXPECT_EQ(g_pPresetsDockWidget, dock.get());
}

TEST_F(PresetSources, APresetWithAnUnknownKernelIsNeitherCountedNorShown)
{
    // Declares only one known kernel; the unique_ptr keeps the catalogue alive while the dock is
    // built and checked.
    auto catalogue = std::make_unique<HDRPostProcessingDockWidget>();
    catalogue->m_lstKnownKernels = {QStringLiteral("MP_calcPixelExposureValue")};
    writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_d.ini"), QStringLiteral("Kaputt"), QStringLiteral("surreal"),
                QString(), 1000, QStringLiteral("MP_calcPixelGone"));
    makeDock();
    // "Kaputt" sorts after c by file name, so it is box 3.
    HDRPresetGroupBox *broken = dock->m_vecPresetGroupBoxes[3];
    ASSERT_EQ(broken->title(), QStringLiteral("Kaputt"));
    EXPECT_TRUE(broken->m_bLoadFailed);
    // Six boxes exist but the count stays 5 and "Surreal" stays disabled, so a failed load is left
    // out of the counts; the preset is also hidden, even when the search names it.
    EXPECT_EQ(dock->m_vecFilterButtons[0]->text(), QStringLiteral("Alle: 5"));
    EXPECT_FALSE(dock->m_vecFilterButtons[3]->isEnabled());
    EXPECT_FALSE(shownTitles().contains(QStringLiteral("Kaputt")));
    dock->m_pSearchLineEdit->setText(QStringLiteral("Kaputt"));
    EXPECT_TRUE(shownTitles().isEmpty());
}

// Uses the base fixture, so no system preset exists; only a user preset is written.
TEST_F(PresetsDockTest, WithoutASystemPresetTheStartEndsBeforeOtherPresetsAreRead)
{
    writePreset(userFolder() + QStringLiteral("tavrelpp_vu_mine.ini"), QStringLiteral("Meins"), QStringLiteral("user"));
    QStringList boxes;
    // Records each dialog's title and rejects it, so the modal box returns at once instead of
    // waiting for input; the handler is removed again right after makeDock.
    GUI::SetModalHandler([&](QDialog &dialog) {
        boxes << dialog.windowTitle();
        dialog.reject();
    });
    makeDock();
    GUI::SetModalHandler(nullptr);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Critical error")});
    EXPECT_EQ(shell->endCodes, QList<int>{-1});
    EXPECT_TRUE(dock->m_vecPresetGroupBoxes.empty());
    // The user folder is never read, so the start stops at the missing system presets.
    EXPECT_EQ(constructionLog.find("User getPresetsFromFolder"), std::string::npos);
    // hasSystemPresets is false for an empty list and true once one path names a system-prefixed
    // file.
    EXPECT_FALSE(HDRPresetsDockWidget::hasSystemPresets({}));
    EXPECT_TRUE(HDRPresetsDockWidget::hasSystemPresets({QStringLiteral("settings/tavrelpp_v3_x.ini")}));
}

TEST_F(PresetSources, SearchTextAndTagBox)
{
    makeDock();
    // The tag list starts with two empty entries, then each tag string as written, in box order,
    // followed by its comma-separated parts, so "Künstlerisch, Porträt" adds three entries; entry
    // 1 is selected at the start.
    const QStringList tags = dock->m_lstSearchTags;
    EXPECT_EQ(tags, (QStringList{QString(), QString(), "Künstlerisch, Porträt", "Künstlerisch", "Porträt", "Natur"}));
    ASSERT_EQ(dock->m_pSearchTagComboBox->count(), tags.size());
    for (int i = 2; i < tags.size(); ++i)
        EXPECT_EQ(dock->m_pSearchTagComboBox->itemText(i), tags[i]);
    EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 1);

    // Search ignores case ("LAND" finds "Weite Landschaft"), but the combo only selects an
    // exact-case match (4 for "Porträt", 0 for the lower-case copy); "natur" finds the tag of
    // "Sanft" but not "Klar", whose category is "natural"; empty text shows all five and selects
    // entry 1.
    const struct {
        const char *text;
        int checkedCategory;  // checked before typing
        int comboIndex;
        QStringList shown;
    } cases[] = {
        {"LAND", 0, 0, {"Weite Landschaft"}},
        {"Porträt", 2, 4, {"Weite Landschaft"}},
        {"künstlerisch, porträt", 4, 0, {"Weite Landschaft"}},
        {"natur", 2, 0, {"Sanft"}},
        {"nirgends", 0, 0, {}},
        {"", 0, 1, {"Weite Landschaft", "Sanft", "Klar", "Zusatz", "Meins"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        {
            // The text is first set to "x" with signals blocked, so the real setText below always
            // changes the text and emits, even in the empty case, without this step running a
            // search of its own.
            const QSignalBlocker blocker(dock->m_pSearchLineEdit);
            dock->m_pSearchLineEdit->setText(QStringLiteral("x"));
        }
        // A category is checked before typing so the test can show that typing switches to "Alle".
        for (int i = 0; i < 8; ++i)
            dock->m_vecFilterButtons[i]->setChecked(i == c.checkedCategory);
        shell->calls.clear();
        dock->m_pSearchLineEdit->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), c.comboIndex);
        EXPECT_EQ(shownTitles(), c.shown);
        EXPECT_EQ(dock->checkedCategoryLabel(), QStringLiteral("Alle"));
        // Switching to "Alle" for a search applies no preset.
        EXPECT_TRUE(shell->calls.isEmpty()) << shell->calls.join(QLatin1Char(',')).toStdString();
    }

    // Choosing a tag word types it.
    dock->m_pSearchTagComboBox->setCurrentIndex(3);
    EXPECT_EQ(dock->m_pSearchLineEdit->text(), QStringLiteral("Künstlerisch"));
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("Weite Landschaft")});
    // Clearing empties the text and puts the combo back on entry 1.
    dock->clearSearchFilter();
    EXPECT_TRUE(dock->m_pSearchLineEdit->text().isEmpty());
    EXPECT_EQ(dock->m_pSearchTagComboBox->currentIndex(), 1);
}

TEST_F(PresetSources, CategoryClickShowsItsPresetsAndAppliesTheFirst)
{
    makeDock();
    // A search is typed first to show that the category click clears it.
    dock->m_pSearchLineEdit->setText(QStringLiteral("Sanft"));
    shell->calls.clear();
    dock->m_vecFilterButtons[2]->click();
    EXPECT_TRUE(dock->m_pSearchLineEdit->text().isEmpty());
    EXPECT_EQ(shownTitles(), (QStringList{"Sanft", "Klar"}));
    // The click applies only the first preset of the category, once, and highlights it.
    EXPECT_EQ(shell->calls, QStringList{QStringLiteral("apply:Sanft")});
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("Sanft")});
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dock->m_vecFilterButtons[i]->isChecked(), i == 2);
    EXPECT_EQ(dock->checkedCategoryLabel(), QStringLiteral("Natürlich"));
}

TEST_F(PresetSources, AClickOnAPictureAppliesThatPresetOnceAndSelectsOnlyIt)
{
    makeDock();
    // Box 0 starts highlighted, so the click must also remove that highlight.
    dock->m_vecPresetGroupBoxes[0]->setHighlighted(true);
    shell->calls.clear();
    QTest::mouseClick(dock->m_vecPresetGroupBoxes[2]->m_pPreviewLabel, Qt::LeftButton);
    EXPECT_EQ(shell->calls, QStringList{QStringLiteral("apply:Klar")});
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("Klar")});
    EXPECT_EQ(dock->currentPresetGroupBox(), dock->m_vecPresetGroupBoxes[2]);
    // A second click keeps the selection.
    QTest::mouseClick(dock->m_vecPresetGroupBoxes[2]->m_pPreviewLabel, Qt::LeftButton);
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("Klar")});
    // The right button opens the box's menu and neither applies nor selects.
    shell->calls.clear();
    QTest::mouseClick(dock->m_vecPresetGroupBoxes[1]->m_pPreviewLabel, Qt::RightButton);
    EXPECT_TRUE(shell->calls.isEmpty());
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("Klar")});
    // The menu is found as the active popup, so it must already be open when mouseClick returns.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 2); // reset and copy of a program preset
    // Closed so the popup does not stay open into later tests.
    menu->close();
}

TEST_F(PresetSources, GlobalSettingsReachEveryPreset)
{
    makeDock();
    dock->setGreyScale(0.25f, 0.75f);
    dock->setFilmType(4);
    // Each setter reaches every box; the loop samples one field of each, and m_iRegionColor[3] is
    // expected to be 4, the last of the four trailing numbers.
    dock->setStructureDetection(2, 0.5f, 1.f, 2.f, 3.f, 4.f, true, 1, 2, 3, 4);
    for (HDRPresetGroupBox *box : dock->m_vecPresetGroupBoxes) {
        const CPostProcessing *pp = box->m_pPostProcessing;
        EXPECT_EQ(pp->m_fGreyScaleColor, 0.25f);
        EXPECT_EQ(pp->m_fGreyScaleSaturation, 0.75f);
        EXPECT_EQ(pp->m_iFilmType, 4);
        EXPECT_EQ(pp->m_iStructureType, 2);
        EXPECT_EQ(pp->m_iRegionColor[3], 4);
    }
}

TEST_F(PresetSources, ProjectResetReloadsEveryPresetAndClearsPictures)
{
    makeDock();
    HDRPresetGroupBox *box = dock->m_vecPresetGroupBoxes[1];
    // Box 1 is renamed, marked changed and given a picture, and the timer is running, so the reset
    // and the clear each have something to undo.
    box->m_pPostProcessing->SetDisplayName(QStringLiteral("Geändert"));
    box->setResetEnabled(true);
    box->m_pPreviewLabel->setPixmap(QPixmap(4, 4));
    dock->m_timerPreview.start(20);
    dock->ResetAllPresets();
    dock->ClearAllPreviews();
    EXPECT_EQ(box->m_pPostProcessing->GetDisplayName(), QStringLiteral("Sanft"));
    EXPECT_FALSE(box->m_pResetButton->isEnabled());
    EXPECT_TRUE(box->m_pPreviewLabel->pixmap().isNull());
    EXPECT_FALSE(dock->m_timerPreview.isActive());
}

TEST_F(PresetSources, SizesFollowTheScreen)
{
    // Worked case for 1920: extra is 50, so the filter button and search field are 50/2+126 = 151
    // wide, the browser button is 50+254 = 304 and the combo is 152; only 3840 counts as large,
    // which raises the heights.
    const struct {
        int screen;
        int extra;
        int large;  // 0 or 1
        QSize label;
    } cases[] = {{1920, 50, 0, {284, 207}}, {2560, 100, 0, {334, 245}}, {3840, 150, 1, {384, 282}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        // The screen size is set before makeDock, because the sizes are fixed when the dock is
        // built.
        MP_SettingsSetWorkersAndScreen(1, c.screen, 2160);
        makeDock();
        EXPECT_EQ(dock->m_vecFilterButtons[0]->width(), c.extra / 2 + 126);
        EXPECT_EQ(dock->m_vecFilterButtons[0]->height(), 20 + 10 * c.large);
        EXPECT_EQ(dock->m_vecFilterButtons[5]->height(), 20 + 10 * c.large);
        EXPECT_EQ(dock->m_pBrowserButton->width(), c.extra + 254);
        EXPECT_EQ(dock->m_pBrowserButton->height(), c.large ? 34 : 26);
        EXPECT_EQ(dock->m_pSearchLineEdit->width(), c.extra / 2 + 126);
        EXPECT_EQ(dock->m_pSearchLineEdit->height(), c.large ? 32 : 24);
        EXPECT_EQ(dock->m_pSearchLineEdit->maxLength(), 100);
        EXPECT_EQ(dock->m_pSearchTagComboBox->width(), c.extra / 2 + 127);
        EXPECT_EQ(dock->m_pSearchTagComboBox->maxVisibleItems(), 20);
        HDRPresetGroupBox *first = dock->m_vecPresetGroupBoxes[0];
        EXPECT_EQ(first->m_pPreviewLabel->size(), c.label);
        EXPECT_EQ(first->m_pResetButton->maximumSize(), QSize(18, c.large ? 26 : 18));
        // The last box, a user preset, is exactly as large as the first system one.
        EXPECT_EQ(dock->m_vecPresetGroupBoxes[4]->size(), first->size());
    }
}

TEST_F(PresetSources, FloatingDockPutsBoxesSideBySide)
{
    makeDock();
    shell->addDockWidget(Qt::LeftDockWidgetArea, dock.get());
    shell->show();
    dock->show();
    dock->setFloating(true);
    const int box = dock->m_vecPresetGroupBoxes[0]->width();
    // Sized so two boxes fit in a row, which should put box 1 in row 0, column 1.
    dock->resize(2 * (box + 8) + 3, 800);
    // Lets the resize take effect before the layout is recomputed.
    QCoreApplication::processEvents();
    dock->layoutPresetGroupBoxes();
    int row = -1, column = -1, span = 0;
    const int index = dock->m_pGridLayout->indexOf(dock->m_vecPresetGroupBoxes[1]);
    ASSERT_GE(index, 0);
    // span receives both the row span and the column span and is not checked.
    dock->m_pGridLayout->getItemPosition(index, &row, &column, &span, &span);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    dock->setFloating(false);
    ASSERT_FALSE(dock->isFloating());
    // Docked again, the boxes form one column, so box 1 moves to row 1, column 0.
    dock->layoutPresetGroupBoxes();
    dock->m_pGridLayout->getItemPosition(dock->m_pGridLayout->indexOf(dock->m_vecPresetGroupBoxes[1]), &row, &column,
                                         &span, &span);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
}

} // namespace
