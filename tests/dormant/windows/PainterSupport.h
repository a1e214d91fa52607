/*
 * A shell double serves two 16-bit RGB noise pictures through the image getters, answers the
 * open-image dialog from a preset string, and copies any saved mask for inspection.
 * PainterWindowFixture builds the selective painter on that shell once a test calls Open, and
 * offers helpers to reach the painter, its mask container and paint controls. It also offers
 * helpers to paint one stroke and to capture standard output.
 */
#pragma once
// A shell double that serves a merged and a post-processed picture, answers the open dialog and
// records mask saves, and a fixture that opens the selective painter on it.

#include "dormant/selectivepainter/SePa_CentralControls.h"
#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_MaskControls.h"
#include "dormant/selectivepainter/SePa_MaskDisplay.h"
#include "dormant/selectivepainter/SePa_PaintControls.h"
#include "dormant/selectivepainter/SePa_Painter.h"
#include "dormant/selectivepainter/SePa_ViewParts.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Plane = std::vector<std::uint16_t>;

class CPainterTestShell : public IShellServices {
public:
    using IShellServices::expandStyleSheet;

    // Deterministic RGB16 noise of w x h pixels.
    static Plane Noise(int w, int h, unsigned seed)
    {
        // Three 16-bit samples per pixel, so a 40 x 30 picture holds 3600 values.
        Plane p(size_t(w) * size_t(h) * 3);
        for (auto &v : p) {
            // A linear congruential step; the sample takes bits 8 to 23 of the new state, so the
            // same seed always gives the same picture.
            seed = seed * 1103515245u + 12345u;
            v = std::uint16_t((seed >> 8) & 0xFFFF);
        }
        return p;
    }
    void SetPictures(int w, int h, unsigned seed)
    {
        m_iWidth = w;
        m_iHeight = h;
        m_Processed = Noise(w, h, seed);
        // The seed offset of 7 keeps the merged picture different from the processed one.
        m_Merged = Noise(w, h, seed + 7);
    }
    void ClearPictures()
    {
        m_iWidth = m_iHeight = 0;
        m_Processed.clear();
        m_Merged.clear();
    }

    uint16_t *getPostProcessedImage(int *width, int *height) const override
    {
        return Serve(m_Processed, width, height);
    }
    uint16_t *getHDRImage(int *width, int *height) const override
    {
        // With m_bMergedIsProcessed set, both getters hand out the same processed buffer.
        return Serve(m_bMergedIsProcessed ? m_Processed : m_Merged, width, height);
    }
    QString getOpenImageFileName() override
    {
        // Counts dialogs so tests can check whether one was opened; an empty answer means no file
        // was chosen.
        ++m_iOpenDialogs;
        return m_strOpenAnswer;
    }
    void saveMaskImage(int width, int height, const uint16_t *mask) override
    {
        m_SavedSize = QSize(width, height);
        // Copies width x height samples, one per pixel, so the saved mask survives after the
        // caller frees its buffer.
        m_SavedMask.assign(mask, mask + size_t(width) * size_t(height));
    }
    QString expandStyleSheet(const QString &styleSheet, int unused) const override
    {
        // Only the select-colour key is replaced, and only when a colour was set; every other
        // sheet goes to the base expansion.
        if (!m_strSelectColor.isNull() && styleSheet == QLatin1String("STYLE_SELECTCOLOR"))
            return m_strSelectColor;
        return IShellServices::expandStyleSheet(styleSheet, unused);
    }

    int m_iWidth = 0;
    int m_iHeight = 0;
    // Mutable because the const getters hand out writable pointers into them.
    mutable Plane m_Processed;
    mutable Plane m_Merged;
    bool m_bMergedIsProcessed = false;
    QString m_strOpenAnswer;
    int m_iOpenDialogs = 0;
    QSize m_SavedSize;
    std::vector<uint16_t> m_SavedMask;
    QString m_strSelectColor;  // null: the theme's

private:
    // An empty plane reports 0 x 0 and returns nullptr; a null width or height pointer is skipped.
    uint16_t *Serve(Plane &plane, int *width, int *height) const
    {
        const bool has = !plane.empty();
        if (width)
            *width = has ? m_iWidth : 0;
        if (height)
            *height = has ? m_iHeight : 0;
        return has ? plane.data() : nullptr;
    }
};

// Unlike the selector fixture, no window exists until a test calls Open, so tests can change the
// shell first.
class PainterWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        m_pShell = std::make_unique<CPainterTestShell>();
    }
    void TearDown() override
    {
        // The window goes first because it was built on the shell's raw pointer.
        m_pWindow.reset();
        m_pShell.reset();
    }
    // Opens the painter on a w x h noise picture.
    void Open(int w = 40, int h = 30, unsigned seed = 1)
    {
        // A width of 0 or less skips setting pictures, so the window opens on whatever the shell
        // holds, empty after SetUp.
        if (w > 0)
            m_pShell->SetPictures(w, h, seed);
        m_pWindow = std::make_unique<CSelectivePainter>(m_pShell.get());
    }
    CSePa_MaskContainer &Container() { return *m_pWindow->GetMaskContainer(); }
    CSePa_Painter &Painter() { return *m_pWindow->GetPainter(); }
    CSePa_PaintControls &PaintControls() { return *m_pWindow->GetPaintControls(); }
    void Select(int type, int id) { Container().OnSelectMask(CSePa_MaskDescription(type, id)); }
    TSePa_MaskBuffer &Selected() { return Container().GetSelectedMask(); }
    Plane Samples(TSePa_MaskBuffer &mask)
    {
        // An invalid mask gives an empty plane rather than reading its pixels.
        return mask.IsValid() ? Plane(mask.Pixels(), mask.Pixels() + mask.PixelCount()) : Plane();
    }
    Plane Result()
    {
        Helper::CRGB48Buffer &r = Painter().GetResult();
        // Three samples per pixel; a zero-sized result gives an empty plane.
        const size_t n = size_t(r.Size().width()) * size_t(r.Size().height()) * 3;
        return n ? Plane(r.HandleClearPolicy(), r.HandleClearPolicy() + n) : Plane();
    }
    // Fixed brush diameter d for the selected mask.
    void SetDiameter(int d)
    {
        CSePa_PaintParam &p = PaintControls().GetSelectedPaintParam();
        // Equal minimum and maximum fix the diameter regardless of pressure.
        p.m_iMinDiameter = p.m_iMaxDiameter = d;
    }
    // One brush position and stroke as the view runs it.
    void StrokeAt(const QPoint &pixel)
    {
        // The same pixel is passed as both brush positions, so the stroke covers just that point.
        Painter().UpdateBrush(pixel, pixel);
        Painter().PaintStroke();
    }
    static std::string Captured(const std::function<void()> &fn)
    {
        // Only output printed while fn runs is returned.
        testing::internal::CaptureStdout();
        fn();
        return testing::internal::GetCapturedStdout();
    }
    static bool Has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

    std::unique_ptr<CPainterTestShell> m_pShell;
    std::unique_ptr<CSelectivePainter> m_pWindow;
};
