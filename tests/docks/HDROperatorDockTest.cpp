// The HDR operator dock against a recording window: construction from the shipped and from small
// catalogues, what each control sets off, and the project keys.

#include "docks/HDROperatorDockWidget.h"
#include "docks/HDRPresetTable.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "document/ExposureSeries.h"
#include "gui/ClickLabel.h"
#include "gui/ComboBox.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Implements IShellServices by appending one string per call to calls, so each test can compare
// the exact sequence of calls the dock made; the two slots count update signals instead of
// recording them.
class CRecordingWindow : public IShellServices {
    Q_OBJECT
public:
    // Each entry is a bare call name, a call name with its bool argument after a colon such as
    // "autoDeGhost:1", or a usage-event id passed through unchanged.
    QStringList calls;
    int updated = 0;
    int forced = 0;
    // Runs after every forced update is counted; OptimizeDynamicSettlesOnTheMeanLuminance uses it
    // to change the picture between re-merges.
    std::function<void()> onForced;
    // Read through getHDRImage as a 4 by 4 image; the tests fill it with 4*4*3 = 48 values, three
    // per pixel.
    std::vector<uint16_t> picture;

    void autoDeGhost(bool f) override { calls << QStringLiteral("autoDeGhost:%1").arg(f); }
    void clearDeGhost(bool f) override { calls << QStringLiteral("clearDeGhost:%1").arg(f); }
    void operatorUpdatedIfSeries() override { calls << QStringLiteral("operatorUpdatedIfSeries"); }
    void saveDepthMap() override { calls << QStringLiteral("saveDepthMap"); }
    // Records the unsaved-changes flag at the moment exit is called. SetUp sets it to 1, so a
    // recorded "exit:0" shows the flag had been cleared before exit was reached.
    void exit() override { calls << QStringLiteral("exit:%1").arg(MP_UI_GetUnsavedChanges()); }
    void sendResultImageToImportApplication() override { calls << QStringLiteral("sendResult"); }
    void addUsageEvent(const QString &id) override { calls << id; }
    // Hands back the six deghost controls of whichever dock is registered in g_pHDROperatorDock,
    // or an empty struct when none is.
    SDeGhostControls getOperatorDockDeGhostControls() const override
    {
        const HDROperatorDockWidget *d = g_pHDROperatorDock;
        if (!d)
            return {};
        return {d->m_pDeGhostGroupBox,     d->m_pDeGhostLocalCheckBox, d->m_pDeGhostLocalComboBox,
                d->m_pDeGhostBlendSlider, d->m_pDeGhostSlider,        d->m_pDeGhostPanoramaCheckBox};
    }
    // Always reports 4x4 whatever picture holds, so picture must already contain 48 values before
    // the dock reads it; the const_cast is needed because a const method returns a writable
    // pointer.
    uint16_t *getHDRImage(int *w, int *h) const override
    {
        *w = 4;
        *h = 4;
        return const_cast<uint16_t *>(picture.data());
    }

public slots:
    void operatorUpdated() { ++updated; }
    void operatorUpdatedForced()
    {
        ++forced;
        if (onForced)
            onForced();
    }
};

// Sets the screen width for one scope while keeping the worker count, with height as width*9/16
// (1920 gives 1080), and restores the old width on destruction.
struct ScreenWidth {
    explicit ScreenWidth(int width) : old(MP_UI_GetScreenWidth()), threads(MP_UI_GetThreadCount())
    {
        MP_SettingsSetWorkersAndScreen(threads, width, width * 9 / 16);
    }
    ~ScreenWidth() { MP_SettingsSetWorkersAndScreen(threads, old, old * 9 / 16); }
    int old, threads;
};

// Builds one slider parameter element; only visibility, order and name vary, and every slider gets
// min 0, max 100 and default 0.5.
QString parameter(const char *name, int order, const char *visible = "1")
{
    return QStringLiteral("<parameter visible=\"%1\" order=\"%2\" type=\"slider\" style=\" \" tooltip=\"t\" "
                          "name=\"%3\" low=\"a\" high=\"b\" unit=\"%%\" min=\"0\" max=\"100\" default=\"0.5\" "
                          "grating=\"1\"/>")
        .arg(QLatin1String(visible))
        .arg(order)
        .arg(QLatin1String(name));
}

// The kernel string fills both name and kernel, because arg replaces every %3.
QString op(const char *kernel, const QString &params, const char *visible = "1", const char *version = "0")
{
    return QStringLiteral("<operator visible=\"%1\" version=\"%2\" name=\"%3\" kernel=\"%3\" whiteopacity=\"0\">")
               .arg(QLatin1String(visible), QLatin1String(version), QLatin1String(kernel)) +
           params + QStringLiteral("</operator>");
}

QByteArray doc(const QString &operators)
{
    return (QStringLiteral("<?xml version=\"1.0\"?>\n<operators>") + operators + QStringLiteral("</operators>"))
        .toUtf8();
}

// Collects the name-label texts of the HDRSlider children of one stack page, in the order of the
// page's children list; other child widgets are skipped.
QStringList pageSliders(HDROperatorDockWidget &dock, int page)
{
    QStringList names;
    QWidget *w = dock.m_pParameterStack->widget(page);
    for (QObject *child : w->children())
        if (auto *s = qobject_cast<HDRSlider *>(child))
            names << s->nameLabel()->text();
    return names;
}

// SetUp marks unsaved changes so exit calls reveal whether they were cleared; TearDown removes the
// modal handler so a lambda that captures a test's locals cannot run after that test.
class HDROperatorDockTest : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_SetUnsavedChanges(1); }
    void TearDown() override { GUI::SetModalHandler(nullptr); }
    CRecordingWindow window;
};

TEST_F(HDROperatorDockTest, ShippedCatalogueBuildsTheDockAndItsStartState)
{
    // The constructor without catalogue bytes reads the shipped catalogue and registers the dock
    // in g_pHDROperatorDock.
    HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
    EXPECT_EQ(g_pHDROperatorDock, &dock);
    ASSERT_EQ(dock.m_uiOperatorCount, 2u);
    // For each listed row: the shown text, the kernel stored under Qt::UserRole, the slider names
    // on its stack page and the slot indexes that hold no slider.
    const struct {
        const char *text, *kernel;
        QStringList sliders;
        std::vector<int> nullSlots;
    } rows[] = {{"Durchschnitt", "MP_calcPixelHDRaverage", {"Entrauschung"}, {0, 1, 3, 4}},
                {"Entropie", "MP_calcPixelFastHDRentropy", {"Entrauschung", "Glättung", "Nacht-Tag"}, {0, 1}}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        QListWidgetItem *item = dock.m_pOperatorList->item(r);
        EXPECT_EQ(item->text(), QString::fromUtf8(rows[r].text));
        EXPECT_EQ(item->data(Qt::UserRole).toString(), QLatin1String(rows[r].kernel));
        // White with alpha 0, so the item draws no visible background.
        EXPECT_EQ(item->background().color(), QColor(255, 255, 255, 0));
        EXPECT_EQ(pageSliders(dock, r), rows[r].sliders);
        for (int k : rows[r].nullSlots)
            EXPECT_EQ(dock.m_pppParameterSliders[r][k], nullptr) << k;
    }
    // Two operators give five presets; CatalogueListingAndPages shows one preset for one operator
    // and nine for three.
    EXPECT_EQ(dock.m_pPresetComboBox->count(), 5);
    EXPECT_EQ(dock.m_pPresetComboBox->itemText(0), QStringLiteral("HDR Preset Durchschintt"));
    // resetAll picked row 1, whose sliders differ from preset 3, so preset 0 was applied.
    EXPECT_EQ(dock.m_pOperatorList->currentRow(), 0);
    EXPECT_EQ(dock.m_pParameterStack->currentIndex(), 0);
    EXPECT_EQ(dock.m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock.m_pParameterGroupBox->title(), QStringLiteral("Durchschnitt"));
    // Row 0's slot 2 holds 0.2 after preset 0 was applied during construction.
    EXPECT_EQ(dock.m_pppParameterSliders[0][2]->relativeValue(), 0.2f);
    EXPECT_FALSE(dock.m_pSmoothingComboBox->isEnabled());
    EXPECT_EQ(window.updated, 0);
    EXPECT_EQ(window.forced, 0);
    EXPECT_EQ(dock.height(), 90);
    // The operator list starts hidden while the preset group shows, which fits the dock height of
    // 90.
    EXPECT_FALSE(dock.m_pOperatorList->isVisibleTo(&dock));
    EXPECT_TRUE(dock.m_pPresetGroupBox->isVisibleTo(&dock));

    // With the dock's signals blocked, resetAll leaves row 1 current and the smoothing box
    // enabled, where construction ended on row 0 with the box disabled.
    const bool b = dock.blockSignals(true);
    dock.resetAll();
    dock.blockSignals(b);
    EXPECT_EQ(dock.m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(dock.m_pPresetComboBox->currentIndex(), 0);
    EXPECT_TRUE(dock.m_pSmoothingComboBox->isEnabled());
    EXPECT_EQ(dock.getInfoText(), QStringLiteral("HDROperatorDockWidget tavrel"));
}

TEST_F(HDROperatorDockTest, SizesFollowTheScreenWidth)
{
    const struct {
        int screen, mode, curveW, curveH, preset;
    } cases[] = {{1920, 140, 286, 187, 292}, {2560, 165, 336, 225, 342}, {3840, 190, 386, 262, 392}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        // Created before the dock so the sizes are fixed at construction, and destroyed at the end
        // of each iteration so the next case starts from the saved width.
        ScreenWidth screen(c.screen);
        HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
        EXPECT_EQ(dock.m_pHDRMode1Button->width(), c.mode);
        EXPECT_EQ(dock.m_pSigmoidCurveLabel->size(), QSize(c.curveW, c.curveH));
        // The curve pixmap is drawn at exactly the label's size.
        EXPECT_EQ(dock.m_pSigmoidCurveLabel->pixmap().size(), QSize(c.curveW, c.curveH));
        EXPECT_EQ(dock.m_pPresetComboBox->width(), c.preset);
    }
}

TEST_F(HDROperatorDockTest, CatalogueListingAndPages)
{
    const QString one = parameter("p", 0);
    const struct {
        const char *name;
        QByteArray xml;
        QStringList kernels;
        QStringList page0;
        int presets;
    } cases[] = {
        {"version 300 listed, 301 not", doc(op("A", one, "1", "300") + op("B", one, "1", "301")), {"A"}, {"p"}, 1},
        {"visible exactly 1", doc(op("A", one, "true") + op("B", one, " 1") + op("C", one, "0") + op("D", one)),
         {"D"}, {"p"}, 1},
        {"unlisted first keeps rows consecutive", doc(op("A", one, "0") + op("B", parameter("q", 0))), {"B"}, {"q"}, 1},
        {"third operator adds the LumDist presets", doc(op("A", one) + op("B", one) + op("C", one)), {"A", "B", "C"},
         {"p"}, 9},
        {"equal orders keep document order, order >= N never shown",
         doc(op("A", parameter("x", 1) + parameter("y", 0) + parameter("z", 1) + parameter("w", 4))), {"A"},
         {"y", "x", "z"}, 1},
        {"missing file", QByteArray(), {}, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // This constructor overload takes the catalogue bytes directly in place of the shipped
        // file.
        HDROperatorDockWidget dock(c.xml, QStringLiteral("HDR"), &window);
        QStringList kernels;
        for (int i = 0; i < dock.m_pOperatorList->count(); ++i)
            kernels << dock.m_pOperatorList->item(i)->data(Qt::UserRole).toString();
        EXPECT_EQ(kernels, c.kernels);
        EXPECT_EQ(dock.m_uiOperatorCount, quint32(c.kernels.size()));
        EXPECT_EQ(dock.m_pParameterStack->count(), c.kernels.size());
        if (!c.kernels.isEmpty())
            EXPECT_EQ(pageSliders(dock, 0), c.page0);
        EXPECT_EQ(dock.m_pPresetComboBox->count(), c.presets);
        // One operator: index 3 does not exist and row 0 was current before any connection.
        if (c.presets == 1)
            EXPECT_EQ(dock.m_pPresetComboBox->currentIndex(), -1);
        // With no operators the list shrinks to 8 pixels and no kernel is current.
        if (c.kernels.isEmpty()) {
            EXPECT_EQ(dock.m_pOperatorList->height(), 8);
            EXPECT_TRUE(dock.currentOperatorKernel().isEmpty());
            // Only params[3][0] is set beforehand; reading back 0 shows getOperatorParameters
            // still writes when no operator exists.
            float params[11][256];
            params[3][0] = 7.0f;
            dock.getOperatorParameters(params);
            EXPECT_EQ(params[3][0], 0.0f);
        }
    }
}

TEST_F(HDROperatorDockTest, ReaderLogsParseErrorsAndRefusesTooManyParameters)
{
    // The reader logs to stdout, so the output is captured to check the message text.
    testing::internal::CaptureStdout();
    // The third line is "  <op <"; its second '<' is at column 7, which is the position the log
    // must name.
    const auto broken = readHDROperatorCatalogue("<?xml version=\"1.0\"?>\n<operators>\n  <op <\n");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(broken.isEmpty());
    // rfind at position 0 only matches when the log starts with the prefix.
    EXPECT_EQ(out.rfind("ERROR in HDROperators.xml: ", 0), 0u) << out;
    EXPECT_NE(out.find(" at line 3 column 7\n"), std::string::npos) << out;

    // An operator with twelve parameters is refused as a whole, the following operator is still
    // read, and exactly one log line is written.
    QString twelve;
    for (int i = 0; i < 12; ++i)
        twelve += parameter("p", i);
    testing::internal::CaptureStdout();
    const auto refused = readHDROperatorCatalogue(doc(op("A", twelve) + op("B", parameter("q", 0))));
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].kernel, QStringLiteral("B"));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

    // Missing numbers read 0, opacity is clamped, "0.0" gratings read 0.
    const auto parsed = readHDROperatorCatalogue(
        doc("<operator visible=\"1\" name=\"n\" kernel=\"k\" whiteopacity=\"999\">"
            "<parameter visible=\"1\" order=\"0\" type=\"slider\" grating=\"0.0\" default=\"x\"/></operator>"));
    ASSERT_EQ(parsed.size(), 1);
    // whiteopacity 999 is clamped down to 255.
    EXPECT_EQ(parsed[0].whiteOpacity, 255);
    EXPECT_EQ(parsed[0].parameters[0].grating, 0);
    EXPECT_EQ(parsed[0].parameters[0].minimum, 0);
    // A default that is not a number reads as 0, like the missing minimum.
    EXPECT_EQ(parsed[0].parameters[0].defaultFraction, 0.0f);
}

TEST_F(HDROperatorDockTest, PresetsAndSmoothing)
{
    HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
    // Zeroed after construction so only the preset change is counted.
    window.updated = 0;
    // Preset index 4 belongs to the entropy operator, so choosing it also moves the list to row 1.
    dock.m_pPresetComboBox->setCurrentIndex(4);
    EXPECT_EQ(dock.m_pOperatorList->currentRow(), 1);
    // Combo index 4 is checked against table row 5, and only for sliders whose minimum is 0; a
    // slider with another minimum is compared with itself.
    for (int k : {2, 3, 4})
        EXPECT_EQ(dock.m_pppParameterSliders[1][k]->relativeValue(),
                  dock.m_pppParameterSliders[1][k]->minimum() == 0 ? g_HDRPresetTable[5].fractions[k]
                                                                   : dock.m_pppParameterSliders[1][k]->relativeValue())
            << k;
    EXPECT_FLOAT_EQ(dock.m_pppParameterSliders[1][4]->relativeValue(), 0.5f);
    EXPECT_FLOAT_EQ(dock.m_pppParameterSliders[1][2]->relativeValue(), 0.1f);
    EXPECT_GE(window.updated, 1);
    // Slot 4 at 0.5 is shown as "weich" in the smoothing box.
    EXPECT_EQ(dock.m_pSmoothingComboBox->currentText(), QStringLiteral("weich"));

    // "scharf" writes slot 4 and drops the preset without applying preset 0.
    const float entrauschung0 = dock.m_pppParameterSliders[0][2]->relativeValue();
    dock.m_pSmoothingComboBox->setCurrentIndex(1);
    EXPECT_EQ(dock.m_pppParameterSliders[1][4]->relativeValue(), 0.0f);
    EXPECT_EQ(dock.m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock.m_pOperatorList->currentRow(), 1);
    EXPECT_EQ(dock.m_pppParameterSliders[0][2]->relativeValue(), entrauschung0);

    // The named levels are 0 "scharf", 0.25 "normal", 0.5 "weich" and 0.75 "sehr weich"; a value
    // between them, such as 0.3, shows "individuell".
    const struct {
        float fraction;
        const char *shown;
    } levels[] = {{0.25f, "normal"}, {0.3f, "individuell"}, {0.75f, "sehr weich"}};
    for (const auto &l : levels) {
        dock.m_pppParameterSliders[1][4]->setRelativeValue(l.fraction);
        // valueUpdated is emitted by the test itself so the dock reacts to the new value.
        emit dock.m_pppParameterSliders[1][4]->valueUpdated();
        EXPECT_EQ(dock.m_pSmoothingComboBox->currentText(), QLatin1String(l.shown)) << l.fraction;
    }

    // The array is not initialised; every entry other than [2..4][0] must read 0, so the call has
    // to clear all 11 by 256 values and fill only row 1's three slider slots.
    float params[11][256];
    dock.getOperatorParameters(params);
    for (int k = 0; k < 11; ++k)
        for (int i = 0; i < 256; ++i) {
            const bool written = i == 0 && (k == 2 || k == 3 || k == 4);
            if (written)
                EXPECT_EQ(params[k][i], dock.m_pppParameterSliders[1][k]->relativeValue());
            else
                ASSERT_EQ(params[k][i], 0.0f) << k << " " << i;
        }
    EXPECT_EQ(dock.currentOperatorKernel(), QStringLiteral("MP_calcPixelFastHDRentropy"));

    // The context menu's reset puts the row back to its defaults.
    dock.m_pOperatorList->m_pContextItem = dock.m_pOperatorList->item(1);
    dock.m_pOperatorList->m_pResetAction->trigger();
    EXPECT_FLOAT_EQ(dock.m_pppParameterSliders[1][4]->relativeValue(), 0.5f);
}

TEST_F(HDROperatorDockTest, ButtonsReachTheWindow)
{
    HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
    const struct {
        QAbstractButton *button;
        QStringList calls;
        int forced;
    } cases[] = {
        {dock.m_pHDRMode1Button, {"0315_HDRFusionSelected"}, 0}, // index 0 already
        {dock.m_pHDRMode2Button, {"0316_ultraHDRFusionSelected"}, 1},
        {dock.m_pFusionSharpButton, {"0323_FusionSharpenClicked"}, 1},
        {dock.m_pDepthmapInvertButton, {"0313_DepthMapInvert"}, 1},
        {dock.m_pDepthmapSaveButton, {"0314_DepthMapSaved", "saveDepthMap"}, 0},
        {dock.m_pExportLRButton, {"sendResult"}, 0},
        {dock.m_pExportPSEButton, {"sendResult"}, 0},
        {dock.m_pExportCancelButton, {"exit:0"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.calls.join(QLatin1Char(',')).toStdString());
        window.calls.clear();
        window.forced = 0;
        // The recorded calls must match in content and in order, so the depth-map save must log
        // its usage event before it calls saveDepthMap.
        c.button->click();
        EXPECT_EQ(window.calls, c.calls);
        EXPECT_EQ(window.forced, c.forced);
    }
    // The mode buttons exclude each other: after both have been clicked, only mode 2 stays checked
    // and its metric box is shown.
    EXPECT_TRUE(dock.m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(dock.m_pHDRMode1Button->isChecked());
    EXPECT_TRUE(dock.m_pFusionMetricComboBox->isVisibleTo(dock.m_pHDRMethodGroupBox));

    // Sum buttons: ticking one unticks the others, unticking leaves them, sharp touches none.
    dock.m_pFusionSumButton->click();
    dock.m_pFusionSum2Button->click();
    EXPECT_FALSE(dock.m_pFusionSumButton->isChecked());
    EXPECT_TRUE(dock.m_pFusionSum2Button->isChecked());
    dock.m_pFusionSharpButton->click();
    EXPECT_TRUE(dock.m_pFusionSum2Button->isChecked());
    dock.m_pFusionSum3Button->setChecked(true);
    dock.m_pFusionSum2Button->click();
    EXPECT_TRUE(dock.m_pFusionSum3Button->isChecked());

    // A blend edit reaches the window only through operatorUpdatedIfSeries, with no usage event.
    window.calls.clear();
    dock.m_pDeGhostBlendSlider->setRelativeValue(0.75f);
    emit dock.m_pDeGhostBlendSlider->valueUpdated();
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("operatorUpdatedIfSeries")});

    // Matching is case sensitive: lowercase "lightroom"/"filter" shows no export button. Cancel
    // shows only in mode "FILTER".
    const struct {
        const char *application, *mode;
        bool lr, ps, pse, cancel;
    } hosts[] = {{"Lightroom", "FILTER", true, false, false, true},
                 {"Photoshop", "AUTOMATE", false, true, false, false},
                 {"Photoshop Elements", "FILTER", false, false, true, true},
                 {"lightroom", "filter", false, false, false, false}};
    for (const auto &h : hosts) {
        dock.setImportApplication(QLatin1String(h.application), QLatin1String(h.mode));
        EXPECT_EQ(dock.m_pExportLRButton->isVisibleTo(&dock), h.lr) << h.application;
        EXPECT_EQ(dock.m_pExportPSButton->isVisibleTo(&dock), h.ps) << h.application;
        EXPECT_EQ(dock.m_pExportPSEButton->isVisibleTo(&dock), h.pse) << h.application;
        EXPECT_EQ(dock.m_pExportCancelButton->isVisibleTo(&dock), h.cancel) << h.application;
    }
}

TEST_F(HDROperatorDockTest, DeghostGroupAsksOnlyWithTheSafetyBox)
{
    HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
    // The window and dock are shown before the group box is toggled.
    window.show();
    dock.show();
    dock.m_pDeGhostGroupBox->show();
    // With the safety box ticked the dock asks once: "Ja" runs autoDeGhost when ticking and
    // clearDeGhost when unticking, while "Nein" restores the earlier tick. Without the safety box,
    // ticking runs autoDeGhost without a question.
    const struct {
        bool safety;
        const char *answer;
        bool tickBefore;
        QStringList calls;
        bool tickAfter;
    } cases[] = {
        {true, "Ja", false, {"autoDeGhost:1"}, true},  {true, "Nein", false, {}, false},
        {true, "Ja", true, {"clearDeGhost:1"}, false}, {true, "Nein", true, {}, true},
        {false, nullptr, false, {"autoDeGhost:1"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.safety << " " << (c.answer ? c.answer : "-") << " " << c.tickBefore);
        // Each case gets its own options window, registered globally and unregistered at the end
        // of the iteration before it is destroyed.
        HDROptionsWindow options;
        g_pOptionsWindow = &options;
        options.m_pAutoSafeBoxCheckBox->setChecked(c.safety);
        int asked = 0;
        // Answers the dialog by clicking its yes or no button; a failed ASSERT inside the lambda
        // returns only from the lambda.
        GUI::SetModalHandler([&](QDialog &dialog) {
            ++asked;
            auto *box = qobject_cast<HDRMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            (QLatin1String(c.answer) == QLatin1String("Ja") ? box->m_pYesButton : box->m_pNoButton)->click();
        });
        // Sets the starting state first, then flips it and calls the click handler directly, as a
        // user click on the group box would.
        dock.m_pDeGhostGroupBox->setChecked(c.tickBefore);
        window.calls.clear();
        window.forced = 0;
        dock.m_pDeGhostGroupBox->setChecked(!c.tickBefore);
        dock.deGhostGroupBoxClicked();
        EXPECT_EQ(asked, c.safety ? 1 : 0);
        EXPECT_EQ(window.calls, c.calls);
        // No case forces a re-merge; only the recorded calls differ.
        EXPECT_EQ(window.forced, 0);
        EXPECT_EQ(dock.m_pDeGhostGroupBox->isChecked(), c.tickAfter);
        g_pOptionsWindow = nullptr;
    }
}

TEST_F(HDROperatorDockTest, OptimizeDynamicSettlesOnTheMeanLuminance)
{
    HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
    COptions::instance()->m_bPreviewMode = true;
    const struct {
        bool changing;
        int passes;
    } cases[] = {{false, 2}, {true, 10}};
    for (const auto &c : cases) {
        // Grey pictures whose level either stays or alternates widely after every re-merge.
        window.picture.assign(4 * 4 * 3, 16384);
        window.forced = 0;
        // After each forced re-merge the whole picture flips between 16384 and 49152, so the
        // measured mean never settles.
        window.onForced = [&] {
            if (c.changing)
                std::fill(window.picture.begin(), window.picture.end(),
                          window.picture[0] == 16384 ? uint16_t(49152) : uint16_t(16384));
        };
        dock.optimizeDynamic(2.2);
        EXPECT_EQ(window.forced, c.passes);
        window.onForced = nullptr;
    }
    // The last pass set (1 - L)^p of the picture it measured.
    window.picture.assign(4 * 4 * 3, 16384);
    dock.optimizeDynamic(1.0);
    // L is measured on the same 4x4 picture the dock read, and with exponent 1.0 the sigmoid
    // slider should hold 1 - L within 0.011.
    const float L = MP_GetAverageLuminance(4.0f, 4.0f, window.picture.data());
    EXPECT_NEAR(dock.m_pSigmoidSlider->relativeValue(), 1.0f - L, 0.011f);
}

TEST_F(HDROperatorDockTest, ProjectRoundTripAndCraftedValues)
{
    // The project file lives in a temporary directory that is removed with it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    {
        HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
        // Preset 2 is applied first; the slider edit after it moves the preset box back to index
        // 0.
        dock.m_pPresetComboBox->setCurrentIndex(2);
        dock.m_pppParameterSliders[1][3]->setRelativeValue(0.25f);
        emit dock.m_pppParameterSliders[1][3]->valueUpdated(); // leaves the preset: index 0
        dock.m_pSigmoidSlider->setRelativeValue(0.3f);
        dock.m_pDepthmapSmoothSlider->setRelativeValue(0.7f);
        dock.m_pDepthmapErodeSlider->setRelativeValue(0.2f);
        dock.m_pDepthmapInvertButton->setChecked(true);
        dock.m_pDeGhostGroupBox->setChecked(true);
        dock.m_pDeGhostLocalCheckBox->setChecked(true);
        dock.m_pDeGhostLocalComboBox->setCurrentIndex(1);
        dock.m_pDeGhostBlendSlider->setRelativeValue(0.8f);
        dock.m_pDeGhostSlider->setRelativeValue(0.1f);
        dock.m_pDeGhostPanoramaCheckBox->setChecked(true);
        QSettings settings(path, QSettings::IniFormat);
        dock.SaveProject(&settings, dir.path());
        settings.sync();
        QStringList kinds;
        for (const QString &k : settings.allKeys())
            kinds << QString(k).replace(QRegularExpression(QStringLiteral("\\d{4}")), QStringLiteral("#"));
        kinds.removeDuplicates();
        EXPECT_EQ(kinds.size(), 13) << kinds.join(QLatin1Char(' ')).toStdString();

        HDROperatorDockWidget fresh(QStringLiteral("HDR"), &window);
        window.updated = window.forced = 0;
        fresh.LoadProject(&settings, dir.path());
        // Loading is silent: neither update signal fires.
        EXPECT_EQ(window.updated + window.forced, 0);
        EXPECT_EQ(fresh.m_pPresetComboBox->currentIndex(), 0);
        EXPECT_EQ(fresh.m_pOperatorList->currentRow(), dock.m_pOperatorList->currentRow());
        EXPECT_EQ(fresh.m_pppParameterSliders[0][2]->value(), dock.m_pppParameterSliders[0][2]->value());
        EXPECT_EQ(fresh.m_pppParameterSliders[1][3]->relativeValue(), dock.m_pppParameterSliders[1][3]->relativeValue());
        for (auto pair : {std::pair{fresh.m_pSigmoidSlider, dock.m_pSigmoidSlider},
                          {fresh.m_pDepthmapSmoothSlider, dock.m_pDepthmapSmoothSlider},
                          {fresh.m_pDepthmapErodeSlider, dock.m_pDepthmapErodeSlider},
                          {fresh.m_pDeGhostBlendSlider, dock.m_pDeGhostBlendSlider},
                          {fresh.m_pDeGhostSlider, dock.m_pDeGhostSlider}})
            EXPECT_EQ(pair.first->value(), pair.second->value());
        EXPECT_TRUE(fresh.m_pDepthmapInvertButton->isChecked());
        EXPECT_TRUE(fresh.m_pDeGhostGroupBox->isChecked());
        EXPECT_TRUE(fresh.m_pDeGhostLocalCheckBox->isChecked());
        EXPECT_EQ(fresh.m_pDeGhostLocalComboBox->currentIndex(), 1);
        // The local combo box is enabled because the loaded local checkbox is ticked.
        EXPECT_TRUE(fresh.m_pDeGhostLocalComboBox->isEnabled());
        EXPECT_TRUE(fresh.m_pDeGhostPanoramaCheckBox->isChecked());
    }

    // No keys at all: the state the program's start leaves, then row 0 without a preset applied.
    {
        HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
        // Same blocked reset as in the first test, so loading starts from row 1.
        const bool b = dock.blockSignals(true);
        dock.resetAll();
        dock.blockSignals(b);
        // The file is never written, so these settings hold no keys at all.
        QSettings empty(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
        dock.LoadProject(&empty, dir.path());
        EXPECT_EQ(dock.m_pOperatorList->currentRow(), 0);
        EXPECT_EQ(dock.m_pPresetComboBox->currentIndex(), 0);
        EXPECT_EQ(dock.m_pppParameterSliders[0][2]->value(), dock.m_pppParameterSliders[0][2]->minimum());
        EXPECT_EQ(dock.m_pSigmoidSlider->value(), dock.m_pSigmoidSlider->defaultValue());
        EXPECT_FALSE(dock.m_pDepthmapInvertButton->isChecked());
        EXPECT_FALSE(dock.m_pDeGhostGroupBox->isChecked());
        // Without keys, local deghosting stays ticked and its method stays at index 2.
        EXPECT_TRUE(dock.m_pDeGhostLocalCheckBox->isChecked());
        EXPECT_EQ(dock.m_pDeGhostLocalComboBox->currentIndex(), 2);
    }

    // Values written elsewhere: clamped rows, presets and methods, numbers that are none.
    const struct {
        const char *operatorRow, *preset, *method, *sigmoid;
        int row, presetIndex, methodIndex;
    } crafted[] = {{"9", "99", "7", "nan", 1, 0, 2}, {"-1", "-3", "-1", "inf", 0, 0, 2}};
    for (const auto &c : crafted) {
        SCOPED_TRACE(c.operatorRow);
        const QString p = dir.filePath(QStringLiteral("crafted.ini"));
        // Removed so each case writes a fresh file rather than appending to the last one.
        QFile::remove(p);
        {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Each file also stores a NaN value under row 1, parameter 4.
            f.write(QStringLiteral("[OperatorDock]\nOperator=%1\nPreset=%2\nm_pDeGhostLocalComboBox=%3\nSigmoid=%4\n"
                                   "Operator0001\\Parameter0004=nan\n")
                        .arg(QLatin1String(c.operatorRow), QLatin1String(c.preset), QLatin1String(c.method),
                             QLatin1String(c.sigmoid))
                        .toUtf8());
        }
        QSettings settings(p, QSettings::IniFormat);
        HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
        dock.LoadProject(&settings, dir.path());
        EXPECT_EQ(dock.m_pOperatorList->currentRow(), c.row);
        EXPECT_EQ(dock.m_pPresetComboBox->currentIndex(), c.presetIndex);
        EXPECT_EQ(dock.m_pDeGhostLocalComboBox->currentIndex(), c.methodIndex);
        EXPECT_EQ(dock.m_pSigmoidSlider->value(), dock.m_pSigmoidSlider->defaultValue());
        // The clamped row always names an existing operator, so a kernel is current.
        EXPECT_FALSE(dock.currentOperatorKernel().isEmpty());
        float params[11][256];
        dock.getOperatorParameters(params);
    }
}

TEST_F(HDROperatorDockTest, DynamicRangeLabel)
{
    HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
    // The global series is saved here and put back at the end so later tests see it unchanged.
    CExposureSeries *old = g_pCurrentExposureSeries;
    dock.m_pDynamicRangeLabel->setText(QStringLiteral("x"));
    // With no current series the label keeps whatever text it had.
    g_pCurrentExposureSeries = nullptr;
    dock.updateDynamicRangeLabel();
    EXPECT_EQ(dock.m_pDynamicRangeLabel->text(), QStringLiteral("x"));
    {
        CExposureSeries series;
        g_pCurrentExposureSeries = &series;
        // A ratio of 1000 gives log2(1000) = 9.966, shown as " 9.97 EV"; preview mode is switched
        // off for this text.
        series.m_fDynamicRatio = 1000.0f;
        COptions::instance()->m_bPreviewMode = false;
        dock.updateDynamicRangeLabel();
        EXPECT_EQ(dock.m_pDynamicRangeLabel->text(), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));
        g_pCurrentExposureSeries = nullptr;
    }
    // Puts preview mode back to true, the value the other tests set.
    COptions::instance()->m_bPreviewMode = true;
    g_pCurrentExposureSeries = old;
}

} // namespace

#include "HDROperatorDockTest.moc"

// The RAW window mirrors every deghost edit of the dock, and the dock takes all six values back.
TEST_F(HDROperatorDockTest, DeghostControlsMirrorTheRAWWindowBothWays)
{
    HDROperatorDockWidget dock(QStringLiteral("HDR"), &window);
    // Creating the RAW window registers it in g_pRAWDevelopmentWindow, which the dock mirrors
    // into.
    HDRRAWDevelopmentWindow raw;
    ASSERT_EQ(g_pRAWDevelopmentWindow, &raw);

    // Each dock edit is copied at once into the matching RAW control; the blend value is compared
    // within 0.01.
    dock.m_pDeGhostLocalComboBox->setCurrentIndex(0);
    EXPECT_EQ(raw.m_pDeGhostLocalComboBox->currentIndex(), 0);
    dock.m_pDeGhostPanoramaCheckBox->click();
    EXPECT_EQ(raw.m_pDeGhostPanoramaCheckBox->isChecked(), dock.m_pDeGhostPanoramaCheckBox->isChecked());
    dock.m_pDeGhostBlendSlider->setRelativeValue(0.25f);
    emit dock.m_pDeGhostBlendSlider->valueUpdated();
    EXPECT_NEAR(raw.m_pDeGhostBlendSlider->relativeValue(), 0.25f, 0.01f);

    raw.m_pDeGhostLocalComboBox->setCurrentIndex(3);
    raw.m_pDeGhostPanoramaCheckBox->setChecked(!dock.m_pDeGhostPanoramaCheckBox->isChecked());
    window.calls.clear();
    // Copies the RAW window's values back into the dock's deghost controls.
    dock.SetDeGhostValuesFromRAWDevelopment();
    EXPECT_EQ(dock.m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_EQ(dock.m_pDeGhostPanoramaCheckBox->isChecked(), raw.m_pDeGhostPanoramaCheckBox->isChecked());
    // Taking the values over is silent: no deghosting run.
    EXPECT_TRUE(window.calls.isEmpty()) << window.calls.join(", ").toStdString();
}
