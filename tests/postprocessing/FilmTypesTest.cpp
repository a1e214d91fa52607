// The film-type area: the catalogue beside the program (which elements it takes, their ids and
// values), what choosing a film type sets, the position before or after the operators, the
// browser, and the shipped catalogue's looks through the chain.

#include "EffectAreaTestSupport.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "postprocessing/PostProcessingChain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <clocale>
#include <iterator>
#include <string>
#include <vector>

namespace {

using EffectAreaTest::rerun;

// The current result reports the film type in force: its first byte is the combo's id.
struct SShell : IShellServices {
    // Reports a 1×1 current image. The film type the dock has in force sits in the upper byte of
    // the first sample. Id 5 gives 0x0500 = 1280. With no dock, -1 is masked to 0xFF and gives
    // 0xFF00. The browser test reads these ids back from each rendered variant.
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        *width = 1;
        *height = 1;
        const int id = g_pPostProcessingDock ? g_pPostProcessingDock->currentFilmTypeId() : -1;
        // The mask keeps the shift inside 16 bits, so the quint16 cast drops nothing for ids up to
        // 255.
        picture[0] = quint16((id & 0xFF) << 8);
        return picture;
    }
    // Mutable because getCurrentImage is const. The returned pointer points into the shell, so it
    // stays valid only while shell_ lives. Only the first of the three samples is written; the
    // other two stay zero.
    mutable uint16_t picture[3] = {};
};

// Builds one visible catalogue element. The text in extra is pasted in as raw attributes, so
// callers pass attribute syntax such as version="300".
QString element(const QString &name, const QString &extra = QString())
{
    return QStringLiteral("<operator visible=\"1\" name=\"%1\" %2/>\n").arg(name, extra);
}

class FilmTypes : public EffectAreaTest::Fixture<SShell> {
protected:
    // Saves the working directory and the two engine settings before changing them, so TearDown
    // can put them back. The position starts at 1, after the operators. The dock then finds
    // settings/filmtypes_tavrel.xml under the temporary directory that build writes to.
    void SetUp() override
    {
        Fixture::SetUp();
        oldCurrent_ = QDir::currentPath();
        filmPost_ = MP_UI_GetFilmTypePost();
        verbose_ = MP_UI_GetVerbose();
        MP_UI_SetFilmTypePost(1);
        MP_UI_SetVerbose(0);
        QDir().mkpath(dir_.filePath(QStringLiteral("settings")));
        QDir::setCurrent(dir_.path());
    }
    // The modal and execute hooks are cleared before the fixture destroys the dock and shell. The
    // directory and settings are restored only after that.
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        PPSetExecuteHook(nullptr);
        Fixture::TearDown();
        QDir::setCurrent(oldCurrent_);
        MP_UI_SetFilmTypePost(filmPost_);
        MP_UI_SetVerbose(verbose_);
    }
    // A dock built over a catalogue with the given elements.
    void build(const QString &elements)
    {
        QFile file(dir_.filePath(QStringLiteral("settings/filmtypes_tavrel.xml")));
        // Truncate matters because one test can build several times. Each build must replace the
        // previous catalogue completely.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((QStringLiteral("<?xml version=\"1.0\"?>\n<filmtypes>\n") + elements + QStringLiteral("</filmtypes>\n"))
                       .toUtf8());
        file.close();
        // makeDock captures stdout while the dock is constructed, so log_ holds the lines written
        // while the catalogue is loaded.
        makeDock();
    }
    // "name=id" per entry, "-" per separator.
    QStringList entries() const
    {
        QStringList out;
        GUI::CComboBox *combo = dock_->m_pFilmTypComboBox;
        for (int i = 0; i < combo->count(); ++i)
            out << (combo->itemData(i).isValid()
                        ? combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString()
                        : QStringLiteral("-"));
        return out;
    }
    // Returns the first captured log line with the given prefix, or an empty string when none
    // matches.
    QString logLine(const QString &start) const
    {
        for (const QString &line : log_.split(QLatin1Char('\n')))
            if (line.startsWith(start))
                return line;
        return QString();
    }

    // The temporary directory and its settings folder are removed when the fixture is destroyed.
    QTemporaryDir dir_;
    QString oldCurrent_;
    // Placeholders only; SetUp overwrites both with the engine's current values.
    int filmPost_ = 1;
    int verbose_ = 0;
};

// The 515 generated elements exceed the limit, so the end of the list shows where loading stops.
TEST_F(FilmTypes, CatalogueElementsTakenAndTheirIds)
{
    QString many;
    for (int i = 0; i < 515; ++i)
        many += element(QStringLiteral("F%1").arg(i));
    // In the cases below, a hidden element takes no id, but a separator does (A=0, separator 1,
    // B=2). A name counts as a separator when it contains "Separator" with that exact case, so
    // "separator" becomes entry 3. Version 301 is dropped, while 300, no version and non-numeric
    // "new" are kept. Visible must be exactly "1".
    struct Case {
        const char *name;
        QString elements;
        QStringList expected;
    } cases[] = {
        {"hidden first element",
         QStringLiteral("<operator visible=\"0\" name=\"Hidden\"/>\n") + element("A") + element("B"), {"A=0", "B=1"}},
        {"separator consumes an id", element("A") + element("Separator") + element("B"), {"A=0", "-", "B=2"}},
        {"separator anywhere in the name, case-sensitive",
         element("A") + element("Film Separator Line") + element("B") + element("separator") + element("C"),
         {"A=0", "-", "B=2", "separator=3", "C=4"}},
        {"versions 300, 301 and none",
         element("v300", "version=\"300\"") + element("v301", "version=\"301\"") + element("none") +
             element("text", "version=\"new\""),
         {"v300=0", "none=1", "text=2"}},
        {"visible other than exactly 1",
         QStringLiteral("<operator visible=\"true\" name=\"T\"/><operator visible=\" 1\" name=\"S\"/>") + element("A"),
         {"A=0"}},
    };
    // Each case rebuilds the dock from scratch, and the first entry must end up selected every
    // time.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        build(c.elements);
        EXPECT_EQ(entries(), c.expected);
        EXPECT_EQ(dock_->m_pFilmTypComboBox->currentIndex(), 0);
    }
    // At most 512 are taken; the log names every taken element.
    build(many);
    // Separators count toward the combo's entries, and the count stops at PP_FILMTYPE_MAX.
    EXPECT_EQ(dock_->m_pFilmTypComboBox->count(), PP_FILMTYPE_MAX);
    // F511 being last with id 511 shows that elements after the 512th are dropped, not merged into
    // the list.
    EXPECT_EQ(entries().last(), QStringLiteral("F511=511"));
    build(element("A") + element("Separator") + element("B"));
    // Separators are named in the log too, each followed by ", ", including the last entry.
    EXPECT_EQ(logLine(QStringLiteral("filmtypes: ")), QStringLiteral("filmtypes: A, Separator, B, "));
}

// The Look record checks which text converts. Gradation 0.25, grainstrength 1e-1 (0.1), padded
// pal_red 0.75 and whitepoint 1 are kept. NaN, ±inf, "0,5", "abc" and 1e39 (beyond float range, so
// not finite) all read as 0.
TEST_F(FilmTypes, ValuesReadWithAPointAndOnlyWhenFinite)
{
    // A German number locale must not turn the point into a thousands separator.
    const std::string oldNumeric = std::setlocale(LC_NUMERIC, nullptr);
    const QLocale oldLocale;
    // If this locale is not installed, setlocale leaves the locale unchanged and the test still
    // runs.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    build(element("Neutral") + element("Look", QStringLiteral("gradation=\"0.25\" brightness=\"nan\" contrast=\"inf\" "
                                                              "denoisesharp=\"-inf\" saturation=\"0,5\" "
                                                              "temperature=\"abc\" grainstrength=\"1e-1\" "
                                                              "grainsize=\"1e39\" pal_red=\" 0.75 \" whitepoint=\"1\"")));
    // Both locales are restored before any assertion, so a failure cannot leave the German locale
    // in place for later tests.
    std::setlocale(LC_NUMERIC, oldNumeric.c_str());
    QLocale::setDefault(oldLocale);
    // Look is the second taken element, so its id is 1. The neutral id 0 has no record, as the
    // last check shows.
    const float *v = dock_->filmTypeRecord(1);
    ASSERT_NE(v, nullptr);
    const float expected[PP_FILMTYPE_VALUES] = {0.25f, 0, 0, 0, 0, 0, 0.1f, 0, 0.75f, 0, 0, 0, 0,
                                                0,     0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 1.0f};
    for (int i = 0; i < PP_FILMTYPE_VALUES; ++i)
        EXPECT_FLOAT_EQ(v[i], expected[i]) << i;
    EXPECT_EQ(dock_->filmTypeRecord(0), nullptr);
}

TEST_F(FilmTypes, BrokenOrMissingCatalogueLeavesNoFilmType)
{
    QFile file(dir_.filePath(QStringLiteral("settings/filmtypes_tavrel.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<filmtypes>\n<operator visible=\"1\" name=\"A\">\n</filmtypes>\n");
    file.close();
    makeDock();
    EXPECT_TRUE(logLine(QStringLiteral("ERROR in filmtypes.xml: ")).contains(QStringLiteral(" at line 4 column ")))
        << log_.toStdString();
    EXPECT_EQ(dock_->m_pFilmTypComboBox->count(), 0);
    EXPECT_EQ(dock_->currentFilmTypeId(), 0);

    // With no file at all, no ERROR line is written, and the list of taken names is empty.
    ASSERT_TRUE(file.remove());
    makeDock();
    EXPECT_TRUE(logLine(QStringLiteral("ERROR")).isEmpty());
    EXPECT_EQ(logLine(QStringLiteral("filmtypes: ")), QStringLiteral("filmtypes: "));
    EXPECT_EQ(dock_->m_pFilmTypComboBox->count(), 0);
    // The area is there, hidden, and the chain reads id 0.
    EXPECT_TRUE(dock_->m_pFilmTypGroupBox->isHidden());
    // Set to 5 beforehand so the check proves that ReadFilmSettings writes id 0 from the empty
    // dock.
    preset_.m_iFilmType = 5;
    preset_.ReadFilmSettings();
    EXPECT_EQ(preset_.m_iFilmType, 0);
}

// Neutral id 0, separator 1, Grainy id 2. The graining slider shows grain strength as a
// percentage. Grainy's 0.35 becomes value 35 and also its default, while the intensity set
// silently to 40 goes back to 100.
TEST_F(FilmTypes, ChoosingAFilmTypeSetsItsSlidersAndReruns)
{
    build(element("Neutral", "grainstrength=\"0.5\"") + element("Separator") +
          element("Grainy", "grainstrength=\"0.35\""));
    HDRPostProcessingDockWidget &d = *dock_;
    EXPECT_FALSE(d.m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(d.m_pFilmTypIntensitySlider->value(), 100);
    EXPECT_EQ(d.m_pFilmTypGrainingSlider->value(), 20);
    d.m_pFilmTypIntensitySlider->setValueSilent(40);
    d.m_pFilmTypComboBox->setCurrentIndex(2);
    EXPECT_EQ(d.m_pFilmTypIntensitySlider->value(), 100);
    EXPECT_EQ(d.m_pFilmTypGrainingSlider->value(), 35);
    EXPECT_EQ(d.m_pFilmTypGrainingSlider->defaultValue(), 35);
    EXPECT_TRUE(d.m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(preset_.m_iFilmType, 2);
    EXPECT_EQ(events_, QStringList{QStringLiteral("0411_FotofilmChanged")});
    EXPECT_EQ(shell_->m_RecordedCalls, QStringList{QStringLiteral("setFilmType 2")} + rerun());
    // The chain reads the controls at every run.
    preset_.m_iFilmType = 0;
    preset_.ReadFilmSettings();
    EXPECT_EQ(preset_.m_iFilmType, 2);
    EXPECT_FLOAT_EQ(preset_.m_fFilmIntensity, 1.0f);
    EXPECT_FLOAT_EQ(preset_.m_fFilmGrain, 0.35f);

    // A slider change reruns; the reset returns to id 0 through the combo box.
    clear();
    // The slot is called directly, so only the rerun is recorded, with no setFilmType call.
    d.filmTypGrainingSliderChanged();
    EXPECT_EQ(shell_->m_RecordedCalls, rerun());
    clear();
    // The reset selects index 0. Neutral's grainstrength 0.5 puts the graining slider at 50 and
    // disables the reset button again.
    d.m_pFilmTypResetButton->click();
    EXPECT_EQ(d.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_FALSE(d.m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(d.m_pFilmTypGrainingSlider->value(), 50);
    EXPECT_EQ(shell_->m_RecordedCalls, QStringList{QStringLiteral("setFilmType 0")} + rerun());
}

// SetUp set the position to 1, so the after button starts checked even though it is hidden.
TEST_F(FilmTypes, PositionButtonsActAsAPairAndRerunOnlyForAFilmLook)
{
    build(element("Neutral") + element("Look"));
    HDRPostProcessingDockWidget &d = *dock_;
    EXPECT_FALSE(d.m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(d.m_pFilmTypPostButton->isChecked());
    EXPECT_TRUE(d.m_pFilmTypPostButton->isHidden());
    // Id 0: the engine setting changes, nothing reruns.
    d.m_pFilmTypPreButton->click();
    EXPECT_EQ(MP_UI_GetFilmTypePost(), 0);
    EXPECT_FALSE(d.m_pFilmTypPostButton->isChecked());
    d.m_pFilmTypPostButton->click();
    EXPECT_EQ(MP_UI_GetFilmTypePost(), 1);
    EXPECT_FALSE(d.m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
    {
        // The blocker selects Look without recording the combo's own calls or events, so the rerun
        // seen next comes only from the position button.
        const QSignalBlocker blocker(d.m_pFilmTypComboBox);
        d.m_pFilmTypComboBox->setCurrentIndex(1);
    }
    d.m_pFilmTypPreButton->click();
    EXPECT_EQ(MP_UI_GetFilmTypePost(), 0);
    EXPECT_EQ(shell_->m_RecordedCalls, rerun());
    // A position other than 0 or 1 from elsewhere counts as after the operators.
    MP_UI_SetFilmTypePost(2);
    makeDock();
    EXPECT_FALSE(dock_->m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(dock_->m_pFilmTypPostButton->isChecked());
}

TEST_F(FilmTypes, BrowserSkipsSeparatorsAndSelectsThePickedType)
{
    // Ids are Neutral 0, separator 1, B 2, C 3, separator 4, E 5. The browser lists only the four
    // non-separators, so entry 3 (C) is variant 2.
    build(element("Neutral") + element("Separator") + element("B", "grainstrength=\"0.6\"") + element("C") +
          element("Separator 2") + element("E"));
    struct SShown {
        QStringList names;
        int current = -1;
        std::vector<int> renderedIds;
    } shown;
    int choice = -1;
    // The handler runs in place of showing the dialog. It records what the browser offers, then
    // accepts with the chosen variant, or returns without accepting when choice is negative.
    GUI::SetModalHandler([&](QDialog &dialog) {
        auto *browser = qobject_cast<HDRAlgorithmBrowser *>(&dialog);
        ASSERT_NE(browser, nullptr);
        shown.names = browser->variantNames();
        shown.current = browser->m_iCurrentVariant;
        shown.renderedIds.clear();
        for (int v = 0; v < browser->variantCount(); ++v)
            shown.renderedIds.push_back(browser->variantImage(v) ? browser->variantImage(v)[0] : -1);
        if (choice >= 0) {
            browser->m_iSelection = choice;
            browser->accept();
        }
    });
    GUI::CComboBox *combo = dock_->m_pFilmTypComboBox;
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(3);
    }
    // Variant 2 is entry 3 (C): the reference; each variant was rendered with its own type.
    choice = 1;
    dock_->m_pFilmTypBrowserButton->click();
    EXPECT_EQ(shown.names, (QStringList{"Neutral", "B", "C", "E"}));
    EXPECT_EQ(shown.current, 2);
    EXPECT_EQ(shown.renderedIds, (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(dock_->currentFilmTypeId(), 2);
    EXPECT_EQ(dock_->m_pFilmTypGrainingSlider->value(), 60);
    EXPECT_EQ(preset_.m_iFilmType, 2);
    EXPECT_TRUE(events_.contains(QStringLiteral("0410_FotofilmBrowser")));
    EXPECT_FALSE(events_.contains(QStringLiteral("0411_FotofilmChanged")));
    // Closed without a choice: the type from before is back.
    choice = -1;
    dock_->m_pFilmTypBrowserButton->click();
    // The browser now opens on B, variant 1. Closing it unaccepted keeps index 2 and id 2.
    EXPECT_EQ(shown.current, 1);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(preset_.m_iFilmType, 2);
}

// Each shipped look through the chain: the film pass issues the runs its values call for, before
// or after the operators.
TEST_F(FilmTypes, ShippedLooksRunTheirFilmPasses)
{
    // Points the dock at the shipped resources so it loads the real catalogue instead of a written
    // one.
    QDir::setCurrent(QStringLiteral(MP_SOURCE_DIR "/resources"));
    makeDock();
    std::vector<std::string> kernels;
    // Records each kernel the chain issues. The hook returns 0 for every run.
    PPSetExecuteHook([&kernels](const SPPEngineRun &run) {
        kernels.push_back(run.kernel);
        return 0;
    });
    GUI::CComboBox *combo = dock_->m_pFilmTypComboBox;
    // Index 0 is the neutral id 0 and index 1 is a separator, so the looks start at index 2.
    ASSERT_GE(combo->count(), 3);
    EXPECT_EQ(combo->itemData(0).toInt(), 0);
    EXPECT_FALSE(combo->itemData(1).isValid());
    struct Case {
        const char *name;
        std::vector<std::string> runs;
    } cases[] = {
        {"Classic Black and White",
         {"MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools", "MP_calcPixelColorIntensity",
          "MP_calcPixelAddGrain"}},
        {"Warm Portrait",
         {"MP_calcPixelColorPalette", "MP_calcPixelBasicTools", "MP_calcPixelDeNoiseAverage",
          "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature", "MP_calcPixelGaussAura"}},
        {"Faded Slide",
         {"MP_calcPixelColorMix", "MP_calcPixelVignette", "MP_calcPixelColorIntensity",
          "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {"Infrared Landscape",
         {"MP_calcPixelHueExpose", "MP_calcPixelBasicTools", "MP_calcPixelColorIntensity", "MP_calcPixelAddGrain"}},
        {"Cool Cross Process",
         {"MP_calcPixelColorPalette", "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",
          "MP_calcPixelSharpen", "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature",
          "MP_calcPixelAddGrain"}},
    };
    // Five looks plus the neutral entry and one separator.
    ASSERT_EQ(combo->count(), int(std::size(cases)) + 2);
    // A 64×48 image with three samples per pixel, every sample set to 30000.
    std::vector<std::uint16_t> pixels(64 * 48 * 3, 30000);
    // One active sharpen operator, so the kernel order shows whether the film pass runs before or
    // after the operators.
    SPPOperator sharpen;
    sharpen.Kernel = QStringLiteral("MP_calcPixelSharpen");
    sharpen.uiID = PPOperatorId(sharpen.Kernel);
    sharpen.bActive = true;
    sharpen.Parameters.append(SPPParameter());
    preset_.m_vecOperators.append(sharpen);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        combo->setCurrentIndex(i + 2);
        ASSERT_EQ(combo->currentText(), QString::fromLatin1(c.name));
        const float *v = dock_->filmTypeRecord(dock_->currentFilmTypeId());
        ASSERT_NE(v, nullptr);
        for (int f = 0; f < PP_FILMTYPE_VALUES; ++f) {
            // Every value of a shipped look lies in [0, 1], except value 3, which may go down to
            // -1.
            EXPECT_GE(v[f], f == 3 ? -1.0f : 0.0f) << f;
            EXPECT_LE(v[f], 1.0f) << f;
        }
        EXPECT_LT(v[23], v[24]);
        // Before the operators at 0, after them at any other position.
        for (int position : {0, 2}) {
            MP_UI_SetFilmTypePost(position);
            // The result buffer is prepared again before each Process call, so each run starts
            // from the same pixels.
            ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(pixels.data(), 64, 48, 0, 0, false));
            kernels.clear();
            preset_.Process(64, 48, false);
            std::vector<std::string> expected = c.runs;
            // At position 0 the film runs come first and sharpen last; at any other position
            // sharpen comes first.
            if (position == 0)
                expected.push_back("MP_calcPixelSharpen");
            else
                expected.insert(expected.begin(), "MP_calcPixelSharpen");
            EXPECT_EQ(kernels, expected) << position;
        }
    }
    // The neutral entry runs no film pass.
    combo->setCurrentIndex(0);
    ASSERT_TRUE(CPostProcessing::PrepareResultBuffer(pixels.data(), 64, 48, 0, 0, false));
    kernels.clear();
    preset_.Process(64, 48, false);
    EXPECT_EQ(kernels, std::vector<std::string>{"MP_calcPixelSharpen"});
}

} // namespace
