// The spline picker's presets, their recognition, the mirrors, the curve clipboard and the curve
// files, including files written by hand with values no picker would make.

#include "tests/postprocessing/PickerTestSupport.h"

#include "gui/ComboBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace PickerTest;

namespace {

// The curves as the presets are published, (x1, y1) .. (x6, y6); row 0 is "custom".
const float kGradation[12][12] = {
    {},
    {0, 0, .2f, .2f, .4f, .4f, .6f, .6f, .8f, .8f, 1, 1},
    {0, 0, .2f, .27f, .4f, .52f, .6f, .74f, .8f, .9f, 1, 1},
    {0, 0, .2f, .08f, .4f, .2f, .6f, .39f, .8f, .7f, 1, 1},
    {0, 0, .2f, .26f, .4f, .45f, .6f, .55f, .8f, .75f, 1, 1},
    {0, 0, .2f, .1f, .4f, .35f, .6f, .65f, .8f, .9f, 1, 1},
    {0, 0, .2f, .4f, .4f, .49f, .6f, .51f, .8f, .6f, 1, 1},
    {0, .2f, .2f, 0, .4f, .3f, .6f, .7f, .8f, 1, 1, .8f},
    {0, 0, .2f, .2f, .4f, .4f, .6f, .65f, .8f, .88f, 1, 1},
    {0, 0, .2f, .12f, .4f, .35f, .6f, .6f, .8f, .8f, 1, 1},
    {0, 0, .2f, .16f, .27f, .33f, .73f, .67f, .8f, .84f, 1, 1},
    {0, 1, .2f, .8f, .4f, .6f, .6f, .4f, .8f, .2f, 1, 0},
};
// The same layout for the effect category: row i goes with kEffectKeys[i], with x at even and y at
// odd indices.
const float kEffect[12][12] = {
    {},
    {0, 1, .2f, 1, .4f, 1, .6f, 1, .8f, 1, 1, 1},
    {0, 0, .2f, .02f, .4f, .04f, .6f, .2f, .8f, .8f, 1, 1},
    {0, 0, .2f, .15f, .4f, .85f, .6f, .85f, .8f, .15f, 1, 0},
    {0, 1, .2f, .8f, .4f, .2f, .6f, .04f, .8f, .02f, 1, 0},
    {0, 1, .15f, .8f, .3f, .3f, .7f, .3f, .85f, .8f, 1, 1},
    {0, 0, .2f, .1f, .4f, .35f, .6f, .65f, .8f, .9f, 1, 1},
    {0, 1, .2f, .9f, .4f, .65f, .6f, .35f, .8f, .1f, 1, 0},
    {0, 1, .2f, 1, .4f, 1, .6f, 1, .8f, .8f, 1, 0},
    {0, 0, .2f, .8f, .4f, 1, .6f, 1, .8f, 1, 1, 1},
    {0, 0, .2f, .8f, .4f, 1, .6f, 1, .8f, .8f, 1, 0},
    {0, .5f, .2f, .9f, .4f, 1, .6f, 1, .8f, .9f, 1, .5f},
};
// Item texts of the gradation combo, in item order; item 0 is custom.
const char *const kGradationKeys[12] = {
    "eSplGradation custom",     "eSplGradation linear",        "eSplGradation over exposed",
    "eSplGradation under exposed", "eSplGradation compress",   "eSplGradation expand",
    "eSplGradation compress intense", "eSplGradation overexpand", "eSplGradation bright light",
    "eSplGradation deep shadow", "eSplGradation Artwork",      "eSplGradation inverted"};
const char *const kEffectKeys[12] = {
    "eSplEffect custom",        "eSplEffect flat",             "eSplEffect lights",
    "eSplEffect midtones",      "eSplEffect shadows",          "eSplEffect extremes",
    "eSplEffect constant low",  "eSplEffect cut extremes",     "eSplEffect protect light",
    "eSplEffect protect shadow", "eSplEffect protect light&shadow", "eSplEffect centered"};

// A picker builds only the combo of its category, so whichever pointer is not null is the one in
// use.
GUI::CComboBox *combo(const HDRPositionPicker &p) { return p.m_pGradationComboBox ? p.m_pGradationComboBox : p.m_pEffectComboBox; }

// Sets the six curve points from interleaved x, y pairs: point i comes from indices 2i and 2i + 1.
void pushCurve(HDRPositionPicker &picker, const float *curve)
{
    for (int i = 0; i < 6; ++i)
        picker.setPoint(curve[2 * i], curve[2 * i + 1], unsigned(i));
}

TEST(SplinePresets, EveryItemLoadsItsPublishedCurveAndCustomLoadsNothing)
{
    struct Table {
        int category;
        const float (*curves)[12];
        const char *const *keys;
    };
    for (const Table &t : {Table{0, kGradation, kGradationKeys}, Table{1, kEffect, kEffectKeys}}) {
        SCOPED_TRACE(t.category);
        // Category 0 builds the gradation combo and category 1 the effect combo; the check below
        // requires the other one to be null.
        HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, t.category);
        GUI::CComboBox *box = combo(picker);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(t.category == 0 ? picker.m_pEffectComboBox : picker.m_pGradationComboBox, nullptr);
        ASSERT_EQ(box->count(), 12);
        for (int item = 0; item < 12; ++item)
            EXPECT_EQ(box->itemText(item), QString::fromUtf8(t.keys[item]));

        for (int item = 1; item < 12; ++item) {
            SCOPED_TRACE(item);
            // Every point starts at 0.3, so values past the twelfth reading 0 show that loading a
            // preset clears them.
            for (int k = 0; k < HDRPositionPicker::kPoints; ++k)
                picker.setPoint(0.3f, 0.3f, unsigned(k));  // every point, not only the curve's
            QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
            box->setCurrentIndex(item);
            // Selecting a preset emits valueUpdated once.
            EXPECT_EQ(updated.count(), 1);
            const Values v = values(picker);
            for (int k = 0; k < 12; ++k)
                EXPECT_EQ(v[k], t.curves[item][k]) << k;
            for (int k = 12; k < HDRPositionPicker::kValues; ++k)
                ASSERT_EQ(v[k], 0.0f) << k;

            // Keeps the loaded values to compare against after custom is chosen.
            const Values loaded = values(picker);
            box->setCurrentIndex(0);
            EXPECT_EQ(updated.count(), 1) << "custom emits nothing";
            EXPECT_EQ(values(picker), loaded) << "custom loads nothing";
        }
    }
}

TEST(SplinePresets, APushedCurveSelectsTheMatchingItemSilently)
{
    // Each case shifts preset 2 and may set a stray point; matchSplinePreset must select 2 only
    // when every coordinate is within 0.05 and no point beyond the curve sits at 0.2.
    struct Case {
        const char *name;
        float offset;  // added to every x and y of preset 2
        int strayPoint;  // a point beyond the curve set to 0.2, -1 none
        int want;
    };
    const Case cases[] = {
        {"exact", 0.0f, -1, 2},
        {"within 0.05", 0.04f, -1, 2},
        {"below within 0.05", -0.04f, -1, 2},
        {"beyond 0.05", 0.06f, -1, 0},
        {"stray point beyond the curve", 0.0f, 40, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 0);
        // Starting on preset 5 means a match has to move the combo, which gives the silence checks
        // something to catch.
        picker.setSplinePreset(0, 5);
        float curve[12];
        for (int k = 0; k < 12; ++k)
            curve[k] = kGradation[2][k] + c.offset;
        pushCurve(picker, curve);
        if (c.strayPoint >= 0)
            picker.setPoint(0.2f, 0.2f, unsigned(c.strayPoint));
        QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
        QSignalSpy changed(picker.m_pGradationComboBox, &QComboBox::currentIndexChanged);
        const Values pushed = values(picker);
        // Only the combo index changes: no valueUpdated, no currentIndexChanged and no change to
        // the values.
        picker.matchSplinePreset();
        EXPECT_EQ(picker.m_pGradationComboBox->currentIndex(), c.want);
        EXPECT_EQ(updated.count(), 0);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(values(picker), pushed);
    }
}

TEST(SplinePresets, MirrorsWorkFromACopyAndMakeTheCurveCustom)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 0);
    picker.setSplinePreset(0, 2);  // "eSplGradation over exposed"
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    // The horizontal mirror reverses the curve: point i gets x = 1 - x of point 5 - i and that
    // point's y, so the y values of preset 2 come back in reverse order.
    picker.m_pHorMirrorButton->click();
    const float wantX[6] = {0, .2f, .4f, .6f, .8f, 1};
    const float wantY[6] = {1, .9f, .74f, .52f, .27f, 0};
    Values v = values(picker);
    for (int i = 0; i < 6; ++i) {
        // 1 - 0.8 in float is not exactly 0.2, hence the tolerance on x.
        EXPECT_NEAR(v[2 * i], wantX[i], 1e-6) << i;
        EXPECT_FLOAT_EQ(v[2 * i + 1], wantY[i]) << i;
    }
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(picker.m_pGradationComboBox->currentIndex(), 0);

    picker.setSplinePreset(0, 2);
    // The vertical mirror keeps x and turns each y into 1 - y.
    picker.m_pVerMirrorButton->click();
    v = values(picker);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[2 * i], kGradation[2][2 * i]);
        EXPECT_FLOAT_EQ(v[2 * i + 1], 1.0f - kGradation[2][2 * i + 1]);
    }
    // Either mirror leaves a curve that the combo shows as custom.
    EXPECT_EQ(picker.m_pGradationComboBox->currentIndex(), 0);
}

TEST(SplinePresets, APresetBecomesTheDefaultsThatAResetRestores)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 1);
    // Choosing a preset also makes its curve the defaults, which are read back below.
    picker.setSplinePreset(1, 3);
    EXPECT_EQ(picker.splineCategory(), 1);
    EXPECT_EQ(picker.splinePresetIndex(), 3);
    Values defaults{};
    picker.getDefaultValues(defaults.data());
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(defaults[k], kEffect[3][k]);

    // Mouse y runs downward, so (0.4, 1 - 0.85) grabs the third handle of effect preset 3, which
    // sits at (0.4, 0.85).
    picker.mouseMove(0.4f, 1.0f - 0.85f);
    picker.mouseDrag(0.5f, 0.5f);
    ASSERT_EQ(picker.m_pEffectComboBox->currentIndex(), 0);
    ASSERT_NE(values(picker), defaults);
    // applyValues(true) loads the defaults, and the combo shows preset 3 again.
    picker.applyValues(true);
    EXPECT_EQ(values(picker), defaults);
    EXPECT_EQ(picker.m_pEffectComboBox->currentIndex(), 3);
}

// ---- Curve files --------------------------------------------------------------------------------

class CurveFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test writes its files into a fresh temporary directory.
        ASSERT_TRUE(dir_.isValid());
        shell_ = std::make_unique<CScriptedShell>();
        // The user folder is created here because the copy writes spline.ini into it.
        QDir().mkpath(shell_->getUserFolder());
    }
    void TearDown() override
    {
        // Removes the clipboard file so no curve carries over to another test.
        QFile::remove(shell_->getUserFolder() + QStringLiteral("spline.ini"));
        shell_.reset();
    }
    // Writes the text to a file in the temporary directory and returns its path; the file closes
    // when f goes out of scope, before the path is used.
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }

    QTemporaryDir dir_;
    std::unique_ptr<CScriptedShell> shell_;
};

TEST_F(CurveFiles, ACurveCopiedFromAGradationPickerPastesUnchangedIntoAnEffectPicker)
{
    HDRPositionPicker gradation(HDRPositionPicker::eSpline, QStringLiteral("A"), nullptr, 0);
    HDRPositionPicker effect(HDRPositionPicker::eSpline, QStringLiteral("B"), nullptr, 1);
    gradation.setSplinePreset(0, 10);
    // 0.123456789 has no short decimal form in float, so equal values after pasting show that the
    // copy loses no precision.
    gradation.setPoint(0.45f, 0.123456789f, 2);  // not a preset, and not a short decimal
    effect.setSplinePreset(1, 1);

    testing::internal::CaptureStdout();
    gradation.m_pToClipboardButton->click();
    const std::string trace = testing::internal::GetCapturedStdout();
    // Copying prints one line per point; the first and last points of preset 10 are checked.
    EXPECT_NE(trace.find("x1: 0 - y1: 0\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("x6: 1 - y6: 1\n"), std::string::npos) << trace;
    EXPECT_TRUE(QFile::exists(shell_->getUserFolder() + QStringLiteral("spline.ini")));

    QSignalSpy updated(&effect, &HDRPositionPicker::valueUpdated);
    // Pasting into a picker of the other category takes the values unchanged and leaves its combo
    // on custom.
    effect.m_pFromClipboardButton->click();
    EXPECT_EQ(updated.count(), 1);
    const Values a = values(gradation), b = values(effect);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(a[k], b[k]) << k;
    EXPECT_EQ(effect.m_pEffectComboBox->currentIndex(), 0);
}

TEST_F(CurveFiles, OnlyCompletePairsAreApplied)
{
    struct Case {
        const char *name;
        QByteArray text;
        int movedPoint;  // -1 none
    };
    // Only a pair with both x and y present moves a point: x3 with y3 moves point 3, while x2 and
    // x4 without y, and y5 without x, are ignored; a missing file reads as empty.
    const Case cases[] = {
        {"only the third pair", "[General]\nx3=0.5\ny3=0.9\n", 2},
        {"x without y", "[General]\nx2=0.3\nx4=0.1\ny5=0.2\n", -1},
        {"missing file", QByteArray(), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 0);
        picker.setSplinePreset(0, 1);
        const Values before = values(picker);
        const QString path = c.text.isNull() ? dir_.filePath(QStringLiteral("none.ini")) : write("c.ini", c.text);
        // The scripted shell answers the file dialog with this path.
        shell_->m_Answers = {path};
        QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
        picker.m_pLoadButton->click();
        // Even a load that moves nothing emits valueUpdated once.
        EXPECT_EQ(updated.count(), 1);
        const Values after = values(picker);
        for (int i = 0; i < 6; ++i) {
            if (i == c.movedPoint) {
                EXPECT_FLOAT_EQ(after[2 * i], 0.5f);
                EXPECT_FLOAT_EQ(after[2 * i + 1], 0.9f);
            } else {
                EXPECT_EQ(after[2 * i], before[2 * i]) << i;
                EXPECT_EQ(after[2 * i + 1], before[2 * i + 1]) << i;
            }
        }
        EXPECT_EQ(picker.m_pGradationComboBox->currentIndex(), 0) << "a load is custom, whatever was read";
    }
}

TEST_F(CurveFiles, SaveAndLoadGoThroughTheDialogsAndCancelDoesNothing)
{
    HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 0);
    picker.setSplinePreset(0, 7);
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);

    // With no answers queued, both dialogs count as cancelled.
    shell_->m_Answers.clear();
    picker.m_pSaveButton->click();
    picker.m_pLoadButton->click();
    EXPECT_EQ(shell_->m_iDialogs, 2);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(picker.m_pGradationComboBox->currentIndex(), 7);
    // Nothing was written into the temporary directory.
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());

    const QString path = dir_.filePath(QStringLiteral("my curve.ini"));
    shell_->m_Answers = {path};
    // Saving prints output, which is captured to keep the log quiet.
    testing::internal::CaptureStdout();
    picker.m_pSaveButton->click();
    testing::internal::GetCapturedStdout();
    // The file holds one key per coordinate, x1 to x6 and y1 to y6.
    QSettings written(path, QSettings::IniFormat);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(written.value(QStringLiteral("x%1").arg(k)).toFloat(), kGradation[7][2 * (k - 1)]);
        EXPECT_EQ(written.value(QStringLiteral("y%1").arg(k)).toFloat(), kGradation[7][2 * (k - 1) + 1]);
    }

    HDRPositionPicker other(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 0);
    shell_->m_Answers = {path};
    // A fresh picker loading the saved file gets preset 7's exact curve.
    other.m_pLoadButton->click();
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(values(other)[k], kGradation[7][k]);
}

TEST_F(CurveFiles, HandWrittenCurvesLoadAsTheyAreAndStillDraw)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *name;
        QByteArray text;
        float want[12];
    };
    // Values are taken as read: "nan" becomes NaN, text that is not a number, such as y3=abc,
    // becomes 0, and negatives, values above 1, and descending or equal x are all kept.
    const Case cases[] = {
        {"not a number", "x1=0\ny1=0\nx2=nan\ny2=nan\nx3=.4\ny3=abc\nx4=.6\ny4=.6\nx5=.8\ny5=.8\nx6=1\ny6=1\n",
         {0, 0, nan, nan, .4f, 0, .6f, .6f, .8f, .8f, 1, 1}},
        {"negative", "x1=-0.5\ny1=-2\nx2=.2\ny2=-0.1\nx3=.4\ny3=.4\nx4=.6\ny4=.6\nx5=.8\ny5=.8\nx6=1\ny6=1\n",
         {-.5f, -2, .2f, -.1f, .4f, .4f, .6f, .6f, .8f, .8f, 1, 1}},
        {"above 1", "x1=0\ny1=0\nx2=.2\ny2=.2\nx3=.4\ny3=7.5\nx4=.6\ny4=.6\nx5=.8\ny5=1.5\nx6=3\ny6=1e30\n",
         {0, 0, .2f, .2f, .4f, 7.5f, .6f, .6f, .8f, 1.5f, 3, 1e30f}},
        {"descending", "x1=1\ny1=0\nx2=.8\ny2=.2\nx3=.6\ny3=.4\nx4=.4\ny4=.6\nx5=.2\ny5=.8\nx6=0\ny6=1\n",
         {1, 0, .8f, .2f, .6f, .4f, .4f, .6f, .2f, .8f, 0, 1}},
        {"equal x", "x1=.5\ny1=0\nx2=.5\ny2=.2\nx3=.5\ny3=.4\nx4=.5\ny4=.6\nx5=.5\ny5=.8\nx6=.5\ny6=1\n",
         {.5f, 0, .5f, .2f, .5f, .4f, .5f, .6f, .5f, .8f, .5f, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 0);
        picker.setSplinePreset(0, 1);
        picker.loadSpline(write("bad.ini", c.text));
        const Values v = values(picker);
        for (int k = 0; k < 12; ++k) {
            if (std::isnan(c.want[k]))
                EXPECT_TRUE(std::isnan(v[k])) << k;
            else
                EXPECT_FLOAT_EQ(v[k], c.want[k]) << k;
        }
        // Drawing must still produce a pixmap from such curves.
        picker.redraw();
        EXPECT_FALSE(picker.m_pPictureLabel->pixmap().isNull());
        // A later drag constrains only the dragged handle, whatever its neighbours hold.
        picker.mouseMove(v[4], 1.0f - v[5]);
        picker.mouseDrag(0.5f, 0.5f);
        // After the drag the curve matches no preset.
        picker.matchSplinePreset();
        EXPECT_EQ(picker.m_pGradationComboBox->currentIndex(), 0);
    }
}

TEST(SplineWithoutPresets, AnUnknownCategoryOrDefaultBuildsAndDrawsWithoutACombo)
{
    // Category 2 has no preset table, so the picker builds neither combo.
    HDRPositionPicker stray(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 2);
    EXPECT_EQ(stray.m_pGradationComboBox, nullptr);
    EXPECT_EQ(stray.m_pEffectComboBox, nullptr);
    stray.setPoint(0.0f, 0.5f, 0);
    stray.setPoint(1.0f, 0.5f, 5);
    stray.setSplinePreset(2, 4);
    stray.applyValues(true);
    stray.matchSplinePreset();
    // After the mirror, point 0 takes x = 1 - 1 = 0 and y 0.5 from point 5, so (0, 0.5) still
    // grabs it.
    stray.m_pHorMirrorButton->click();
    stray.mouseMove(0.0f, 0.5f);
    // Dragging to mouse y 0.2 sets the value y to 1 - 0.2 = 0.8.
    stray.mouseDrag(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(values(stray)[1], 0.8f);
    EXPECT_FALSE(stray.m_pPictureLabel->pixmap().isNull());

    HDRPositionPicker picker(HDRPositionPicker::eSpline, QStringLiteral("Curve"), nullptr, 0);
    picker.setSplinePreset(0, 4);
    // Indices outside 0..11 are ignored: the preset, the combo and the defaults stay on 4.
    for (int index : {12, -1, 1000}) {
        picker.setSplinePreset(0, index);
        EXPECT_EQ(picker.splinePresetIndex(), 4) << index;
        EXPECT_EQ(picker.m_pGradationComboBox->currentIndex(), 4) << index;
    }
    // So applying the defaults gives preset 4's curve.
    picker.applyValues(true);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(values(picker)[k], kGradation[4][k]);
}

} // namespace
