/*
 * Exercises the mask display controls, the thumbnail widget and the image container directly,
 * without going through the painter's own drawing. The opacity test runs a table of button presses
 * on the display controls of a fixture window. It checks the override state, its value and the
 * SigUpdate signals, then lets the window's OnUpdate set the slider state. The thumbnail tests
 * count paints and read back icon pixels to show when painting happens and what it draws. The
 * container test writes known samples into a composite image and checks the fallback image and how
 * mirroring reorders pixels.
 */
#include "tests/dormant/windows/PainterSupport.h"

#include "tests/common/TextureSlots.h"
#include "gui/Sliders.h"
#include "gui/ValueHelpers.h"

#include <QtTest/QSignalSpy>

namespace {

using MaskDisplayTest = PainterWindowFixture;

// Renders the thumbnail's current icon at its icon size and converts it to ARGB32, so tests can
// read alpha and colour straight from the 32-bit pixel values.
QImage IconImage(const CSePa_Thumbnail &t)
{
    return t.icon().pixmap(t.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(MaskDisplayTest, OpacityOverridesToggleAndColoursFollowTheTable)
{
    Open(8, 8);
    CSePa_MaskDisplayControls &dc = *m_pWindow->GetMaskDisplayControls();
    using Fn = void (CSePa_MaskDisplayControls::*)();
    const Fn min = &CSePa_MaskDisplayControls::OnOpacityOverwriteMin;
    const Fn max = &CSePa_MaskDisplayControls::OnOpacityOverwriteMax;
    // Each row starts from no override and presses the buttons in order. A second press of the
    // same button turns the override off again, and pressing the other button switches the value.
    const struct {
        const char *what;
        std::vector<Fn> presses;
        bool override;
        float value;
    } cases[] = {
        {"min", {min}, true, 0.0f},       {"min min", {min, min}, false, 0.0f},
        {"min max", {min, max}, true, 1.0f}, {"max max", {max, max}, false, 1.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Start without an override.
        if (dc.IsOverride())
            (dc.*(Helper::FuzzyEqual(dc.GetOverrideValue(), 0.0f) ? min : max))();
        ASSERT_FALSE(dc.IsOverride());
        // The spy is created after the reset, so it counts only this case's presses: one SigUpdate
        // per press, the first carrying flag 0.
        QSignalSpy updates(&dc, &CSePa_MaskDisplayControls::SigUpdate);
        for (Fn f : c.presses)
            (dc.*f)();
        EXPECT_EQ(dc.IsOverride(), c.override);
        if (c.override) {
            EXPECT_FLOAT_EQ(dc.GetOverrideValue(), c.value);
        }
        ASSERT_EQ(updates.size(), int(c.presses.size()));
        EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    }
    // The "max max" row left the override off, so this press turns it on at 1.0 and logs the
    // handler name.
    const std::string out = Captured([&] { dc.OnOpacityOverwriteMax(); });
    EXPECT_EQ(out, "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): \n");
    // The window's update disables the slider while overridden.
    m_pWindow->OnUpdate(0);
    EXPECT_FALSE(dc.GetOpacitySlider()->Slider()->isEnabled());
    dc.OnOpacityOverwriteMax();
    m_pWindow->OnUpdate(0);
    EXPECT_TRUE(dc.GetOpacitySlider()->Slider()->isEnabled());

    // Out-of-range indices on both sides and index 0 all give the same white fallback colour.
    for (int index : {-1, 8, 0})
        EXPECT_EQ(CSePa_MaskDisplayControls::sMaskColor(index), QColor(Qt::white)) << index;
    EXPECT_EQ(CSePa_MaskDisplayControls::sMaskColor(5), QColor(48, 224, 224));
    dc.SetColorIndex(1);
    dc.UpdateGrooveColor();
    // The groove gradient runs from a fixed dark grey to the colour of the selected index.
    EXPECT_EQ(dc.GetGrooveStops(), QStringLiteral("stop:0 #3f3f3f, stop:1 #bf1818"));
}

TEST_F(MaskDisplayTest, ThumbnailsPaintOnlyWhatChanged)
{
    Plane pixels = CPainterTestShell::Noise(20, 10, 4);
    SSePa_ThumbnailSource picture;
    picture.m_Picture.Set(pixels.data(), QSize(20, 10));

    CSePa_Thumbnail t(nullptr, true);
    t.setIconSize(QSize(40, 40));
    t.SetImageSource(picture);
    t.SetImageSource(picture);
    // Painting is driven by each SetImageSource call, not by whether the source differs.
    EXPECT_EQ(t.GetPaintCount(), 2);  // the same source handed twice repaints twice
    EXPECT_EQ(t.GetDrawnMode(), CSePa_Thumbnail::ePICTURE);
    // The 20 x 10 picture fitted into 40 x 40.
    EXPECT_EQ(IconImage(t).pixel(20, 10) >> 24, 0xFFu);
    t.ClearSource();
    t.ClearSource();
    // The second clear finds the placeholder already drawn and does not paint again.
    EXPECT_EQ(t.GetPaintCount(), 3);  // two clears paint the placeholder once
    EXPECT_EQ(t.GetDrawnMode(), CSePa_Thumbnail::ePLACEHOLDER);

    // A picture that fits into no pixel throws and leaves the icon.
    Plane thin(size_t(4000) * 3, 30000);
    SSePa_ThumbnailSource extreme;
    // A 1 x 4000 picture fitted into 40 x 40 would be 40 / 4000 = 0.01 pixels wide, less than one
    // pixel.
    extreme.m_Picture.Set(thin.data(), QSize(1, 4000));
    // The cache key identifies the icon, so an unchanged key shows the throw left the previous
    // icon in place.
    const qint64 key = t.icon().cacheKey();
    EXPECT_THROW(t.SetImageSource(extreme), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(t.icon().cacheKey(), key);
    EXPECT_EQ(t.GetPaintCount(), 3);

    // Below 10 pixels nothing is painted, but the drawn mode follows the wanted one.
    CSePa_Thumbnail narrow(nullptr, true);
    // A width of 9 is under the 10-pixel limit, so no paint happens and the icon stays null.
    narrow.setIconSize(QSize(9, 40));
    narrow.SetImageSource(picture);
    EXPECT_EQ(narrow.GetDrawnMode(), CSePa_Thumbnail::ePICTURE);
    narrow.ClearSource();
    EXPECT_EQ(narrow.GetDrawnMode(), CSePa_Thumbnail::ePLACEHOLDER);
    EXPECT_EQ(narrow.GetPaintCount(), 0);
    EXPECT_TRUE(narrow.icon().isNull());
}

TEST_F(MaskDisplayTest, ASelectedTextureGetsItsFrameOnlyFromAReadableColour)
{
    CPainterTestShell &shell = *m_pShell;
    const int slot = 1201;
    MP_TestSetTexture(slot, 16, 16, 6, [](int, int, int) { return 40000; });
    // Each call builds a fresh thumbnail after setting the shell's select colour, so each image
    // reflects only that colour.
    auto iconOf = [&](bool selected, const QString &color) {
        shell.m_strSelectColor = color;
        CSePa_Thumbnail t(nullptr, false);
        t.setIconSize(QSize(24, 24));
        SSePa_ThumbnailSource source;
        source.m_iTextureIndex = slot;
        source.m_bSelected = selected;
        t.SetTextureSource(source);
        EXPECT_EQ(t.GetPaintCount(), 1);
        return IconImage(t);
    };
    const QImage plain = iconOf(false, QString());
    const QImage framed = iconOf(true, QStringLiteral("4C8ECF"));
    const QImage unreadable = iconOf(true, QStringLiteral("no colour"));
    // Masking with 0xFFFFFF drops alpha. The corner takes the select colour, and two pixels in
    // there is a dark grey ring inside the frame.
    EXPECT_EQ(framed.pixel(0, 0) & 0xFFFFFFu, 0x4C8ECFu);
    EXPECT_EQ(framed.pixel(2, 2) & 0xFFFFFFu, 0x2E2E2Eu);
    EXPECT_NE(plain.pixel(0, 0), framed.pixel(0, 0));
    // A colour string that cannot be parsed gives exactly the unselected image, with no frame.
    EXPECT_EQ(unreadable, plain);
    MP_TestSetTexture(slot, 0, 0, 6, [](int, int, int) { return 0; });
}

TEST(SePaImageContainer, FallbackAndMirroring)
{
    CSePa_ImageContainer store;
    ASSERT_TRUE(store.Prepare(QSize(3, 1)));
    // Index 8 is outside the container and returns an empty fallback image; -1 returns that same
    // object.
    CSePa_CompositeImage &fallback = store.GetImage(8);
    EXPECT_EQ(fallback.Size(), QSize(0, 0));
    EXPECT_EQ(fallback.Count(), 0u);
    EXPECT_FALSE(fallback.m_bContent);
    EXPECT_EQ(&store.GetImage(-1), &fallback);

    CSePa_CompositeImage *image = store.PrepareImage(2);
    ASSERT_NE(image, nullptr);
    // The returned pointer gives direct access to the image's samples. With three samples per
    // pixel, 9 values fill the 3 x 1 image.
    uint16_t *p = image->HandleClearPolicy();
    const uint16_t abc[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::copy(abc, abc + 9, p);
    // Left-right mirroring reverses the pixel order and keeps each pixel's three samples together:
    // {1,2,3},{4,5,6},{7,8,9} becomes {7,8,9},{4,5,6},{1,2,3}.
    ASSERT_TRUE(store.MirrorImage(2, true));
    EXPECT_EQ(Plane(p, p + 9), Plane({7, 8, 9, 4, 5, 6, 1, 2, 3}));
    // Top-bottom of a single row changes nothing.
    ASSERT_TRUE(store.MirrorImage(2, false));
    EXPECT_EQ(Plane(p, p + 9), Plane({7, 8, 9, 4, 5, 6, 1, 2, 3}));

    CSePa_ImageContainer column;
    ASSERT_TRUE(column.Prepare(QSize(1, 3)));
    uint16_t *q = column.PrepareImage(0)->HandleClearPolicy();
    std::copy(abc, abc + 9, q);
    ASSERT_TRUE(column.MirrorImage(0, false));
    // In a 1 x 3 image, top-bottom mirroring reverses the three rows, which gives the same result
    // as the left-right case above.
    EXPECT_EQ(Plane(q, q + 9), Plane({7, 8, 9, 4, 5, 6, 1, 2, 3}));
    // The default picture is the checkerboard, the slot pictures start without content.
    EXPECT_TRUE(column.GetDefaultImage().IsValid());
    EXPECT_FALSE(column.GetImage(0).m_bContent);
}
