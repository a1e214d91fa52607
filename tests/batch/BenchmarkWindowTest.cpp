// The benchmark window: its phases, glide, gauge, report, points and stars, played on a clock of
// the test's own with a stand-in operator run, and one real tick of every phase.

#include "batch/HDRBenchmarkWindow.h"

#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/OpenCLManager.h"
#include "gui/ComboBox.h"
#include "gui/ShellServices.h"
#include "platform/Platform.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The clock of the test in nanosecond ticks; a bump moves it on right after the next reading.
double g_now = 0.0;
// One-shot increment: testClock adds it after returning the current reading and then clears it, so
// exactly one reading sees the old time. With g_now = kStart and g_bump = kMs, the first read
// returns kStart and every later read returns kStart + 1 ms until something else moves g_now.
double g_bump = 0.0;
// Installed as the platform clock in SetUp, so every time the window reads comes from g_now.
// Readings never advance on their own, only through g_bump, tickAt or the kernel hook.
double testClock()
{
    const double value = g_now;
    g_now += g_bump;
    g_bump = 0.0;
    return value;
}
// Base of the test timeline: a test time of t ms is the reading kStart + t * kMs, e.g.
// tickAt(2500) sets g_now to 1.0e12 + 2.5e9.
constexpr double kStart = 1.0e12;
// Nanosecond ticks per millisecond, used both to place ticks and to turn runMs into clock advance.
constexpr double kMs = 1.0e6;

// Shell with a fixed operating-system text that the report quotes; the OpenCL text starts empty
// and tests set m_strOpenCL to choose it.
class TestShell : public IShellServices {
public:
    QString getOperatingSystemText() const override { return QStringLiteral("Testix 7 (x86_64)"); }
    QString getOpenCLVersionText() const override { return m_strOpenCL; }
    QString m_strOpenCL;
};

// One kernel call as seen by the hook in SetUp; params is copied into the record at call time, so
// later changes by the window do not alter it.
struct SRun {
    QString key;
    MP_Params params;
    // True when the kernel was handed the same buffer as source and destination, i.e. it works in
    // place.
    bool src_is_dst;
    int width, height, srcBpp, dstBpp, stepId;
    bool upload, download;
    // Engine settings as the operator saw them.
    float unitKernel, loopstep, exponent;
    int preFilter, verbose;
};

class BenchmarkWindowTest : public testing::Test {
protected:
    // Settings and tables are prepared before the window is built, because the constructor sizes
    // its widgets from the screen setting, as TheLayoutFollowsTheScreenWidth shows. Both hooks are
    // in place before any show, so even the first tick inside show() is recorded.
    void SetUp() override
    {
        // Four workers and a 1920-pixel screen: the report then names "4 logical cores" and the
        // layout takes the 1920 row of the layout test.
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_FillScalarTables();
        // Starts at 0 so tests can see that ticks leave verbose at 1.
        MP_UI_SetVerbose(0);
        Platform::SetClockOverride(&testClock);
        g_now = kStart;
        g_bump = 0.0;
        // Collects each usage event id in order; tests compare the whole list to check which
        // events fire and that none repeats.
        IShellServices::s_UsageEventHook = [this](const QString &id) { events << id; };
        // Replaces the kernel runner: instead of processing pixels it records the call and moves
        // the clock by runMs, so each run measures exactly runMs (10 ms unless a test changes it),
        // and the returned 0 counts as success.
        HDRBenchmarkWindow::s_RunKernel = [this](const char *key, int width, int height, unsigned short *src,
                                                 unsigned short *dst, int srcBpp, int dstBpp, MP_Params *params,
                                                 int stepId, float, float, bool upload, bool download) {
            // The engine settings are read inside the call, so the record holds what the operator
            // saw during the run rather than what is restored afterwards.
            runs.push_back({QString::fromLatin1(key), *params, src == dst, width, height, srcBpp, dstBpp, stepId,
                            upload, download, MP_UI_GetUnitKernelMultiplier(), MP_UI_GetLoopstepMultiplier(),
                            MP_UI_GetKernelExponent(), MP_UI_GetPreFilterFlags(), MP_UI_GetVerbose()});
            // Moves g_now directly rather than through g_bump, so the window's next clock reading
            // after the run is runMs later.
            g_now += runMs * kMs;
            return 0;
        };
        shell = std::make_unique<TestShell>();
        window = std::make_unique<HDRBenchmarkWindow>(shell.get());
    }
    // The window goes first so it never outlives the shell it was given; then each static hook and
    // the clock override is put back, since they are shared by all tests and would otherwise carry
    // over.
    void TearDown() override
    {
        window.reset();
        shell.reset();
        HDRBenchmarkWindow::s_RunKernel = &HDRBenchmarkWindow::executeKernel;
        IShellServices::s_UsageEventHook = nullptr;
        Platform::SetClockOverride(nullptr);
        // Settings and geometry buffers go back to program-start state so the next SetUp begins
        // from the same values.
        MP_SettingsResetToProgramStart();
        MP_FreeGeometryBuffers();
    }
    // Shows the window with its first tick 1 ms after the start; the timer is stopped so that only
    // the test ticks.
    void showAtStart()
    {
        // The reading inside show() returns kStart and the next one kStart + 1 ms, which places
        // the first timed tick 1 ms in, inside phase 1.
        g_now = kStart;
        g_bump = kMs;
        window->show();
        // A failure here returns from this helper only; the calling test keeps running.
        ASSERT_NE(window->m_pTimer, nullptr);
        window->m_pTimer->stop();
    }
    // Sets an absolute time rather than adding to it, so ticks can jump over whole stretches or
    // land exactly on a phase boundary; calcView then reads g_now as the tick time.
    void tickAt(double ms)
    {
        g_now = kStart + ms * kMs;
        window->calcView();
    }
    // The HTML last built by the window, not the text the view shows.
    QString report() const { return window->m_strReport; }

    std::unique_ptr<TestShell> shell;
    std::unique_ptr<HDRBenchmarkWindow> window;
    QStringList events;
    std::vector<SRun> runs;
    // Milliseconds each recorded kernel call adds to the clock;
    // ALastTickEndingLateStillShowsTheResult raises it to 400 for one tick.
    double runMs = 10.0;
};

// Builds the expected star markup from space-separated codes with nothing between the pictures,
// e.g. "100 025" gives the Star100.png picture followed by the Star025.png one.
QString stars(const char *codes)
{
    QString line;
    for (const QString &code : QString::fromLatin1(codes).split(QLatin1Char(' ')))
        line += QStringLiteral("<img src=\":images/Star%1.png\">").arg(code);
    return line;
}

} // namespace

// Checks the static scoring chain: phaseRate turns work and time into a rate, points combines five
// rates, and starLine and pointsBandEvent map points to stars and an event name.
TEST_F(BenchmarkWindowTest, RatesPointsStarsAndBandsFollowTheTables)
{
    // Rate follows work over time: 4 units in 80 ms is half the pace of 1 unit in 10 ms, so 150.98
    // halves to 75.49.
    EXPECT_EQ(QString::asprintf("%6.2f", double(HDRBenchmarkWindow::phaseRate(1.0f, 10.0f))), QStringLiteral("150.98"));
    EXPECT_EQ(QString::asprintf("%6.2f", double(HDRBenchmarkWindow::phaseRate(4.0f, 80.0f))), QStringLiteral(" 75.49"));
    // No work in no time yields exactly 0.
    EXPECT_EQ(HDRBenchmarkWindow::phaseRate(0.0f, 0.0f), 0.0f);

    const struct {
        float meanMs;
        int phases;  // phases with ticks; the others count 0
        const char *points;
        const char *stars;
        const char *rating;
        const char *band;
    } cases[] = {
        {10.0f, 5, " 10468", "100 100 100 100 000", " (4/5)", "0592_Benchmark_to12500pts"},
        {20.0f, 5, "  5234", "100 100 100 000 000", " (3/5)", "0590_Benchmark_to07500pts"},
        {100.0f, 5, "  1047", "100 025 000 000 000", " (1.25/5)", "0585_Benchmark_to01500pts"},
        {10.0f, 4, "  8374", "100 100 100 050 000", " (3.5/5)", "0591_Benchmark_to10000pts"},
        {10.0f, 0, "     0", "100 000 000 000 000", " (1/5)", "0583_Benchmark_to00500pts"},
    };
    // Points are proportional to the rates: 20 ms halves 10468 to 5234, and four of five phases at
    // 10 ms give 8374, four fifths of 10468. With no phase timed the points are 0, yet one full
    // star remains.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.meanMs << " ms, " << c.phases << " phases");
        float rates[5] = {};
        for (int k = 0; k < c.phases; ++k)
            rates[k] = HDRBenchmarkWindow::phaseRate(3.0f, 3.0f * c.meanMs);
        const float q = HDRBenchmarkWindow::points(rates);
        EXPECT_EQ(QString::asprintf("%6.0f", double(q)), QLatin1String(c.points));
        EXPECT_EQ(HDRBenchmarkWindow::starLine(q), stars(c.stars) + QLatin1String(c.rating));
        EXPECT_EQ(HDRBenchmarkWindow::pointsBandEvent(q), QLatin1String(c.band));
    }
    float ten[5];
    std::fill(std::begin(ten), std::end(ten), HDRBenchmarkWindow::phaseRate(1.0f, 10.0f));
    // Five phases at 1 unit per 10 ms give 10467.89, which prints as 10468 in the first table row.
    EXPECT_NEAR(HDRBenchmarkWindow::points(ten), 10467.89f, 0.01f);

    // Stars count lower bounds in, bands count upper bounds in.
    const struct {
        float q;
        const char *rating;
        const char *band;
    } bounds[] = {{999.9f, " (1/5)", "0584_Benchmark_to01000pts"},
                  {1000.0f, " (1.25/5)", "0584_Benchmark_to01000pts"},
                  {1000.1f, " (1.25/5)", "0585_Benchmark_to01500pts"},
                  {16000.0f, " (5/5)", "0594_Benchmark_to20000pts"},
                  {25000.0f, " (5/5)", "0595_Benchmark_to25000pts"},
                  {25000.5f, " (5/5)", "0596_Benchmark_MOREpts"}};
    // Worked bounds: 1000 already earns 1.25 stars but still falls in the to01000 band, while
    // 1000.1 moves to the next band; 25000 is the last numbered band and 25000.5 is MORE; 16000
    // already gives five stars.
    for (const auto &b : bounds) {
        SCOPED_TRACE(b.q);
        EXPECT_TRUE(HDRBenchmarkWindow::starLine(b.q).endsWith(QLatin1String(b.rating)));
        EXPECT_EQ(HDRBenchmarkWindow::pointsBandEvent(b.q), QLatin1String(b.band));
    }
    // At 16000 all five star pictures are full ones.
    EXPECT_EQ(HDRBenchmarkWindow::starLine(16000.0f), stars("100 100 100 100 100") + QStringLiteral(" (5/5)"));
}

// phaseAt gives 0 at 0, below it (as -3 shows) and at each multiple of 5000 up to 25000; the
// sampled times between give phases 1 to 5, and times after 25000 give 6.
TEST_F(BenchmarkWindowTest, PhasesHaveStrictBoundsAndTheGlideStepsAtLeastOnePixel)
{
    const struct {
        double t;
        int phase;
    } phases[] = {{0.0, 0},      {0.5, 1},     {4999.9, 1},  {5000.0, 0}, {5000.1, 2}, {10000.0, 0}, {12500.0, 3},
                  {15000.0, 0}, {17500.0, 4}, {20000.0, 0}, {24999.0, 5}, {25000.0, 0}, {25000.1, 6}, {-3.0, 0}};
    for (const auto &p : phases)
        EXPECT_EQ(HDRBenchmarkWindow::phaseAt(p.t), p.phase) << p.t;

    const struct {
        float current, target, frameTime, expected;
    } glides[] = {
        {0.0f, 768.0f, 200.0f, 768.0f},    // arrives in one tick
        {0.0f, 768.0f, 0.1f, 1.0f},        // raised to one pixel
        {768.0f, 0.0f, 0.1f, 767.0f},      // the same leftwards
        {0.0f, 768.0f, 1.0f, 3.84f},       // in proportion
        {767.5f, 768.0f, 0.1f, 768.0f},    // never past the target
        {1536.0f, 768.0f, 1000.0f, 768.0f},
        {100.0f, 100.0f, 50.0f, 100.0f},
    };
    // glide moves current toward target in proportion to frame time: a 768 gap takes 3.84 px at 1
    // ms and is covered at 200 ms. A step under one pixel is raised to one, and no step passes the
    // target, so 767.5 at 0.1 ms lands exactly on 768.
    for (const auto &g : glides)
        EXPECT_FLOAT_EQ(HDRBenchmarkWindow::glide(g.current, g.target, g.frameTime), g.expected)
            << g.current << " -> " << g.target << " at " << g.frameTime << " ms";
}

// Checks the gauge: target angle from frame time, easing of the shown angle on each paint, colour
// by angle, and the picture under the dial.
TEST_F(BenchmarkWindowTest, TheNeedleEasesTowardTheFrameRateAndTurnsFromRedToGreen)
{
    EXPECT_NEAR(benchmarkQLabel::targetAngleFor(10.0f), 33.78f, 0.01f);
    // A very long frame time pins the target at the -120 stop, the same angle an early exit resets
    // to.
    EXPECT_FLOAT_EQ(benchmarkQLabel::targetAngleFor(1.0e30f), -120.0f);

    benchmarkQLabel label;
    label.resize(768, 768);
    ASSERT_FALSE(label.m_GaugeImage.isNull());
    // Resizing to 768 builds a 63 x 63 dial image, not one of the label's size.
    EXPECT_EQ(label.m_GaugeImage.size(), QSize(63, 63));
    label.m_fFrameTime = 10.0f;
    (void)label.grab();
    // Each paint eases the shown angle by 0.075 of the remaining gap: from -120 toward 33.78 that
    // is -120 + 153.78 * 0.075 = -108.47.
    EXPECT_NEAR(label.m_fShownAngle, -108.47f, 0.01f);
    (void)label.grab();
    const float second = -108.47f + (33.78f + 108.47f) * 0.075f;
    EXPECT_NEAR(label.m_fShownAngle, second, 0.02f);
    // A frame the clock could not see keeps the needle where it was heading.
    label.m_fFrameTime = 0.0f;
    (void)label.grab();
    EXPECT_NEAR(label.m_fTargetAngle, 33.78f, 0.01f);
    EXPECT_NEAR(label.m_fShownAngle, second + (33.78f - second) * 0.075f, 0.02f);

    const struct {
        float angle;
        QColor colour;
    } colours[] = {{-120.0f, QColor(255, 0, 0)}, {-200.0f, QColor(255, 0, 0)}, {0.0f, QColor(255, 255, 0)},
                   {-60.0f, QColor(255, 127, 0)}, {120.0f, QColor(0, 255, 0)},  {400.0f, QColor(0, 255, 0)}};
    // Colour runs red at -120 through orange at -60 and yellow at 0 to green at 120, and stays at
    // the end colours beyond both ends, as -200 and 400 show.
    for (const auto &c : colours)
        EXPECT_EQ(benchmarkQLabel::needleColour(c.angle), c.colour) << c.angle;

    // The processed picture fills the label, the dial lies over its top left corner.
    QPixmap picture(8, 8);
    picture.fill(QColor(0, 0, 200));
    label.setPixmap(picture);
    const QImage shown = label.grab().toImage();
    // The 8 x 8 picture's blue appears at (700,700) of the 768 label, so the picture covers the
    // whole label, while (35,10) in the top left corner shows the dial instead.
    EXPECT_EQ(shown.pixelColor(700, 700), QColor(0, 0, 200));
    EXPECT_NE(shown.pixelColor(35, 10), QColor(0, 0, 200));
}

// Checks, per phase, which operators a tick runs, the target offset it sets, the shape of each
// call and the parameter rows.
TEST_F(BenchmarkWindowTest, EachPhaseRunsItsOperatorsWithItsRowsAndTargetOffset)
{
    showAtStart();
    runs.clear();
    // Sine of c times the tick time in ms, e.g. sinAt(0.0017f, 2500) is sin(4.25).
    const auto sinAt = [](float c, double t) { return std::sin(c * float(t)); };
    const struct {
        double t;
        QStringList keys;
        float target;
        std::function<void(const MP_Params &, double)> rows;
    } cases[] = {
        {2500.0, {QStringLiteral("MP_calcPixelPlastics")}, 0.0f,
         [&](const MP_Params &p, double t) {
             EXPECT_FLOAT_EQ(p.p[0][0], 0.6f);
             EXPECT_FLOAT_EQ(p.p[1][0], 0.85f + 0.15f * sinAt(0.0017f, t));
             EXPECT_FLOAT_EQ(p.p[2][1], 0.5f + 0.5f * std::cos(0.0009f * float(t)));
             EXPECT_EQ(p.p[3][1], 100.0f);
         }},
        {7500.0, {QStringLiteral("MP_calcPixelRotate")}, 768.0f,
         [&](const MP_Params &p, double t) {
             EXPECT_FLOAT_EQ(p.p[1][0], 0.5f + 0.15f * sinAt(0.0025f, t));
             EXPECT_EQ(p.p[3][1], 0.5f);
             EXPECT_EQ(p.p[4][1], 100.0f);
         }},
        {12500.0, {QStringLiteral("MP_calcPixelLocalContrast")}, 1536.0f,
         [&](const MP_Params &p, double) {
             EXPECT_FLOAT_EQ(p.p[2][8], 0.8f);
             EXPECT_EQ(p.p[2][11], 1.0f);
             EXPECT_EQ(p.p[3][1], 100.0f);
         }},
        {17500.0, {QStringLiteral("MP_calcPixelHueShift")}, 2304.0f,
         [&](const MP_Params &p, double t) {
             EXPECT_FLOAT_EQ(p.p[5][0], 0.5f + 0.35f * sinAt(0.0016f, t));
             EXPECT_EQ(p.p[6][1], 100.0f);
         }},
        {22500.0, {QStringLiteral("MP_calcPixelPencilPaint")}, 3072.0f,
         [&](const MP_Params &p, double t) {
             EXPECT_FLOAT_EQ(p.p[2][2], 0.2f);
             EXPECT_FLOAT_EQ(p.p[2][3], 0.5f + 0.5f * sinAt(0.0013f, t));
             EXPECT_EQ(p.p[3][1], 100.0f);
         }},
        {5000.0, {}, 3072.0f, nullptr},
    };
    // Cases run in this order and the window keeps its state between them: the 5000 ms row runs
    // nothing and still reports 3072, the target set by the 22500 ms tick before it. Targets step
    // by 768, one cut-out width, from 0 to 3072.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.t);
        runs.clear();
        tickAt(c.t);
        QStringList keys;
        for (const SRun &r : runs)
            keys << r.key;
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(window->m_fTargetOffset, c.target);
        if (runs.empty())
            continue;
        const SRun &r = runs[0];
        // Every phase runs its operator in place on a 768 x 768 cut-out at 6 bytes per pixel, with
        // upload and download and stepId -1; lummin and kernel_exponent are the same in all
        // phases.
        EXPECT_TRUE(r.src_is_dst);
        EXPECT_EQ(r.width, 768);
        EXPECT_EQ(r.height, 768);
        EXPECT_EQ(r.srcBpp, 6);
        EXPECT_EQ(r.dstBpp, 6);
        EXPECT_EQ(r.stepId, -1);
        EXPECT_TRUE(r.upload && r.download);
        EXPECT_FLOAT_EQ(r.params.lummin, 0.1f);
        EXPECT_FLOAT_EQ(r.params.kernel_exponent, 3.5f);
        c.rows(r.params, c.t);
    }

    // The untimed show: two operators on one record, the cut-out placed by the cosine.
    runs.clear();
    // 26000 ms is 1000 ms past the last boundary; the offset swing below uses that 1000, not
    // 26000, and spans 0 to 3071.
    tickAt(26000.0);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].key, QStringLiteral("MP_calcPixelRotate"));
    EXPECT_FLOAT_EQ(runs[0].params.p[2][0], 0.3f + 0.1f * std::sin(0.00043f * 26000.0f));
    EXPECT_EQ(runs[1].key, QStringLiteral("MP_calcPixelWarp"));
    EXPECT_FLOAT_EQ(runs[1].params.p[1][0], 0.9f);
    EXPECT_FLOAT_EQ(runs[1].params.p[2][1], 0.5f + 0.35f * std::cos(0.00063f * 26000.0f));
    EXPECT_FLOAT_EQ(runs[1].params.p[3][10], 1.0f);
    const float swing = 3071.0f * (0.5f + 0.5f * std::cos(0.000057f * 1000.0f));
    // Current equals target here, so after the timed phases the offset is set outright rather than
    // glided.
    EXPECT_FLOAT_EQ(window->m_fCurrentOffset, swing);
    EXPECT_FLOAT_EQ(window->m_fTargetOffset, swing);
}

TEST_F(BenchmarkWindowTest, APlayedRunReportsEveryPhaseThenThePointsOnce)
{
    // User settings differ from the benchmark's own so the loop can tell which set is active at
    // each moment.
    MP_UI_SetUnitKernelMultiplier(0.7f);
    MP_UI_SetLoopstepMultiplier(0.9f);
    MP_UI_SetKernelExponent(2.0f);
    MP_UI_SetPreFilterFlags(3);
    MP_UI_SetVerbose(0);

    showAtStart();
    // The first tick, inside showing, is timed in phase 1 and highlighted.
    EXPECT_EQ(window->m_fPhaseCount[0], 1.0f);
    EXPECT_TRUE(report().startsWith(QStringLiteral(
        "<center><font size=\"4\"><u>VERSION_NAME_NEUTRAL TAVREL TAVREL VERSION_PRO - V1.14.03607</u><br/><br/></font>"
        "<font size=\"6\">Benchmark<br/></font><font size=\"4\">Testix 7 (x86_64) - 4 logical cores<br/>")))
        << report().toStdString();
    EXPECT_TRUE(report().endsWith(QStringLiteral(
        "<font size=\"4\"><b>Strukturbeleuchtung</b><br/><font color=\"#4f0f0f\">150.98 Megapixel/Sekunde<br/>"
        "</font></font><font size=\"3\"><br/></font></font></center>")))
        << report().toStdString();
    EXPECT_FALSE(report().contains(QStringLiteral("Geometrie")));

    // Ticks every 50 ms from 50 to 25300, 506 in all; after each tick the user's values are back,
    // while verbose reads 1.
    for (int step = 1; step * 50 <= 25300; ++step) {
        const double t = step * 50.0;
        const float before[2] = {window->m_fPhaseCount[0], window->m_fPhaseCount[1]};
        const size_t runsBefore = runs.size();
        tickAt(t);
        EXPECT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.7f) << t;
        EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), 0.9f) << t;
        EXPECT_EQ(MP_UI_GetKernelExponent(), 2.0f) << t;
        EXPECT_EQ(MP_UI_GetPreFilterFlags(), 3) << t;
        EXPECT_EQ(MP_UI_GetVerbose(), 1) << t;
        // 5000 and 10000 fall on phase boundaries, so those ticks run no operator and add to no
        // count.
        if (t == 5000.0 || t == 10000.0) {
            EXPECT_EQ(runs.size(), runsBefore) << t;
            EXPECT_EQ(window->m_fPhaseCount[0], before[0]) << t;
            EXPECT_EQ(window->m_fPhaseCount[1], before[1]) << t;
        }
        if (t == 12500.0) {
            // The running phase alone is highlighted.
            EXPECT_EQ(report().count(QStringLiteral("#4f0f0f")), 1);
            EXPECT_TRUE(report().contains(QStringLiteral("<b>Details extrahieren</b><br/><font color=\"#4f0f0f\">")));
            EXPECT_TRUE(report().contains(QStringLiteral("<b>Geometrie</b><br/>150.98 ")));
        }
        // No event may fire before a tick lands after 25000 ms; 25050 is the first tick that may.
        if (t < 25050.0) {
            EXPECT_TRUE(events.isEmpty()) << t;
        }
    }
    // The operator saw the benchmark's own settings.
    ASSERT_FALSE(runs.empty());
    // The first and last runs bracket the whole run; both saw 0.25, 0.45, 3.5, 0 and 0 instead of
    // the user's 0.7, 0.9, 2.0 and 3.
    for (const SRun &r : {runs.front(), runs.back()}) {
        EXPECT_EQ(r.unitKernel, 0.25f);
        EXPECT_EQ(r.loopstep, 0.45f);
        EXPECT_EQ(r.exponent, 3.5f);
        EXPECT_EQ(r.preFilter, 0);
        EXPECT_EQ(r.verbose, 0);
    }
    EXPECT_EQ(window->m_fPhaseCount[0], 100.0f); // 1 ms and 50 .. 4,950 ms
    // 5050 to 9950 ms gives 99 ticks in phase 2; the 5000 boundary tick is not counted.
    EXPECT_EQ(window->m_fPhaseCount[1], 99.0f);
    EXPECT_TRUE(window->m_bFinished);
    // With every run at 10 ms, all five phases match the 10 ms row of the scoring test: 10468
    // points and four stars.
    EXPECT_TRUE(report().contains(QStringLiteral("<b>Ihr Ergebnis</b><br/> 10468  VERSION_NAME_NEUTRAL TAVREL-Marks<br/>") +
                                  stars("100 100 100 100 000") + QStringLiteral(" (4/5)<br/></font></center>")))
        << report().toStdString();
    // The finish event comes before the band event, and each fires once.
    EXPECT_EQ(events, (QStringList{QStringLiteral("0581_BenchmarkFinished"), QStringLiteral("0592_Benchmark_to12500pts")}));

    // A later text-size change rebuilds the page one size larger, without new events.
    window->m_pTextSizeComboBox->setCurrentIndex(2);
    EXPECT_TRUE(report().startsWith(QStringLiteral("<center><font size=\"5\"><u>")));
    EXPECT_TRUE(report().contains(QStringLiteral("<font size=\"7\">Benchmark<br/>")));
    EXPECT_TRUE(report().contains(QStringLiteral("<font size=\"6\"><b>Ihr Ergebnis</b><br/> 10468 ")));
    EXPECT_EQ(window->m_pReportView->toPlainText().count(QStringLiteral("10468")), 1);
    EXPECT_EQ(events.size(), 2);

    // Leaving after the result hands no cancel event.
    window->exitClicked();
    EXPECT_EQ(events.size(), 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->m_pTimer, nullptr);
}

// Covers a run that starts before the 25000 ms end and finishes after it.
TEST_F(BenchmarkWindowTest, ALastTickEndingLateStillShowsTheResult)
{
    showAtStart();
    for (double t = 100.0; t < 24900.0; t += 100.0)
        tickAt(t);
    // 400 ms from 24900 ends the run at 25300 ms, past the end; that tick raises no event yet.
    runMs = 400.0;
    tickAt(24900.0);
    EXPECT_TRUE(events.isEmpty());
    runMs = 10.0;
    // The next tick shows the result and fires both events; a further tick at 25400 fires none, so
    // the result is reported once.
    tickAt(25300.0);
    EXPECT_TRUE(report().contains(QStringLiteral("Ihr Ergebnis")));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0], QStringLiteral("0581_BenchmarkFinished"));
    tickAt(25400.0);
    EXPECT_EQ(events.size(), 2);
}

TEST_F(BenchmarkWindowTest, LeavingEarlyCancelsAndShowingAgainStartsAfresh)
{
    showAtStart();
    for (double t = 100.0; t <= 12000.0; t += 100.0)
        tickAt(t);
    ASSERT_TRUE(report().contains(QStringLiteral("Details extrahieren")));
    // Sets a frame time and paints so the needle leaves -120, giving the reset something to undo.
    window->m_pGaugeLabel->m_fFrameTime = 10.0f;
    (void)window->m_pGaugeLabel->grab();
    ASSERT_NE(window->m_pGaugeLabel->m_fShownAngle, -120.0f);

    // Before the end, exitClicked fires the cancel event, puts both needle angles back to -120,
    // hides the window and deletes the timer.
    window->exitClicked();
    EXPECT_EQ(events, QStringList{QStringLiteral("0582_BenchmarkCancelled")});
    EXPECT_EQ(window->m_pGaugeLabel->m_fShownAngle, -120.0f);
    EXPECT_EQ(window->m_pGaugeLabel->m_fTargetAngle, -120.0f);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->m_pTimer, nullptr);

    // A new show starts clean: only the first 1 ms tick is counted, the offset is 0, and the
    // report lists phase 1 alone.
    showAtStart();
    EXPECT_EQ(window->m_fPhaseCount[0], 1.0f);
    EXPECT_EQ(window->m_fPhaseCount[2], 0.0f);
    EXPECT_EQ(window->m_fCurrentOffset, 0.0f);
    EXPECT_TRUE(report().contains(QStringLiteral("Strukturbeleuchtung")));
    EXPECT_FALSE(report().contains(QStringLiteral("Geometrie")));
    EXPECT_FALSE(report().contains(QStringLiteral("Details extrahieren")));
    // Closing by the title bar or Escape also stops the ticks.
    window->reject();
    EXPECT_EQ(window->m_pTimer, nullptr);
    EXPECT_EQ(events.size(), 1);
}

TEST_F(BenchmarkWindowTest, ATickWithoutABufferMovesCountsAndShowsNothing)
{
    showAtStart();
    // The 5100 ms tick is phase 2's first: counted once, 10 ms summed, and the offset moved toward
    // 768.
    tickAt(5100.0);
    ASSERT_EQ(window->m_fPhaseCount[1], 1.0f);
    const float offset = window->m_fCurrentOffset;
    ASSERT_GT(offset, 0.0f);
    window->m_pGaugeLabel->m_fFrameTime = 123.0f;
    // Without the display buffer the next tick skips its work: no run, and offset, count, sum and
    // gauge frame time all stay.
    window->m_pDisplayBuffer.reset();
    runs.clear();
    tickAt(5200.0);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(window->m_fCurrentOffset, offset);
    EXPECT_EQ(window->m_fPhaseCount[1], 1.0f);
    EXPECT_EQ(window->m_fPhaseSum[1], 10.0f);
    EXPECT_EQ(window->m_pGaugeLabel->m_fFrameTime, 123.0f);
    // Verbose keeps the 1 left by the earlier tick.
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
}

TEST_F(BenchmarkWindowTest, TheLayoutFollowsTheScreenWidth)
{
    const struct {
        int screen;
        int boxWidth, boxHeight;
        QSize exit;
    } cases[] = {{1920, 450, 24, QSize(90, 34)}, {2560, 490, 24, QSize(90, 34)}, {3840, 530, 32, QSize(120, 42)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        MP_SettingsSetWorkersAndScreen(4, c.screen, 1440);
        // A local window per case; the fixture window keeps the 1920 layout used below.
        HDRBenchmarkWindow w(shell.get());
        EXPECT_EQ(w.m_pTextSizeComboBox->width(), c.boxWidth);
        EXPECT_EQ(w.m_pTextSizeComboBox->height(), c.boxHeight);
        EXPECT_EQ(w.m_pReportView->size(), QSize(c.boxWidth, 768));
        EXPECT_EQ(w.m_pExitButton->size(), c.exit);
        EXPECT_EQ(w.m_pGaugeLabel->size(), QSize(768, 768));
        EXPECT_TRUE(w.m_pGaugeLabel->hasScaledContents());
    }
    HDRBenchmarkWindow &w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Benchmark Window Title"));
    ASSERT_EQ(w.m_pTextSizeComboBox->count(), 4);
    EXPECT_EQ(w.m_pTextSizeComboBox->itemText(3), QString::fromUtf8("textgröße: sehr groß"));
    // Default text size is index 1 of four.
    EXPECT_EQ(w.m_pTextSizeComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pTextSizeComboBox->toolTip(),
              QStringLiteral("<H4><p>tooltip BenchnarkWindow TextSize Combobox</p></H4><p></p>"));
    EXPECT_EQ(w.m_pExitButton->text(), QStringLiteral("Benchmark Exit"));
    EXPECT_EQ(w.m_pExitButton->toolTip(), QStringLiteral("<H4><p>tooltip BenchnarkWindow verlassen</p></H4><p></p>"));
    EXPECT_TRUE(w.m_pReportView->isReadOnly());
    EXPECT_TRUE(w.m_pReportView->openExternalLinks());
    EXPECT_EQ(w.m_pReportView->contextMenuPolicy(), Qt::NoContextMenu);

    // The star pictures resolve under the names the report writes.
    w.m_pReportView->setHtml(HDRBenchmarkWindow::starLine(3000.0f));
    for (const char *code : {"000", "025", "050", "075", "100"}) {
        const QVariant star = w.m_pReportView->document()->resource(
            QTextDocument::ImageResource, QUrl(QStringLiteral(":images/Star%1.png").arg(QLatin1String(code))));
        EXPECT_FALSE(star.isNull()) << code;
        EXPECT_EQ(qvariant_cast<QImage>(star).size(), QSize(16, 16)) << code;
    }
    // The wide picture is five times as wide as high and reaches the last column read.
    showAtStart();
    // 3840 = 5 * 768, and the largest target offset 3072 plus the 768 cut-out reaches it.
    EXPECT_EQ(w.m_WideImage.size(), QSize(3840, 768));
}

TEST_F(BenchmarkWindowTest, TheOpenCLVersionIsNamedOnlyOnTheGraphicsDevice)
{
    // A nonempty version text, so the report can quote it.
    shell->m_strOpenCL = QStringLiteral("OpenCL C 1.2");
    // The engine takes a device mode only when the device has memory.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1.0e9);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1.0e9);
    const struct {
        int mode;
        const char *computer;
    } cases[] = {{MP_CALCMODE_OPENCL_GPU, "Testix 7 (x86_64) - OpenCL C 1.2<br/>"},
                 {MP_CALCMODE_CPU, "Testix 7 (x86_64) - 4 logical cores<br/>"},
                 {MP_CALCMODE_OPENCL_CPU, "Testix 7 (x86_64) - 4 logical cores<br/>"}};
    for (const auto &c : cases) {
        // ASSERT ends the test if the engine refused the mode.
        MP_UI_SetCalcMode(c.mode);
        ASSERT_EQ(MP_UI_GetCalcMode(), c.mode);
        window->updateReport();
        EXPECT_TRUE(report().contains(QLatin1String(c.computer))) << c.mode;
    }
    // With an empty version text even the GPU mode falls back to the core count.
    shell->m_strOpenCL.clear();
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    window->updateReport();
    EXPECT_TRUE(report().contains(QStringLiteral(" - 4 logical cores<br/>")));
}

TEST_F(BenchmarkWindowTest, SetGeometryToParamsWritesEightValuesIntoItsRow)
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    // Row 4 gets 1 to 8 in columns 0 to 7; column 8 and the other rows keep the 0 from the memset.
    window->SetGeometryToParams(&params, 4, 1, 2, 3, 4, 5, 6, 7, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(params.p[4][i], float(i + 1));
    EXPECT_EQ(params.p[4][8], 0.0f);
    EXPECT_EQ(params.p[3][0], 0.0f);
}

namespace {

// One real tick per phase: the operator changes the cut-out and reports success.
void expectRealTicks(HDRBenchmarkWindow &window, const std::vector<double> &times, std::vector<int> &codes)
{
    // For each time a copy of the cut-out at the offset held before the tick is made, then the
    // tick runs; every kernel code must be 0 and the work buffer must differ from the copy, so the
    // operators changed the pixels.
    for (const double t : times) {
        SCOPED_TRACE(t);
        // Three uint16 values per pixel, 6 bytes, matching srcBpp 6; the memcmp below therefore
        // compares size * 2 bytes.
        std::vector<std::uint16_t> copy(std::size_t(768) * 768 * 3);
        HDRBenchmarkWindow::fillWorkBuffer(window.m_WideImage, int(window.m_fCurrentOffset), copy.data());
        codes.clear();
        g_now = kStart + t * kMs;
        window.calcView();
        // A tick that ran no kernel fails here and ends this helper, skipping the remaining times.
        ASSERT_FALSE(codes.empty());
        for (const int code : codes)
            EXPECT_EQ(code, 0);
        EXPECT_NE(std::memcmp(copy.data(), window.m_pWorkBuffer.get(), copy.size() * 2), 0);
    }
}

} // namespace

// Wraps the real executeKernel so each return code is recorded and passed back; forcing the CPU
// mode makes the real operators run there for every phase and for the closing show at 26000 ms.
TEST_F(BenchmarkWindowTest, ARealTickOfEachPhaseRunsTheOperatorsOnTheCpu)
{
    std::vector<int> codes;
    HDRBenchmarkWindow::s_RunKernel = [&](const char *key, int w, int h, unsigned short *src, unsigned short *dst,
                                          int sb, int db, MP_Params *p, int step, float o, float r, bool up,
                                          bool down) {
        codes.push_back(HDRBenchmarkWindow::executeKernel(key, w, h, src, dst, sb, db, p, step, o, r, up, down));
        return codes.back();
    };
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    showAtStart();
    expectRealTicks(*window, {2500.0, 7500.0, 12500.0, 17500.0, 22500.0, 26000.0}, codes);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

TEST_F(BenchmarkWindowTest, TheSketchPhaseRunsOnAnOpenCLCpuDevice)
{
    OpenCLManager *manager = OpenCLManager::getInstance();
    // The variable is set before loadLibrary; Cleanup's destructor unsets it, clears the force
    // mode and deletes the manager on every exit from the test body, including the GTEST_SKIP
    // returns below.
    qputenv("TAVREL_OPENCL_CPU", "1");
    struct Cleanup {
        ~Cleanup()
        {
            qunsetenv("TAVREL_OPENCL_CPU");
            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
            OpenCLManager::deleteInstance();
        }
    } cleanup;
    if (!manager->loadLibrary())
        GTEST_SKIP() << "no OpenCL runtime";
    // Skips when the CPU device cannot report an allocation size or reports none.
    if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
        !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0))
        GTEST_SKIP() << "no OpenCL platform with a CPU device";
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);

    std::vector<int> codes;
    std::vector<int> modes;
    HDRBenchmarkWindow::s_RunKernel = [&](const char *key, int w, int h, unsigned short *src, unsigned short *dst,
                                          int sb, int db, MP_Params *p, int step, float o, float r, bool up,
                                          bool down) {
        codes.push_back(HDRBenchmarkWindow::executeKernel(key, w, h, src, dst, sb, db, p, step, o, r, up, down));
        modes.push_back(MP_UI_GetCalcMode());
        return codes.back();
    };
    // The force mode is set after show, and modes is cleared, so only the checked tick counts;
    // modes records the engine's calc mode inside each kernel call.
    showAtStart();
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    modes.clear();
    expectRealTicks(*window, {22500.0}, codes);
    // The 22500 ms tick, which the phase test shows running MP_calcPixelPencilPaint, made exactly
    // one kernel call, in the OpenCL CPU mode.
    EXPECT_EQ(modes, std::vector<int>{MP_CALCMODE_OPENCL_CPU});
}
