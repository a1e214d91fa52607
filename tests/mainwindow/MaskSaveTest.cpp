/*
 * Tests the main window's mask export. The export asks for a file through a file dialog, then
 * writes a width-by-height array of 16-bit values as a grey picture while a progress thread
 * reports. The fixture replaces every modal dialog with a handler that records what the dialog
 * showed and answers from a queue. It also replaces progress window creation with a hook that only
 * counts windows and records the titles and messages sent through the thread's signals. SetUp
 * clears the remembered dialog folder, the series, the host source path and the results folder
 * line edit. TearDown restores the handlers, the progress option and the allocation failure point,
 * so each test starts from the same shared window state.
 */
#include "tests/mainwindow/SharedWindowTest.h"
#include "mainwindow/HDRMainWindow.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "tests/mainwindow/WriterTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

using namespace writertest;

namespace {

// What the progress windows of a call would have shown: they are counted, not built.
struct SProgressRecord {
    // Incremented once per progress window the thread would have built; tests expect 0 after a
    // cancelled dialog and 1 after a save attempt.
    int windows = 0;
    QStringList titles;
    // Every SMessage the thread sent, in order; the last one's fraction shows whether the save
    // reached 1.0.
    std::vector<SMessage> messages;
    // Counts only log lines: the text with a negative fraction, type 0 and step id 4. A progress
    // update carrying the same text does not match.
    bool logged(const QString &text) const
    {
        for (const SMessage &m : messages)
            if (m.strText == text && m.fFraction < 0.0f && m.iType == 0 && m.iStepId == 4)
                return true;
        return false;
    }
};
// Global because the hook and the signal lambdas capture no fixture; SetUp replaces it with a
// fresh record for each test.
SProgressRecord g_progress;

// Counts the window and wires the thread's title and message signals straight into g_progress,
// then returns null so no widget is built. DirectConnection runs the lambdas in the emitting
// thread without waiting for an event loop.
HDRProgressWindow *RecordingWindow(HDRProgressThread *thread, const QString &)
{
    ++g_progress.windows;
    QObject::connect(
        thread, &HDRProgressThread::updateWindowTitle, thread, [](QString title) { g_progress.titles << title; },
        Qt::DirectConnection);
    QObject::connect(
        thread, &HDRProgressThread::sendMessage, thread, [](SMessage m, f32) { g_progress.messages.push_back(m); },
        Qt::DirectConnection);
    return nullptr;
}

// One file dialog as it was shown: title, selected filter, all filters joined by ";;", start
// directory and proposed file path.
struct SShownDialog {
    QString title, filter, filters, directory, file;
};

class MaskSave : public SharedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Removing the settings file clears the remembered lastDialogPath, so stored() starts
        // empty in every test.
        QFile::remove(window->getUserFolder() + QStringLiteral("lastsaveformat.ini"));
        window->m_pExposureSeries = nullptr;
        window->m_strHostSourcePath.clear();
        // Line edit 3 holds the results folder that the start folder test fills; clearing it keeps
        // other tests from opening there.
        window->m_pOptionsWindow->m_pPathLineEdit[3]->clear();
        // The current option is kept so TearDown can restore it after the tests ran with option 3.
        m_iProgressOption = MP_UI_GetProgressWindowOption();
        MP_UI_SetProgressWindowOption(3);
        g_progress = SProgressRecord();
        SProgressWindowHooks hooks;
        hooks.create = &RecordingWindow;
        HDRProgressThread::setWindowHooks(hooks);
        // Each file dialog takes the next answer: "cancel" or a path with an optional "|filter".
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            ASSERT_NE(files, nullptr);
            // Recorded before the answer is taken, so a test can check what was proposed even when
            // the dialog is cancelled.
            shown.push_back({dialog.windowTitle(), files->selectedNameFilter(),
                             files->nameFilters().join(QStringLiteral(";;")), files->directory().absolutePath(),
                             files->selectedFiles().value(0)});
            // An empty queue answers cancel, so a dialog no test expected never writes a file.
            const QString answer = answers.isEmpty() ? QStringLiteral("cancel") : answers.takeFirst();
            if (answer == QLatin1String("cancel")) {
                dialog.reject();
                return;
            }
            // For "m|TIFF 16-Bit (*.tiff)" the parts are the path m and the filter. The filter is
            // selected before the file, so the caller sees both on acceptance.
            const QStringList parts = answer.split(QLatin1Char('|'));
            if (parts.size() > 1)
                files->selectNameFilter(parts.at(1));
            files->selectFile(parts.at(0));
            // Runs after the answer is applied but before the dialog closes, so a test can arm a
            // failure that hits only the work after the dialog.
            if (onAccept)
                onAccept();
            dialog.done(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        HDRProgressThread::setWindowHooks(SProgressWindowHooks());
        MP_UI_SetProgressWindowOption(m_iProgressOption);
        // Disarms an allocation failure that a test armed through onAccept.
        MP_FailAllocationAt(0);
        window->m_pExposureSeries = nullptr;
        window->m_strHostSourcePath.clear();
        window->m_pOptionsWindow->m_pPathLineEdit[3]->clear();
    }
    // The folder the window last remembered under lastDialogPath.
    static QString stored() { return window->loadLastSaveFormatValue(QStringLiteral("lastDialogPath")); }
    // Creates the named subfolder of the temporary directory if needed and returns its path.
    QString folder(const char *name) const
    {
        const QString path = at(QLatin1String(name));
        QDir().mkpath(path);
        return path;
    }

    // Six values fill the 3 by 2 picture used throughout; all are 0x1234, so every channel of
    // every pixel is checked against one number.
    std::vector<std::uint16_t> mask = std::vector<std::uint16_t>(6, 0x1234);
    QStringList answers;
    std::vector<SShownDialog> shown;
    std::function<void()> onAccept;
    int m_iProgressOption = 0;
};

} // namespace

// Saving m with the 16-bit TIFF filter writes m.tiff: the ending comes from the filter, all three
// channels of each pixel equal the mask value, and the file's folder is remembered.
TEST_F(MaskSave, WritesTheMaskAsAGreyPictureUnderProgress)
{
    answers << at(QStringLiteral("m")) + QStringLiteral("|TIFF 16-Bit (*.tiff)");
    window->saveMaskImage(3, 2, mask.data());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Maske speichern"));
    EXPECT_EQ(shown[0].filter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(shown[0].filters,
              QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
    // With no series loaded, the proposed name is MyImage_mask in the start folder.
    EXPECT_TRUE(shown[0].file.endsWith(QStringLiteral("/MyImage_mask"))) << shown[0].file.toStdString();

    Bitmap file(at(QStringLiteral("m.tiff")));
    ASSERT_NE(file.bitmap, nullptr);
    ASSERT_EQ(file.width(), 3);
    ASSERT_EQ(file.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(file.at(x, y, c), 0x1234);
    // The remembered value is the folder of the chosen file, not the file itself.
    EXPECT_EQ(stored(), tmp.path());

    EXPECT_EQ(g_progress.windows, 1);
    EXPECT_TRUE(g_progress.titles.contains(QStringLiteral("Maske speichern")));
    EXPECT_TRUE(g_progress.logged(QStringLiteral("Maske wird gespeichert")));
    ASSERT_FALSE(g_progress.messages.empty());
    // The final message carries fraction 1.0, the finished state.
    EXPECT_EQ(g_progress.messages.back().fFraction, 1.0f);
}

// A name without an ending gets the chosen filter's ending: a with Jpeg gives a.jpg. d.png keeps
// .png although TIFF 16-Bit was chosen.
TEST_F(MaskSave, NamesTakeTheChosenFilterEndingOnlyWhenTheyHaveNone)
{
    const struct {
        const char *answer, *filter, *written;
    } cases[] = {
        {"a", "Jpeg 8-Bit (*.jpg)", "a.jpg"},
        {"b", "TIF 8-Bit (*.tif)", "b.tif"},
        {"c", "PNG 16-Bit (*.png)", "c.png"},
        {"d.png", "TIFF 16-Bit (*.tiff)", "d.png"},
    };
    for (const auto &c : cases) {
        answers << at(QLatin1String(c.answer)) + QLatin1Char('|') + QLatin1String(c.filter);
        window->saveMaskImage(3, 2, mask.data());
        EXPECT_TRUE(QFileInfo::exists(at(QLatin1String(c.written)))) << c.written;
    }
    // Reading the PNG back shows the 16-bit value survives there too, checked at the last pixel
    // (2, 1).
    Bitmap png(at(QStringLiteral("c.png")));
    ASSERT_NE(png.bitmap, nullptr);
    EXPECT_EQ(png.at(2, 1, 1), 0x1234);
}

// Start folder order is host source path, then results folder, then the remembered folder. The
// chosen folder is remembered only in the cases without a results folder.
TEST_F(MaskSave, StartFolderPrefersTheHostSourceThenTheResultsFolder)
{
    const QString last = folder("last"), results = folder("results"), host = folder("host");
    // Stored with a file name, the value reads back as the folder alone, as the assertion shows.
    window->saveLastSaveFormatValue(last + QStringLiteral("/x.tiff"), QStringLiteral("lastDialogPath"), true);
    ASSERT_EQ(stored(), last);
    const struct {
        bool withResults, withHost;
        QString directory;
        bool remembers;
    } cases[] = {
        {false, false, last, true},
        {true, false, results, false},
        {true, true, host, false},
        {false, true, host, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(n);
        // Resets the memory to last before each case, so a case that remembers does not shift the
        // next case's expectation.
        window->saveLastSaveFormatValue(last, QStringLiteral("lastDialogPath"), false);
        window->m_pOptionsWindow->m_pPathLineEdit[3]->setText(c.withResults ? results : QString());
        window->m_strHostSourcePath = c.withHost ? host : QString();
        // Each case writes its own file, mask0.png to mask3.png, so the existence check belongs to
        // one save.
        const QString chosen = folder("chosen") + QStringLiteral("/mask%1.png").arg(n++);
        answers << chosen;
        window->saveMaskImage(3, 2, mask.data());
        ASSERT_EQ(shown.size(), size_t(n));
        EXPECT_EQ(shown.back().directory, c.directory);
        EXPECT_EQ(shown.back().file, c.directory + QStringLiteral("/MyImage_mask"));
        EXPECT_TRUE(QFileInfo::exists(chosen));
        // When remembered, the stored value is the chosen folder, at(chosen), not the mask file.
        EXPECT_EQ(stored(), c.remembers ? at(QStringLiteral("chosen")) : last);
    }
}

// Exposures added as IMG_0002 then IMG_0001 give the proposal IMG_0001_2_mask, so the order of
// adding does not decide the name.
TEST_F(MaskSave, SeriesNameIsTheProposal)
{
    // The unique_ptr owns the series; the window only borrows the pointer, and the pointer is
    // cleared before the series is destroyed.
    auto series = std::make_unique<CExposureSeries>();
    for (const char *name : {"IMG_0002.jpg", "IMG_0001.jpg"}) {
        auto *e = new CExposure;
        e->m_strFileName = QString::fromLatin1(name);
        series->m_Exposures.push_back(e);
    }
    window->m_pExposureSeries = series.get();
    // No answer is queued, so the dialog is recorded and then cancelled.
    window->saveMaskImage(3, 2, mask.data());
    window->m_pExposureSeries = nullptr;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].file.endsWith(QStringLiteral("/IMG_0001_2_mask"))) << shown[0].file.toStdString();
}

TEST_F(MaskSave, NothingHappensWithoutAFileOrAMask)
{
    // Cancelled: no file, no folder memory, no progress window.
    answers << QStringLiteral("cancel");
    window->saveMaskImage(3, 2, mask.data());
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(g_progress.windows, 0);
    EXPECT_TRUE(stored().isEmpty());
    // The temporary folder stays empty: neither a file nor a folder was created.
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());

    // No mask or no size: not even the dialog.
    window->saveMaskImage(3, 2, nullptr);
    // A zero side and a negative side are refused just like a null mask.
    window->saveMaskImage(0, 2, mask.data());
    window->saveMaskImage(3, -1, mask.data());
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(g_progress.windows, 0);
}

TEST_F(MaskSave, WithoutMemoryForThePictureNothingIsWritten)
{
    // The failure is armed only once the dialog is accepted, so the dialog itself allocates
    // normally and the first allocation after it fails.
    onAccept = [] { MP_FailAllocationAt(1); };
    answers << at(QStringLiteral("m.tiff"));
    window->saveMaskImage(3, 2, mask.data());
    // A progress window still opens; the out-of-memory text goes to its log and no file is left
    // behind.
    EXPECT_EQ(g_progress.windows, 1);
    EXPECT_TRUE(g_progress.logged(QStringLiteral("Nicht genug RAM zum Speichern verfügbar.")));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("m.tiff"))));
}

TEST_F(MaskSave, APictureTooLargeForMemoryIsRefusedBeforeAnyPixelIsRead)
{
    // Sides whose product wraps in 32 bits into a six-byte picture; in 64 bits it is refused.
    answers << at(QStringLiteral("huge.tiff"));
    window->saveMaskImage(INT_MAX, INT_MAX, mask.data());
    // The refusal logs the same text as a failed allocation, and no file is created.
    EXPECT_TRUE(g_progress.logged(QStringLiteral("Nicht genug RAM zum Speichern verfügbar.")));
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("huge.tiff"))));
}
