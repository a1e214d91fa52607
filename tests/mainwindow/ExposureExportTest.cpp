// The synthetic exposure series and the export of the exposures as layer files, with the editor
// hand-over to a test script.
#include "tests/mainwindow/SharedWindowTest.h"
#include "tests/mainwindow/WriterTestSupport.h"

#include "docks/HDRExposureDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRSlider.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"

#include <FreeImage.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The size of the result image and of every exposure that makeSeries builds.
constexpr int W = 8;
constexpr int H = 6;

// A TIFF read back; pixel (x, y) counted from the top row.
struct Tiff {
    // The bitmap is null when loading fails; callers check it before reading pixels.
    explicit Tiff(const QString &path) : bitmap(FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0)) {}
    ~Tiff()
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
    int width() const { return int(FreeImage_GetWidth(bitmap)); }
    const BYTE *row(int y) const { return FreeImage_GetScanLine(bitmap, FreeImage_GetHeight(bitmap) - 1 - y); }
    // 16-bit pixel with or without alpha (alpha 65535 without).
    FIRGBA16 at16(int x, int y) const
    {
        // An RGBA16 pixel is returned as it is; any other type is read as 16-bit RGB with alpha
        // filled in as 65535.
        if (FreeImage_GetImageType(bitmap) == FIT_RGBA16)
            return reinterpret_cast<const FIRGBA16 *>(row(y))[x];
        const FIRGB16 p = reinterpret_cast<const FIRGB16 *>(row(y))[x];
        return FIRGBA16{p.red, p.green, p.blue, 65535};
    }
    // Assumes 32 bits per pixel; the channel order comes from the FI_RGBA_* indices.
    const BYTE *at8(int x, int y) const { return row(y) + 4 * x; }
    FIBITMAP *bitmap;
};

double meanOf(const Tiff &t)
{
    double sum = 0;
    const int w = t.width(), h = int(FreeImage_GetHeight(t.bitmap));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const FIRGBA16 p = t.at16(x, y);
            sum += p.red + p.green + p.blue;
        }
    // The mean of all red, green and blue samples, so each picture's brightness is reduced to one
    // number.
    return sum / (3.0 * w * h);
}

class ExposureExport : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // Every path the tests write is built inside tmp, so it must exist before anything runs.
        ASSERT_TRUE(tmp.isValid());
        window->m_pExposureSeries = nullptr;
        window->m_pExposureSeriesDock->setVisible(true);
        window->imagePreview()->setPreviewModeChecked(false);
        COptions::instance()->m_bPreviewMode = false;
        MP_UI_SetPreviewScalingFactor(1.0f);
        // The editor path is cleared so that no export launches an editor unless a test sets one.
        window->m_pOptionsWindow->m_pExternalPathLineEdit[window->m_pOptionsWindow->m_iExternalIndex]->clear();
        // Without an editor the export asks for one: every test answers its dialogs.
        answer({});
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        window->m_pExposureSeries = nullptr;
        series.reset();
        window->m_pOptionsWindow->m_pExternalPathLineEdit[window->m_pOptionsWindow->m_iExternalIndex]->clear();
    }

    // A result of W x H from dark (left) to bright (right); exposures with their own pictures,
    // weights and corrections.
    void makeSeries(int exposures, int previewW = W, int previewH = H)
    {
        // The fixture owns the series; TearDown detaches it from the window before freeing it.
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = W;
        series->m_iHeight = H;
        series->m_iPreviewWidth = previewW;
        series->m_iPreviewHeight = previewH;
        ASSERT_TRUE(series->Allocate());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    series->m_pImage[(y * W + x) * 3 + c] = std::uint16_t(4000 + 7000 * x + 100 * y + c);
        for (int i = 0; i < exposures; ++i) {
            auto *e = new CExposure;
            e->m_iWidth = W;
            e->m_iHeight = H;
            e->m_iPreviewWidth = previewW;
            e->m_iPreviewHeight = previewH;
            ASSERT_TRUE(e->Allocate());
            e->m_strFileName = QStringLiteral("e%1.tif").arg(i);
            for (int k = 0; k < W * H; ++k) {
                for (int c = 0; c < 3; ++c)
                    e->m_pImage[k * 3 + c] = std::uint16_t(1000 * (i + 1) + 256 * k + c);
                e->m_pWeightMap[k] = std::uint16_t(1 + 1000 * k);
                // The ghost map is −5000 at pixel 1 and 30000 at pixel 2, so the exported alpha
                // (weight plus correction) is clamped at 0 at pixel 1 (1001 − 5000) and rises to
                // 32001 at pixel 2.
                e->m_pGhostMap[k] = std::int16_t(k == 1 ? -5000 : (k == 2 ? 30000 : 0));
            }
            // The preview planes hold the top-left part of the same pictures.
            for (int y = 0; y < previewH; ++y)
                for (int x = 0; x < previewW; ++x) {
                    // k indexes the full-size plane and p the preview plane; the preview holds the
                    // top-left previewW × previewH part.
                    const int k = y * W + x, p = y * previewW + x;
                    std::copy_n(e->m_pImage + 3 * k, 3, e->m_pPreviewImage + 3 * p);
                    e->m_pPreviewWeightMap[p] = e->m_pWeightMap[k];
                    e->m_pPreviewGhostMap[p] = e->m_pGhostMap[k];
                }
            series->m_Exposures.push_back(e);
        }
        window->m_pExposureSeries = series.get();
    }
    void answer(QStringList answers)
    {
        // Replies are used up one per dialog, in the order the dialogs appear. When the list is
        // empty or no button text matches, the dialog is rejected.
        script = std::move(answers);
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            const QString reply = script.isEmpty() ? QString() : script.takeFirst();
            // A message box is logged as informative text plus text, and any other dialog by its
            // window title.
            shownTexts << (box ? box->informativeText() + box->text() : dialog.windowTitle());
            if (box)
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == reply) {
                        b->click();
                        return;
                    }
            dialog.reject();
        });
    }
    // A script that writes its arguments, one a line, into a file next to it.
    QString editorScript()
    {
        const QString script = at(QStringLiteral("editor.sh"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The arguments are first written to a .part file and then renamed, so a reader that sees
        // .args never sees a half-written file.
        file.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n");
        file.close();
        // The owner needs execute permission, or the script cannot be launched as the editor.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return script;
    }
    // The editor's arguments once the detached script has written them.
    QStringList editorArguments(const QString &script)
    {
        // The editor runs detached, so the file is polled every 10 ms for up to 10 s; an empty
        // list means it never arrived.
        QDeadlineTimer deadline(10000);
        QFile file(script + QStringLiteral(".args"));
        while (!file.exists() && !deadline.hasExpired())
            QThread::msleep(10);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<CExposureSeries> series;
    QStringList script;
    QStringList shownTexts;
};

// ---- Names and values ----

TEST(ExposureSeriesNames, NumberedNamesTakeTheFileNamesSuffixOnly)
{
    // The number is padded to two digits and goes before the suffix after the file name's last
    // dot, so "a.b.tiff" gives "a.b_01.tiff". A dot in a folder is ignored, and a name without a
    // suffix just gets "_NN" appended.
    const struct {
        const char *path;
        int number;
        const char *expected;
    } cases[] = {
        {"/d/out/sunset.tiff", 10, "/d/out/sunset_10.tiff"},
        {"/d/out/a.b.tiff", 1, "/d/out/a.b_01.tiff"},
        {"/home/a.b/sunset.jpg", 11, "/home/a.b/sunset_11.jpg"},
        {"/home/a.b/sunset", 3, "/home/a.b/sunset_03"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HDRMainWindow::seriesPictureName(QString::fromUtf8(c.path), c.number), QString::fromUtf8(c.expected));
}

TEST(ExposureSeriesNames, ValuesByRangeAndMethod)
{
    // Five values for range 1 run from 0.4 to 0.6 in steps of 0.05; (v − 0.5)·20 maps them to −2 …
    // +2 EV.
    const std::vector<double> ev = HDRMainWindow::syntheticSeriesValues(5, 1, false);
    ASSERT_EQ(ev.size(), 5u);
    const double expectedEv[5] = {0.4, 0.45, 0.5, 0.55, 0.6};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ev[std::size_t(i)], expectedEv[i], 1e-12);
        EXPECT_NEAR((ev[std::size_t(i)] - 0.5) * 20.0, double(i - 2), 1e-9) << "EV";
    }
    // The gamma values for three pictures are 2.0, 2 − 1.5·√0.5 ≈ 0.939, and 0.5.
    const std::vector<double> gamma = HDRMainWindow::syntheticSeriesValues(3, 0, true);
    ASSERT_EQ(gamma.size(), 3u);
    EXPECT_DOUBLE_EQ(gamma[0], 2.0);
    EXPECT_NEAR(gamma[1], 2.0 - 1.5 * std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(gamma[1], 0.94, 0.005);
    EXPECT_DOUBLE_EQ(gamma[2], 0.5);
    // Eleven values for range 3 span 0.2 to 0.8, which is −6 … +6 EV under the same mapping.
    const std::vector<double> wide = HDRMainWindow::syntheticSeriesValues(11, 3, false);
    EXPECT_DOUBLE_EQ(wide.front(), 0.2);
    EXPECT_DOUBLE_EQ(wide.back(), 0.8);
}

// ---- Synthetic series ----

TEST_F(ExposureExport, FivePicturesByExposureRiseInBrightnessAndTheSliderComesBack)
{
    makeSeries(1);
    HDRSlider *slider = window->m_pHDROperatorDock->m_pSigmoidSlider;
    ASSERT_NE(slider, nullptr);
    slider->setRelativeValue(0.3f);
    const float before = slider->relativeValue();
    // A folder with a dot: the numbering goes into the file name, not the folder's.
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("a.b")));
    // Four dialogs are answered in order: the number of pictures, the range, the method, and No to
    // handing the pictures to the editor.
    answer({QStringLiteral("Fünf"), QStringLiteral("(-2 .. 0 EV .. +2)"), QStringLiteral("Belichtung (EV)"),
            QStringLiteral("Nein")});
    // The target lies in a folder whose name has a dot, so the numbering must go into the file
    // name.
    window->createExposureSeries(at(QStringLiteral("a.b/sunset.tiff")));

    EXPECT_EQ(shownTexts.size(), 4);
    double last = -1.0;
    for (int i = 1; i <= 5; ++i) {
        Tiff t(at(QStringLiteral("a.b/sunset_%1.tiff").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_NE(t.bitmap, nullptr) << i;
        const double mean = meanOf(t);
        EXPECT_GT(mean, last) << i;
        last = mean;
    }
    // The middle picture is 0 EV: the result itself.
    Tiff middle(at(QStringLiteral("a.b/sunset_03.tiff")));
    // The middle picture matches the result itself: at (3, 2) the green value is 4000 + 21000 +
    // 200 + 1 = 25201, within 2.
    EXPECT_NEAR(middle.at16(3, 2).green, series->m_pImage[(2 * W + 3) * 3 + 1], 2);
    EXPECT_EQ(QDir(at(QStringLiteral("a.b"))).entryList(QDir::Files).size(), 5);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 0) << "nothing outside the chosen folder";
    // The series must put the operator slider back to the value it had before.
    EXPECT_FLOAT_EQ(slider->relativeValue(), before);
}

TEST_F(ExposureExport, ThreePicturesByGammaFollowTheTable)
{
    makeSeries(1);
    answer({QStringLiteral("Drei"), QStringLiteral("(-1 .. 0 EV .. +1)"), QStringLiteral("Gamma Korrektur"),
            QStringLiteral("Nein")});
    window->createExposureSeries(at(QStringLiteral("g.tiff")));
    const double gammas[3] = {2.0, 2.0 - 1.5 * std::sqrt(0.5), 0.5};
    for (int i = 0; i < 3; ++i) {
        Tiff t(at(QStringLiteral("g_%1.tiff").arg(i + 1, 2, 10, QLatin1Char('0'))));
        ASSERT_NE(t.bitmap, nullptr);
        for (int x : {0, 3, 7}) {
            const int source = series->m_pImage[(1 * W + x) * 3];
            // The expected value is pow(v/65535, γ)·65535 truncated: at x = 0, y = 1 the source is
            // 4100, and with γ = 2 this gives 256.5, which truncates to 256.
            const auto expected = std::uint16_t(std::pow(source / 65535.0, gammas[i]) * 65535.0);
            EXPECT_EQ(t.at16(x, 1).red, expected) << "picture " << i << " x " << x;
        }
    }
}

TEST_F(ExposureExport, ElevenPicturesAreNumberedToElevenAndCancellingWritesNothing)
{
    makeSeries(1);
    answer({QStringLiteral("Elf"), QStringLiteral("(-6 .. 0 EV .. +6)"), QStringLiteral("Gamma Korrektur"),
            QStringLiteral("Nein")});
    window->createExposureSeries(at(QStringLiteral("x.tif")));
    QStringList expected;
    for (int i = 1; i <= 11; ++i)
        expected << QStringLiteral("x_%1.tif").arg(i, 2, 10, QLatin1Char('0'));
    // The list is sorted by name, and the two-digit padding keeps 01…11 in numeric order; no other
    // file appears.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files, QDir::Name), expected);

    // Cancelling at the first dialog, cancelling at the second, or running out of replies at the
    // third must all leave no picture behind.
    for (const QStringList &answers : {QStringList{QStringLiteral("Abbrechen")},
                                       QStringList{QStringLiteral("Drei"), QStringLiteral("Abbrechen")},
                                       QStringList{QStringLiteral("Drei"), QStringLiteral("(-1 .. 0 EV .. +1)")}}) {
        answer(answers);
        window->createExposureSeries(at(QStringLiteral("c.tiff")));
        EXPECT_FALSE(QFile::exists(at(QStringLiteral("c_01.tiff")))) << answers.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(ExposureExport, YesHandsTheSeriesToTheEditor)
{
    makeSeries(1);
    const QString script = editorScript();
    window->m_pOptionsWindow->m_pExternalPathLineEdit[window->m_pOptionsWindow->m_iExternalIndex]->setText(script);
    answer({QStringLiteral("Drei"), QStringLiteral("(-1 .. 0 EV .. +1)"), QStringLiteral("Gamma Korrektur"),
            QStringLiteral("Ja")});
    // A quote, "$(x)" and spaces in the name reach the editor as written, one argument for each
    // picture.
    window->createExposureSeries(at(QStringLiteral("it's $(x).jpg")));
    EXPECT_EQ(editorArguments(script),
              QStringList({at(QStringLiteral("it's $(x)_01.jpg")), at(QStringLiteral("it's $(x)_02.jpg")),
                           at(QStringLiteral("it's $(x)_03.jpg"))}));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("it's $(x)_02.jpg"))));
}

// ---- Exposure export ----

TEST_F(ExposureExport, SixteenBitLayersCarryWeightPlusCorrectionAndTheFirstIsOpaque)
{
    // Plain export asks nothing. Every layer is RGBA16 with the exposure's own colours; the first
    // layer is opaque, and the others carry weight plus correction, clamped to 0…65535.
    makeSeries(3);
    window->exportExposureSeries(at(QStringLiteral("layer.tiff")));
    for (int i = 0; i < 3; ++i) {
        Tiff t(at(QStringLiteral("layer_%1.tiff").arg(i + 1, 2, 10, QLatin1Char('0'))));
        ASSERT_NE(t.bitmap, nullptr);
        ASSERT_EQ(FreeImage_GetImageType(t.bitmap), FIT_RGBA16);
        for (int k : {0, 1, 2, 3, 9, W * H - 1}) {
            const int x = k % W, y = k / W;
            const FIRGBA16 p = t.at16(x, y);
            EXPECT_EQ(p.red, std::uint16_t(1000 * (i + 1) + 256 * k));
            EXPECT_EQ(p.blue, std::uint16_t(1000 * (i + 1) + 256 * k + 2));
            const int weight = 1 + 1000 * k + (k == 1 ? -5000 : (k == 2 ? 30000 : 0));
            EXPECT_EQ(p.alpha, i == 0 ? 65535 : std::clamp(weight, 0, 65535)) << "exposure " << i << " pixel " << k;
        }
    }
}

TEST_F(ExposureExport, EightBitLayersAreBgraWithTheHighByteOfTheAlpha)
{
    // An upper-case .TIF suffix gives 8-bit, 32-bit-per-pixel layers that keep only each channel's
    // high byte. At k = 5 the red value is 3280 >> 8 = 12 and the alpha is 5001 >> 8 = 19.
    makeSeries(2);
    window->exportExposureSeries(at(QStringLiteral("layer.TIF")));
    Tiff first(at(QStringLiteral("layer_01.TIF")));
    Tiff second(at(QStringLiteral("layer_02.TIF")));
    ASSERT_NE(second.bitmap, nullptr);
    ASSERT_EQ(FreeImage_GetBPP(second.bitmap), 32u);
    for (int k : {1, 5, 40}) {
        const int x = k % W, y = k / W;
        const BYTE *p = second.at8(x, y);
        EXPECT_EQ(p[FI_RGBA_RED], BYTE((2000 + 256 * k) >> 8));
        EXPECT_EQ(p[FI_RGBA_BLUE], BYTE((2000 + 256 * k + 2) >> 8));
        const int weight = std::clamp(1 + 1000 * k + (k == 1 ? -5000 : 0), 0, 65535);
        EXPECT_EQ(p[FI_RGBA_ALPHA], BYTE(weight >> 8));
        EXPECT_EQ(first.at8(x, y)[FI_RGBA_ALPHA], 255);
    }
}

TEST_F(ExposureExport, FullSizeBuffersOnlyWhenThePreviewIsScaled)
{
    // The preview is 4×3. With a scaling factor of 0.5 the export takes the full-size 8-wide
    // buffers; with a factor of 1 it takes the preview planes.
    makeSeries(1, W / 2, H / 2);
    MP_UI_SetPreviewScalingFactor(0.5f);
    window->exportExposureSeries(at(QStringLiteral("full.tiff")));
    MP_UI_SetPreviewScalingFactor(1.0f);
    window->exportExposureSeries(at(QStringLiteral("preview.tiff")));
    Tiff full(at(QStringLiteral("full_01.tiff")));
    Tiff preview(at(QStringLiteral("preview_01.tiff")));
    ASSERT_NE(full.bitmap, nullptr);
    ASSERT_NE(preview.bitmap, nullptr);
    EXPECT_EQ(full.width(), W);
    EXPECT_EQ(preview.width(), W / 2);
}

TEST_F(ExposureExport, JpegWritesNothingButStillHandsTheNamesToTheEditorInSeriesOrder)
{
    makeSeries(3);
    const QString script = editorScript();
    window->m_pOptionsWindow->m_pExternalPathLineEdit[window->m_pOptionsWindow->m_iExternalIndex]->setText(script);
    answer({});
    // A JPEG target writes no file, yet the three numbered names still go to the editor in series
    // order, with no dialog.
    window->exportExposureSeries(at(QStringLiteral("out.jpg")));
    EXPECT_EQ(editorArguments(script), QStringList({at(QStringLiteral("out_01.jpg")), at(QStringLiteral("out_02.jpg")),
                                                    at(QStringLiteral("out_03.jpg"))}));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("out_01.jpg"))));
    EXPECT_TRUE(shownTexts.isEmpty()) << "the export asks nothing";
}

TEST_F(ExposureExport, AFileThatCannotBeWrittenIsReportedAndTheExportGoesOn)
{
    makeSeries(2);
    // The first name is taken by a folder; the second can be written.
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("busy_01.tiff")));
    writertest::Messages messages;
    window->exportExposureSeries(at(QStringLiteral("busy.tiff")));
    EXPECT_TRUE(messages.contains(QStringLiteral("Dateifehler: ") + at(QStringLiteral("busy_01.tiff")) +
                                  QStringLiteral(" konnte nicht erstellt werden")));
    Tiff second(at(QStringLiteral("busy_02.tiff")));
    EXPECT_NE(second.bitmap, nullptr);
}

TEST_F(ExposureExport, WithoutASeriesNothingHappens)
{
    answer({});
    window->createExposureSeries(at(QStringLiteral("n.tiff")));
    window->exportExposureSeries(at(QStringLiteral("n.tiff")));
    // Without a series, neither call asks anything or writes any file, and neither does the call
    // with no argument.
    window->exportExposureSeries();
    EXPECT_TRUE(shownTexts.isEmpty());
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
