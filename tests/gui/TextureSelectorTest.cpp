/*
 * Drives the texture selector dialog through a modal handler that runs a probe on the open dialog
 * instead of waiting for a user. The fixture fills 60 texture slots with tiny one-colour pictures
 * and pins the screen geometry. SelectTexture takes a slider whose minimum and maximum give the
 * slots offered. It returns the clicked slot, or the slider's value when the dialog closes without
 * a click. The tests check the grid layout and thumbnail size chosen, which buttons are shown and
 * enabled, how the current slot is framed, that buttons from an earlier run stay silent, and how
 * bad ranges are handled.
 */
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/TextureSelector.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"

#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

namespace {

// Every slot picture is one flat colour that tells the slot: red = index.
QRgb slotColour(int index)
{
    // Green and blue are fixed, so only red tells slots apart, and slot indices must stay below
    // 256 to fit in it.
    return qRgb(index, 0x80, 0x40);
}

struct TextureSelectorTest : testing::Test {
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        // The layout sizes below depend on this rectangle rather than on the real screen.
        CTextureSelector::SetScreenGeometryOverride(QRect(0, 0, 1920, 1080));
        for (int i = 0; i < 60; ++i)
            putPicture(i);
    }
    void TearDown() override
    {
        // Clearing the handler and the override keeps one test's settings from reaching the next.
        GUI::SetModalHandler(nullptr);
        CTextureSelector::SetScreenGeometryOverride(QRect());
        MP_FreeAllTextures();
    }
    static void putPicture(int index)
    {
        const int w = 4, h = 4;
        MP_UI_AllocTexture(index, w, h, 3, 1);  // kind 1: a colour picture
        // Three bytes per pixel, red first, for all 16 pixels of the 4×4 picture.
        unsigned char *pixels = MP_GetTextureData(index);
        for (int p = 0; p < w * h; ++p) {
            pixels[3 * p] = static_cast<unsigned char>(qRed(slotColour(index)));
            pixels[3 * p + 1] = 0x80;
            pixels[3 * p + 2] = 0x40;
        }
    }

    // Runs the selector on a slider of the given range; the probe sees the open dialog.
    int run(int minimum, int maximum, int value, const std::function<void(CTextureSelector &)> &probe)
    {
        QSlider slider;
        slider.setRange(minimum, maximum);
        slider.setValue(value);
        shown = false;
        // The handler receives the dialog in place of a user session, and the cast assumes that
        // dialog is the selector.
        GUI::SetModalHandler([&](QDialog &dialog) {
            shown = true;
            probe(static_cast<CTextureSelector &>(dialog));
        });
        // Gives back whatever SelectTexture returns: a clicked slot, or the slider's value.
        return selector.SelectTexture(&slider);
    }

    // Counts over the whole kRows × kColumns array, hidden buttons included.
    int countEnabled() const
    {
        int n = 0;
        for (int r = 0; r < CTextureSelector::kRows; ++r)
            for (int c = 0; c < CTextureSelector::kColumns; ++c)
                n += selector.Button(r, c)->isEnabled();
        return n;
    }

    CTextureSelector selector;
    bool shown = false;
};

QImage iconImage(QPushButton *button)
{
    return button->icon().pixmap(button->iconSize()).toImage();
}

} // namespace

TEST_F(TextureSelectorTest, SevenSlotsOnAFullHdScreen)
{
    // Seven slots, 0 to 6, with value 3. The usable area is 70% of the screen using the float 0.7,
    // so 1920 and 1080 give 1343 and 755 rather than 1344 and 756. Layout 3 is 4 columns by 2
    // rows. Its thumbnail is min(1343/4 − 10, 755/2 − 10) = min(325, 367) = 325, and each button
    // adds a margin of 5 on both sides, 335 in all.
    const int result = run(0, 6, 3, [&](CTextureSelector &s) {
        EXPECT_EQ(s.AvailableWidth(), 1343);
        EXPECT_EQ(s.AvailableHeight(), 755);
        EXPECT_EQ(s.LayoutIndex(), 3);
        const STextureLayout &g = s.Layout(3);
        EXPECT_EQ(g.m_iColumns, 4);
        EXPECT_EQ(g.m_iRows, 2);
        EXPECT_EQ(g.m_iThumbSize, 325);
        EXPECT_EQ(g.m_iMargin, 5);
        for (int r = 0; r < CTextureSelector::kRows; ++r) {
            for (int c = 0; c < CTextureSelector::kColumns; ++c) {
                QPushButton *b = s.Button(r, c);
                const bool inGrid = r < 2 && c < 4;
                EXPECT_EQ(b->isVisible(), inGrid) << r << "," << c;
                // Slots fill the cells row by row, so the first seven of the eight cells are
                // enabled.
                EXPECT_EQ(b->isEnabled(), inGrid && r * 4 + c < 7) << r << "," << c;
                if (inGrid) {
                    EXPECT_EQ(b->size(), QSize(335, 335));
                    EXPECT_EQ(b->iconSize(), QSize(325, 325));
                }
            }
        }
        // The eighth cell is there but empty.
        EXPECT_TRUE(s.Button(1, 3)->icon().isNull());
        // Only the seven buttons that hold slots are in the group.
        EXPECT_EQ(s.findChild<QButtonGroup *>()->buttons().size(), 7);
        // Centred on the screen.
        EXPECT_LE((s.geometry().center() - QPoint(960, 540)).manhattanLength(), 2);
    });
    EXPECT_TRUE(shown);
    // The probe clicks nothing, so the slider's value comes back.
    EXPECT_EQ(result, 3);  // closed without a click
}

TEST_F(TextureSelectorTest, GridAndThumbnailSizeByScreenAndCount)
{
    // The 60-slot case offers more slots than the largest layout's 50 cells, so only the first 50
    // get enabled buttons.
    const struct { QRect screen; int count, layout, thumb, enabled; } cases[] = {
        {QRect(0, 0, 1920, 1080), 3, 0, 437, 3},    // 3 x 1: min(437, 745)
        {QRect(0, 0, 1920, 1080), 50, 16, 124, 50},  // 10 x 5: min(124, 141)
        {QRect(0, 0, 1920, 1080), 60, 16, 124, 50},  // only the first 50 are shown
        {QRect(0, 0, 3840, 2160), 7, 3, 661, 7},    // W 2687, H 1511
        {QRect(0, 0, 3840, 2160), 29, 11, 292, 29},  // 6 x 5: min(437, 292)
    };
    for (auto c : cases) {
        CTextureSelector::SetScreenGeometryOverride(c.screen);
        run(0, c.count - 1, 0, [&](CTextureSelector &s) {
            EXPECT_EQ(s.LayoutIndex(), c.layout) << c.count;
            const STextureLayout &g = s.Layout(s.LayoutIndex());
            // The float 0.7 widened to double reproduces the truncation that the expected sizes
            // show, with 3840 giving 2687 and 2160 giving 1511.
            const int w = int(c.screen.width() * double(0.7f)), h = int(c.screen.height() * double(0.7f));
            EXPECT_EQ(g.m_iThumbSize, std::min(w / g.m_iColumns - 10, h / g.m_iRows - 10)) << c.count;
            EXPECT_EQ(g.m_iThumbSize, c.thumb) << c.count;
            EXPECT_EQ(countEnabled(), c.enabled) << c.count;
        });
        EXPECT_TRUE(shown);
    }
}

TEST_F(TextureSelectorTest, OnlyTheCurrentSlotIsFramed)
{
    IShellServices mainWindow;
    // The frame colour is read from the style sheet token as hex digits, and the alpha byte is
    // added so it compares equal with image pixels.
    const QRgb select = 0xFF000000u | mainWindow.expandStyleSheet("STYLE_SELECTCOLOR").toUInt(nullptr, 16);
    // Slots 10 to 14 with 12 current, so the third button in the first row carries the frame.
    run(10, 14, 12, [&](CTextureSelector &s) {
        const int size = s.Layout(s.LayoutIndex()).m_iThumbSize;
        ASSERT_GT(size, 8);
        for (int c = 0; c < 5; ++c) {
            const QImage img = iconImage(s.Button(0, c));
            ASSERT_EQ(img.size(), QSize(size, size));
            const QRgb picture = slotColour(10 + c);
            // The current slot shows the selection colour on its outer pixels, dark grey two
            // pixels in, and the picture in the middle and at the far corner.
            if (10 + c == 12) {
                for (QPoint p : {QPoint(0, 0), QPoint(size - 2, size - 2), QPoint(1, 1), QPoint(size - 3, 1)})
                    EXPECT_EQ(img.pixel(p), select) << p.x() << "," << p.y();
                EXPECT_EQ(img.pixel(2, 2), qRgb(0x2e, 0x2e, 0x2e));
                EXPECT_EQ(img.pixel(size - 4, size / 2), qRgb(0x2e, 0x2e, 0x2e));
                EXPECT_EQ(img.pixel(size - 1, size - 1), picture);  // outside the outlines
                EXPECT_EQ(img.pixel(size / 2, size / 2), picture);
            } else {
                EXPECT_EQ(img.pixel(0, 0), picture);
                EXPECT_EQ(img.pixel(2, 2), picture);
            }
        }
    });
    EXPECT_TRUE(shown);
}

TEST_F(TextureSelectorTest, ClickReturnsTheSlotAndStaleButtonsNeverReport)
{
    // First a large range, then a small one: buttons of the first run must not report slots.
    run(0, 19, 0, [](CTextureSelector &) {});
    // Slot 31 loses its picture, so its cell in the next run has nothing to show.
    MP_UI_FreeTexture(31);
    // Four slots, 30 to 33, use layout 1. Slot 31's button stays disabled, so only 30, 32 and 33
    // join the group.
    int result = run(30, 33, 30, [&](CTextureSelector &s) {
        EXPECT_EQ(s.LayoutIndex(), 1);
        EXPECT_FALSE(s.Button(0, 1)->isEnabled());  // slot 31 has no picture
        const QList<QAbstractButton *> grouped = s.findChild<QButtonGroup *>()->buttons();
        EXPECT_EQ(grouped.size(), 3);
        for (QAbstractButton *b : grouped)
            EXPECT_TRUE(b->isEnabled() && b->isVisible());
        // A press on a stale button (left from the first run) reports nothing.
        emit s.findChild<QButtonGroup *>()->idPressed(15);
        // Id 15 belongs to the first run's range, so pressing it must leave the dialog open.
        EXPECT_TRUE(s.isVisible());
        QTest::mouseClick(s.Button(0, 2), Qt::LeftButton);
    });
    // The click on the third cell maps back through the current range: 30 + 2 = 32.
    EXPECT_EQ(result, 32);
}

TEST_F(TextureSelectorTest, InvalidRangesAndTinyScreens)
{
    // Negative slot numbers are refused before any dialog opens, and the slider's value is
    // returned.
    const struct { int minimum, maximum, value; } invalid[] = {{-1, 5, 2}, {-5, -1, -3}};
    for (auto c : invalid) {
        EXPECT_EQ(run(c.minimum, c.maximum, c.value, [](CTextureSelector &) {}), c.value);
        EXPECT_FALSE(shown) << c.minimum;
    }
    // No slider at all yields -1.
    EXPECT_EQ(selector.SelectTexture(nullptr), -1);

    // No grid fits: the dialog opens with no buttons.
    CTextureSelector::SetScreenGeometryOverride(QRect(0, 0, 40, 30));
    // On a 40×30 screen the usable area is 27×20, too small for any grid. The dialog still opens,
    // and the slider's value 2 comes back.
    EXPECT_EQ(run(0, 6, 2, [&](CTextureSelector &s) {
                  for (int r = 0; r < CTextureSelector::kRows; ++r)
                      for (int c = 0; c < CTextureSelector::kColumns; ++c)
                          EXPECT_FALSE(s.Button(r, c)->isVisible());
              }),
              2);
    EXPECT_TRUE(shown);
}
