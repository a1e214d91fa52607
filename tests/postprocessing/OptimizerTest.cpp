// The optimizer area: the trends its sliders and buttons keep, the groove that marks the optimum,
// the reset that deletes "optimizer.ini", and the type browser with its question.

#include "EffectAreaTestSupport.h"

#include "gui/ComboBox.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using EffectAreaTest::rerun;

// The per-user folder is a temporary one; the stage is the test's to choose. The current result
// carries the optimizer type in force in its first byte.
struct SShell : IShellServices {
    // SetUp fills this with the temporary directory's path plus a trailing slash, so the reset
    // test can build the path to "optimizer.ini" by plain concatenation.
    QString getUserFolder() const override { return m_strFolder; }
    // Defaults to true. Only the reset test that expects nothing to be rerun sets it to false.
    bool isPostProcessingStage() const override { return m_bStage; }
    // Returns a 1 x 1 image whose first element holds the current optimizer combo index in its
    // high byte. For example, index 6 gives 0x0600. Without a dock or combo the index is -1, and
    // (-1 & 0xFF) << 8 gives 0xFF00.
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        *width = 1;
        *height = 1;
        const int type = g_pPostProcessingDock && g_pPostProcessingDock->m_pOptimizeTypComboBox
                             ? g_pPostProcessingDock->m_pOptimizeTypComboBox->currentIndex()
                             : -1;
        picture[0] = quint16((type & 0xFF) << 8);
        return picture;
    }
    QString m_strFolder;
    bool m_bStage = true;
    // Mutable because the const getCurrentImage writes into it. Only the first of its three
    // entries is ever set.
    mutable uint16_t picture[3] = {};
};

// The groove expected when the optimum and the current value are both 0.5: one bright stop at 0.5,
// with dark stops 0.001 away on each side.
const char *const kBrightMark =
    "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, stop:1 #5f5f5f";

class Optimizer : public EffectAreaTest::Fixture<SShell> {
protected:
    // The folder is set before makeDock, so the dock is built while the shell already points at
    // the temporary directory.
    void SetUp() override
    {
        Fixture::SetUp();
        shell_->m_strFolder = dir_.path() + QLatin1Char('/');
        makeDock();
    }
    void TearDown() override
    {
        // The handler lambda captures this. Clearing it before the fixture goes away stops a later
        // dialog from calling into a destroyed fixture.
        GUI::SetModalHandler(nullptr);
        Fixture::TearDown();
    }
    // The order matches the rows of m_fOptimizerTrends: row 1 is gamma, 2 contrast and 4 sharpen,
    // as the tests below index them.
    QList<HDRSlider *> sliders() const
    {
        return {dock_->m_pOptimizeDenoiseSlider, dock_->m_pOptimizeGammaSlider, dock_->m_pOptimizeContrastSlider,
                dock_->m_pOptimizeColorSlider, dock_->m_pOptimizeSharpenSlider};
    }
    // The gradient stops of an item's groove are found in the stylesheet of its inner slider.
    static QString groove(HDRSlider *slider) { return slider->innerSlider()->styleSheet(); }
    // Boxes answered by button text, the browser by a variant (-1 closes it without a choice).
    void answer(const QString &boxAnswer, int variant)
    {
        // The handler sees every modal dialog. For the browser it records the names, the current
        // variant and the first value of each variant's image (-1 where there is none). It accepts
        // with the given variant only when that variant is 0 or more.
        GUI::SetModalHandler([this, boxAnswer, variant](QDialog &dialog) {
            if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(&dialog)) {
                browserNames_ = browser->variantNames();
                browserCurrent_ = browser->m_iCurrentVariant;
                renderedTypes_.clear();
                for (int v = 0; v < browser->variantCount(); ++v)
                    renderedTypes_.push_back(browser->variantImage(v) ? browser->variantImage(v)[0] : -1);
                if (variant >= 0) {
                    browser->m_iSelection = variant;
                    browser->accept();
                }
                return;
            }
            // Any dialog other than the browser must be a message box. Its title is recorded as
            // the question that was asked.
            auto *box = qobject_cast<HDRMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            questions_ << box->windowTitle();
            (box->m_pYesButton->text() == boxAnswer ? box->m_pYesButton : box->m_pNoButton)->click();
        });
    }
    QTemporaryDir dir_;
    QStringList questions_;
    QStringList browserNames_;
    // Stays -1 until a browser has been shown.
    int browserCurrent_ = -1;
    std::vector<int> renderedTypes_;
};

// Each of the five items starts at 50 with the record {0.5, 0.0}: the optimum as a fraction and no
// trend.
TEST_F(Optimizer, BuiltHiddenWithEveryItemAtItsOptimum)
{
    EXPECT_TRUE(dock_->m_pOptimizeGroupBox->isHidden());
    EXPECT_EQ(dock_->m_pOptimizeTypComboBox->count(), 8);
    EXPECT_EQ(dock_->m_pOptimizeOpacitySlider->value(), 100);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sliders()[k]->value(), 50);
        EXPECT_EQ(sliders()[k]->defaultValue(), 50);
        EXPECT_EQ(dock_->m_fOptimizerTrends[k][0], 0.5f);
        EXPECT_EQ(dock_->m_fOptimizerTrends[k][1], 0.0f);
    }
}

TEST_F(Optimizer, TrendFollowsTheSliderAndTheButtonRestoresTheStoredOne)
{
    HDRSlider *gamma = dock_->m_pOptimizeGammaSlider;
    QPushButton *button = dock_->m_pOptimizeGammaButton;
    // A reference, so the checks below read the live record after each step.
    float &trend = dock_->m_fOptimizerTrends[1][1];
    // A silent set followed by an explicit valueUpdated behaves like a user move. The trend
    // becomes 70/100 - 0.5 = 0.2.
    gamma->setValueSilent(70);
    emit gamma->valueUpdated();
    EXPECT_NEAR(trend, 0.2f, 1e-6f);
    EXPECT_EQ(shell_->m_RecordedCalls, QStringList{QStringLiteral("updateCurrentPostProcessing")});
    EXPECT_TRUE(preset_.m_bAreaChanged);
    // Only the gamma record moved.
    EXPECT_EQ(dock_->m_fOptimizerTrends[2][1], 0.0f);

    // Checking the button zeroes the trend. A move to 80 while it is checked, then unchecking,
    // leaves 0.8 - 0.5 = 0.3.
    button->click();
    ASSERT_TRUE(button->isChecked());
    EXPECT_EQ(trend, 0.0f);
    gamma->setValueSilent(80);
    emit gamma->valueUpdated();
    button->click();
    ASSERT_FALSE(button->isChecked());
    EXPECT_NEAR(trend, 0.3f, 1e-6f);
    // The slider itself stays where the user left it.
    EXPECT_EQ(gamma->value(), 80);
}

// The stops are dark everywhere except a band between the optimum and the current value, with
// 0.001-wide dark edges. A current value above the optimum gives a differently coloured band than
// one below it, as in the cases 0.7 and 0.25.
TEST_F(Optimizer, GrooveStopsMarkTheOptimumAndTheBand)
{
    struct Case {
        float o, c;
        const char *stops;
    } cases[] = {
        {0.5f, 0.5f, kBrightMark},
        {0.5f, 0.7f,
         "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, stop:0.701000 #5f5f5f, "
         "stop:1 #5f5f5f"},
        {0.5f, 0.25f,
         "stop:0 #5f5f5f, stop:0.249000 #5f5f5f, stop:0.250000 #9f9f9f, stop:0.500000 #9f9f9f, stop:0.501000 #5f5f5f, "
         "stop:1 #5f5f5f"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HDRPostProcessingDockWidget::optimizerGrooveStops(c.o, c.c), QString::fromLatin1(c.stops))
            << c.o << " " << c.c;
}

TEST_F(Optimizer, ResetDeletesTheFileAndMarksTheOptimumInAnyLocale)
{
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    // Copied into a std::string because the pointer returned by setlocale may be overwritten by
    // the next setlocale call.
    const std::string oldNumeric = std::setlocale(LC_NUMERIC, nullptr);
    const QLocale oldLocale;
    // A German numeric locale writes a comma as the decimal separator. The loop checks that the
    // groove stops still come out with dots.
    for (const char *locale : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        // Locales that are not installed on the machine are skipped.
        if (!std::setlocale(LC_NUMERIC, locale))
            continue;
        if (std::string(locale) != "C")
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The file is written again on each pass, because the reset deletes it.
        QFile file(shell_->m_strFolder + QStringLiteral("optimizer.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[x]\n");
        file.close();
        // A trend is moved first, so the reset has something to clear.
        dock_->m_pOptimizeColorSlider->setValueSilent(90);
        emit dock_->m_pOptimizeColorSlider->valueUpdated();
        // Empties the recorded events and calls, so the checks below compare only what the reset
        // produced.
        clear();
        dock_->optimizeResetButtonClicked();
        EXPECT_FALSE(file.exists());
        EXPECT_EQ(events_, QStringList{QStringLiteral("0454_OptimizerReset")});
        EXPECT_EQ(shell_->m_RecordedCalls, rerun());
        for (HDRSlider *slider : sliders()) {
            EXPECT_EQ(slider->value(), 50);
            EXPECT_TRUE(groove(slider).contains(QLatin1String(kBrightMark))) << groove(slider).toStdString();
        }
        for (const auto &record : dock_->m_fOptimizerTrends)
            EXPECT_EQ(record[1], 0.0f);
    }
    std::setlocale(LC_NUMERIC, oldNumeric.c_str());
    QLocale::setDefault(oldLocale);
}

// Outside the post-processing stage the items and trends are still reset, but no shell call is
// recorded.
TEST_F(Optimizer, ResetOutsideThePostProcessingStageRerunsNothing)
{
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    shell_->m_bStage = false;
    dock_->m_pOptimizeSharpenSlider->setValueSilent(10);
    emit dock_->m_pOptimizeSharpenSlider->valueUpdated();
    clear();
    dock_->optimizeResetButtonClicked();
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
    EXPECT_EQ(dock_->m_pOptimizeSharpenSlider->value(), 50);
    EXPECT_EQ(dock_->m_fOptimizerTrends[4][1], 0.0f);
}

// With the confirmation checkbox on, answering "Nein" leaves the value at 20 and records no event.
// Answering "Ja" resets it to 50.
TEST_F(Optimizer, ResetAsksWhenConfirmationsAreOn)
{
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(true);
    dock_->m_pOptimizeDenoiseSlider->setValueSilent(20);
    emit dock_->m_pOptimizeDenoiseSlider->valueUpdated();
    clear();
    answer(QStringLiteral("Nein"), -1);
    dock_->optimizeResetButtonClicked();
    EXPECT_EQ(questions_, QStringList{QStringLiteral("Alle Trends löschen?")});
    EXPECT_TRUE(events_.isEmpty());
    EXPECT_EQ(dock_->m_pOptimizeDenoiseSlider->value(), 20);
    answer(QStringLiteral("Ja"), -1);
    dock_->optimizeResetButtonClicked();
    EXPECT_EQ(dock_->m_pOptimizeDenoiseSlider->value(), 50);
}

TEST_F(Optimizer, BrowserAsksForToneValueAndClarityWhateverTheOption)
{
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    GUI::CComboBox *combo = dock_->m_pOptimizeTypComboBox;
    {
        // The signals are blocked, so setting index 2 records no type-change event and no shell
        // call.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(2);
    }
    // Gamma is on and contrast is off, so the browser button has to ask first. Answering No opens
    // no browser and changes nothing.
    dock_->m_pOptimizeGammaButton->setChecked(true);
    answer(QStringLiteral("Nein"), 6);
    dock_->m_pOptimizeTypBrowserButton->click();
    EXPECT_EQ(questions_, QStringList{QStringLiteral("Optimierungen einschalten?")});
    EXPECT_TRUE(events_.isEmpty());
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_FALSE(dock_->m_pOptimizeContrastButton->isChecked());

    // Yes switches both on; every type is rendered and the choice stays.
    answer(QStringLiteral("Ja"), 6);
    dock_->m_pOptimizeTypBrowserButton->click();
    EXPECT_TRUE(dock_->m_pOptimizeGammaButton->isChecked());
    EXPECT_TRUE(dock_->m_pOptimizeContrastButton->isChecked());
    EXPECT_EQ(events_, QStringList{QStringLiteral("0450_OptimizerBrowser")});
    EXPECT_EQ(browserNames_.size(), 8);
    EXPECT_EQ(browserCurrent_, 2);
    // Each variant's image starts with its own index, so every one of the eight types was
    // rendered.
    EXPECT_EQ(renderedTypes_, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Optimierungstyp: High Key"));

    // With both on nothing asks; closing without a choice brings the type back.
    questions_.clear();
    answer(QString(), -1);
    dock_->m_pOptimizeTypBrowserButton->click();
    EXPECT_TRUE(questions_.isEmpty());
    EXPECT_EQ(browserCurrent_, 6);
    EXPECT_EQ(combo->currentIndex(), 6);
}

// The two common buttons each record their own event and one update. The per-item buttons stay
// unchecked.
TEST_F(Optimizer, CommonButtonsRecordAndRerunWithoutTouchingTheItems)
{
    struct Case {
        QPushButton *button;
        const char *event;
    } cases[] = {{dock_->m_pOptimizeAllActiveButton, "0452_OptimizerOn"},
                 {dock_->m_pOptimizeAllInActiveButton, "0453_OptimizerOff"}};
    for (const Case &c : cases) {
        clear();
        c.button->click();
        EXPECT_EQ(events_, QStringList{QString::fromLatin1(c.event)});
        EXPECT_EQ(shell_->m_RecordedCalls, QStringList{QStringLiteral("updateCurrentPostProcessing")});
        for (QPushButton *item : {dock_->m_pOptimizeDenoiseButton, dock_->m_pOptimizeSharpenButton})
            EXPECT_FALSE(item->isChecked());
    }
    clear();
    // The combo change prints a trace line to stdout. The line is captured through gtest's
    // internal capture functions and searched for.
    testing::internal::CaptureStdout();
    dock_->m_pOptimizeTypComboBox->setCurrentIndex(3);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()"), std::string::npos);
    EXPECT_EQ(events_, QStringList{QStringLiteral("0451_OptimizerTypeChanged")});
}

} // namespace
