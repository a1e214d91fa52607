// The main window's user textures: slot checks, texture making with scripted answers, saving a
// texture as a picture, and the texture database commands with their dialogs.
#include "tests/mainwindow/SharedWindowTest.h"
#include "mainwindow/HDRMainWindow.h"

#include "dormant/selectivepainter/SePa_TextureDatabase.h"
#include "dormant/selectivepainter/SePa_UserTextureBuild.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/ConvertFiBitmap.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "tests/common/FileBytes.h"
#include "tests/mainwindow/WriterTestSupport.h"

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace writertest;

namespace {

using TestFiles::readAll;
using TestFiles::writeBytes;

// Fractions the progress windows of a call would have shown, by step; the windows are not built.
struct SProgressRecord {
    // Number of times the create hook ran, that is, progress windows a call would have opened.
    int windows = 0;
    // Every title sent through updateWindowTitle, in order.
    QStringList titles;
    // Pairs of step id and fraction in the order they were sent; only fractions of zero or more
    // are kept.
    std::vector<std::pair<int, float>> fractions;
    // Counts the fractions of one step in the half-open range (from, to], e.g. count(1, 0.5f,
    // 0.7801f) takes 0.78 but not 0.5.
    int count(int step, float from, float to) const
    {
        int n = 0;
        for (const auto &[s, f] : fractions)
            n += s == step && f > from && f <= to ? 1 : 0;
        return n;
    }
};
// Global because the create hook is a plain function and its slots capture nothing; SetUp resets
// it for each test.
SProgressRecord g_progress;

// Create hook installed in SetUp: it counts the call, connects to the thread's signals and returns
// nullptr, so no window is built.
HDRProgressWindow *RecordingWindow(HDRProgressThread *thread, const QString &)
{
    ++g_progress.windows;
    // Qt::DirectConnection runs the slot inside the emit, in the sending thread, so the record is
    // written before the signal call returns instead of waiting for an event loop.
    QObject::connect(
        thread, &HDRProgressThread::updateWindowTitle, thread, [](QString title) { g_progress.titles << title; },
        Qt::DirectConnection);
    QObject::connect(
        thread, &HDRProgressThread::sendMessage, thread,
        [](SMessage m, f32) {
            if (m.fFraction >= 0.0f)
                g_progress.fractions.emplace_back(m.iStepId, m.fFraction);
        },
        Qt::DirectConnection);
    return nullptr;
}

// Saves a 16-bit picture of width x height from a sample function as a TIFF.
template <class F> bool savePicture(const QString &path, int width, int height, F sample)
{
    // Grey RGB16 picture: each sample value goes into all three channels.
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps scan lines bottom-up, so line height-1-y is picture row y and sample(x,
        // 0) becomes the top row.
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, height - 1 - y));
        for (int x = 0; x < width; ++x)
            row[x].red = row[x].green = row[x].blue = sample(x, y);
    }
    // Written uncompressed; the bitmap is freed whether or not the save succeeded.
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return ok;
}

// Reads one 16-bit little-endian sample from a texture file laid out as 1024-pixel rows of
// interleaved RGB, two bytes per channel; e.g. x=1, y=0, c=1 sits at byte ((0*1024+1)*3+1)*2 = 8.
// The coordinates must lie inside the file.
std::uint16_t sampleOf(const QByteArray &file, int x, int y, int c = 0)
{
    return qFromLittleEndian<std::uint16_t>(file.constData() + ((qint64(y) * 1024 + x) * 3 + c) * 2);
}

// Fixture on the shared window: each test gets an empty textures folder, no remembered save
// format, empty preset paths, recorded progress instead of windows, and modal dialogs answered
// from answers, with what they showed kept in boxes and shown.
class UserTextures : public SharedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The textures folder lives in the window's user folder; file() and listing() work on it.
        folder = window->getUserFolder() + QStringLiteral("textures/");
        clearTextures();
        // Removing the remembered save format means any lastDialogPath read later was written
        // during the test itself.
        QFile::remove(window->getUserFolder() + QStringLiteral("lastsaveformat.ini"));
        // Path edits 3 and 4 start empty; DatabaseNamesDialogsAndProgress sets 4 to steer the
        // database dialogs to a presets folder.
        window->m_pOptionsWindow->m_pPathLineEdit[3]->clear();
        window->m_pOptionsWindow->m_pPathLineEdit[4]->clear();
        // The progress option is saved here and put back in TearDown, because the window is shared
        // with other tests.
        m_iProgressOption = MP_UI_GetProgressWindowOption();
        MP_UI_SetProgressWindowOption(3);
        g_progress = SProgressRecord();
        SProgressWindowHooks hooks;
        hooks.create = &RecordingWindow;
        HDRProgressThread::setWindowHooks(hooks);
        // Message boxes take the next answer by button text ("close" closes the box); file dialogs
        // take the next answer as a path with an optional "|filter", or "cancel".
        GUI::SetModalHandler([this](QDialog &dialog) {
            // An empty script answers cancel, so an unscripted dialog is rejected rather than left
            // waiting.
            const QString answer = answers.isEmpty() ? QStringLiteral("cancel") : answers.takeFirst();
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                // The box text is recorded before answering, so tests can count the questions
                // asked.
                boxes.push_back(box->text());
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == answer) {
                        b->click();
                        return;
                    }
                // With no button bearing the answer's text, as with close, the box is rejected.
                dialog.reject();
                return;
            }
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            // Any dialog other than a message box or a file dialog fails the test here.
            ASSERT_NE(files, nullptr);
            // The dialog's title, filter, filter list, folder and file are recorded as proposed,
            // before the answer changes them.
            shown.push_back({dialog.windowTitle(), files->selectedNameFilter(), files->nameFilters(),
                             files->directory().absolutePath(), files->selectedFiles().value(0)});
            if (answer == QLatin1String("cancel")) {
                dialog.reject();
                return;
            }
            const QStringList parts = answer.split(QLatin1Char('|'));
            // The filter is chosen before the file, e.g. asked|PNG 16-Bit (*.png) picks the PNG
            // filter and the file asked, which the save then writes as asked.png.
            if (parts.size() > 1)
                files->selectNameFilter(parts.at(1));
            files->selectFile(parts.at(0));
            // done(Accepted) closes the dialog as if confirmed with the chosen file.
            dialog.done(QDialog::Accepted);
        });
    }
    // Undoes SetUp's hooks and option, drops any brightness hook and frees all user slots, so the
    // shared window keeps no texture from this test.
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        HDRProgressThread::setWindowHooks(SProgressWindowHooks());
        MP_UI_SetProgressWindowOption(m_iProgressOption);
        SePa::SetTextureBrightnessHook(nullptr);
        // Write permission is given back first because one test makes the folder read-only, and
        // removeRecursively cannot delete its entries without it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        clearTextures();
        for (int i = 0; i < SePa::kUserTextureCount; ++i)
            MP_UI_FreeTexture(SePa::kUserTextureFirstSlot + i);
    }
    void clearTextures() { QDir(folder).removeRecursively(); }
    // File of a slot, named by its index from 800, e.g. slot 805 gives UserTextureFileName(5),
    // which ReadingADatabaseReplacesTheSetAndReloadsEverySlot shows as sp_005.dat.
    QString file(int slot) const { return folder + SePa::UserTextureFileName(slot - 800); }
    // Hidden entries are listed too, so a leftover hidden file would change the listing.
    QStringList listing() const { return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    // Puts a recognisable file in a slot so a test can show whether it was kept or replaced.
    void oldTexture(int slot)
    {
        QDir().mkpath(folder);
        ASSERT_TRUE(writeBytes(file(slot), QByteArray("the old texture")));
    }

    // What a file dialog showed when it opened.
    struct SShownDialog {
        QString title, filter;
        QStringList filters;
        QString directory, file;
    };
    QStringList answers;
    QStringList boxes;
    std::vector<SShownDialog> shown;
    QString folder;
    int m_iProgressOption = 0;
};

} // namespace

// Slots 799, 864 and -1 lie outside 800 to 863: every call answers -10 with no box, no dialog, no
// change in the folder and no picture written.
TEST_F(UserTextures, SlotsOutsideTheUserRangeAreRefusedAndTouchNothing)
{
    oldTexture(800);
    oldTexture(863);
    const QStringList before = listing();
    const QString picture = at(QStringLiteral("p.tif"));
    ASSERT_TRUE(savePicture(picture, 8, 8, [](int, int) { return std::uint16_t(1000); }));
    for (int slot : {799, 864, -1}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(window->userTextureExists(slot));
        EXPECT_EQ(window->deleteUserTexture(slot), -10);
        EXPECT_EQ(window->createUserTexture(picture, slot), -10);
        EXPECT_EQ(window->saveUserTextureAsImage(at(QStringLiteral("x.png")), slot), -10);
    }
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(listing(), before);
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("x.png"))));
    EXPECT_TRUE(window->userTextureExists(800));
    EXPECT_TRUE(window->userTextureExists(863));

    // Deleting removes the file only; the slot keeps its picture until a reload.
    auto *pixels = static_cast<unsigned char *>(MP_Alloc(12));
    // Slot 800 takes a 2x2, 3-byte picture in the buffer allocated above.
    MP_UI_SetTexture(800, 2, 2, pixels, 3);
    EXPECT_EQ(window->deleteUserTexture(800), 0);
    EXPECT_FALSE(window->userTextureExists(800));
    // The slot still holds the same buffer after its file is deleted.
    EXPECT_EQ(MP_GetTextureData(800), pixels);
    // deleteAllUserTextures then removes the remaining file of slot 863.
    EXPECT_EQ(window->deleteAllUserTextures(), 0);
    EXPECT_TRUE(listing().isEmpty());
}

// Each script answers Abbrechen at a different question; the box count equal to the script's
// length shows how many questions came before the cancel, and -11 comes back with the old file and
// no progress window.
TEST_F(UserTextures, CancellingAnyQuestionKeepsTheOldTexture)
{
    const QString picture = at(QStringLiteral("p.tif"));
    ASSERT_TRUE(savePicture(picture, 8, 8, [](int x, int) { return std::uint16_t(x * 1000); }));
    // Symmetrie is followed directly by the brightness question, while StencilCopy first asks the
    // structure size, so its cancel can fall on the second or third box.
    const QStringList scripts[] = {
        {"Abbrechen"},
        {"StencilCopy", "Abbrechen"},
        {"Symmetrie", "Abbrechen"},
        {"StencilCopy", "feine Strukturen", "Abbrechen"},
    };
    for (const QStringList &script : scripts) {
        SCOPED_TRACE(script.join(QLatin1Char(',')).toStdString());
        oldTexture(805);
        answers = script;
        boxes.clear();
        EXPECT_EQ(window->createUserTexture(picture, 805), -11);
        EXPECT_EQ(boxes.size(), script.size());
        EXPECT_EQ(readAll(file(805)), QByteArray("the old texture"));
        EXPECT_EQ(g_progress.windows, 0);
    }
    // No picture chosen in the image dialog: no question at all.
    answers = {QStringLiteral("cancel")};
    boxes.clear();
    // An empty path opens the image dialog; cancelling it returns -8.
    EXPECT_EQ(window->createUserTexture(QString(), 805), -8);
    EXPECT_TRUE(boxes.isEmpty());
}

// All three questions are boxes with the question icon, no parent, a style sheet with
// min-width:190px and no leftover #STYLE_ marker, and one Abbrechen reject button with its own
// style sheet; a closed box, unlike Abbrechen, takes the default, so the call still returns 0.
TEST_F(UserTextures, TheQuestionsAskInTheirOrderAndClosedBoxesTakeTheDefaults)
{
    const QString picture = at(QStringLiteral("p.tif"));
    ASSERT_TRUE(savePicture(picture, 8, 8, [](int, int) { return std::uint16_t(5000); }));
    std::vector<QStringList> actions;
    std::vector<QStringList> rejects;
    GUI::SetModalHandler([&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->parent(), nullptr);
        EXPECT_TRUE(box->styleSheet().contains(QStringLiteral("min-width:190px"))) << box->styleSheet().toStdString();
        EXPECT_FALSE(box->styleSheet().contains(QStringLiteral("#STYLE_")));
        QStringList action, reject;
        QAbstractButton *first = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            // Action buttons are listed in box order; the first one is kept to press in the first
            // box.
            if (box->buttonRole(b) == QMessageBox::ActionRole) {
                action << b->text();
                if (!first)
                    first = b;
            } else if (box->buttonRole(b) == QMessageBox::RejectRole) {
                reject << b->text();
                EXPECT_FALSE(b->styleSheet().isEmpty());
            }
        }
        actions.push_back(action);
        rejects.push_back(reject);
        // "StencilCopy" in the first box; the others are closed without an answer.
        if (actions.size() == 1)
            first->click();
        else
            dialog.reject();
    });
    EXPECT_EQ(window->createUserTexture(picture, 810), 0);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0], (QStringList{"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich"}));
    EXPECT_EQ(actions[1], (QStringList{"sehr feine Strukturen", "feine Strukturen", "grobe Strukturen"}));
    EXPECT_EQ(actions[2], (QStringList{"Helligkeit angleichen", "nicht angleichen"}));
    for (const QStringList &r : rejects)
        EXPECT_EQ(r, QStringList{QStringLiteral("Abbrechen")});
    // The structure size closed: t = 0.05, so n = 15 and 30 seam stamps.
    EXPECT_EQ(g_progress.count(1, 0.5f, 0.7801f), 30);
    EXPECT_EQ(QFileInfo(file(810)).size(), SePa::kUserTextureFileBytes);
}

// Kein Kantenangleich with nicht angleichen writes the picture stretched to 1024x1024, byte for
// byte what FreeImage's Catmull-Rom rescale of the same picture gives as RGB48, and reloads slot
// 801 from the new file.
TEST_F(UserTextures, WithoutEdgeMatchingThePictureIsStretchedWhole)
{
    const QString picture = at(QStringLiteral("wide.tif"));
    auto sample = [](int x, int y) { return std::uint16_t(x * 200 + y * 50); };
    ASSERT_TRUE(savePicture(picture, 300, 200, sample));
    oldTexture(801);
    answers = {QStringLiteral("Kein Kantenangleich"), QStringLiteral("nicht angleichen")};
    ASSERT_EQ(window->createUserTexture(picture, 801), 0);

    // The Catmull-Rom stretch of the same picture, made here directly.
    Bitmap source(picture);
    ASSERT_NE(source.bitmap, nullptr);
    FIBITMAP *square = FreeImage_Rescale(source.bitmap, 1024, 1024, FILTER_CATMULLROM);
    std::vector<std::uint16_t> expected(1024 * 1024 * 3);
    ASSERT_TRUE(ConvertFiBitmapToRGB48(square, expected.data(), false));
    FreeImage_Unload(square);
    const QByteArray written = readAll(file(801));
    ASSERT_EQ(written.size(), SePa::kUserTextureFileBytes);
    EXPECT_EQ(std::memcmp(written.constData(), expected.data(), written.size()), 0);
    // The slot was loaded again from the new file: 8-bit high bytes.
    const TextureSlot slot = MP_GetTextureSlot(801);
    ASSERT_NE(slot.pixels, nullptr);
    EXPECT_EQ(slot.bytesPerPixel, 3);
    // Pixel (700, 512), red: the reloaded slot holds the high byte of the 16-bit sample, e.g.
    // 0x1234 in the file reads as 0x12.
    EXPECT_EQ(slot.pixels[(512 * 1024 + 700) * 3], expected[(512 * 1024 + 700) * 3] >> 8);
    // The run opens one progress window titled Textur erzeugen and ends with fraction 1 on step 1.
    EXPECT_EQ(g_progress.windows, 1);
    EXPECT_TRUE(g_progress.titles.contains(QStringLiteral("Textur erzeugen")));
    ASSERT_FALSE(g_progress.fractions.empty());
    EXPECT_EQ(g_progress.fractions.back(), std::make_pair(1, 1.0f));
}

// Symmetrie on a picture black left of column 512 and white from it: the border columns are
// blended, e.g. column 0 gets 32767, about halfway between 0 and 65535, while column 512 stays
// 65535; since the picture does not change down its height, rows 0, 300 and 1023 must agree.
TEST_F(UserTextures, SymmetryBlendsTheBordersOfTheSavedTexture)
{
    const QString picture = at(QStringLiteral("halves.tif"));
    ASSERT_TRUE(savePicture(picture, 1024, 1024, [](int x, int) { return std::uint16_t(x < 512 ? 0 : 65535); }));
    answers = {QStringLiteral("Symmetrie"), QStringLiteral("nicht angleichen")};
    ASSERT_EQ(window->createUserTexture(picture, 802), 0);
    const QByteArray written = readAll(file(802));
    ASSERT_EQ(written.size(), SePa::kUserTextureFileBytes);
    const std::pair<int, int> columns[] = {{0, 32767}, {1, 31319}, {511, 35}, {512, 65535}, {1023, 34215}};
    for (int y : {0, 300, 1023})
        for (const auto &[x, v] : columns)
            EXPECT_EQ(sampleOf(written, x, y, 1), v) << x << "," << y;
    // At least one fraction near 0.6 on step 1 is reported during the run.
    EXPECT_GT(g_progress.count(1, 0.59f, 0.61f), 0);
}

// grobe Strukturen gives n = 7 here, against n = 15 for the default in the question test, so the
// seam count halves to 14.
TEST_F(UserTextures, StencilCopySearchesTwoStampsPerStepAndTwoSingles)
{
    const QString picture = at(QStringLiteral("noise.tif"));
    ASSERT_TRUE(savePicture(picture, 64, 64, [](int x, int y) { return std::uint16_t(((x * 37) ^ (y * 91)) * 97); }));
    answers = {QStringLiteral("StencilCopy"), QStringLiteral("grobe Strukturen"), QStringLiteral("nicht angleichen")};
    ASSERT_EQ(window->createUserTexture(picture, 803), 0);
    // One fraction after each of the 14 seam stamps (n = 7), then the two single heals.
    EXPECT_EQ(g_progress.count(1, 0.5f, 0.7801f), 14);
    // Exactly one fraction falls at 0.79, after the single heals.
    EXPECT_EQ(g_progress.count(1, 0.789f, 0.791f), 1);
    EXPECT_EQ(QFileInfo(file(803)).size(), SePa::kUserTextureFileBytes);
}

// Brightness matching calls the hook five times with smoothing 1.0, 0.8, 0.6, 0.4 and 0.2, i.e. 1
// - 0.2k, each pass in panorama mode 1 with the same fixed parameters, and afterwards puts
// panorama mode back to the 0 it found.
TEST_F(UserTextures, BrightnessMatchingRunsFivePassesInPanoramaModeAndRestoresIt)
{
    const QString picture = at(QStringLiteral("p.tif"));
    ASSERT_TRUE(savePicture(picture, 16, 16, [](int x, int y) { return std::uint16_t(x * 3000 + y * 100); }));
    std::vector<float> smoothing;
    std::vector<int> panorama;
    SePa::SetTextureBrightnessHook([&](const MP_Params &p) {
        smoothing.push_back(p.p[0][0]);
        panorama.push_back(MP_UI_GetPanoramaMode());
        EXPECT_FLOAT_EQ(p.p[1][0], 0.46f);
        EXPECT_FLOAT_EQ(p.p[2][10], 1.0f);
        EXPECT_FLOAT_EQ(p.p[2][11], 1.0f);
        EXPECT_FLOAT_EQ(p.p[3][1], 100.0f);
        EXPECT_FLOAT_EQ(p.previewscalingfactor, 1.0f);
    });
    // The mode left by other tests is kept and restored at the end, after the broken-picture
    // check.
    const int savedPanorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(0);
    answers = {QStringLiteral("Kein Kantenangleich"), QStringLiteral("Helligkeit angleichen")};
    EXPECT_EQ(window->createUserTexture(picture, 804), 0);
    ASSERT_EQ(smoothing.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(smoothing[size_t(k)], 1.0f - 0.2f * float(k), 1e-6f) << k;
    EXPECT_EQ(panorama, std::vector<int>(5, 1));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);

    // A picture that cannot be read: -1, the old file and the switch as they were.
    oldTexture(804);
    smoothing.clear();
    ASSERT_TRUE(writeBytes(at(QStringLiteral("broken.tif")), QByteArray("no picture")));
    answers = {QStringLiteral("Kein Kantenangleich"), QStringLiteral("Helligkeit angleichen")};
    // A file that is not a picture gives -1, and the old texture is left in place.
    EXPECT_EQ(window->createUserTexture(at(QStringLiteral("broken.tif")), 804), -1);
    EXPECT_EQ(readAll(file(804)), QByteArray("the old texture"));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    MP_UI_SetPanoramaMode(savedPanorama);
}

// -3 comes back when the slot's file cannot be written, whether a folder holds its name or the
// folder refuses writes; the existing entry stays either way.
TEST_F(UserTextures, AFileThatCannotBeWrittenGivesMinusThreeAndKeepsTheOldOne)
{
    const QString picture = at(QStringLiteral("p.tif"));
    ASSERT_TRUE(savePicture(picture, 8, 8, [](int, int) { return std::uint16_t(7000); }));
    // The slot's name taken by a folder: nothing can be put in its place.
    ASSERT_TRUE(QDir().mkpath(file(806) + QStringLiteral("/x")));
    answers = {QStringLiteral("Kein Kantenangleich"), QStringLiteral("nicht angleichen")};
    EXPECT_EQ(window->createUserTexture(picture, 806), -3);
    EXPECT_TRUE(QFileInfo(file(806)).isDir());

    // A folder without write permission (not for the superuser, who may write anywhere).
    if (geteuid() != 0) {
        oldTexture(807);
        // TearDown gives the write permission back before it clears the folder.
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        answers = {QStringLiteral("Kein Kantenangleich"), QStringLiteral("nicht angleichen")};
        EXPECT_EQ(window->createUserTexture(picture, 807), -3);
        EXPECT_EQ(readAll(file(807)), QByteArray("the old texture"));
    }
}

// An 8-bit slot is saved as a 16-bit PNG by shifting each byte up, so 0x80 becomes 0x8000. Without
// a path a dialog opens with its fixed title, Jpeg proposed, four filters and Texture_005 for slot
// 805; the chosen filter adds the ending and the dialog folder is remembered.
TEST_F(UserTextures, SavingAsAPictureWidensTheBytesAndProposesTheSlotName)
{
    auto *pixels = static_cast<unsigned char *>(MP_Alloc(4 * 2 * 3));
    std::memset(pixels, 0x80, 4 * 2 * 3);
    // Emptied first, since the shared window may still hold a picture in slot 805 from an earlier
    // test.
    MP_UI_FreeTexture(805);
    MP_UI_SetTexture(805, 4, 2, pixels, 3);
    ASSERT_EQ(window->saveUserTextureAsImage(at(QStringLiteral("direct.png")), 805), 0);
    Bitmap png(at(QStringLiteral("direct.png")));
    ASSERT_NE(png.bitmap, nullptr);
    EXPECT_EQ(png.at(3, 1, 2), 0x8000);

    answers = {at(QStringLiteral("asked")) + QStringLiteral("|PNG 16-Bit (*.png)")};
    ASSERT_EQ(window->saveUserTextureAsImage(QString(), 805), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Textur als Bilddatei speichern"));
    EXPECT_EQ(shown[0].filter, QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    EXPECT_EQ(shown[0].filters.join(QStringLiteral(";;")),
              QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
    EXPECT_TRUE(shown[0].file.endsWith(QStringLiteral("/Texture_005"))) << shown[0].file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("asked.png"))));
    // lastDialogPath now holds the folder of the chosen file, the test's temporary folder.
    EXPECT_EQ(window->loadLastSaveFormatValue(QStringLiteral("lastDialogPath")), tmp.path());

    answers = {QStringLiteral("cancel")};
    EXPECT_EQ(window->saveUserTextureAsImage(QString(), 805), -8);
}

// Names without the .tdb ending get it, compared without regard to case, and a.tdb.bak does not
// end in it. With no user textures each file is 68 bytes: a 4-byte count and 64 flag bytes, the
// layout ReadingADatabaseReplacesTheSetAndReloadsEverySlot builds by hand.
TEST_F(UserTextures, DatabaseNamesDialogsAndProgress)
{
    // A name without the ending gets it, one ending in it in any case stays.
    const struct {
        const char *given, *written;
    } names[] = {{"set", "set.tdb"}, {"SET.TDB", "SET.TDB"}, {"a.tdb.bak", "a.tdb.bak.tdb"}};
    for (const auto &n : names) {
        EXPECT_EQ(window->saveTextureDatabase(at(QLatin1String(n.given))), 0);
        EXPECT_EQ(QFileInfo(at(QLatin1String(n.written))).size(), 68) << n.written;
    }
    // Step 29 reports 64 entry fractions and a closing 1 per file, 65 in all, for each of the
    // three files.
    EXPECT_TRUE(g_progress.titles.contains(QStringLiteral("Texturdatenbank speichern")));
    // Every entry's fraction and the closing 1, for each of the three files.
    EXPECT_EQ(g_progress.count(29, 0.0f, 1.0f), 3 * 65);

    // Dialogs: the presets folder when set, else the remembered folder, which they then update.
    const QString presets = at(QStringLiteral("presets"));
    // With no presets path the save dialog opens in the remembered folder and chosen gets .tdb;
    // once path edit 4 names presets, both dialogs open there, the save proposing My
    // Texturdatabase, and the cancels leave lastDialogPath at the temporary folder.
    QDir().mkpath(presets);
    answers = {at(QStringLiteral("chosen"))};
    EXPECT_EQ(window->saveTextureDatabase(QString()), 0);
    EXPECT_TRUE(QFileInfo::exists(at(QStringLiteral("chosen.tdb"))));
    window->m_pOptionsWindow->m_pPathLineEdit[4]->setText(presets);
    answers = {QStringLiteral("cancel"), QStringLiteral("cancel")};
    EXPECT_EQ(window->saveTextureDatabase(QString()), -8);
    EXPECT_EQ(window->loadTextureDatabase(QString()), -8);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Texturdatenbank speichern"));
    EXPECT_EQ(shown[1].directory, presets);
    EXPECT_TRUE(shown[1].file.endsWith(QStringLiteral("presets/My Texturdatabase"))) << shown[1].file.toStdString();
    EXPECT_EQ(shown[2].title, QStringLiteral("Texturdatenbank einladen"));
    EXPECT_EQ(shown[2].directory, presets);
    EXPECT_EQ(shown[2].filters, QStringList{QStringLiteral("Texture Database (*.tdb *.TDB)")});
    EXPECT_EQ(window->loadLastSaveFormatValue(QStringLiteral("lastDialogPath")), tmp.path());
    // The write and read commands also give -8 for an empty path with the cancel answer.
    EXPECT_EQ(window->writeTextureDatabase(QString()), -8);
    EXPECT_EQ(window->readTextureDatabase(QString()), -8);
}

// A database is a little-endian 32-bit count of 64, one flag byte per slot with only slot 5 set,
// then the flagged slot's 8-bit picture, here all 0x80 but a last 0xFF; loading replaces the whole
// set, so the old files of slots 800 and 863 go and only sp_005.dat remains.
TEST_F(UserTextures, ReadingADatabaseReplacesTheSetAndReloadsEverySlot)
{
    for (int slot : {800, 805, 863})
        oldTexture(slot);
    QByteArray db(4, '\0');
    qToLittleEndian<qint32>(64, db.data());
    for (int i = 0; i < 64; ++i)
        db.append(char(i == 5 ? 1 : 0));
    db.append(QByteArray(int(SePa::kUserTextureSlotBytes), char(0x80)));
    // The distinct last byte shows that the whole slot was copied, end included.
    db[db.size() - 1] = char(0xFF);
    ASSERT_TRUE(writeBytes(at(QStringLiteral("in.tdb")), db));

    // A refused database first: nothing changes.
    QByteArray cut = db;
    // One byte short, the file is refused with -3 and the three old files stay as they were.
    cut.chop(1);
    ASSERT_TRUE(writeBytes(at(QStringLiteral("cut.tdb")), cut));
    EXPECT_EQ(window->loadTextureDatabase(at(QStringLiteral("cut.tdb"))), -3);
    EXPECT_EQ(listing().size(), 3);
    EXPECT_EQ(readAll(file(805)), QByteArray("the old texture"));

    EXPECT_EQ(window->loadTextureDatabase(at(QStringLiteral("in.tdb"))), 0);
    EXPECT_EQ(listing(), QStringList{QStringLiteral("sp_005.dat")});
    const QByteArray wide = readAll(file(805));
    ASSERT_EQ(wide.size(), SePa::kUserTextureFileBytes);
    // Each byte is widened to 16 bits by repeating it, 0x80 to 0x8080 and 0xFF to 0xFFFF, unlike
    // the picture save above, which gives 0x8000.
    EXPECT_EQ(wide.left(2), QByteArray::fromHex("8080"));
    EXPECT_EQ(wide.right(2), QByteArray::fromHex("ffff"));
    // Every user slot is loaded afterwards, empty ones as zero pixels and 805 from its entry.
    for (int slot = 800; slot < 864; ++slot) {
        const TextureSlot s = MP_GetTextureSlot(slot);
        ASSERT_NE(s.pixels, nullptr) << slot;
        EXPECT_EQ(s.bytesPerPixel, 3);
        EXPECT_EQ(s.pixels[0], slot == 805 ? 0x80 : 0) << slot;
    }
    EXPECT_TRUE(g_progress.titles.contains(QStringLiteral("Texturdatenbank einladen")));

    // Written again from the slots, the entry comes back byte for byte.
    ASSERT_EQ(window->writeTextureDatabase(at(QStringLiteral("out.tdb"))), 0);
    // The 0x8080 and 0xFFFF samples narrow back to 0x80 and 0xFF, so the written file equals db.
    EXPECT_EQ(readAll(at(QStringLiteral("out.tdb"))), db);
}
