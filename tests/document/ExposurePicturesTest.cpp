#include "document/Exposure.h"
#include "document/ExposurePictures.h"
#include "engine/core/MP_Settings.h"
#include "gui/HelperBuffers.h"
#include "gui/ShellServices.h"
#include "tests/document/TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <atomic>
#include <gtest/gtest.h>

namespace {

struct SPreviewMode {
    explicit SPreviewMode(bool on) : old(COptions::instance()->m_bPreviewMode) { COptions::instance()->m_bPreviewMode = on; }
    ~SPreviewMode() { COptions::instance()->m_bPreviewMode = old; }
    bool old;
};

void fill(uint16_t *image, int count, uint16_t r, uint16_t g, uint16_t b)
{
    for (int i = 0; i < count; ++i) {
        image[i * 3] = r;
        image[i * 3 + 1] = g;
        image[i * 3 + 2] = b;
    }
}

// An exposure of W x H filled with one colour, and its preview with another.
void prepare(CExposure &e, int W, int H, int pw, int ph)
{
    e.m_iWidth = W;
    e.m_iHeight = H;
    e.m_iPreviewWidth = pw;
    e.m_iPreviewHeight = ph;
    ASSERT_TRUE(e.Allocate());
    fill(e.m_pImage, W * H, 0xFF00, 0x8000, 0x0000);
    fill(e.m_pPreviewImage, pw * ph, 0x0000, 0x0000, 0xFF00);
}

} // namespace

TEST(ExposurePictures, FitSize)
{
    struct Case {
        int w, h, W, H, fw, fh;
        bool given;
    } cases[] = {
        {0, 0, 600, 400, 600, 400, false},   {100, 80, 6000, 4000, 100, 66, true},
        {100, 100, 400, 600, 66, 100, true}, {900, 900, 600, 400, 600, 400, true},
        {-1, -1, 600, 400, 600, 400, false}, {300, 0, 600, 400, 600, 400, true},
    };
    for (const Case &c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(CalcFitSize(&w, &h, c.W, c.H), c.given);
        EXPECT_EQ(w, c.fw) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.fh) << c.w << "x" << c.h;
    }
}

// Without a box a picture has the exposure's own size and measures the border colour; a small box
// is rendered from the preview and leaves the border colour alone; histograms set it to 46 grey.
TEST(ExposurePictures, PicturesOfAnExposure)
{
    STestWindows windows;
    SPreviewMode preview(false);
    CExposure e;
    prepare(e, 300, 200, 150, 100);

    const QPixmap whole = e.GetPixmap(0, 0);
    EXPECT_EQ(whole.size(), QSize(300, 200));
    EXPECT_EQ(whole.toImage().pixel(10, 10), 0xFFFF8000u);
    EXPECT_EQ(g_PictureBorderColor[0], 0xFF);
    EXPECT_EQ(g_PictureBorderColor[1], 0x80);

    const QPixmap small = e.GetPixmap(100, 80);
    EXPECT_EQ(small.size(), QSize(100, 66));
    EXPECT_EQ(small.toImage().pixel(50, 30), 0xFF0000FFu); // from the preview
    EXPECT_EQ(g_PictureBorderColor[0], 0xFF);

    const QPixmap big = e.GetPixmap(280, 180);
    EXPECT_EQ(big.toImage().pixel(5, 5), 0xFFFF8000u);

    const QPixmap histogram = e.GetHistogramPixmap(-1, -1, 1, 1, 1, 1, 0);
    EXPECT_EQ(histogram.size(), QSize(300, 200));
    EXPECT_EQ(g_PictureBorderColor[0], 46);
    EXPECT_EQ(g_PictureBorderColor[2], 46);
    EXPECT_EQ(e.GetHistogramPixmap(64, 40, 1, 0, 0, 0, 0).size(), QSize(64, 40));

    SPreviewMode on(true);
    EXPECT_EQ(e.GetPixmap(0, 0).size(), QSize(150, 100));
    EXPECT_EQ(e.GetHistogramPixmap(-1, -1, 1, 1, 1, 1, 0).size(), QSize(150, 100));
}

// A larger picture after a smaller exposure grows the shared display buffer instead of writing
// past its end.
TEST(ExposurePictures, DisplayBufferGrows)
{
    STestWindows windows;
    SPreviewMode preview(false);
    CExposure small;
    prepare(small, 40, 30, 20, 15);
    EXPECT_EQ(g_pExposureDisplayBuffer->Count(), 1200u);
    CExposure large;
    prepare(large, 400, 300, 200, 150);
    EXPECT_EQ(g_pExposureDisplayBuffer->Count(), 1200u);
    // The view picture is drawn into the pixmap's own memory; the histogram uses the buffer.
    EXPECT_EQ(large.GetPixmap(0, 0).size(), QSize(400, 300));
    EXPECT_EQ(large.GetHistogramPixmap(-1, -1, 1, 1, 1, 1, 0).size(), QSize(400, 300));
    EXPECT_GE(g_pExposureDisplayBuffer->Count(), 120000u);
    EXPECT_EQ(CreatePixmapFromRGB48(nullptr, 10, 10, 10, 10).isNull(), true);
}

TEST(ExposurePictures, WeightMapAndGamma)
{
    STestWindows windows;
    SPreviewMode preview(false);
    CExposure e;
    prepare(e, 200, 150, 100, 75);
    for (int i = 0; i < 200 * 150; ++i) {
        e.m_pWeightMap[i] = 0x8000;
        e.m_pGhostMap[i] = 0;
    }
    const QImage w = e.GetWeightmapPixmap(0, 0).toImage();
    EXPECT_EQ(w.size(), QSize(200, 150));
    const QRgb grey = w.pixel(100, 70);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qRed(grey), qBlue(grey));

    // The display gamma needs the option and the exposure edit mode.
    fill(e.m_pImage, 200 * 150, 0x4000, 0x4000, 0x4000);
    const QRgb plain = e.GetPixmap(0, 0).toImage().pixel(3, 3);
    const float oldGamma = MP_UI_GetGamma();
    MP_UI_SetGamma(0.5f);
    windows.options->m_pGammaViewCheckBox->setChecked(true);
    EXPECT_EQ(e.GetPixmap(0, 0).toImage().pixel(3, 3), plain);
    MP_UI_SetExposureEditMode(1);
    EXPECT_GT(qRed(e.GetPixmap(0, 0).toImage().pixel(3, 3)), qRed(plain));
    MP_UI_SetExposureEditMode(0);
    MP_UI_SetGamma(oldGamma);
}

// Worker threads get their pixmaps made on the GUI thread, each its own, also when several ask at
// once while the GUI thread makes pixmaps of its own.
TEST(ThreadSafePixmap, FromWorkers)
{
    STestWindows windows;
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(0xFF123456u);
    constexpr int kWorkers = 4;
    std::atomic<int> done{0};
    QPixmap results[kWorkers];
    QImage images[kWorkers];
    QThread *workers[kWorkers];
    for (int i = 0; i < kWorkers; ++i) {
        images[i] = QImage(4 + i, 3, QImage::Format_ARGB32);
        images[i].fill(0xFF000000u | uint32_t(i));
        workers[i] = QThread::create([&, i] {
            for (int k = 0; k < 5; ++k) {
                SThreadSafePixmap p(&images[i]);
                results[i] = p.m_Pixmap;
            }
            ++done;
        });
        workers[i]->start();
    }
    while (done < kWorkers) {
        SThreadSafePixmap own(&image);
        EXPECT_EQ(own.m_Pixmap.size(), QSize(8, 6));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    for (QThread *w : workers) {
        w->wait();
        delete w;
    }
    for (int i = 0; i < kWorkers; ++i) {
        ASSERT_EQ(results[i].size(), QSize(4 + i, 3));
        EXPECT_EQ(results[i].toImage().pixel(1, 1), 0xFF000000u | uint32_t(i));
    }

    SThreadSafePixmap direct(&image);
    EXPECT_EQ(direct.m_Pixmap.size(), QSize(8, 6));
    SThreadSafePixmap none(nullptr);
    EXPECT_TRUE(none.m_Pixmap.isNull());
}

// A picture above the engine's side limit is rendered at half size; its border colour is
// measured on what was rendered, not on the full size (which would read stale pixels, or past
// the end of the display buffer).
TEST(ExposurePictures, BorderOfAHalvedPictureIsMeasuredOnThePicture)
{
    STestWindows windows;
    SPreviewMode preview(false);
    const int factor = MP_UI_GetLoadDownscaleFactor(); // the halving doubles the loader's scale factor
    CExposure earlier;
    prepare(earlier, 400, 200, 200, 100);
    ASSERT_EQ(earlier.GetPixmap(0, 0).size(), QSize(400, 200)); // leaves 80,000 orange pixels behind
    CExposure wide;
    prepare(wide, 40000, 2, 40000, 2);
    const QPixmap picture = wide.GetPixmap(0, 0);
    ASSERT_EQ(picture.size(), QSize(20000, 1));
    EXPECT_EQ(picture.toImage().pixel(19999, 0), 0xFF0000FFu);
    EXPECT_EQ(g_PictureBorderColor[0], 0);
    EXPECT_EQ(g_PictureBorderColor[1], 0);
    EXPECT_EQ(g_PictureBorderColor[2], 0xFF);
    MP_UI_SetLoadDownscaleFactor(factor);
}
