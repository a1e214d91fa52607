/*
 * Checks the crop settings struct and its subtitle drawing. The first test covers the defaults,
 * what Reset keeps and clears, how aspect presets clamp and look up their width and height, and
 * the default cancelled result. The second paints subtitles onto black images with
 * CCropWindow::PaintSubtitle and DrawCropSubtitle. It then checks them only through the bounding
 * boxes of white text pixels and grey box pixels.
 */
#include "tools/CCropWindow.h"
#include "tools/SCropData.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

TEST(CropData, DefaultsPresetsAndClampedTerms)
{
    SCropData data;
    EXPECT_FALSE(data.bUsed);
    EXPECT_EQ(data.rectRelative.Left(), 0.0f);
    EXPECT_EQ(data.rectRelative.Bottom(), 1.0f);
    EXPECT_EQ(data.rectRelative.RightEdge().Maximum(), 1.0f);
    EXPECT_EQ(data.fAspect, -1.0f);
    EXPECT_EQ(data.fGuideRatio, -1.0f);
    EXPECT_EQ(data.iGuideType, 0);
    EXPECT_EQ(data.iTextSize, 1);
    EXPECT_TRUE(data.bTextBottom);
    EXPECT_FALSE(data.bTextBackground);
    EXPECT_TRUE(data.strText.isEmpty());
    EXPECT_EQ(data.strFontName, QStringLiteral("Arial"));
    EXPECT_EQ(data.sAspectPreset.iIndex, 0);
    EXPECT_EQ(data.sAspectPreset.fWidth, 1.0f);
    EXPECT_EQ(data.sAspectPreset.fHeight, 1.0f);

    // Reset keeps the image ratio that preset 1 reads.
    data.sAspectPreset.fImageWidth = 1.5f;
    // Index 19 is chosen so the reset below has a preset other than 0 to undo.
    data.sAspectPreset.Select(19);
    data.bUsed = true;
    data.strText = QStringLiteral("x");
    data.Reset();
    EXPECT_EQ(data.sAspectPreset.fImageWidth, 1.5f);
    EXPECT_EQ(data.sAspectPreset.iIndex, 0);
    EXPECT_EQ(data.sAspectPreset.fWidth, 1.0f);
    EXPECT_FALSE(data.bUsed);
    EXPECT_TRUE(data.strText.isEmpty());

    SCropAspectPreset preset;
    // A width of 0.5 is expected back as 1 and a height of 1200 as 999.99, while the index is
    // stored as given.
    preset.Set(0.5f, 1200.0f, 5);
    EXPECT_EQ(preset.fWidth, 1.0f);
    EXPECT_EQ(preset.fHeight, 999.99f);
    EXPECT_EQ(preset.iIndex, 5);
    // An unknown index such as 72 leaves iIndex at 5 but sets both sides to -1; a negative index
    // also keeps iIndex.
    preset.Select(72);
    EXPECT_EQ(preset.iIndex, 5);
    EXPECT_EQ(preset.fWidth, -1.0f);
    EXPECT_EQ(preset.fHeight, -1.0f);
    preset.Select(-1);
    EXPECT_EQ(preset.iIndex, 5);

    // Each row is an index and the width and height Select is expected to produce; the index is
    // streamed with a failure so the row can be told apart.
    struct {
        int index;
        float width, height;
    } presets[] = {{0, 1, 1},      {2, 1, 1},  {19, 4, 3}, {36, 4, 3}, {58, 4, 3}, {34, 3, 2}, {56, 3, 2},
                   {38, 29.7f, 21}, {64, 16, 9}, {71, 16, 25}, {46, 16.18f, 10}};
    for (const auto &p : presets) {
        preset.Select(p.index);
        EXPECT_EQ(preset.iIndex, p.index);
        EXPECT_FLOAT_EQ(preset.fWidth, p.width) << p.index;
        EXPECT_FLOAT_EQ(preset.fHeight, p.height) << p.index;
    }
    // Preset 1 takes its sides from the image: with the image at 1 x 1.5 the height comes out as
    // 1.5.
    preset.fImageWidth = 1.0f;
    preset.fImageHeight = 1.5f;
    preset.Select(1);
    EXPECT_EQ(preset.fHeight, 1.5f);

    SCropResult result;
    EXPECT_TRUE(result.bCancelled);
    EXPECT_FALSE(result.sCropData.bUsed);
}

namespace {

QImage blackImage(int w, int h)
{
    // RGB32 stores alpha as 0xFF, so the tests below mask it off and look at the colour bits
    // alone.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    return image;
}

// Bounding box of the pixels matching the test; empty when there are none.
template <typename Test>
QRect pixelsWhere(const QImage &image, Test test)
{
    // A default QRect is empty, and uniting it with the first hit gives that pixel's 1 x 1 box, so
    // an image with no match returns an empty rect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool isWhite(QRgb p)
{
    // Pure white on any alpha counts as text.
    return (p & 0xFFFFFF) == 0xFFFFFF;
}

bool isBoxGrey(QRgb p)
{
    // Accepts equal channels from 31 to 33, a small band around the box colour rather than one
    // exact value.
    return qRed(p) >= 31 && qRed(p) <= 33 && qGreen(p) == qRed(p) && qBlue(p) == qRed(p);
}

Helper::CClampedRect<int> pixelRect(int l, int t, int r, int b, int w, int h)
{
    // Ranges go first so SetValues is held to 0..w and 0..h.
    Helper::CClampedRect<int> rect;
    rect.SetHorizontalRange(0, w);
    rect.SetVerticalRange(0, h);
    rect.SetValues(l, t, r, b);
    return rect;
}

} // namespace

// Glyph shapes depend on the installed fonts: only rows, boxes and colours are checked.
TEST(CropData, SubtitleKeepsToItsMarginsAndDrawsTheGreyBoxOnlyWhenAsked)
{
    // The sample text has both ascenders and a descender, so its rows span most of the font
    // height.
    SCropData data;
    data.strText = QStringLiteral("Tavrel Hgj");
    data.iTextSize = 1;

    // 400 x 300, size 1: 10 points, margin 15: the text lies in rows 15..284, at the bottom.
    QImage image = blackImage(400, 300);
    {
        QPainter painter(&image);
        CCropWindow::PaintSubtitle(&painter, &data);
    }
    // The margin is 15 on each side of 300 rows, so text must stay in rows 15 to 299 - 15 = 284; a
    // top below 150 shows the text sits in the lower half.
    const QRect text = pixelsWhere(image, isWhite);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.top(), 15);
    EXPECT_LE(text.bottom(), 284);
    EXPECT_GT(text.top(), 150);  // bottom aligned
    QFont tenPoints(data.strFontName);
    tenPoints.setPointSizeF(10.0);
    // Font metrics for the image as paint device give the line height for 10 points. The inked
    // height must not exceed it and must reach a third of it, which allows for the glyphs each
    // font draws.
    const int expectedHeight = QFontMetrics(tenPoints, &image).height();
    EXPECT_LE(text.height(), expectedHeight);
    EXPECT_GE(text.height(), expectedHeight / 3);
    EXPECT_TRUE(pixelsWhere(image, isBoxGrey).isEmpty());  // the writer's form has no box

    // Top alignment is checked the same way: text starts at or below the margin and ends in the
    // upper half.
    data.bTextBottom = false;
    QImage top = blackImage(400, 300);
    {
        QPainter painter(&top);
        CCropWindow::PaintSubtitle(&painter, &data);
    }
    const QRect topText = pixelsWhere(top, isWhite);
    EXPECT_GE(topText.top(), 15);
    EXPECT_LT(topText.bottom(), 150);
    data.bTextBottom = true;

    // Each case must leave the image black: size 3 or -1, empty text even with the box flag, and a
    // rectangle of zero width or zero height.
    struct {
        const char *name;
        int size;
        QString text;
        bool background;
        Helper::CClampedRect<int> rect;
    } blank[] = {
        {"size 3", 3, QStringLiteral("Tavrel"), false, pixelRect(0, 0, 400, 300, 400, 300)},
        {"size -1", -1, QStringLiteral("Tavrel"), false, pixelRect(0, 0, 400, 300, 400, 300)},
        {"empty text with box", 1, QString(), true, pixelRect(0, 0, 400, 300, 400, 300)},
        {"no width", 1, QStringLiteral("Tavrel"), true, pixelRect(100, 0, 100, 300, 400, 300)},
        {"no height", 1, QStringLiteral("Tavrel"), true, pixelRect(0, 80, 400, 80, 400, 300)},
    };
    for (const auto &c : blank) {
        SCropData d;
        d.iTextSize = c.size;
        d.strText = c.text;
        d.bTextBackground = c.background;
        QImage picture = blackImage(400, 300);
        {
            QPainter painter(&picture);
            DrawCropSubtitle(&painter, c.rect, &d, true);
        }
        // Any pixel with a non-zero colour, white or grey, fails the case.
        EXPECT_TRUE(pixelsWhere(picture, [](QRgb p) { return (p & 0xFFFFFF) != 0; }).isEmpty()) << c.name;
    }

    // The preview's form: a grey box around the text, inside the rectangle, only with the flag.
    data.bTextBackground = true;
    // An inner rectangle from (50, 40) to (350, 260) shows that the box is placed within the given
    // rectangle, not within the image.
    const Helper::CClampedRect<int> inner = pixelRect(50, 40, 350, 260, 400, 300);
    QImage boxed = blackImage(400, 300);
    {
        QPainter painter(&boxed);
        DrawCropSubtitle(&painter, inner, &data, true);
    }
    const QRect grey = pixelsWhere(boxed, isBoxGrey);
    const QRect white = pixelsWhere(boxed, isWhite);
    ASSERT_FALSE(grey.isEmpty());
    ASSERT_FALSE(white.isEmpty());
    // All white text must lie inside the grey box. The box must not cross the left or bottom sides
    // of the rectangle.
    EXPECT_TRUE(grey.contains(white)) << grey.x() << "," << grey.y() << " " << white.x() << "," << white.y();
    EXPECT_GE(grey.left(), 50);
    EXPECT_LE(grey.bottom(), 260);
    QImage withoutBackground = blackImage(400, 300);
    {
        QPainter painter(&withoutBackground);
        // The last argument is passed false with bTextBackground still set, and no grey appears,
        // so both must be true to draw the box.
        DrawCropSubtitle(&painter, inner, &data, false);
    }
    EXPECT_TRUE(pixelsWhere(withoutBackground, isBoxGrey).isEmpty());
}
