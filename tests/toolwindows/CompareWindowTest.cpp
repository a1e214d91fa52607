// The compare window: its view geometry, the controls' requests, the loupe, the mouse, the modal
// run and the pixels it shows.
#include "gui/Modal.h"
#include "gui/ShortcutManager.h"
#include "tools/CSRCompareWindow.h"
#include "tools/compare/SuReControls.h"
#include "tools/compare/SuReImage.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// A picture whose red and green follow the relative position (0..255 across the width and the
// height) and whose blue names it: 0 for the processed picture, 255 for the original. So a screen
// pixel tells which picture it shows and where in it.
struct SPicture {
    int width = 0, height = 0;
    std::vector<std::uint16_t> pixels;
    SPicture(int w, int h, std::uint16_t blue) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h) * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint16_t *p = &pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3];
                p[0] = std::uint16_t(65535.0 * x / w);
                p[1] = std::uint16_t(65535.0 * y / h);
                p[2] = blue;
            }
    }
};

SSuReCompareData record(const SPicture *original, const SPicture *processed)
{
    SSuReCompareData data;
    data.title = QStringLiteral("Vergleichsansicht");
    if (original) {
        data.original = original->pixels.data();
        data.originalWidth = original->width;
        data.originalHeight = original->height;
    }
    if (processed) {
        data.processed = processed->pixels.data();
        data.processedWidth = processed->width;
        data.processedHeight = processed->height;
    }
    data.centreX = data.centreY = 0.5f;
    return data;
}

void mouse(QWidget *widget, QEvent::Type type, QPoint p, Qt::MouseButtons buttons = Qt::NoButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), widget->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

// The picture area without the modal run: a view area of 1200 x 800 on the pictures, a
// processed 4000 x 3000 beside an original of 2000 x 1500.
class CompareViewFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pProcessed = new SPicture(4000, 3000, 0);
        s_pOriginal = new SPicture(2000, 1500, 65535);
    }
    static void TearDownTestSuite()
    {
        delete s_pProcessed;
        delete s_pOriginal;
    }
    void SetUp() override { open(*s_pProcessed, 1); }
    void TearDown() override { delete window; }

    void open(const SPicture &processed, int mode)
    {
        delete window;
        window = new CSRCompareWindow();
        window->m_Data = record(s_pOriginal, &processed);
        controls()->ResetState();
        controls()->m_iDisplayMode = mode;
        image()->Init();
        image()->resize(1212, 812);
        request(62);
    }
    void request(quint32 flags) { emit controls()->SigUpdate(flags); }
    CSuRe_Image *image() const { return window->Image(); }
    CSuRe_TopControls *controls() const { return window->TopControls(); }
    QAbstractButton *modeButton(int id) const { return controls()->m_pDisplayGroup->button(id); }
    QAbstractButton *loupeModeButton(int id) const { return controls()->m_pLoupeModeGroup->button(id); }
    void move(QPoint p) { mouse(image(), QEvent::MouseMove, p); }

    static SPicture *s_pProcessed;
    static SPicture *s_pOriginal;
    CSRCompareWindow *window = nullptr;
};
SPicture *CompareViewFixture::s_pProcessed = nullptr;
SPicture *CompareViewFixture::s_pOriginal = nullptr;

} // namespace

TEST_F(CompareViewFixture, GeometryOfTheSplitAndSideBySideViews)
{
    const SPicture small(400, 300, 0);
    struct SCase {
        const char *name;
        const SPicture *processed;
        int mode;
        QPoint smallest, largest, centred;
        bool doesNotFit;
    } cases[] = {
        {"split", s_pProcessed, 1, {-3400, -2200}, {600, 0}, {-1400, -1100}, true},
        {"split, processed left", s_pProcessed, 0, {-3400, -2200}, {600, 0}, {-1400, -1100}, true},
        {"side by side", s_pProcessed, 2, {-3400, -2200}, {0, 0}, {-1700, -1100}, true},
        // A picture smaller than the view: the viewport is twice its width in the split modes, so it
        // slides until either edge reaches the centre line, and it still counts as fitting.
        {"small split", &small, 1, {0, 0}, {400, 0}, {200, 0}, false},
        {"small side by side", &small, 3, {0, 0}, {0, 0}, {0, 0}, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        open(*c.processed, c.mode);
        QPoint smallest, largest;
        image()->GetOffsetRange(smallest, largest);
        EXPECT_EQ(smallest, c.smallest);
        EXPECT_EQ(largest, c.largest);
        EXPECT_EQ(image()->m_PanOffset, c.centred);
        EXPECT_DOUBLE_EQ(image()->m_fCentreX, 0.5);
        EXPECT_DOUBLE_EQ(image()->m_fCentreY, 0.5);
        EXPECT_EQ(image()->DoesNotFit(), c.doesNotFit);
        EXPECT_EQ(controls()->m_pRadarButton->isEnabled(), c.doesNotFit);
        EXPECT_EQ(image()->m_rLoupeSize.size(), QSize(408, 272));
        EXPECT_EQ(image()->LoupeSourceWidth(), 136);
        EXPECT_EQ(image()->LoupeSourceHeight(), 91);
    }
    // The radar: a quarter of the view area with the picture's aspect, 42 pixels from the bottom
    // and from the right edge (the left one in modes 1 and 3).
    open(*s_pProcessed, 0);
    EXPECT_EQ(image()->m_rRadar, QRect(1212 - 42 - 267, 812 - 42 - 200, 267, 200));
    EXPECT_EQ(image()->m_rRadarFrame, image()->m_rRadar.adjusted(-6, -6, 6, 6));
    open(*s_pProcessed, 1);
    EXPECT_EQ(image()->m_rRadar.left(), 42);
}

// The centre clamps into the pan range; the recomputed centre tells where the view really is.
TEST_F(CompareViewFixture, CentreIsClampedAndTheViewStaysOneToOneAtThePictureEdge)
{
    struct SCase {
        double cx, cy;
        QPoint offset;
        double shownX, shownY;
    } cases[] = {
        {0.0, 0.0, {600, 0}, 0.0, 400.0 / 3000},
        {1.0, 1.0, {-3399, -2200}, 3999.0 / 4000, 2600.0 / 3000},
        {-3.0, 7.0, {600, -2200}, 0.0, 2600.0 / 3000},
    };
    for (const SCase &c : cases) {
        image()->SetCentre(c.cx, c.cy);
        EXPECT_EQ(image()->m_PanOffset, c.offset) << c.cx;
        EXPECT_DOUBLE_EQ(image()->m_fCentreX, c.shownX) << c.cx;
        EXPECT_DOUBLE_EQ(image()->m_fCentreY, c.shownY) << c.cx;
    }
    // Panned to the left edge, only the right half of the viewport shows picture: the engine gets
    // as many picture columns as it draws, not the viewport's width squeezed into half of it.
    image()->SetCentre(0.0, 0.5);
    request(16);
    const SSuReCompareData &d = window->m_Data;
    EXPECT_EQ(image()->VisibleOnScreen(), QRect(606, 6, 600, 800));
    EXPECT_EQ(d.outputWidth, 600);
    EXPECT_NEAR((d.right - d.left) * 4000.0f, float(d.outputWidth - 1), 1.0f);
    EXPECT_NEAR((d.bottom - d.top) * 3000.0f, float(d.outputHeight - 1), 1.0f);
    EXPECT_EQ(d.splitColumn, 0);
}

TEST_F(CompareViewFixture, ControlsRequestTheirUpdatesAndFollowTheState)
{
    QSignalSpy spy(controls(), &CSuRe_TopControls::SigUpdate);
    modeButton(3)->click();  // split to side by side: a new layout, the centre kept
    EXPECT_EQ(image()->m_PanOffset, QPoint(-1700, -1100));
    modeButton(1)->click();
    modeButton(0)->click();  // split to split: only the main view
    controls()->m_pRadarButton->click();
    ASSERT_EQ(spy.size(), 4);
    EXPECT_EQ(spy[0][0].toUInt(), 18u);
    EXPECT_EQ(spy[1][0].toUInt(), 18u);
    EXPECT_EQ(spy[2][0].toUInt(), 16u);
    EXPECT_EQ(spy[3][0].toUInt(), 16u);
    EXPECT_FALSE(controls()->m_bRadar);
    EXPECT_TRUE(modeButton(0)->isChecked());
    EXPECT_FALSE(modeButton(1)->isChecked());

    // The loupe mode buttons are off while the loupe is.
    EXPECT_FALSE(loupeModeButton(0)->isEnabled());
    EXPECT_FALSE(loupeModeButton(1)->isEnabled());
    const QPoint at(300, 200);
    move(at);
    EXPECT_FALSE(image()->m_bLoupeShown);
    spy.clear();
    controls()->m_pLoupeButton->click();
    EXPECT_TRUE(loupeModeButton(1)->isEnabled());
    EXPECT_TRUE(loupeModeButton(0)->isChecked());
    // Turned on, the loupe appears centred on the last mouse position.
    EXPECT_TRUE(image()->m_bLoupeShown);
    EXPECT_EQ(image()->m_rLoupe, QRect(at - QPoint(210, 142), QSize(420, 284)));
    controls()->m_pLoupeButton->click();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[0][0].toUInt(), 192u);
    EXPECT_EQ(spy[1][0].toUInt(), 1u);
    EXPECT_FALSE(loupeModeButton(0)->isEnabled());
}

// Loupe mode 1 keeps beside the pointer and changes sides only near the edge it faces.
TEST_F(CompareViewFixture, LoupeBesideThePointerFlipsOnlyNearTheEdgeItFaces)
{
    controls()->m_pLoupeButton->click();
    loupeModeButton(1)->click();
    ASSERT_EQ(controls()->m_iLoupeMode, 1);
    struct SStep {
        int x;
        int side;
    } steps[] = {{300, 1}, {741, 1}, {742, -1}, {900, -1}, {500, -1}, {470, -1}, {469, 1}, {741, 1}};
    for (const SStep &s : steps) {
        move(QPoint(s.x, 200));
        ASSERT_TRUE(image()->m_bLoupeShown) << s.x;
        EXPECT_EQ(image()->m_LoupeSides.x(), s.side) << s.x;
        const int left = s.side == 1 ? s.x + 20 : s.x - 420 - 20;
        EXPECT_EQ(image()->m_rLoupe, QRect(left, 220, 420, 284)) << s.x;
    }
    // Off the picture (the frame around the view area) and over the radar there is no loupe.
    move(QPoint(3, 200));
    EXPECT_FALSE(image()->m_bLoupeShown);
    move(image()->m_rRadar.center());
    EXPECT_FALSE(image()->m_bLoupeShown);
    // Leaving the area takes a shown loupe away.
    move(QPoint(600, 300));
    ASSERT_TRUE(image()->m_bLoupeShown);
    QEvent leave(QEvent::Leave);
    CaptureStdout();
    QApplication::sendEvent(image(), &leave);
    EXPECT_EQ(GetCapturedStdout(), "CSuRe_Image::leaveEvent()\n");
    EXPECT_FALSE(image()->m_bLoupeShown);
}

// At the picture's top-left corner in a split mode the loupe shows the corner moved inside it.
TEST_F(CompareViewFixture, LoupeAtThePictureCornerShiftsItsContent)
{
    image()->SetCentre(0.0, 0.0);
    request(16);
    const QRect shown = image()->VisibleOnScreen();
    ASSERT_EQ(shown.topLeft(), QPoint(606, 6));
    controls()->m_pLoupeButton->click();
    move(shown.topLeft() + QPoint(10, 5));
    ASSERT_TRUE(image()->m_bLoupeShown);
    // 68 columns and 46 rows reach before the picture: the content starts 3 x (68 - 10) right and
    // 3 x (46 - 5) down, and holds the remaining 78 columns and 50 rows.
    const QRect loupe = image()->m_rLoupe;
    EXPECT_EQ(image()->m_rLoupeContent, QRect(loupe.topLeft() + QPoint(174, 123), QSize(234, 150)));
    EXPECT_DOUBLE_EQ(image()->m_LoupeRegion.x, 0.0);
    EXPECT_DOUBLE_EQ(image()->m_LoupeRegion.y, 0.0);
    EXPECT_EQ(image()->m_iLoupeSplit, 203 - 174);
    EXPECT_FALSE(image()->m_LoupePicture.isNull());
    EXPECT_EQ(image()->m_LoupePicture.size(), QSize(234, 150));
}

TEST_F(CompareViewFixture, MousePansJumpsThroughTheRadarAndRecentres)
{
    const QPoint start = image()->m_PanOffset;
    mouse(image(), QEvent::MouseButtonPress, QPoint(500, 400), Qt::LeftButton);
    mouse(image(), QEvent::MouseMove, QPoint(430, 350), Qt::LeftButton);
    mouse(image(), QEvent::MouseButtonRelease, QPoint(430, 350));
    EXPECT_EQ(image()->m_PanOffset, start + QPoint(-70, -50));
    EXPECT_EQ(image()->m_iDragMode, 0);

    // A double click on the picture recentres; on the radar's frame it changes nothing.
    mouse(image(), QEvent::MouseButtonDblClick, QPoint(300, 300), Qt::LeftButton);
    EXPECT_EQ(image()->m_PanOffset, start);
    image()->SetCentre(0.2, 0.3);
    const QPoint moved = image()->m_PanOffset;
    const QRect radar = image()->m_rRadar;
    ASSERT_TRUE(image()->RadarShown());
    mouse(image(), QEvent::MouseButtonDblClick, radar.topLeft() - QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(image()->m_PanOffset, moved);

    // A press in the radar centres the view on the point, and dragging follows it.
    mouse(image(), QEvent::MouseButtonPress, radar.topLeft() + QPoint(radar.width() / 4, radar.height() / 2),
          Qt::LeftButton);
    EXPECT_EQ(image()->m_iDragMode, 2);
    EXPECT_NEAR(image()->m_fCentreX, 0.25, 0.01);
    EXPECT_NEAR(image()->m_fCentreY, 0.5, 0.01);
    mouse(image(), QEvent::MouseMove, radar.topLeft() + QPoint(radar.width() * 3 / 4, radar.height() / 2),
          Qt::LeftButton);
    EXPECT_NEAR(image()->m_fCentreX, 0.75, 0.01);
    mouse(image(), QEvent::MouseButtonRelease, radar.center());
    EXPECT_EQ(image()->m_iDragMode, 0);
    // The marker frames the region the main view shows.
    const QRect marker = image()->m_rRadarMarker;
    EXPECT_NEAR(marker.center().x() - radar.left(), radar.width() * 0.75, 2);
    EXPECT_NEAR(marker.width(), radar.width() * 1200.0 / 4000, 1);
}

TEST_F(CompareViewFixture, LoupeKeyClicksTheLoupeButton)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shortcuts.ini"));
    {
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[SRCompareWindow]\ntoggleZoom=Z\n");
    }
    CShortcutManager table(path);
    window->CreateShortcuts(&table);
    const QList<QShortcut *> keys = controls()->findChildren<QShortcut *>();
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0]->key(), QKeySequence(Qt::Key_Z));
    emit keys[0]->activated();
    EXPECT_TRUE(controls()->m_bLoupe);
    emit keys[0]->activated();
    EXPECT_FALSE(controls()->m_bLoupe);
}

namespace {

// The modal run with small pictures: a processed 2400 x 1600 that does not fit the window and an
// original of half its size.
class CompareRunFixture : public ::testing::Test {
protected:
    void TearDown() override { GUI::SetModalHandler(nullptr); }

    GUI::CDialog::EDialogResult run(const SSuReCompareData &data, const std::function<void()> &inside)
    {
        GUI::SetModalHandler([&](QDialog &dialog) {
            if (&dialog == &window)
                inside();
        });
        return window.Show(&data);
    }
    CSuRe_Image *image() const { return window.Image(); }
    CSuRe_TopControls *controls() const { return window.TopControls(); }
    CSuRe_InfoAera *info() const { return window.InfoArea(); }
    QImage grab() const { return image()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    SPicture processed{2400, 1600, 0};
    SPicture original{1200, 800, 65535};
    CSRCompareWindow window;
};

} // namespace

TEST_F(CompareRunFixture, RunsModallyAndEndsByAcceptOrClose)
{
    EXPECT_EQ(window.size(), QSize(1632, 918));
    EXPECT_EQ(window.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const SSuReCompareData data = record(&original, &processed);
    QStringList captions;
    bool discardShown = true, acceptShown = false;
    const auto labels = [this] { return info()->m_pLeft->text() + QLatin1String(" | ") + info()->m_pRight->text(); };
    CaptureStdout();
    const auto accepted = run(data, [&] {
        captions << labels();
        controls()->m_pDisplayGroup->button(0)->click();
        captions << labels();
        discardShown = window.PageControls()->m_pDiscard->isVisible();
        acceptShown = window.PageControls()->m_pAccept->isVisible();
        // Left in another state, which the next run must not start from.
        controls()->m_pDisplayGroup->button(2)->click();
        controls()->m_pRadarButton->click();
        controls()->m_pLoupeButton->click();
        image()->SetCentre(0.1, 0.9);
        window.PageControls()->m_pAccept->click();
    });
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(accepted, GUI::CDialog::eACCEPTED);
    EXPECT_NE(out.find("CSRCompareWindow::Show()-> Original: 1200 / 800    Zoomed: 2400 / 1600\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("CSuRe_TopControls::OnDisplayModeChanged() -> 0\n"), std::string::npos);
    EXPECT_NE(out.find("CSuRe_TopControls::OnZoomEnabled() -> 1\n"), std::string::npos);
    const QString original = QStringLiteral("Compare Window Original Image FAMILY_TAVREL");
    const QString processedCaption = QStringLiteral("Compare Window Processed Image FAMILY_TAVREL");
    EXPECT_EQ(captions, QStringList({original + " | " + processedCaption, processedCaption + " | " + original}));
    EXPECT_FALSE(discardShown);
    EXPECT_TRUE(acceptShown);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vergleichsansicht"));
    // Closed: no picture and no buffer is held.
    EXPECT_EQ(image()->BufferCount(), 0);
    EXPECT_TRUE(image()->m_MainPicture.isNull());

    int modeAtStart = -1;
    bool radarAtStart = false, loupeAtStart = true;
    double cx = 0, cy = 0;
    const auto closed = run(data, [&] {
        modeAtStart = controls()->m_iDisplayMode;
        radarAtStart = controls()->m_pRadarButton->isChecked();
        loupeAtStart = controls()->m_pLoupeButton->isChecked();
        cx = image()->m_fCentreX;
        cy = image()->m_fCentreY;
        window.close();
    });
    EXPECT_EQ(closed, GUI::CDialog::eREJECTED);
    EXPECT_EQ(modeAtStart, 1);
    EXPECT_TRUE(radarAtStart);
    EXPECT_FALSE(loupeAtStart);
    EXPECT_DOUBLE_EQ(cx, 0.5);
    EXPECT_DOUBLE_EQ(cy, 0.5);

    EXPECT_EQ(run(data, [&] { window.CloseControlled(); }), GUI::CDialog::eCONTROLLED_CLOSED);
}

// The shell may hand a missing picture: the window opens and closes all the same, drawing nothing.
TEST_F(CompareRunFixture, MissingPictureOpensAndClosesWithoutRendering)
{
    for (int missing = 0; missing < 2; ++missing) {
        SSuReCompareData data = record(missing == 0 ? nullptr : &original, missing == 1 ? nullptr : &processed);
        bool rendered = true;
        QSize shown;
        const auto result = run(data, [&] {
            rendered = !image()->m_MainPicture.isNull();
            shown = grab().size();
            mouse(image(), QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
            mouse(image(), QEvent::MouseMove, QPoint(200, 250), Qt::LeftButton);
            mouse(image(), QEvent::MouseButtonRelease, QPoint(200, 250));
            controls()->m_pLoupeButton->click();
            mouse(image(), QEvent::MouseMove, QPoint(300, 300));
            window.PageControls()->m_pAccept->click();
        });
        EXPECT_EQ(result, GUI::CDialog::eACCEPTED) << missing;
        EXPECT_FALSE(rendered) << missing;
        EXPECT_EQ(shown, image()->size()) << missing;
        EXPECT_FALSE(image()->DoesNotFit()) << missing;
    }
}

// An engine refusal leaves the picture on screen as it was, also when the view had to grow its
// buffer for the refused picture.
TEST_F(CompareRunFixture, EngineRefusalKeepsThePreviousPicture)
{
    SSuReCompareData data = record(&original, &processed);
    data.centreX = 0.0f;  // starts at the left edge: the picture fills half the view
    QImage before, grown, same;
    run(data, [&] {
        before = image()->m_MainPicture.copy();
        window.m_Data.original = nullptr;
        image()->SetCentre(0.5, 0.5);
        controls()->m_pRadarButton->click();  // asks for a new main view, twice as wide
        grown = image()->m_MainPicture.copy();
        controls()->m_pRadarButton->click();
        same = image()->m_MainPicture.copy();
        window.m_Data.original = original.pixels.data();
    });
    ASSERT_FALSE(before.isNull());
    EXPECT_LT(before.width(), image()->width() / 2 + 10);
    EXPECT_EQ(grown, before);
    EXPECT_EQ(same, before);
}

TEST_F(CompareRunFixture, PixelsShowBothPicturesAtTheSameRelativePositions)
{
    const SSuReCompareData data = record(&original, &processed);
    struct SShot {
        QImage picture;
        QRect shown, radar, marker;
        QImage radarPicture;
    };
    SShot split, side;
    run(data, [&] {
        controls()->m_pDisplayGroup->button(0)->click();
        split = {grab(), image()->VisibleOnScreen(), image()->m_rRadar, image()->m_rRadarMarker,
                 image()->m_RadarPicture.copy()};
        controls()->m_pDisplayGroup->button(2)->click();
        side = {grab(), image()->VisibleOnScreen(), image()->m_rRadar, image()->m_rRadarMarker, QImage()};
    });
    const auto at = [](const QImage &picture, int x, int y) { return QColor(picture.pixel(x, y)); };

    // Mode 0: processed (blue 0) left of the centre line, the original (blue 255) right of it, and
    // the red ramp runs on across the line.
    ASSERT_FALSE(split.picture.isNull());
    const int centre = image()->width() / 2;
    const int y = split.shown.top() + 100;
    const QColor left = at(split.picture, centre - 6, y), right = at(split.picture, centre + 6, y);
    EXPECT_EQ(left.blue(), 0);
    EXPECT_EQ(right.blue(), 255);
    EXPECT_NEAR(right.red() - left.red(), 12 * 255.0 / 2400, 2);
    EXPECT_NEAR(left.green(), right.green(), 1);
    // The centre of the view is the centre of the picture.
    EXPECT_NEAR(left.red(), 127, 2);

    // Mode 2: both halves show the same region, processed left and original right.
    const int half = side.shown.width() / 2;
    for (int dx : {10, half / 2, half - 20}) {
        const QColor l = at(side.picture, side.shown.left() + dx, y);
        const QColor r = at(side.picture, side.shown.left() + half + dx, y);
        EXPECT_EQ(l.blue(), 0) << dx;
        EXPECT_EQ(r.blue(), 255) << dx;
        EXPECT_NEAR(l.red(), r.red(), 1) << dx;
        EXPECT_NEAR(l.green(), r.green(), 1) << dx;
    }

    // The radar: at full brightness inside its marker, halved outside it.
    ASSERT_TRUE(split.radar.isValid());
    ASSERT_FALSE(split.radarPicture.isNull());
    const QPoint inside = split.marker.center();
    const QPoint outside(split.radar.right() - 3, split.radar.bottom() - 3);
    ASSERT_FALSE(split.marker.contains(outside));
    const QColor in = at(split.picture, inside.x(), inside.y());
    const QColor inSource = at(split.radarPicture, inside.x() - split.radar.left(), inside.y() - split.radar.top());
    const QColor out = at(split.picture, outside.x(), outside.y());
    const QColor outSource = at(split.radarPicture, outside.x() - split.radar.left(), outside.y() - split.radar.top());
    EXPECT_NEAR(in.red(), inSource.red(), 1);
    EXPECT_NEAR(in.green(), inSource.green(), 1);
    EXPECT_NEAR(out.red(), outSource.red() / 2, 2);
    EXPECT_NEAR(out.green(), outSource.green() / 2, 2);
    EXPECT_GT(outSource.red(), 200);
}
