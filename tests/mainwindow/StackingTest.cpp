/*
 * Runs the window's image stacking from start to end and tests the helpers it calls: proposed
 * names, averaging, slider remapping, size arithmetic, luminance matching and the memory estimate.
 * Test frames are written with FreeImage into each test's scratch folder. Each modal dialog a run
 * opens goes to a handler installed in SetUp, which takes the next scripted answer from `answers`
 * and records what it saw in `shownDialogs`. The tests then check the dialog sequence, the saved
 * master's pixels and the stored save settings. The window outlives each test, so tests put back
 * the workers, check boxes, overrides and decoder limits they change.
 */
#include "gui/LineEdit.h"
#include "tests/mainwindow/SharedWindowTest.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ImageStacking.h"

#include "document/AlignmentThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/OutOfProcessDecode.h"
#include "platform/Platform.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using PixelFn = std::function<std::uint16_t(int x, int y, int c)>;

// A 16-bit RGB TIFF; pixel (x, y) counted from the top-left corner.
QString writeTiff(const QString &path, int w, int h, const PixelFn &value)
{
    // Three 16-bit channels per pixel, so one frame takes w * h * 6 bytes.
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        // FreeImage stores scan lines bottom-up, so scan line h-1-y holds picture row y; pixelsOf
        // reads back with the same flip, keeping (x, y) counted from the top-left on both sides.
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x)
            row[x] = FIRGB16{value(x, y, 0), value(x, y, 1), value(x, y, 2)};
    }
    // Saved uncompressed. A failed save only marks the test failed; the path is still returned,
    // and the later load then finds no picture.
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(b);
    return path;
}

QString writeUniform(const QString &path, int w, int h, std::uint16_t v)
{
    // Every channel of every pixel gets v, so the expected average of a stack is a plain integer
    // division of the frame values.
    return writeTiff(path, w, h, [v](int, int, int) { return v; });
}

// A TIFF header of the given size whose strip lies past the end of the file: the header reads,
// the pixels never do.
QString writeHeaderOnlyTiff(const QString &path, quint32 w, quint32 h)
{
    // Little-endian byte-order mark and magic number; u16 and u32 then append values low byte
    // first.
    QByteArray bytes("II*\0", 4);
    auto u16 = [&](quint16 v) { bytes.append(char(v & 0xff)).append(char(v >> 8)); };
    // The comma operator runs the two halves in order, low half first, as little-endian needs.
    auto u32 = [&](quint32 v) { u16(quint16(v & 0xffff)), u16(quint16(v >> 16)); };
    // Offset of the only directory, which follows the 8-byte header directly.
    u32(8);
    // Each entry is a tag and a field type; values[i] belongs to entries[i], so the two tables
    // must stay in step, with the tags ascending.
    const quint16 entries[][2] = {{256, 4}, {257, 4}, {258, 3}, {259, 3}, {262, 3}, {273, 4}, {277, 3}, {278, 4}, {279, 4}};
    const quint32 values[] = {w, h, 8, 1, 1, 0x100000, 1, h, 0x7fffffff};
    // Entry count, then 12 bytes per entry: tag, type, a count of 1 and a 4-byte value field.
    u16(quint16(std::size(entries)));
    for (size_t i = 0; i < std::size(entries); ++i) {
        u16(entries[i][0]);
        u16(entries[i][1]);
        u32(1);
        // Type 3 entries hold a 16-bit value, written first in the value field and padded with two
        // zero bytes; the other entries fill all 32 bits.
        if (entries[i][1] == 3) {
            u16(quint16(values[i]));
            u16(0);
        } else {
            u32(values[i]);
        }
    }
    // A zero next-directory offset ends the chain after this one directory.
    u32(0);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The QFile closes when f leaves scope, which flushes the bytes before the caller loads the
    // path.
    f.write(bytes);
    return path;
}

// Lopsided blocks of 8 x 6 pixels: a quarter-size copy (every second column, every 1.5th row)
// has the frame's own mean, before and after a half turn.
std::uint16_t textured(int x, int y, int c)
{
    // Block indices; in a 64 x 48 frame they run 0 to 7 both ways.
    const int bx = x / 8, by = y / 6;
    // Brightness grows with block column and row, alternate blocks add 12000 and each channel adds
    // 700. Block (1, 1), channel 1: 6000 + 4000 + 1500 + 0 + 700 = 12200. Block (0, 1), channel 0:
    // 6000 + 1500 + 12000 = 19500. The brightest value in 64 x 48 is block (7, 6), channel 2: 6000
    // + 28000 + 9000 + 12000 + 1400 = 56400, inside 16 bits.
    return std::uint16_t(6000 + 4000 * bx + 1500 * by + ((bx + by) % 2 ? 12000 : 0) + 700 * c);
}

// What the modal handler saw of one dialog; fields that don't apply to its kind stay empty.
struct SDialog {
    QString kind, title, text, informative, directory, file, filter;
    QStringList buttons;
};

// Reads a 16-bit RGB TIFF back as interleaved R, G, B values, top row first, so channel c of (x,
// y) sits at index (y * w + x) * 3 + c.
std::vector<std::uint16_t> pixelsOf(const QString &path, int *w, int *h)
{
    std::vector<std::uint16_t> p;
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    // A file that doesn't load gives an empty vector and leaves *w and *h as they were.
    if (!b)
        return p;
    *w = int(FreeImage_GetWidth(b));
    *h = int(FreeImage_GetHeight(b));
    // Other pixel types still set the size but return no values; the tests' size checks then fail.
    if (FreeImage_GetImageType(b) == FIT_RGB16) {
        for (int y = 0; y < *h; ++y) {
            const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, *h - 1 - y));
            for (int x = 0; x < *w; ++x)
                p.insert(p.end(), {row[x].red, row[x].green, row[x].blue});
        }
    }
    FreeImage_Unload(b);
    return p;
}

// Fixture for full stacking runs through the window's dialogs. Each test starts with an empty
// answer script and an empty dialog record, and gets its worker count put back on teardown.
class Stacking : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // Frames and masters are written into tmp, so a usable scratch folder is required.
        ASSERT_TRUE(tmp.isValid());
        // Runs then start with no stored save format, and stored() sees only what this test's runs
        // wrote.
        QFile::remove(window->getUserFolder() + QStringLiteral("lastsaveformat.ini"));
        // Clears the options window's path fields 1 to 3 so text left by earlier tests doesn't
        // carry over.
        for (int i = 1; i <= 3; ++i)
            window->m_pOptionsWindow->m_pPathLineEdit[i]->clear();
        // Saved so TearDown can put back the worker count that some tests change.
        workers = MP_UI_GetThreadCount();
        // Each dialog takes the next answer: a button text, a file list (names joined by "|",
        // relative to the scratch folder) or a save path; "cancel" or no answer rejects it.
        GUI::SetModalHandler([this](QDialog &dialog) {
            SDialog shown;
            shown.title = dialog.windowTitle();
            // Every dialog uses up one answer, even kinds the handler neither accepts nor rejects;
            // once the script is used up, the answer is "cancel".
            const QString answer = answers.isEmpty() ? QStringLiteral("cancel") : answers.takeFirst();
            if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
                // Recorded before the answer changes the dialog, so directory, file and filter are
                // what the window preset.
                shown.kind = files->acceptMode() == QFileDialog::AcceptOpen ? QStringLiteral("open") : QStringLiteral("save");
                shown.directory = files->directory().absolutePath();
                shown.file = files->selectedFiles().value(0);
                shown.filter = files->selectedNameFilter();
                if (answer == QLatin1String("cancel")) {
                    dialog.reject();
                } else if (files->acceptMode() == QFileDialog::AcceptOpen) {
                    // Answered names are relative to the scratch folder; pointing the dialog there
                    // makes them resolve.
                    files->setDirectory(tmp.path());
                    QStringList quoted;
                    for (const QString &name : answer.split(QLatin1Char('|')))
                        quoted << QLatin1Char('"') + name + QLatin1Char('"');
                    // Each name is quoted and the quoted names are joined by spaces, the form in
                    // which the dialog's file name field takes several files at once.
                    files->selectFile(quoted.join(QLatin1Char(' ')));
                    dialog.done(QDialog::Accepted);
                } else {
                    // Save answers are full paths, taken as the file to write.
                    files->selectFile(answer);
                    dialog.done(QDialog::Accepted);
                }
            } else if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                shown.kind = QStringLiteral("box");
                shown.text = box->text();
                shown.informative = box->informativeText();
                // The button whose text equals the answer is clicked. With no match, as for
                // "cancel", no button was clicked and the box is rejected.
                for (QAbstractButton *b : box->buttons()) {
                    shown.buttons << b->text();
                    if (b->text() == answer)
                        b->click();
                }
                if (!box->clickedButton())
                    dialog.reject();
            }
            // Pushed after answering, so cancelled dialogs are in the record too; dialogs of other
            // kinds are recorded with an empty kind.
            shownDialogs.push_back(shown);
        });
    }
    void TearDown() override
    {
        // The window is shared, so a handler that captures this test's fixture must not outlive
        // it.
        GUI::SetModalHandler(nullptr);
        // Puts back the worker count saved in SetUp, keeping the current screen size.
        MP_SettingsSetWorkersAndScreen(workers, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    }
    // The value the window stored under key in its save-format settings.
    static QString stored(const QString &key) { return window->loadLastSaveFormatValue(key); }
    // One "kind:title" entry per recorded dialog, in the order shown.
    QStringList kinds() const
    {
        QStringList k;
        for (const SDialog &d : shownDialogs)
            k << d.kind + QLatin1Char(':') + d.title;
        return k;
    }

    // Scripted answers, used up from the front.
    QStringList answers;
    std::vector<SDialog> shownDialogs;
    // Overwritten in SetUp before a test can change the worker count.
    int workers = 1;
};

} // namespace

// ---- Arithmetic ----

TEST(StackingArithmetic, ProposedNames)
{
    // Each row gives a path, a frame count, a master word and the expected name. For example, 3
    // frames from /d/f1.tif give f1_plus_2_Masterbias: the number is the count minus one.
    // Backslash paths work as well, and an empty path falls back to the last argument with no
    // count part.
    const struct {
        const char *path;
        int count;
        const char *word;
        const char *name;
    } rows[] = {
        {"/d/f1.tif", 3, "Masterbias", "f1_plus_2_Masterbias"},
        {"/d/f1.tif", 1, "Masterlight", "f1_plus_0_Masterlight"},
        {"/d/a.b/frame", 1, "Masterbias", "a_plus_0_Masterbias"},
        {"/d/frame", 2, "Masterflat", "frame_plus_1_Masterflat"},
        {"C:\\shots\\IMG_0001.CR2", 30, "Masterlight", "IMG_0001_plus_29_Masterlight"},
        {"", 1, "Masterdark", "MyImage_Masterdark"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(Stacking::ProposedName(QString::fromUtf8(r.path), r.count, QLatin1String(r.word),
                                         QStringLiteral("MyImage")),
                  QLatin1String(r.name));
    }
}

TEST(StackingArithmetic, AveragesAreTruncatedAndFloatsExact)
{
    // sum is one channel's total over all frames. The 16-bit result drops the fraction, while the
    // float is the sum scaled to 0..1 and divided by the count: 7 over 3 frames gives 2 and (7 /
    // 65535) / 3.
    const struct {
        std::int64_t sum;
        int count;
        std::uint16_t result16;
        float resultFloat;
    } rows[] = {{1, 1, 1, 1.0f / 65535.0f}, {3, 2, 1, 1.5f / 65535.0f}, {7, 3, 2, (7.0f / 65535.0f) / 3.0f},
                // 30,000 frames of full white: beyond 32 bits, still exact.
                {std::int64_t(65535) * 30000, 30000, 65535, 1.0f}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.sum);
        std::uint16_t out16 = 0;
        float outFloat = 0.0f;
        // One element: a pointer to a single sum, plus one 16-bit output and one float output.
        Stacking::Average(&r.sum, 1, r.count, &out16, &outFloat);
        EXPECT_EQ(out16, r.result16);
        EXPECT_FLOAT_EQ(outFloat, r.resultFloat);
    }
}

TEST(StackingArithmetic, SliderRemappingAndSizes)
{
    // Pairs of slider fraction and remapped fraction. The lower half maps linearly onto 0.2..0.5
    // (0.25 gives 0.2 + 0.25 * 0.6 = 0.35), while 0.5 and 1 map onto themselves.
    const float fractions[][2] = {{0.0f, 0.2f}, {0.25f, 0.35f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    for (const auto &f : fractions)
        EXPECT_FLOAT_EQ(Stacking::RemapSliderFraction(f[0]), f[1]) << f[0];
    EXPECT_EQ(Stacking::MatchSide(100), 32);
    EXPECT_EQ(Stacking::MatchSide(400), 100);
    // A 65535 x 65535 header must not wrap around 32 bits.
    EXPECT_EQ(Stacking::PlaneBytes(65535, 65535, 6), 25769017350ull);
    EXPECT_EQ(Stacking::PlaneBytes(65535, 65535, 24), 103076069400ull);
    // A zero width gives zero bytes, whatever the height.
    EXPECT_EQ(Stacking::PlaneBytes(0, 48, 6), 0ull);
}

TEST(StackingArithmetic, LuminanceSearch)
{
    // Equal weights make luminance the plain mean of the three channels.
    MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    const int w = 100, h = 60;
    // A work buffer the size of one frame, passed to every MatchLuminance call.
    std::vector<std::uint16_t> scratch(std::size_t(w) * h * 3);
    // A ramp of 8000 + 400x + 200y in every channel, up to 59400 unscaled, then scaled and clipped
    // at 65535; at scale 3.0 most of the frame clips.
    auto frameOf = [&](double scale) {
        std::vector<std::uint16_t> f(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    f[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(std::min(65535.0, scale * (8000 + 400 * x + 200 * y)));
        return f;
    };

    // Already at the target: one pass, p stays 0.5 and the frame keeps its values.
    std::vector<std::uint16_t> same(std::size_t(w) * h * 3, 30000);
    const std::vector<std::uint16_t> before = same;
    // The target is the frame's own mean luminance, so nothing should change.
    Stacking::SLuminanceMatch m =
        Stacking::MatchLuminance(same.data(), w, h, MP_GetAverageLuminance(float(w), float(h), same.data()),
                                 scratch.data());
    ASSERT_TRUE(m.ran);
    EXPECT_EQ(m.iterations, 1);
    EXPECT_FLOAT_EQ(m.p, 0.5f);
    // Compared element by element: one pass at p = 0.5 must leave every value as it was.
    EXPECT_EQ(same, before);

    // Darker and brighter frames: p moves the right way, stays strictly inside 0..1 and the frame
    // comes closer to the target (clipped highlights limit how far a bright frame can come down).
    const float target = MP_GetAverageLuminance(float(w), float(h), frameOf(1.0).data());
    for (double scale : {0.4, 0.7, 1.6, 3.0}) {
        SCOPED_TRACE(scale);
        std::vector<std::uint16_t> f = frameOf(scale);
        const float start = MP_GetAverageLuminance(float(w), float(h), f.data());
        // MatchLuminance rewrites f in place, so measuring f afterwards gives the brightness it
        // reached.
        m = Stacking::MatchLuminance(f.data(), w, h, target, scratch.data());
        ASSERT_TRUE(m.ran);
        EXPECT_GT(m.p, 0.0f);
        EXPECT_LT(m.p, 1.0f);
        // p is above 0.5 for the darker frames and only for them.
        EXPECT_EQ(m.p > 0.5f, scale < 1.0);
        const float after = MP_GetAverageLuminance(float(w), float(h), f.data());
        EXPECT_LT(std::fabs(after - target), std::fabs(start - target));
        // Only dark frames must land close; bright ones are held back by their clipped highlights.
        if (scale < 1.0)
            EXPECT_NEAR(after, target, 0.02f);
    }
}

// The estimate logs its lines and only ever lowers the worker count.
TEST(StackingArithmetic, MemoryEstimate)
{
    // 16384 x 2^20 bytes installed and 1024 x 2^20 free for every estimate below, printed as
    // "1024.00 MB of 16384.00 MB".
    Platform::SetMemoryOverride([] {
        Platform::MemoryStatus s;
        s.ok = true;
        s.totalBytes = 16384ull << 20;
        s.availableBytes = 1024ull << 20;
        return s;
    });
    // With these negative disk figures the test expects no "Total HD" line.
    Platform::SetDiskOverride([](const QString &) { return Platform::DiskStatus{-1.0, -1.0}; });
    // Worked example: 20000 * 15000 * 6 bytes is 1,800,000,000, printed as 1800.00 MB. The 65535
    // row's 103076.07 MB of RAM equals PlaneBytes at 24 bytes per pixel.
    const struct {
        int w, h, workers, frames, result;
        const char *lines[3];
    } rows[] = {
        {20000, 15000, 8, 10, 1, {"ImageSize: 20000/15000 -  1800.00 MB", "Enough RAM for 0 images", "Reduced to 1 threads"}},
        {65535, 65535, 8, 2, 1, {"ImageSize: 65535/65535 - 25769.02 MB", "Needed RAM: 103076.07 MB", "Needed HD:  51538.03 MB"}},
        {1000, 1000, 8, 3, 8, {"Needed RAM:    36.00 MB", "Enough RAM for 85 images", "RAM Available  1024.00 MB of 16384.00 MB"}},
        {8000, 8000, 8, 3, 1, {"Enough RAM for 1 images", "Reduced to 1 threads", "Threads: 8"}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.w);
        // Captured per row, because the estimate prints its lines to stdout.
        testing::internal::CaptureStdout();
        const int result = Stacking::EstimateWorkers(r.w, r.h, r.workers, r.frames, QDir::tempPath());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, r.result);
        for (const char *line : r.lines)
            EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
        EXPECT_EQ(out.find("Total HD"), std::string::npos);
        // "Reduced" appears exactly when the returned count is below the one asked for; the 1000 x
        // 1000 row keeps all 8.
        EXPECT_EQ(out.find("Reduced") != std::string::npos, r.result < r.workers);
    }
    // With disk figures available, both disk lines must appear.
    Platform::SetDiskOverride([](const QString &) { return Platform::DiskStatus{2e12, 1e12}; });
    testing::internal::CaptureStdout();
    Stacking::EstimateWorkers(100, 100, 2, 2, QDir::tempPath());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Total HD:"), std::string::npos) << out;
    EXPECT_NE(out.find("Free HD:"), std::string::npos) << out;
    // The overrides are global, so they are cleared for the tests that follow.
    Platform::SetDiskOverride(nullptr);
    Platform::SetMemoryOverride(nullptr);
}

// ---- Runs through the dialogs ----

// Bias frames of 1, 2 and 4: the 16-bit master truncates, the 32-bit one keeps the fraction; the
// stored format follows the known endings only. The settings of the run are put back.
TEST_F(Stacking, BiasFramesAverageIntoTheSavedMaster)
{
    // Frame i holds 1 << i, that is 1, 2 and 4, which sum to 7.
    for (int i = 0; i < 3; ++i)
        writeUniform(at(QStringLiteral("f%1.tif").arg(i + 1)), 64, 48, std::uint16_t(1 << i));
    // Weights set through the options window; r0, g0 and b0 record what must still be in effect
    // after the run.
    window->m_pOptionsWindow->setLuminanceWeights(0.3f, 0.5f, 0.2f);
    float r0, g0, b0;
    MP_UI_GetLuminanceWeights(&r0, &g0, &b0);
    MP_UI_SetVerbose(0);
    // Listed out of order; the proposed name still comes from f1, the first by name.
    const QString files = QStringLiteral("f3.tif|f1.tif|f2.tif");

    // One answer per dialog: the kind question, the open dialog, the save dialog and the
    // completion box.
    answers = QStringList{QStringLiteral("Biasframes"), files, at(QStringLiteral("out.tiff")), QStringLiteral("Ok")};
    window->stackImageSequence();
    ASSERT_EQ(shownDialogs.size(), 4u);
    EXPECT_EQ(shownDialogs[0].text, QStringLiteral("Bildsequenz stapeln"));
    EXPECT_EQ(shownDialogs[0].informative, QStringLiteral("Welche Art von Bildern wollen Sie stapeln?"));
    QStringList buttons = shownDialogs[0].buttons;
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Biasframes"), QStringLiteral("Darkframes"),
                                    QStringLiteral("Flatframes"), QStringLiteral("Lightframes")}));
    EXPECT_EQ(shownDialogs[1].title, QStringLiteral("BIASframes auswählen"));
    EXPECT_EQ(shownDialogs[2].title, QStringLiteral("gestapeltes Bild speichern"));
    // Sorted by name, the first frame names the master; no stored format preselects TIFF 16-Bit.
    EXPECT_TRUE(shownDialogs[2].file.endsWith(QStringLiteral("/f1_plus_2_Masterbias"))) << shownDialogs[2].file.toStdString();
    EXPECT_EQ(shownDialogs[2].filter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(shownDialogs[3].title, QStringLiteral("Stacking abgeschlossen"));
    EXPECT_EQ(shownDialogs[3].text, QStringLiteral("Der Stacking Vorgang ist abgeschlossen."));
    int w = 0, h = 0;
    const std::vector<std::uint16_t> master = pixelsOf(at(QStringLiteral("out.tiff")), &w, &h);
    ASSERT_EQ(master.size(), std::size_t(64) * 48 * 3);
    // 7 / 3 = 2.33 truncates to 2 in every channel of every pixel.
    EXPECT_EQ(std::count(master.begin(), master.end(), std::uint16_t(2)), std::ptrdiff_t(master.size()));
    // A .tiff save stores format 2, and the last dialog folder is the scratch folder.
    EXPECT_EQ(stored(QStringLiteral("lastSavedStackFormat")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("lastDialogPath")), tmp.path());
    float r1, g1, b1;
    MP_UI_GetLuminanceWeights(&r1, &g1, &b1);
    EXPECT_EQ(std::make_tuple(r1, g1, b1), std::make_tuple(r0, g0, b0));
    EXPECT_EQ(MP_UI_GetVerbose(), 0);

    // The float master, written as ".tif".
    shownDialogs.clear();
    // Answered with ".tif32"; the file appears as out.tif, which is loaded below.
    answers = QStringList{QStringLiteral("Biasframes"), files, at(QStringLiteral("out.tif32")), QStringLiteral("Ok")};
    window->stackImageSequence();
    EXPECT_EQ(stored(QStringLiteral("lastSavedStackFormat")), QStringLiteral("5"));
    FIBITMAP *f = FreeImage_Load(FIF_TIFF, QFile::encodeName(at(QStringLiteral("out.tif"))).constData(), 0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(f), FIT_RGBF);
    // The float output is the exact mean (7 / 65535) / 3 raised to the configured gamma.
    const float expected = std::pow((7.0f / 65535.0f) / 3.0f, MP_UI_GetGamma());
    // Only the corners are sampled, with y and x stepping from the first to the last row and
    // column; the frames are uniform.
    for (int y = 0; y < 48; y += 47) {
        const auto *row = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(f, y));
        for (int x = 0; x < 64; x += 63) {
            EXPECT_FLOAT_EQ(row[x].red, expected);
            EXPECT_FLOAT_EQ(row[x].green, expected);
            EXPECT_FLOAT_EQ(row[x].blue, expected);
        }
    }
    FreeImage_Unload(f);

    // An ending outside the table leaves the key; the stored 5 has no filter in the list.
    shownDialogs.clear();
    answers = QStringList{QStringLiteral("Biasframes"), files, at(QStringLiteral("out.bmp")), QStringLiteral("Ok")};
    window->stackImageSequence();
    ASSERT_EQ(shownDialogs.size(), 4u);
    EXPECT_EQ(shownDialogs[2].filter, QStringLiteral("TIF 8-Bit (*.tif)"));
    EXPECT_EQ(stored(QStringLiteral("lastSavedStackFormat")), QStringLiteral("5"));
    // Stores 7 directly; the next save dialog must preselect PNG 16-Bit from it.
    window->saveLastSaveFormatValue(QStringLiteral("7"), QStringLiteral("lastSavedStackFormat"), false);
    shownDialogs.clear();
    // The save dialog is cancelled here, and the run still shows a fourth dialog, answered "Ok".
    answers = QStringList{QStringLiteral("Flatframes"), files, QStringLiteral("cancel"), QStringLiteral("Ok")};
    window->stackImageSequence();
    ASSERT_EQ(shownDialogs.size(), 4u);
    EXPECT_EQ(shownDialogs[1].title, QStringLiteral("FLATframes auswählen"));
    EXPECT_EQ(shownDialogs[2].filter, QStringLiteral("PNG 16-Bit (*.png)"));
    EXPECT_TRUE(shownDialogs[2].file.endsWith(QStringLiteral("/f1_plus_2_Masterflat")));
}

// A frame of another size and an unreadable file are skipped and not counted.
TEST_F(Stacking, OtherSizesAndUnreadableFilesAreSkipped)
{
    // Frames of 64 x 48 holding 100 and 301, with a 48 x 64 frame and a text file named .tif
    // between them.
    writeUniform(at(QStringLiteral("a.tif")), 64, 48, 100);
    writeUniform(at(QStringLiteral("b.tif")), 48, 64, 9000);
    QFile text(at(QStringLiteral("c.tif")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    writeUniform(at(QStringLiteral("d.tif")), 64, 48, 301);
    answers = QStringList{QStringLiteral("Darkframes"), QStringLiteral("a.tif|b.tif|c.tif|d.tif"),
                          at(QStringLiteral("dark.tiff")), QStringLiteral("Ok")};
    window->stackImageSequence();
    ASSERT_EQ(shownDialogs.size(), 4u);
    // Two frames counted, so a_plus_1, named after a.
    EXPECT_TRUE(shownDialogs[2].file.endsWith(QStringLiteral("/a_plus_1_Masterdark")));
    int w = 0, h = 0;
    const std::vector<std::uint16_t> master = pixelsOf(at(QStringLiteral("dark.tiff")), &w, &h);
    ASSERT_EQ(master.size(), std::size_t(64) * 48 * 3);
    // (100 + 301) / 2 = 200.5, truncated to 200.
    EXPECT_EQ(master.front(), 200);
    EXPECT_EQ(master.back(), 200);
}

// Cancelling either the question or the file dialog changes nothing; no completion box follows.
TEST_F(Stacking, CancelledRunsChangeNothing)
{
    // The run's working folder in the system temp directory, removed first so the checks below
    // show whether the runs create it.
    const QString folder = QDir::tempPath() + QStringLiteral("/KestrovaStacking");
    QDir(folder).removeRecursively();
    writeUniform(at(QStringLiteral("a.tif")), 64, 48, 100);
    const int verbose = MP_UI_GetVerbose();
    // Three scripts: the question's "Abbrechen" button, an answer matching no button (so the box
    // is rejected), and a cancelled open dialog after choosing light frames.
    for (const QStringList &script : {QStringList{QStringLiteral("Abbrechen")}, QStringList{QStringLiteral("cancel")},
                                      QStringList{QStringLiteral("Lightframes"), QStringLiteral("cancel")}}) {
        shownDialogs.clear();
        answers = script;
        window->stackImageSequence();
        // Expects 1, 1 and 2 dialogs; the last is the question box, or the open dialog for the
        // two-answer script.
        EXPECT_EQ(int(shownDialogs.size()), std::max<int>(1, script.size()));
        EXPECT_EQ(shownDialogs.back().kind, script.size() == 2 ? QStringLiteral("open") : QStringLiteral("box"));
    }
    // SetUp removed the file, so its absence shows that no run stored a format.
    EXPECT_FALSE(QFileInfo::exists(window->getUserFolder() + QStringLiteral("lastsaveformat.ini")));
    // The folder exists after the runs but must hold nothing.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(MP_UI_GetVerbose(), verbose);
}

// Loads run in batches of the worker count: 4 workers and 10 files make waves 0-3, 4-7, 8-9.
TEST_F(Stacking, LoadsRunInBatchesOfTheWorkerCount)
{
    // Changed for this test only; TearDown puts back the value SetUp saved.
    MP_SettingsSetWorkersAndScreen(4, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    QStringList names;
    for (int i = 0; i < 10; ++i) {
        names << QStringLiteral("s%1.tif").arg(i);
        writeUniform(at(names.last()), 16, 12, std::uint16_t(1000 + i));
    }
    QMutex mutex;
    std::vector<std::pair<int, bool>> events;
    // Called from worker threads when load jobs start and end, hence the mutex. Each event holds
    // the file's index in names and whether the job started.
    CAlignmentThread::s_JobObserver = [&](CAlignmentThread *t, bool started) {
        if (t->m_iJob != CAlignmentThread::eJOB_LOAD_IMAGE)
            return;
        QMutexLocker lock(&mutex);
        events.emplace_back(names.indexOf(QFileInfo(t->m_strPath).fileName()), started);
    };
    answers = QStringList{QStringLiteral("Biasframes"), names.join(QLatin1Char('|')), at(QStringLiteral("s.tiff")),
                          QStringLiteral("Ok")};
    window->stackImageSequence();
    // Cleared right after the run so that later tests' jobs never call into this test's locals.
    CAlignmentThread::s_JobObserver = nullptr;
    // Ten loads, each reported once at start and once at end.
    ASSERT_EQ(events.size(), 20u);
    // Every job of a batch starts after every job of the batch before has ended.
    std::vector<int> ended(3, 0);
    for (const auto &[index, started] : events) {
        ASSERT_GE(index, 0);
        // The test takes file index / 4 as the batch, so the files must be loaded in the listed
        // order.
        const int batch = index / 4;
        if (started && batch > 0) {
            EXPECT_EQ(ended[batch - 1], 4) << index;
        }
        if (!started)
            ++ended[batch];
    }
    // Ends per batch: 4, 4 and the 2 left over.
    EXPECT_EQ(ended, (std::vector<int>{4, 4, 2}));
    int w = 0, h = 0;
    // 10045 / 10 = 1004.5, truncated.
    EXPECT_EQ(pixelsOf(at(QStringLiteral("s.tiff")), &w, &h).front(), 1004);  // (1000 + ... + 1009) / 10
}

// Light frames: the second frame is the first turned upside down; it is turned back, and the
// master is the first frame up to the rounding of the brightness passes.
TEST_F(Stacking, LightFrameTurnedUpsideDownIsTurnedBack)
{
    // l2 is l1 turned by 180 degrees: its pixel (x, y) takes l1's (W-1-x, H-1-y).
    const int W = 64, H = 48;
    writeTiff(at(QStringLiteral("l1.tif")), W, H, textured);
    writeTiff(at(QStringLiteral("l2.tif")), W, H, [&](int x, int y, int c) { return textured(W - 1 - x, H - 1 - y, c); });
    HDRRAWDevelopmentWindow *raw = window->m_pRAWDevelopmentWindow;
    // Not RAW files: ticked, the camera preview correction has nothing to go by.
    raw->m_pRAWjpgprvlumCheckBox->setChecked(true);
    answers = QStringList{QStringLiteral("Lightframes"), QStringLiteral("l1.tif|l2.tif"), at(QStringLiteral("light.tiff")),
                          QStringLiteral("Ok")};
    testing::internal::CaptureStdout();
    window->stackImageSequence();
    const std::string out = testing::internal::GetCapturedStdout();
    // Unticked right after the run, because later tests share the window and its check box.
    raw->m_pRAWjpgprvlumCheckBox->setChecked(false);
    ASSERT_EQ(shownDialogs.size(), 4u);
    EXPECT_TRUE(shownDialogs[2].file.endsWith(QStringLiteral("/l1_plus_1_Masterlight")));
    // The log must report the 180-degree match for l2 and that it was turned.
    EXPECT_NE(out.find("l2.tif: 180 Congruence: "), std::string::npos) << out;
    EXPECT_NE(out.find(" - flipped"), std::string::npos) << out;
    EXPECT_NE(out.find("180° Rotation"), std::string::npos);
    int w = 0, h = 0;
    const std::vector<std::uint16_t> master = pixelsOf(at(QStringLiteral("light.tiff")), &w, &h);
    ASSERT_EQ(master.size(), std::size_t(W) * H * 3);
    int worst = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(master[(std::size_t(y) * W + x) * 3 + c]) - int(textured(x, y, c))));
    // Up to 8 levels off per channel, for the rounding of the brightness passes.
    EXPECT_LE(worst, 8);
}

// JPEG light frames carry no camera preview: with the box ticked their brightness stays.
TEST_F(Stacking, JpegLightFramesGetNoPreviewCorrection)
{
    // Red 40 + x, green 60 + y and a blue checkerboard of 8-pixel blocks with 200 and 50.
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(40 + x, 60 + y, ((x / 8 + y / 8) % 2) ? 200 : 50));
    ASSERT_TRUE(image.save(at(QStringLiteral("j1.jpg")), "JPEG", 100));
    // Two identical frames, so the average should equal the decoded JPEG.
    ASSERT_TRUE(QFile::copy(at(QStringLiteral("j1.jpg")), at(QStringLiteral("j2.jpg"))));
    window->m_pRAWDevelopmentWindow->m_pRAWjpgprvlumCheckBox->setChecked(true);
    answers = QStringList{QStringLiteral("Lightframes"), QStringLiteral("j1.jpg|j2.jpg"), at(QStringLiteral("j.tiff")),
                          QStringLiteral("Ok")};
    window->stackImageSequence();
    window->m_pRAWDevelopmentWindow->m_pRAWjpgprvlumCheckBox->setChecked(false);
    int w = 0, h = 0;
    const std::vector<std::uint16_t> master = pixelsOf(at(QStringLiteral("j.tiff")), &w, &h);
    // Compared with the decoded JPEG rather than the values written, because JPEG changes them.
    const QImage back(at(QStringLiteral("j1.jpg")));
    ASSERT_EQ(master.size(), std::size_t(64) * 48 * 3);
    // Every 7th row and every 9th column: the 16-bit green divided by 256 must be within 1 of the
    // decoded 8-bit green.
    for (int y = 0; y < 48; y += 7)
        for (int x = 0; x < 64; x += 9)
            EXPECT_NEAR(master[(std::size_t(y) * 64 + x) * 3 + 1] / 256, qGreen(back.pixel(x, y)), 1) << x << "," << y;
}

// Too little memory for one frame: a single worker; a header that cannot be loaded is skipped.
TEST_F(Stacking, MemoryEstimateLowersTheWorkersAndHugeHeadersAreSkipped)
{
    // Eight workers are asked for, so the estimate has a count to lower.
    MP_SettingsSetWorkersAndScreen(8, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    // 8192 x 2^20 bytes installed and 1024 x 2^20 free, less than one 1800 MB frame.
    Platform::SetMemoryOverride([] {
        Platform::MemoryStatus s;
        s.ok = true;
        s.totalBytes = 8192ull << 20;
        s.availableBytes = 1024ull << 20;
        return s;
    });
    // Decoders refuse big pictures from their header: the fixtures have no pixels.
    SetDecoderLimitsForTesting(0, 1000000);
    // Idle decoders are released after each limit change, here and again after the runs.
    ReleaseIdleDecoders();
    const struct {
        quint32 w, h;
        const char *lines[3];
    } rows[] = {{20000, 15000, {"ImageSize: 20000/15000 -  1800.00 MB", "Enough RAM for 0 images", "Reduced to 1 threads"}},
                {65535, 65535, {"ImageSize: 65535/65535 - 25769.02 MB", "Enough RAM for 0 images", "Reduced to 1 threads"}}};
    writeUniform(at(QStringLiteral("b.tif")), 64, 48, 10);
    writeUniform(at(QStringLiteral("c.tif")), 64, 48, 20);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.w);
        // a.tif is rewritten for each row with only a header of that size; b.tif and c.tif are
        // real 64 x 48 frames.
        writeHeaderOnlyTiff(at(QStringLiteral("a.tif")), r.w, r.h);
        shownDialogs.clear();
        answers = QStringList{QStringLiteral("Biasframes"), QStringLiteral("a.tif|b.tif|c.tif"),
                              at(QStringLiteral("m.tiff")), QStringLiteral("Ok")};
        testing::internal::CaptureStdout();
        window->stackImageSequence();
        const std::string out = testing::internal::GetCapturedStdout();
        for (const char *line : r.lines)
            EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
        ASSERT_EQ(shownDialogs.size(), 4u);
        // a.tif is skipped, so b names the master and the count is 2.
        EXPECT_TRUE(shownDialogs[2].file.endsWith(QStringLiteral("/b_plus_1_Masterbias")));
        int w = 0, h = 0;
        // (10 + 20) / 2 = 15.
        EXPECT_EQ(pixelsOf(at(QStringLiteral("m.tiff")), &w, &h).front(), 15);
    }
    // Limits go back to (0, 0) and idle decoders are released again, since later tests share them.
    SetDecoderLimitsForTesting(0, 0);
    ReleaseIdleDecoders();
    Platform::SetMemoryOverride(nullptr);
}

// "Datei" > "Bildsequenz stapeln..." asks for the kind of frames; "Abbrechen" ends it there.
TEST_F(Stacking, FileMenuCommandAsksForTheKind)
{
    // Finds the command by its menu text.
    QAction *command = nullptr;
    for (QAction *a : window->fileMenu->actions())
        if (a->text() == QStringLiteral("Bildsequenz stapeln..."))
            command = a;
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    const QList<QAction *> actions = window->fileMenu->actions();
    // After "Video einladen...", the image browser and the two batch entries.
    EXPECT_EQ(actions.indexOf(command), actions.indexOf(window->batchProcessingHDR32Act) + 1);
    EXPECT_EQ(actions.indexOf(window->exposureSeriesBrowseAct), actions.indexOf(window->loadVideoAct) + 1);
    answers = QStringList{QStringLiteral("Abbrechen")};
    // Triggering goes through the same modal handler; "Abbrechen" ends the run at the question
    // box.
    command->trigger();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].text, QStringLiteral("Bildsequenz stapeln"));
}
