// The user's preset commands in the window: the Edit menu's presets entries follow the
// post-processing stage and reach the dock's import, export and combination window, and a
// deleted preset leaves nothing of the window pointing at it.

#include "tests/mainwindow/SharedWindowTest.h"

#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

// SetUp installs a handler that notes each modal dialog's title in dialogs and rejects it, so
// every preset command returns at once. TearDown removes the handler and leaves the
// post-processing stage off for the next test on the shared window.
class PresetsMenu : public SharedWindowTest {
protected:
    void SetUp() override
    {
        GUI::SetModalHandler([this](QDialog &dialog) {
            dialogs << dialog.windowTitle();
            dialog.reject();
        });
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        window->postProcessingAct->setChecked(false);
    }
    QStringList dialogs;
};

// The presets submenu is enabled only while postProcessingAct is checked. An action added later
// follows the same switch, because the switch acts on the submenu's own action and not on each
// entry.
TEST_F(PresetsMenu, EntriesFollowTheStageAndReachTheirWindows)
{
    QAction *submenu = window->presetsMenu->menuAction();
    window->postProcessingAct->setChecked(false);
    EXPECT_FALSE(submenu->isEnabled());
    window->postProcessingAct->setChecked(true);
    EXPECT_TRUE(submenu->isEnabled());
    // An entry added later follows the same switch.
    QAction *later = window->presetsMenu->addAction(QStringLiteral("later"));
    window->postProcessingAct->setChecked(false);
    EXPECT_FALSE(submenu->isEnabled());
    window->presetsMenu->removeAction(later);
    delete later;
    window->postProcessingAct->setChecked(true);

    HDRPresetsDockWidget *dock = window->m_pPresetsDockWidget;
    ASSERT_NE(dock, nullptr);
    ASSERT_FALSE(dock->m_vecPresetGroupBoxes.empty());
    // Highlights are cleared first, so only the first group box is highlighted while the entries
    // run.
    dock->resetLabelHighlights();
    dock->m_vecPresetGroupBoxes.front()->setHighlighted(true);
    const QList<QAction *> entries = window->presetsMenu->actions();
    ASSERT_EQ(entries.size(), 4) << "the gallery entry is the fourth and has a test of its own";
    const QStringList expected[] = {{"Presets importieren"}, {"Preset exportieren"}, {"Voreinstellungen kombinieren"}};
    // Each of the first three entries must show exactly one dialog with the listed title. dialogs
    // is cleared before each trigger, so titles from one entry do not mix with the next.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(entries[i]->text().toStdString());
        dialogs.clear();
        entries[i]->trigger();
        EXPECT_EQ(dialogs, expected[i]);
    }
    // The combination ran under the run guard and left no working files.
    EXPECT_FALSE(QFileInfo::exists(Helper::PerUserFolder() + QStringLiteral("_tempA.ini")));
    // Exactly one call is recorded, although the shared window may have run other commands before.
    EXPECT_EQ(window->m_RecordedCalls.count(QStringLiteral("presetCombineClicked")), 1);
}

// Copies the first preset, makes the copy the window's current post-processing and applies it in
// the dock, then deletes it. Once the deletion has run, the group box is gone and the list is back
// to its old size. Neither the window nor the post-processing dock may still point at its
// CPostProcessing.
TEST_F(PresetsMenu, DeletingTheAppliedPresetLeavesTheWindowWithoutIt)
{
    HDRPresetsDockWidget *dock = window->m_pPresetsDockWidget;
    ASSERT_NE(dock, nullptr);
    const std::size_t before = dock->m_vecPresetGroupBoxes.size();
    dock->copyPresetClicked(dock->m_vecPresetGroupBoxes.front(), QStringLiteral("Zum Löschen"));
    ASSERT_EQ(dock->m_vecPresetGroupBoxes.size(), before + 1);
    HDRPresetGroupBox *box = dock->m_vecPresetGroupBoxes.back();
    CPostProcessing *pp = box->m_pPostProcessing;
    HDRPostProcessingDockWidget *postDock = window->postProcessingDock();
    ASSERT_NE(postDock, nullptr);
    window->m_pCurrentPostProcessing = pp;
    postDock->applyPostProcessing(pp);
    // The QPointer turns null only when the box is actually destroyed.
    QPointer<HDRPresetGroupBox> watched(box);

    dock->deletePresetClicked(box);
    // Runs any deleteLater left pending by the delete now, so the watched pointer reflects the
    // deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(dock->m_vecPresetGroupBoxes.size(), before);
    EXPECT_NE(window->m_pCurrentPostProcessing, pp);
    EXPECT_NE(postDock->currentPostProcessing(), pp);
    // Whatever runs next does not reach the deleted preset.
    window->updateCurrentPostProcessing();
}

} // namespace
