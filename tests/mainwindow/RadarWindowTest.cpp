// The radar as the main window drives it: the lock on the real preview label's hover state, the
// project reset, the compare window and the section state restored at start.
#include "tests/mainwindow/ProjectTestSupport.h"
#include "tests/mainwindow/SharedWindowTest.h"

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PreviewRender.h"
#include "gui/ClickLabel.h"
#include "gui/HDRCollapsible.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/CSRCompareWindow.h"
#include "tools/compare/SuReControls.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QEnterEvent>
#include <QtGui/QImage>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// Settings key for the radar section's expanded state in collapsibles.ini. The last case writes
// false under it and removes it again afterwards.
const QString kRadarKey = QStringLiteral("PostProcessingDock/Radar");

class RadarWindowTest : public SharedWindowTest {
protected:
    HDRPostProcessingDockWidget *dock() const { return window->postProcessingDock(); }
    // Sends a synthetic enter at (2,2), or a leave, straight to the global preview label. This
    // switches the label's hover state without any real pointer. The function is static because it
    // only touches that global.
    static void hover(bool inside)
    {
        if (inside) {
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QCoreApplication::sendEvent(g_pPreviewLabel, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(g_pPreviewLabel, &leave);
        }
    }
};

TEST_F(RadarWindowTest, LockNeedsThePointerOverThePreviewPicture)
{
    ASSERT_NE(dock(), nullptr);
    ASSERT_NE(g_pPreviewLabel, nullptr);
    // The dock must be visible, which is asserted, before the lock is tried. resetRadarState runs
    // before any hover, so state from earlier cases on the shared window does not carry over.
    window->show();
    dock()->show();
    ASSERT_TRUE(dock()->isVisible());
    dock()->resetRadarState();

    // With the pointer off the preview, OnRadarLock leaves the radar unlocked.
    hover(false);
    dock()->OnRadarLock();
    EXPECT_FALSE(dock()->m_bRadarLocked);

    // While hovered, updateRadar(0.2, 0.3) runs and then the radar is locked. A later
    // updateRadar(0.8, 0.7) leaves X at 0.2 while locked. Unlocking then shows 0.8 and 0.7, so the
    // position sent during the lock takes effect at unlock.
    hover(true);
    dock()->updateRadar(0.2f, 0.3f);
    dock()->OnRadarLock();
    EXPECT_TRUE(dock()->m_bRadarLocked);
    dock()->updateRadar(0.8f, 0.7f);
    EXPECT_FLOAT_EQ(dock()->m_fRadarActualX, 0.2f);
    dock()->OnRadarLock();
    EXPECT_FALSE(dock()->m_bRadarLocked);
    EXPECT_FLOAT_EQ(dock()->m_fRadarActualX, 0.8f);
    EXPECT_FLOAT_EQ(dock()->m_fRadarActualY, 0.7f);
    // Leaving and hiding return the shared window to its earlier state for the next case.
    hover(false);
    window->hide();
}

TEST_F(RadarWindowTest, ProjectResetBringsBackTheRadarStartAndTheEmptyPicture)
{
    HDRPostProcessingDockWidget *d = dock();
    // Moves every radar value away from its start and empties the pixmap, so the reset has to
    // restore and redraw each of them.
    d->m_iRadarMode = 1;
    d->m_bRadarLocked = true;
    d->m_fRadarActualX = d->m_fRadarLastX = 0.9f;
    d->m_fRadarActualY = d->m_fRadarLastY = 0.1f;
    d->m_pRadarLabel->setPixmap(QPixmap());

    // Only a document is reset; the save question stays away.
    projecttest::OpenDocument(*window);
    // With no unsaved changes, resetProject has nothing to ask. BoxScript would record any box
    // that still appears, and its list is expected to stay empty.
    MP_UI_SetUnsavedChanges(0);
    projecttest::BoxScript boxes;
    ASSERT_TRUE(window->resetProject());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(d->m_iRadarMode, 0);
    EXPECT_FALSE(d->m_bRadarLocked);
    // 0.5 is the start value for both the current and the last position, on both axes.
    EXPECT_EQ(d->m_fRadarActualX, 0.5f);
    EXPECT_EQ(d->m_fRadarActualY, 0.5f);
    EXPECT_EQ(d->m_fRadarLastX, 0.5f);
    EXPECT_EQ(d->m_fRadarLastY, 0.5f);

    // The expected picture is built by MP_UI_ClearSplitPreview on an ARGB32 buffer of radarSize,
    // with the width passed again as the last argument. Both images are converted to the same
    // format before comparing, because QImage equality also depends on the format.
    const QSize size = HDRPostProcessingDockWidget::radarSize();
    QImage empty(size, QImage::Format_ARGB32);
    MP_UI_ClearSplitPreview(reinterpret_cast<std::uint32_t *>(empty.bits()), size.width(), size.height(),
                            size.width());
    EXPECT_EQ(d->m_pRadarLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              empty.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(RadarWindowTest, CompareButtonOpensTheCompareWindowOnTheResultPictures)
{
    QStringList events;
    // Collects every usage event id the click reports.
    IShellServices::s_UsageEventHook = [&events](const QString &id) { events << id; };
    // The real window runs modally: it is open once, under its title, and closed by Accept.
    QStringList opened;
    // Runs while the compare window is modal. It records objectName and title, then clicks the
    // page's Accept, which ends the dialog.
    GUI::SetModalHandler([&](QDialog &dialog) {
        opened << dialog.objectName() + QLatin1Char(' ') + dialog.windowTitle();
        window->m_pSRCompareWindow->PageControls()->m_pAccept->click();
    });
    dock()->m_pRadarWindowButton->click();
    // Both hooks are cleared right after the click, so later cases see neither.
    GUI::SetModalHandler(nullptr);
    IShellServices::s_UsageEventHook = nullptr;

    EXPECT_EQ(events, QStringList{QStringLiteral("0210_RadarCompareWindow")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("super_resolution_compare_window Vergleichsansicht")});
    EXPECT_FALSE(window->m_pSRCompareWindow->isVisible());
    const SSuReCompareData &data = window->m_pSRCompareWindow->m_Data;
    int w = -1, h = -1;
    // The compare data holds the very buffers the window returns, compared by pointer. The sizes
    // come from the out parameters.
    EXPECT_EQ(data.original, window->getHDRImage(&w, &h));
    EXPECT_EQ(QSize(data.originalWidth, data.originalHeight), QSize(w, h));
    EXPECT_EQ(data.processed, window->getPostProcessedImage(&w, &h));
    EXPECT_EQ(QSize(data.processedWidth, data.processedHeight), QSize(w, h));
    EXPECT_EQ(data.centreX, 0.5f);
    EXPECT_EQ(data.centreY, 0.5f);
    EXPECT_TRUE(data.originalCaption.isNull());
    EXPECT_TRUE(data.processedCaption.isNull());
}

// A stored state folds the section as the window is built.
TEST(RadarWindowStart, StoredSectionStateIsRestoredAtConstruction)
{
    // False is written before the window exists, so the constructor must read it.
    const QString file = projecttest::UserFolder() + QStringLiteral("collapsibles.ini");
    QSettings(file, QSettings::IniFormat).setValue(kRadarKey, false);
    {
        // The inner scope destroys the window before the key is removed.
        HDRMainWindow window{QString(), QString()};
        ASSERT_NE(window.postProcessingDock(), nullptr);
        EXPECT_FALSE(window.postProcessingDock()->m_pRadarCollapsible->isExpanded());
    }
    QSettings(file, QSettings::IniFormat).remove(kRadarKey);
}

} // namespace
