// The presets dock in project files: selection, scroll positions, category buttons and the copies
// of changed presets in the data folder.

#include "tests/presets/PresetsTestSupport.h"

#include <QtCore/QSettings>

namespace {

// Fixture with a data folder for project copies, two system presets, one add-on preset under the
// "glow_va_" prefix of active add-on entry 0, and two user presets.
class PresetsProject : public PresetsDockTest {
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        QDir(data.path()).mkpath(QStringLiteral("."));
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("natural"));
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_b.ini"), QStringLiteral("B"), QStringLiteral("landscape"));
        writePreset(addonFolder() + QStringLiteral("glow_va_soft.ini"), QStringLiteral("Glow"), QStringLiteral("glow"),
                    QString(), 2000);
        // Made in the same second: one time stamp.
        writePreset(userFolder() + QStringLiteral("tavrelpp_vu_1.ini"), QStringLiteral("U1"), QStringLiteral("user"),
                    QString(), 5000);
        writePreset(userFolder() + QStringLiteral("tavrelpp_vu_2.ini"), QStringLiteral("U2"), QStringLiteral("user"),
                    QString(), 5000);
        shell->addons[0] = {QStringLiteral("glow_va_"), true};
    }
    // Returns the box at index i; the index is cast to std::size_t for the vector.
    HDRPresetGroupBox *box(int i) const { return dock->m_vecPresetGroupBoxes[std::size_t(i)]; }
    // Marks box i as changed by giving it a new display name and enabling its reset button.
    void change(int i, const QString &name)
    {
        box(i)->m_pPostProcessing->SetDisplayName(name);
        box(i)->setResetEnabled(true);
    }
    QString projectPath() const { return data.path() + QStringLiteral("/project.ini"); }
    // Sorted by name so the comparisons do not depend on folder order.
    QStringList dataFiles() const
    {
        return QDir(data.path()).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    }
    // Holds the project file and the preset copies; it is removed along with the fixture.
    QTemporaryDir data;
};

TEST_F(PresetsProject, RoundTripIntoAFreshDock)
{
    makeDock();
    ASSERT_EQ(titles(), (QStringList{"A", "B", "Glow", "U1", "U2"}));
    // The "Landschaft" category holds only B, and B is highlighted, so the saved selection is
    // index 1.
    dock->m_vecFilterButtons[4]->click();  // "Landschaft"
    box(1)->setHighlighted(true);
    change(0, QStringLiteral("A changed"));
    change(2, QStringLiteral("Glow changed"));
    change(3, QStringLiteral("U1 changed"));
    change(4, QStringLiteral("U2 changed"));
    {
        QSettings settings(projectPath(), QSettings::IniFormat);
        dock->SaveProject(&settings, data.path());
        EXPECT_EQ(settings.value(QStringLiteral("PresetsDock/Selected")).toInt(), 1);
    }
    // Every changed preset gets a copy named after its own file, whatever its source; unchanged B
    // gets none.
    EXPECT_EQ(dataFiles(), (QStringList{"glow_va_soft.ini", "project.ini", "tavrelpp_v3_a.ini", "tavrelpp_vu_1.ini",
                                        "tavrelpp_vu_2.ini"}));
    // The presets keep their own files.
    EXPECT_EQ(box(3)->m_pPostProcessing->GetFilePath(), userFolder() + QStringLiteral("tavrelpp_vu_1.ini"));

    // A second makeDock gives a fresh dock that reads the same project.
    makeDock();
    QSettings settings(projectPath(), QSettings::IniFormat);
    // Written before loading so the stored vertical scroll is read back; the horizontal key is
    // missing and reads as 0.
    settings.setValue(QStringLiteral("PresetsDock/ScrollVerPos"), 40);
    dock->LoadProject(&settings, data.path());
    QStringList names;
    for (HDRPresetGroupBox *b : dock->m_vecPresetGroupBoxes)
        names << b->m_pPostProcessing->GetDisplayName();
    EXPECT_EQ(names, (QStringList{"A changed", "B", "Glow changed", "U1 changed", "U2 changed"}));
    const struct {
        int index;
        bool changed;
    } marks[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, true}};
    for (const auto &m : marks) {
        SCOPED_TRACE(m.index);
        EXPECT_EQ(box(m.index)->m_pResetButton->isEnabled(), m.changed);
        // Not every box has a save button, so the button is only checked where it exists.
        if (box(m.index)->m_pSaveButton)
            EXPECT_EQ(box(m.index)->m_pSaveButton->isEnabled(), m.changed);
        // Only the stored selection, B, is marked as applied.
        EXPECT_EQ(box(m.index)->m_bCalculated, m.index == 1);
    }
    EXPECT_EQ(box(3)->m_pPostProcessing->GetFilePath(), userFolder() + QStringLiteral("tavrelpp_vu_1.ini"));
    EXPECT_EQ(dock->m_iRestoreScrollVer, 40);
    EXPECT_EQ(dock->m_iRestoreScrollHor, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dock->m_vecFilterButtons[i]->isChecked(), i == 4);
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("B")});

    // The next picture update selects and applies the stored preset and scrolls once.
    shell->calls.clear();
    dock->updatePreviews();
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(shell->calls, (QStringList{"thumbnail:B", "run:B"}));
    // The value to restore drops to -1 once it has been used, so a later update does not scroll
    // again.
    EXPECT_EQ(dock->m_iRestoreScrollVer, -1);
}

TEST_F(PresetsProject, ASaveRemovesEveryCopyTheLoaderWouldRead)
{
    makeDock();
    change(2, QStringLiteral("Glow changed"));
    {
        QSettings settings(projectPath(), QSettings::IniFormat);
        dock->SaveProject(&settings, data.path());
    }
    EXPECT_TRUE(dataFiles().contains(QStringLiteral("glow_va_soft.ini")));
    // Reverted: the next save leaves no copy that would bring the edits back.
    box(2)->reloadClicked(false, false);
    {
        QSettings settings(projectPath(), QSettings::IniFormat);
        dock->SaveProject(&settings, data.path());
    }
    EXPECT_EQ(dataFiles(), QStringList{QStringLiteral("project.ini")});
    makeDock();
    QSettings settings(projectPath(), QSettings::IniFormat);
    dock->LoadProject(&settings, data.path());
    EXPECT_EQ(box(2)->title(), QStringLiteral("Glow"));
    EXPECT_EQ(box(2)->m_pPostProcessing->GetDisplayName(), QStringLiteral("Glow"));
    EXPECT_FALSE(box(2)->m_pResetButton->isEnabled());
}

// Each case writes only its listed keys and loads with a data folder that does not exist: with no
// keys, box 0 is applied and no category is checked, so nothing shows; an out-of-range selection
// marks no box; text reads as 0 and marks box 0; "Filter/Button0" checks "Alle".
TEST_F(PresetsProject, MissingOrCraftedKeysLoadWithoutHarm)
{
    makeDock();
    const struct {
        const char *name;
        QVariant selected;
        QVariant scroll;
        bool filterKeys;
        int calculated;  // index of the box marked applied, -1 none
        QStringList shown;
    } cases[] = {
        {"empty project", QVariant(), QVariant(), false, 0, {}},
        {"selection beyond the end", 99, 12, true, -1, {"A", "B", "Glow", "U1", "U2"}},
        {"negative selection", -5, -3, true, -1, {"A", "B", "Glow", "U1", "U2"}},
        {"text where numbers belong", QStringLiteral("zwei"), QStringLiteral("weit"), true, 0,
         {"A", "B", "Glow", "U1", "U2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = data.path() + QStringLiteral("/crafted.ini");
        // The previous case's file is removed so its keys do not leak into this case.
        QFile::remove(path);
        QSettings settings(path, QSettings::IniFormat);
        if (c.selected.isValid())
            settings.setValue(QStringLiteral("PresetsDock/Selected"), c.selected);
        if (c.scroll.isValid())
            settings.setValue(QStringLiteral("PresetsDock/ScrollVerPos"), c.scroll);
        if (c.filterKeys)
            settings.setValue(QStringLiteral("Filter/Button0"), true);
        dock->LoadProject(&settings, QStringLiteral("/nonexistent-data-folder"));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(box(i)->m_bCalculated, i == c.calculated);
        EXPECT_EQ(shownTitles(), c.shown);
        dock->updatePreviews();
        // No stored scroll survives the update, whatever value was written.
        EXPECT_LT(dock->m_iRestoreScrollVer, 0);
    }
}

TEST_F(PresetsProject, CheckedUserButtonWithoutUserPresetsFallsBackToAll)
{
    // The user presets are removed before the dock is built, so the user category is empty.
    QFile::remove(userFolder() + QStringLiteral("tavrelpp_vu_1.ini"));
    QFile::remove(userFolder() + QStringLiteral("tavrelpp_vu_2.ini"));
    makeDock();
    QSettings settings(data.path() + QStringLiteral("/p.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Filter/Button1"), true);
    dock->LoadProject(&settings, data.path());
    // The stored user button cannot stay checked with no user presets, so the load checks "Alle"
    // and shows the other three.
    EXPECT_TRUE(dock->m_vecFilterButtons[0]->isChecked());
    EXPECT_FALSE(dock->m_vecFilterButtons[1]->isChecked());
    EXPECT_EQ(shownTitles(), (QStringList{"A", "B", "Glow"}));
}

// Whether a preset counts as a user preset depends on the file name alone: "_vu_" in a folder name
// does not count, and an upper-case "VU" does not match.
TEST_F(PresetsProject, AHomeFolderNamedLikeUserPresetsMarksNoAddonPreset)
{
    makeDock();
    HDRPresetGroupBox *box = dock->m_vecPresetGroupBoxes[2];
    const struct {
        const char *path;
        bool user;
    } cases[] = {{"/home/a_vu_b/Tavrel/Addons/settings/glow_va_soft.ini", false},
                 {"/home/x/Tavrel/tavrelpp_vu_1.ini", true},
                 {"/home/x/Tavrel/tavrelpp_VU_1.ini", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        box->setPresetFile(QString::fromLatin1(c.path));
        EXPECT_EQ(box->m_bUserPreset, c.user);
    }
}

} // namespace
