/*
 * Tests printing and copying the result. It covers how printTargetRect places the picture and how
 * the page orientation follows the picture. A rejected print dialog writes no file, an accepted
 * one writes a one-page PDF, and with no series a memory warning appears. Copying puts the preview
 * label's pixmap on the clipboard. The Printing fixture owns a CExposureSeries, gives the window a
 * raw pointer to it, and answers modal dialogs through GUI::SetModalHandler, noting what it sees
 * while the print dialog is open.
 */
#include "tests/mainwindow/SharedWindowTest.h"
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Printing : public SharedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The window must not keep a series from an earlier test on the shared window; this
        // fixture owns any series it gives the window.
        window->m_pExposureSeries = nullptr;
        window->m_pExposureSeriesDock->setVisible(true);  // the HDR stage
        window->imagePreview()->setPreviewModeChecked(false);
        COptions::instance()->m_bPreviewMode = false;
        MP_UI_SetPreviewScalingFactor(1.0f);
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        window->imagePreview()->setPreviewModeChecked(false);
        window->m_pExposureSeries = nullptr;
        // The window's pointer is cleared before the series is freed, so it never points at freed
        // memory.
        series.reset();
    }
    // Full w x h; the preview has its own size so a test sees which one was read.
    void makeSeries(int w, int h, int pw, int ph)
    {
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = w;
        series->m_iHeight = h;
        series->m_iPreviewWidth = pw;
        series->m_iPreviewHeight = ph;
        ASSERT_TRUE(series->Allocate());
        // Every sample of the full and the preview buffer is set to 30000. Each buffer is filled
        // to its own size, width × height × 3.
        std::fill(series->m_pImage, series->m_pImage + std::size_t(w) * h * 3, std::uint16_t(30000));
        std::fill(series->m_pPreviewImage, series->m_pPreviewImage + std::size_t(pw) * ph * 3, std::uint16_t(30000));
        window->m_pExposureSeries = series.get();
    }
    // Answers the print dialog: notes the orientation and preview flag, then accepts into a PDF
    // file or rejects.
    void answerPrintDialog(bool accept)
    {
        GUI::SetModalHandler([this, accept](QDialog &dialog) {
            ++dialogs;
            auto *print = qobject_cast<QPrintDialog *>(&dialog);
            if (!print) {
                dialog.reject();
                return;
            }
            // The orientation and preview flag are read while the dialog is open, before it is
            // accepted or rejected.
            orientation = print->printer()->pageLayout().orientation();
            previewModeDuringDialog = COptions::instance()->m_bPreviewMode;
            if (accept) {
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(pdf());
                dialog.done(QDialog::Accepted);
            } else {
                dialog.reject();
            }
        });
    }
    QString pdf() const { return tmp.path() + QStringLiteral("/out.pdf"); }

    std::unique_ptr<CExposureSeries> series;
    int dialogs = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool previewModeDuringDialog = true;
};

} // namespace

// Each picture is fitted into 90 % of the viewport, centred, with whole-number results. For
// example, 3000 × 2000 in 1000 × 700 is bound by the width: 900 wide, 599 high, at x 50. A
// viewport at (10, 20) moves the rect by the same amount. A square 500 × 500 in 700 × 700 becomes
// 630 × 630 at 35.
TEST(PrintTarget, NinetyPercentOfTheLargestFitCentredInIntegers)
{
    const struct {
        QRect viewport;
        QSize picture;
        QRect target;
    } table[] = {
        {{0, 0, 1000, 700}, {3000, 2000}, {50, 50, 900, 599}},
        {{10, 20, 1000, 700}, {3000, 2000}, {60, 70, 900, 599}},
        {{0, 0, 1000, 700}, {2000, 3000}, {290, 35, 419, 630}},
        {{0, 0, 700, 700}, {500, 500}, {35, 35, 630, 630}},
    };
    for (const auto &row : table)
        EXPECT_EQ(HDRMainWindow::printTargetRect(row.viewport, row.picture), row.target) << row.picture.width();
}

// A wider picture gives landscape; a taller or square one gives portrait. Rejecting writes no PDF.
// There is one dialog per print call, so three in all.
TEST_F(Printing, OrientationFollowsThePictureAndARejectedDialogPrintsNothing)
{
    const struct {
        int w, h;
        QPageLayout::Orientation orientation;
    } table[] = {{60, 40, QPageLayout::Landscape}, {40, 60, QPageLayout::Portrait}, {50, 50, QPageLayout::Portrait}};
    for (const auto &row : table) {
        makeSeries(row.w, row.h, row.w, row.h);
        answerPrintDialog(false);
        window->printResultImage();
        EXPECT_EQ(orientation, row.orientation) << row.w << "x" << row.h;
        EXPECT_FALSE(QFile::exists(pdf()));
    }
    EXPECT_EQ(dialogs, 3);
}

// The full picture is landscape (64 × 48) and the preview is portrait (16 × 24), so landscape
// shows the full size was printed. Preview mode is off while the dialog is open and is back on in
// both the option and the view afterwards.
TEST_F(Printing, AcceptedDialogWritesOnePageAndPreviewModeComesBack)
{
    // Landscape at full size, portrait as preview: the orientation shows which size was printed.
    makeSeries(64, 48, 16, 24);
    COptions::instance()->m_bPreviewMode = true;
    window->imagePreview()->setPreviewModeChecked(true);
    MP_UI_SetPreviewScalingFactor(0.25f);
    answerPrintDialog(true);
    window->printResultImage();
    EXPECT_FALSE(previewModeDuringDialog);
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    EXPECT_TRUE(window->imagePreview()->isPreviewModeChecked());
    EXPECT_TRUE(COptions::instance()->m_bPreviewMode);

    QFile file(pdf());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The pattern matches /Type /Page but not /Pages, so it counts page objects only, and there
    // must be one.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
}

TEST_F(Printing, NoSeriesAcceptedShowsTheMemoryWarning)
{
    QStringList texts;
    // The print dialog is accepted. Any other dialog is a message box whose label text is noted
    // and which is then rejected.
    GUI::SetModalHandler([&texts](QDialog &dialog) {
        if (qobject_cast<QPrintDialog *>(&dialog))
            dialog.done(QDialog::Accepted);
        else
            texts << dialog.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        if (dialog.result() != QDialog::Accepted)
            dialog.reject();
    });
    window->printResultImage();
    EXPECT_EQ(texts, QStringList{QStringLiteral("Nicht genug Arbeitsspeicher vorhanden.")});
}

// An empty label pixmap leaves the clipboard's text as it was. A 32 × 24 pixmap replaces it, and
// the clipboard then holds a 32 × 24 picture.
TEST_F(Printing, ClipboardTakesTheLabelsPixmapOrStaysUnchanged)
{
    ASSERT_NE(g_pPreviewLabel, nullptr);
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("keep"));
    g_pPreviewLabel->setPixmap(QPixmap());
    window->clipboardResultImage();
    EXPECT_EQ(clipboard->text(), QStringLiteral("keep"));

    QPixmap shown(32, 24);
    shown.fill(Qt::red);
    g_pPreviewLabel->setPixmap(shown);
    window->clipboardResultImage();
    EXPECT_EQ(clipboard->pixmap().size(), QSize(32, 24));
}
