// The LUT area's browsers under a temporary home: stepping through a picture folder, the LUT
// library rendered as variants, and the LUT layer's blend modes, with a scripted variants browser.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Translates in the dock widget's context, so the expected box texts and button labels match
// whatever the dock itself shows.
QString tr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

struct SPresetsDock : IPresetsDockSurface {
    void stopPreviewCreation() override {}
    void updatePreviews() override {}
};

// The preview-mode button drives the application's flag, as the central view's does.
struct SView : IImagePreviewSurface {
    void setResultChanged(bool) override {}
    void setRunCancelled(bool) override {}
    void saveViewState() override { calls << QStringLiteral("save"); }
    void restoreViewState() override { calls << QStringLiteral("restore"); }
    // The preview-mode check reads and writes the global option flag, so the tests can see whether
    // the browser left that flag as it found it.
    bool isPreviewModeChecked() const override { return COptions::instance()->m_bPreviewMode; }
    void setPreviewModeChecked(bool checked) override { COptions::instance()->m_bPreviewMode = checked; }
    QStringList calls;
};

// The "result" encodes what the chain would read: LUT size, first table value, blend-mode entry,
// intensity slider, preview mode and the preview-generation state, one per channel byte.
struct SShell : IShellServices {
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        *width = 2;
        *height = 1;
        // Each of the six channels carries one value in its high byte: LUT size, first table value
        // times 255, layer index, intensity, preview mode and preview generation. A size-2 table
        // starting at 0.4 puts 2 and 102 (0.4 x 255) in the first two bytes. The buffer is a
        // mutable member because the method is const and the returned pointer must outlive the
        // call.
        const quint16 v[6] = {quint16(dock->m_iLUTSize << 8), quint16(int(dock->m_fSourceLUT[0] * 255.0f) << 8),
                              quint16(dock->m_pLUTLayerComboBox->currentIndex() << 8),
                              quint16(int(dock->m_pLUTIntensitySlider->value()) << 8),
                              quint16(COptions::instance()->m_bPreviewMode ? 0xFF00 : 0),
                              quint16(MP_UI_GetPreviewGeneration() << 8)};
        std::copy(std::begin(v), std::end(v), picture);
        return picture;
    }
    HDRPostProcessingDockWidget *dock = nullptr;
    mutable uint16_t picture[6] = {};
};

// What the browser was given while it was open.
struct SShown {
    // -1 marks a field the modal handler never filled.
    int count = -1;
    int current = -1;
    QStringList names;
    std::vector<std::vector<uint8_t>> pixels;
};

class LUTBrowsers : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldHome_ = qgetenv("HOME");
        // HOME points at a temporary folder, so the LUT library the dock reads is the one the
        // tests build under it. The old value is restored in TearDown.
        qputenv("HOME", home_.path().toUtf8());
        QDir().mkpath(home_.filePath(QStringLiteral("KestrovaData")));
        // Preview mode starts switched on, which the expected pixels and the restore checks depend
        // on.
        COptions::instance()->m_bPreviewMode = true;
        shell_ = std::make_unique<SShell>();
        shell_->m_pPresetsDock = &presets_;
        shell_->m_pImagePreview = &view_;
        // The program's one browser, as the main window makes it.
        (new HDRAlgorithmBrowser(shell_.get()))->setObjectName(QStringLiteral("HDRalgorithmbrowser"));
        makeDock();
        GUI::SetModalHandler([this](QDialog &dialog) {
            if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(&dialog)) {
                shown_.emplace_back();
                SShown &s = shown_.back();
                s.count = browser->variantCount();
                s.current = browser->m_iCurrentVariant;
                s.names = browser->variantNames();
                for (int v = 0; v < s.count; ++v) {
                    const uint8_t *p = browser->variantImage(v);
                    // Keeps the first six bytes of each variant, the 8-bit forms of the fake
                    // picture's two pixels. A missing image is stored as empty.
                    s.pixels.emplace_back(p ? std::vector<uint8_t>(p, p + 6) : std::vector<uint8_t>());
                }
                // choice_ selects the scripted behaviour: -1 closes without a choice, -2 voids the
                // selection, and any other value selects that variant and accepts.
                if (choice_ == -2)
                    browser->invalidateSelection();
                else if (choice_ >= 0) {
                    browser->m_iSelection = choice_;
                    browser->accept();
                }
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            // A failed assertion here returns only from the handler, not from the test.
            ASSERT_NE(box, nullptr);
            boxes_ << box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == answer_ || box->buttons().size() == 1) {
                    b->click();
                    return;
                }
        });
    }
    void TearDown() override
    {
        // The handler is removed before the dock is destroyed. Preview mode is set back to its
        // start value, because the option object outlives each test.
        GUI::SetModalHandler(nullptr);
        dock_.reset();
        shell_.reset();
        COptions::instance()->m_bPreviewMode = true;
        CPostProcessing::FreeResultBuffers();
        qputenv("HOME", oldHome_);
    }
    void makeDock()
    {
        dock_.reset();
        testing::internal::CaptureStdout();
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        testing::internal::GetCapturedStdout();
        dock_->applyPostProcessing(&preset_);
        // Points the fake shell at the new dock, so the picture it hands out reflects this dock's
        // state.
        shell_->dock = dock_.get();
    }
    QString lib(const QString &name = QString()) const
    {
        return home_.filePath(QStringLiteral("KestrovaData/Lut/")) + name;
    }
    void putCube(const QString &path, float v, int size = 2)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes a size header and then always eight rows of "v 0 0". That is one row per entry
        // for size 2, and eight rows for a header of size 1.
        f.write("LUT_3D_SIZE " + QByteArray::number(size) + "\n");
        for (int i = 0; i < 8; ++i)
            f.write(QByteArray::number(v, 'f', 6) + " 0 0\n");
    }
    // Runs a browser with stdout captured; returns it.
    std::string run(void (HDRPostProcessingDockWidget::*slot)())
    {
        testing::internal::CaptureStdout();
        (dock_.get()->*slot)();
        return testing::internal::GetCapturedStdout();
    }

    QByteArray oldHome_;
    QTemporaryDir home_;
    SPresetsDock presets_;
    SView view_;
    std::unique_ptr<SShell> shell_;
    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
    CPostProcessing preset_;
    std::vector<SShown> shown_;
    QStringList boxes_;
    // "Ja" confirms any question box unless a test changes the answer.
    QString answer_ = tr("Ja");
    int choice_ = -1;
};

TEST_F(LUTBrowsers, ImageBrowserWrapsAroundTheFolderListing)
{
    QTemporaryDir pictures;
    const QString folder = pictures.path() + QLatin1Char('/');
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(120, 60, 30));
    // All three are written as PNG, but they keep their own names. Neither the text file nor the
    // directory named e.jpg may be listed, and the order is case-insensitive, so A.PNG comes
    // first.
    for (const char *name : {"b.jpg", "A.PNG", "c.tif"})
        ASSERT_TRUE(image.save(folder + QLatin1String(name), "PNG"));
    QFile(folder + QStringLiteral("d.txt")).open(QIODevice::WriteOnly);
    QDir().mkpath(folder + QStringLiteral("e.jpg"));
    EXPECT_EQ(HDRPostProcessingDockWidget::lutImageFolderListing(folder),
              QStringList({QStringLiteral("A.PNG"), QStringLiteral("b.jpg"), QStringLiteral("c.tif")}));

    const struct {
        const char *from;
        int step;
        const char *to;
    } cases[] = {
        {"c.tif", 1, "A.PNG"}, {"A.PNG", -1, "c.tif"}, {"A.PNG", 1, "b.jpg"},
        // The LUT's own picture is gone: the position counts as the first.
        {"gone.jpg", 1, "b.jpg"}, {"gone.jpg", -1, "c.tif"}, {"gone.jpg", 0, "A.PNG"},
    };
    for (const auto &c : cases) {
        dock_->m_sLUTImagePath = folder + QLatin1String(c.from);
        dock_->m_pLUTIntensitySlider->setValueSilent(40);
        testing::internal::CaptureStdout();
        dock_->lutLoadIndexAddImage(c.step);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(dock_->m_sLUTImagePath, folder + QLatin1String(c.to)) << c.from << " " << c.step;
        // Each step builds a new table from the picture, 17 entries per side here.
        EXPECT_EQ(dock_->m_iLUTSize, 17);
        // Remaking keeps the sliders.
        EXPECT_EQ(dock_->m_pLUTIntensitySlider->value(), 40);
    }
}

TEST_F(LUTBrowsers, EmptyLibraryShowsTheInformationBoxOnly)
{
    run(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    EXPECT_EQ(boxes_, QStringList({tr("Es sind keine LUT Stile gespeichert.")}));
    EXPECT_TRUE(shown_.empty());
}

TEST_F(LUTBrowsers, LUTBrowserRendersEveryLibraryLUTAndRestoresTheEntry)
{
    putCube(lib(QStringLiteral("a.cube")), 0.2f);
    putCube(lib(QStringLiteral("b.cube")), 0.4f);
    // bad.cube's header says size 1 but eight rows follow.
    putCube(lib(QStringLiteral("bad.cube")), 0.9f, 1);  // rejected: renders as no LUT
    putCube(lib(QStringLiteral("c.cube")), 0.6f);
    dock_->fillLUTComboBox();
    testing::internal::CaptureStdout();
    // Combo index 3 holds library entry 1, "b". The library entries sit two places after the
    // combo's start, so browser choice 3 ("c") later becomes combo index 5.
    dock_->m_pLUTComboBox->setCurrentIndex(3);
    testing::internal::GetCapturedStdout();
    dock_->m_pLUTIntensitySlider->setValueSilent(40);
    // Reads the intensity default by resetting the slider, then puts 40 back, so the test can show
    // that the browser rendered and left the slider at its default.
    const int intensityDefault = [&] {
        dock_->m_pLUTIntensitySlider->resetToDefault();
        const int d = dock_->m_pLUTIntensitySlider->value();
        dock_->m_pLUTIntensitySlider->setValueSilent(40);
        return d;
    }();
    ASSERT_NE(intensityDefault, 40);
    // Preview mode is switched off here, so its 255 in every rendered pixel shows that it was
    // forced on while rendering and later restored.
    COptions::instance()->m_bPreviewMode = false;
    const std::string out = run(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);

    // A LUT was loaded, and without an options window the question is asked.
    EXPECT_EQ(boxes_, QStringList({tr("LUT Browser trotz Verlust der aktuellen Einstellungen starten?")}));
    ASSERT_EQ(shown_.size(), 1u);
    const SShown &s = shown_[0];
    EXPECT_EQ(s.count, 4);
    EXPECT_EQ(s.names, QStringList({"a", "b", "bad", "c"}));
    EXPECT_EQ(s.current, 1);
    const std::vector<std::vector<uint8_t>> expected = {
        {2, 51, 0, uint8_t(intensityDefault), 255, 1},
        {2, 102, 0, uint8_t(intensityDefault), 255, 1},
        {0, 0, 0, uint8_t(intensityDefault), 255, 1},
        {2, 153, 0, uint8_t(intensityDefault), 255, 1},
    };
    EXPECT_EQ(s.pixels, expected);
    EXPECT_NE(out.find("Create Images: "), std::string::npos);
    EXPECT_EQ(MP_UI_GetPreviewGeneration(), 0);

    // Closed without a choice: entry 3 again, the sliders at their defaults, preview mode as before.
    EXPECT_EQ(dock_->m_pLUTComboBox->currentIndex(), 3);
    EXPECT_EQ(dock_->m_iLUTSize, 2);
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.4f);
    EXPECT_EQ(dock_->m_pLUTIntensitySlider->value(), intensityDefault);
    EXPECT_FALSE(COptions::instance()->m_bPreviewMode);
    EXPECT_EQ(view_.calls, QStringList({"save", "restore"}));

    // A choice loads its entry.
    choice_ = 3;
    run(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    // Choice 3 is "c", two places on in the combo: index 5, with first value 0.6.
    EXPECT_EQ(dock_->m_pLUTComboBox->currentIndex(), 5);
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.6f);

    // "Nein" changes nothing and shows no browser.
    answer_ = tr("Nein");
    run(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    // The refused question adds no browser showing, so the count stays at the two from before.
    EXPECT_EQ(shown_.size(), 2u);
    EXPECT_EQ(dock_->m_pLUTComboBox->currentIndex(), 5);
}

TEST_F(LUTBrowsers, LUTFromAFileIsNotBroughtBack)
{
    putCube(lib(QStringLiteral("a.cube")), 0.2f);
    dock_->fillLUTComboBox();
    putCube(home_.filePath(QStringLiteral("outside.cube")), 0.5f);
    // A table read from a file outside the library has no combo entry. The browser therefore marks
    // variant 0 as current, and after closing the dock is left without a LUT.
    ASSERT_TRUE(dock_->readLUTFile(home_.filePath(QStringLiteral("outside.cube")), dock_->m_fSourceLUT, false));
    run(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].count, 1);
    EXPECT_EQ(shown_[0].current, 0);
    EXPECT_EQ(dock_->m_iLUTSize, 0);
    EXPECT_EQ(dock_->m_pLUTComboBox->currentIndex(), 0);

    // A choice made void by a project reset applies nothing.
    choice_ = -2;
    run(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    EXPECT_EQ(dock_->m_iLUTSize, 2);
}

TEST_F(LUTBrowsers, AtMost512LibraryLUTsAreRendered)
{
    // Three-digit zero padding makes alphabetical order numeric. The cap of 512 therefore cuts
    // exactly L512, and the last name rendered is L511.
    for (int i = 0; i < 513; ++i)
        putCube(lib(QStringLiteral("L%1.cube").arg(i, 3, 10, QLatin1Char('0'))), 0.5f);
    dock_->fillLUTComboBox();
    const std::string out = run(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].count, 512);
    EXPECT_EQ(shown_[0].names.size(), 512);
    EXPECT_EQ(shown_[0].names.last(), QStringLiteral("L511"));
    EXPECT_NE(out.find("1 candidates left out"), std::string::npos);
}

TEST_F(LUTBrowsers, LayerBrowserOffersTheNamedModesAndKeepsTheLUT)
{
    putCube(home_.filePath(QStringLiteral("outside.cube")), 0.5f);
    ASSERT_TRUE(dock_->readLUTFile(home_.filePath(QStringLiteral("outside.cube")), dock_->m_fSourceLUT, false));
    dock_->m_pLUTIntensitySlider->setValueSilent(40);
    QComboBox *combo = dock_->m_pLUTLayerComboBox;
    QStringList named;
    int reference = -1;
    const int current = 5;
    combo->setCurrentIndex(current);
    ASSERT_FALSE(combo->itemText(current).isEmpty());
    // Items with empty text are skipped. The named list keeps the combo's order, and reference is
    // the current item's position among the named ones.
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemText(i).isEmpty()) {
            if (i == current)
                reference = int(named.size());
            named << combo->itemText(i);
        }
    ASSERT_EQ(named.size(), 66);

    run(&HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].count, 66);
    EXPECT_EQ(shown_[0].names, named);
    EXPECT_EQ(shown_[0].current, reference);
    // Every variant has its own mode, with the LUT and sliders in force.
    for (int v = 0; v < 66; ++v) {
        ASSERT_EQ(shown_[0].pixels[size_t(v)].size(), 6u);
        // The third byte is the combo index the variant was rendered with, so its text must be the
        // name at the same position. Bytes 0 and 3 show the loaded size-2 table and intensity 40
        // were in force for every variant.
        EXPECT_EQ(combo->itemText(shown_[0].pixels[size_t(v)][2]), named[v]);
        EXPECT_EQ(shown_[0].pixels[size_t(v)][0], 2);
        EXPECT_EQ(shown_[0].pixels[size_t(v)][3], 40);
    }
    EXPECT_EQ(combo->currentIndex(), current);

    choice_ = 10;
    run(&HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked);
    // A choice counts among the named modes only, so variant 10 selects the tenth named item, not
    // combo index 10.
    EXPECT_EQ(combo->itemText(combo->currentIndex()), named[10]);
    EXPECT_EQ(dock_->m_iLUTSize, 2);
    EXPECT_EQ(dock_->m_pLUTIntensitySlider->value(), 40);
}

} // namespace
