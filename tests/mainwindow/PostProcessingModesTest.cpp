// The main window's side of the post-processing dock's hand-off buttons and stencil painter.

#include "engine/core/MP_Settings.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/CStencilPainter.h"
#include "tests/common/AnswerScript.h"
#include "SharedWindowTest.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

namespace {

// Runs on the shared window. TearDown sets the import host back to "none" and unchecks the
// auto-undo stencil option, so neither setting reaches the next test.
class PostProcessingModes : public SharedWindowTest {
protected:
    void TearDown() override
    {
        window->setImportApplication(QStringLiteral("none"), QString());
        window->m_pOptionsWindow->m_pAutoUndoStencilCheckBox->setChecked(false);
    }
    HDRPostProcessingDockWidget *dock() const { return window->postProcessingDock(); }
};

// With host Photoshop in FILTER mode, only the Photoshop export button and the cancel button are
// visible. Clicking the Photoshop button without a document records one more call to
// sendResultImageToImportApplication. The single message box that follows is answered with Ok.
TEST_F(PostProcessingModes, HandOffShowsTheHostsButtonAndSendsOnce)
{
    window->setImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
    EXPECT_TRUE(dock()->m_pExportLRButton->isHidden());
    EXPECT_FALSE(dock()->m_pExportPSButton->isHidden());
    EXPECT_TRUE(dock()->m_pExportPSEButton->isHidden());
    EXPECT_FALSE(dock()->m_pExportCancelButton->isHidden());
    const QString send = QStringLiteral("sendResultImageToImportApplication");
    // The count is read first because the shared window keeps the calls recorded by earlier tests.
    const int before = int(window->m_RecordedCalls.count(send));
    {
        // Without a document nothing reaches the host: the user is told, the work stays.
        AnswerScript answers({QStringLiteral("Ok")});
        dock()->m_pExportPSButton->click();
    }
    EXPECT_EQ(window->m_RecordedCalls.count(send), before + 1);
    // The project reset forgets the host.
    window->setImportApplication(QStringLiteral("none"), QString());
    EXPECT_TRUE(dock()->m_pExportPSButton->isHidden());
    EXPECT_TRUE(dock()->m_pExportCancelButton->isHidden());
}

// With no series and auto undo on, Show returns 0 and the painter stays hidden. The dock still
// counts one opening in the statistic and records one setUndo. It leaves the stencil active at 1
// and the stencil window open flag at 0.
TEST_F(PostProcessingModes, StencilPainterOutsideThePostProcessingStageGetsNoPicture)
{
    ASSERT_EQ(window->m_pExposureSeries, nullptr);
    window->m_pOptionsWindow->m_pAutoUndoStencilCheckBox->setChecked(true);
    const qint64 opened = window->m_pHDRStatistic->value(QStringLiteral("m_iStencilWindowOpened"));
    const int undos = int(window->m_RecordedCalls.count(QStringLiteral("setUndo")));
    // Stdout is captured because Show's return value is checked only through the trace it prints.
    testing::internal::CaptureStdout();
    {
        // Without a picture the window does not open: no dialog to answer.
        AnswerScript answers;
        dock()->m_pStencilOpenButton->click();
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CStencilPainter::Show() -> Return value: 0"), std::string::npos);
    EXPECT_FALSE(window->m_pStencilPainter->isVisible());
    EXPECT_EQ(window->m_pHDRStatistic->value(QStringLiteral("m_iStencilWindowOpened")), opened + 1);
    EXPECT_EQ(window->m_RecordedCalls.count(QStringLiteral("setUndo")), undos + 1);
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    EXPECT_EQ(MP_UI_GetStencilWindowOpen(), 0);
}

} // namespace
