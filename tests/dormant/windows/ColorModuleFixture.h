/*
 * Shared set-up for the colour module window tests. CPictureShell answers the dialog's shell calls
 * from an in-memory 16-bit RGB picture and records save values and a count of saved masks.
 * ColorModuleFixture refills that picture before each test, opens the dialog on request and offers
 * shortcuts to the list, its layers and the view. TearDown destroys the dialog before the shell
 * and pops any leftover cursors.
 */
#pragma once
// The colour module over a small picture served by a shell double; the dialog is shown
// offscreen, so its first update has built every part once.

#include "dormant/colourmodule/ColorControls.h"
#include "dormant/colourmodule/ColorLayer.h"
#include "dormant/colourmodule/ColorModuleDialog.h"
#include "dormant/colourmodule/ColorModuleImage.h"
#include "engine/core/MP_StartupTables.h"
#include "gui/Cursors.h"
#include "gui/ShellServices.h"
#include "gui/ToolWindowHelpers.h"

#include <QtCore/QMap>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace cmtest {

class CPictureShell : public IShellServices {
public:
    // Interleaved red, green and blue values, three per pixel, row by row; an empty vector means
    // no picture.
    std::vector<uint16_t> pixels;
    int width = 0;
    int height = 0;
    // Values by key, so a load returns what the last save stored.
    QMap<QString, QString> lastSave;
    // Counts the saveMaskImage calls.
    int masksSaved = 0;

    // Every pixel from colour(x, y) as 8-bit RGB, stretched to 16 bits.
    void Fill(int w, int h, const std::function<QColor(int, int)> &colour)
    {
        width = w;
        height = h;
        // Resizes and zeroes the buffer; for 64 x 48 that is 9216 values.
        pixels.assign(size_t(w) * size_t(h) * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QColor c = colour(x, y);
                uint16_t *p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 3];
                // Multiplying by 257 maps 0 to 0 and 255 to 65535 exactly, and 128 to 32896.
                p[0] = uint16_t(c.red() * 257);
                p[1] = uint16_t(c.green() * 257);
                p[2] = uint16_t(c.blue() * 257);
            }
    }
    uint16_t *getPostProcessedImage(int *w, int *h) const override
    {
        *w = width;
        *h = height;
        // Once the pixels are cleared the pointer is null, while the last width and height are
        // still reported.
        return pixels.empty() ? nullptr : const_cast<uint16_t *>(pixels.data());
    }
    void saveLastSaveFormatValue(const QString &value, const QString &key, bool cutToFolder) override
    {
        // With cutToFolder only the part before the last slash is kept, so "a/b/c" becomes "a/b".
        // Without a slash, lastIndexOf gives -1 and left(-1) keeps the whole value.
        lastSave[key] = cutToFolder ? value.left(value.lastIndexOf(QLatin1Char('/'))) : value;
    }
    QString loadLastSaveFormatValue(const QString &key) override { return lastSave.value(key); }
    void saveMaskImage(int, int, const uint16_t *) override { ++masksSaved; }
};

class ColorModuleFixture : public ::testing::Test {
protected:
    // Runs once for the suite, before any test builds the dialog.
    static void SetUpTestSuite() { MP_InitRGBToHSVTable(); }

    void SetUp() override
    {
        shell = std::make_unique<CPictureShell>();
        // Hue steps 5 degrees per column. Saturation 40 + 4y reaches 228 at row 47 and value 60 +
        // 3x reaches 249 at column 63, all inside 0..255.
        shell->Fill(64, 48, [](int x, int y) { return QColor::fromHsv((x * 5) % 360, 40 + y * 4, 60 + x * 3); });
    }
    void TearDown() override
    {
        dialog.reset();
        // Pops every override cursor a test left, however many were pushed, so the next test
        // starts with none.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        shell.reset();
    }
    void Open()
    {
        dialog = std::make_unique<CColorModule>();
        dialog->show();
        // Processing events after show lets the dialog's first update run before the test
        // continues.
        QApplication::processEvents();
    }
    ColorModule::CColorControls *List() const { return dialog->m_pColorControls; }
    ColorModule::CColorLayer *Layer(int i) const { return List()->GetLayer(i); }
    ColorModule::CImage *View() const { return dialog->GetImage(); }
    // Adds layers through the list, closed and (when asked) active.
    void AddLayers(int n, bool active)
    {
        for (int i = 0; i < n; ++i) {
            // A failed ASSERT returns only from AddLayers, so the calling test carries on after
            // it.
            ASSERT_TRUE(List()->AddLayer());
            List()->GetLayer(List()->GetLayerCount() - 1)->m_Settings.m_bActive = active;
        }
    }
    // The first argument of each recorded signal, read as an unsigned flag.
    static std::vector<unsigned> Flags(const QSignalSpy &spy)
    {
        std::vector<unsigned> flags;
        for (const QList<QVariant> &args : spy)
            flags.push_back(args.at(0).toUInt());
        return flags;
    }

    std::unique_ptr<CPictureShell> shell;
    std::unique_ptr<CColorModule> dialog;
};

} // namespace cmtest
