/*
 * Exercises the progress window and the thread object that owns it, driving both from the GUI
 * thread against a fake nanosecond clock installed through the platform override. Each test gets
 * fresh settings, progress-window option 3 and cleared placement memory from SetUp. TearDown
 * flushes pending events before it restores the hooks, services and clock, so queued deliveries do
 * not land after the state they need is gone. Window tests feed SMessage values straight into
 * receiveMessage and read the named child widgets back. Thread tests go through the static
 * HDRProgressThread calls, which reach the window through the installed hooks and the event loop.
 */
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/ui/HDRProgressWindow.h"
#include "engine/ui/MainWindowServices.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Test clock in nanosecond ticks, far beyond any earlier time stamp of the process.
std::atomic<double> g_now{2.0e17};
// Handed to Platform::SetClockOverride as a plain function pointer, so it reads the shared atomic
// and captures nothing.
double fakeClock() { return g_now.load(); }
// One millisecond is 1.0e6 ticks, so advanceMs(60000.0) moves the clock by 6.0e10. The load and
// the store are separate steps; in the shown code only the test thread calls this.
void advanceMs(double ms) { g_now.store(g_now.load() + ms * 1.0e6); }

class ProgressWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsResetToProgramStart();
        MP_UI_SetVerbose(0);
        // Option 3 passes the caller's show delay through unchanged, as the
        // OptionIndexDecidesWindowAndDelay cases show, so the thread tests control visibility with
        // their constructor argument.
        MP_UI_SetProgressWindowOption(3);
        // Moves the clock on by 1.0e6 ms (1000 s) before every test. The clock is never wound
        // back, so time only grows across tests.
        advanceMs(1.0e6);
        Platform::SetClockOverride(&fakeClock);
        // Clears the remembered position, so a window that an earlier test placed or moved does
        // not decide where the next one opens.
        HDRProgressWindow::resetPlacementMemory();
        // TearDown replaces these hooks with a default-constructed SProgressWindowHooks.
        HDRProgressWindow::installHooks();
    }
    void TearDown() override
    {
        // Runs queued events first, such as reports posted from a worker thread, while the hooks
        // and services are still in place.
        QCoreApplication::processEvents();
        HDRProgressThread::setWindowHooks(SProgressWindowHooks());
        // Drops the FixedServices pointer, which points into a test's stack frame.
        MP_SetMainWindowServices(nullptr);
        Platform::SetClockOverride(nullptr);
        MP_SettingsResetToProgramStart();
    }

    static QString text(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }
    // Bar values are percentages: an overall fraction of 0.4 reads back as 40.
    static int barValue(QWidget* w) { return w->findChild<QProgressBar*>("progressBar")->value(); }
    static QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }

    // Delivers an overall fraction and lets the window refresh its two time labels.
    static void receiveAndPaint(HDRProgressWindow& w, float overall)
    {
        SMessage m;
        m.iStepId = CATEGORY_POSTPROCESSING;
        m.fFraction = overall;
        // The overall fraction goes in twice: once in the message and once as the second argument
        // of receiveMessage.
        w.receiveMessage(m, overall);
        // sendEvent delivers the paint synchronously, so both labels are already updated when this
        // helper returns.
        QPaintEvent paint(w.rect());
        QCoreApplication::sendEvent(&w, &paint);
    }
};

TEST_F(ProgressWindowTest, TimeLabelsUseTheGermanUnits)
{
    // Elapsed time counts from the window's construction. Remaining time is elapsed × (1 −
    // overall) / overall.
    struct Case {
        double afterMs;
        float overall;
        const char* elapsed;
        const char* remaining;
    };
    // Worked rows: 61 s at 0.25 gives 61 × 3 = 183 s, shown as 3 minutes 3 seconds. 3600 s at
    // 0.03125 gives 3600 × 31 = 111600 s, which is 1 day 7 hours, so both labels gain a day part.
    const Case cases[] = {
        {60000.0, 0.5f, "1 Minute 0 Sekunden", "1 Minute 0 Sekunden"},
        // About 5.5 hours left: the elapsed label gets an hour part too.
        {1000.0, 0.00005f, "0 Stunden 0 Minuten 1 Sekunde", "wird ermittelt..."},
        {61000.0, 0.25f, "1 Minute 1 Sekunde", "3 Minuten 3 Sekunden"},
        // An hour part appears in both labels as soon as either side has hours.
        {1800000.0, 0.25f, "0 Stunden 30 Minuten 0 Sekunden", "1 Stunde 30 Minuten 0 Sekunden"},
        {3600000.0, 0.0625f, "1 Stunde 0 Minuten 0 Sekunden", "15 Stunden 0 Minuten 0 Sekunden"},
        {3600000.0, 0.03125f, "0 Tage 1 Stunde 0 Minuten 0 Sekunden", "1 Tag 7 Stunden 0 Minuten 0 Sekunden"},
    };
    for (const Case& c : cases) {
        // A new window per case takes the current clock as its start, so only this row's afterMs
        // counts as elapsed.
        HDRProgressWindow w;
        advanceMs(c.afterMs);
        receiveAndPaint(w, c.overall);
        EXPECT_EQ(text(&w, "elapsedValue").toStdString(), c.elapsed) << c.overall;
        EXPECT_EQ(text(&w, "remainingValue").toStdString(), c.remaining) << c.overall;
    }
}

TEST_F(ProgressWindowTest, ZeroOverallKeepsBarAndLabels)
{
    HDRProgressWindow w;
    advanceMs(2000.0);
    // 2 s at 0.4 sets the bar to 40 and gives the elapsed label a value to compare against.
    receiveAndPaint(w, 0.4f);
    EXPECT_EQ(barValue(&w), 40);
    const QString elapsed = text(&w, "elapsedValue");
    advanceMs(5000.0);
    // An overall fraction of zero leaves both the bar and the elapsed label as they were, although
    // 5 s have passed.
    receiveAndPaint(w, 0.0f);
    EXPECT_EQ(barValue(&w), 40);
    EXPECT_EQ(text(&w, "elapsedValue"), elapsed);
    // A tiny fraction far into a job must not overflow the remaining time.
    advanceMs(1.0e9);
    // 1.0e9 ms is 1.0e6 s. At 1e-30 the ratio (1 − f) / f is about 1e30, so the remaining label
    // shows its placeholder instead of a time.
    receiveAndPaint(w, 1.0e-30f);
    EXPECT_EQ(text(&w, "remainingValue").toStdString(), "wird ermittelt...");
    // Elapsed is 2 + 5 + 1000000 s = 1000007 s, which is 11 days and some hours.
    EXPECT_TRUE(text(&w, "elapsedValue").startsWith(QStringLiteral("11 Tage ")));
}

TEST_F(ProgressWindowTest, MessagesColourTheLogAndRaiseTheHighestType)
{
    HDRProgressWindow w;
    SMessage m;
    m.strText = QStringLiteral("geladen");
    m.iType = 1;
    m.fFraction = -1.0f;
    w.receiveMessage(m, 0.0f);
    // highestMessageType keeps the largest type seen so far. The type-0 message after this one
    // leaves it at 1, and the type-2 message raises it to 2.
    EXPECT_EQ(w.highestMessageType(), 1);
    m.iType = 0;
    m.strText = QString();
    // An empty text adds no log line, as the plain-text check below shows, yet its overall 0.3
    // still moves the bar to 30.
    w.receiveMessage(m, 0.3f);
    EXPECT_EQ(w.highestMessageType(), 1);
    EXPECT_EQ(barValue(&w), 30);
    m.iType = 2;
    m.strText = QStringLiteral("Fehler");
    w.receiveMessage(m, 0.3f);
    EXPECT_EQ(w.highestMessageType(), 2);
    const QString html = w.findChild<QTextEdit*>("log")->toHtml();
    // Each of the two non-zero types leaves its own colour in the log's HTML.
    EXPECT_TRUE(html.contains(QStringLiteral("#ffff80"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("#ff8080")));
    EXPECT_EQ(w.findChild<QTextEdit*>("log")->toPlainText(), QStringLiteral("geladen\nFehler"));
}

TEST_F(ProgressWindowTest, OptionIndexDecidesWindowAndDelay)
{
    struct Case {
        int option;
        int callerDelay;
        bool window;
        int delay;
    };
    // Option 0 creates no window. Option 1 always uses 500 ms and option 2 always 1000 ms,
    // whatever the caller asks. Option 3 passes the caller's delay through.
    const Case cases[] = {{0, 0, false, 0}, {1, 0, true, 500}, {2, 0, true, 1000}, {2, 500, true, 1000},
                          {3, 0, true, 0},  {3, 500, true, 500}};
    for (const Case& c : cases) {
        MP_UI_SetProgressWindowOption(c.option);
        // The first argument is the step count; TitleAndReportsReachTheWindow reads 50 after one
        // of its two steps.
        HDRProgressThread t(1, c.callerDelay);
        EXPECT_EQ(t.window() != nullptr, c.window) << "option " << c.option;
        if (c.window) {
            EXPECT_EQ(t.showDelay(), c.delay) << "option " << c.option;
        }
        // Only a delay of 0 shows the window before the operation starts.
        if (t.window()) {
            EXPECT_EQ(t.window()->isVisible(), c.delay == 0) << "option " << c.option;
        }
    }
}

TEST_F(ProgressWindowTest, ShortOperationShowsNoWindow)
{
    int shown = 0;
    {
        // A 500 ms delay keeps the window hidden at first. The step is announced and completed at
        // 1.0 before the fake clock moves at all.
        HDRProgressThread t(1, 500);
        ASSERT_NE(t.window(), nullptr);
        // The connection is queued, so a showWindow emitted during the operation would only be
        // counted by the processEvents call after the thread object is gone.
        QObject::connect(&t, &HDRProgressThread::showWindow, qApp, [&shown] { ++shown; }, Qt::QueuedConnection);
        HDRProgressThread::announceStep(CATEGORY_SAVEIMAGE, false);
        HDRProgressThread::reportProgress(CATEGORY_SAVEIMAGE, 1.0f);
        EXPECT_FALSE(t.window()->isVisible());
    }
    QCoreApplication::processEvents();
    // No showWindow was emitted, and the destructor cleared the active pointer.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(HDRProgressThread::active(), nullptr);
}

TEST_F(ProgressWindowTest, TitleAndReportsReachTheWindow)
{
    // Two steps and no delay: the window is shown at construction.
    HDRProgressThread t(2, 0);
    HDRProgressWindow* w = t.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fortschritt"));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    HDRProgressThread::setProgressTitle(QStringLiteral("Bild laden"));
    HDRProgressThread::announceStep(CATEGORY_LOADIMAGE, false);
    HDRProgressThread::reportProgress(CATEGORY_LOADIMAGE, 1.0f);
    QCoreApplication::processEvents();
    // The set title is appended to the fixed window title after one space.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fortschritt Bild laden"));
    EXPECT_EQ(barValue(w), 50);  // one of two announced steps
    // The user cannot close it.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ProgressWindowTest, HideWindowHidesAndShowsAgain)
{
    HDRProgressThread t(1, 0);
    HDRProgressWindow* w = t.window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    HDRProgressThread::hideWindow(true);
    EXPECT_FALSE(w->isVisible());
    // Hiding twice and showing once leaves the window visible, so hide calls are not counted and
    // need no matching number of shows.
    HDRProgressThread::hideWindow(true);
    EXPECT_FALSE(w->isVisible());
    HDRProgressThread::hideWindow(false);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ProgressWindowTest, ReportsFromAWorkerArriveThroughTheGuiThread)
{
    HDRProgressThread t(1, 0);
    HDRProgressWindow* w = t.window();
    ASSERT_NE(w, nullptr);
    HDRProgressThread::announceStep(CATEGORY_POSTPROCESSING, false);
    std::thread worker([] {
        // Called off the GUI thread, so the report is posted to the GUI thread instead of being
        // applied here.
        HDRProgressThread::reportMessage(CATEGORY_POSTPROCESSING, QStringLiteral("Schritt"), 0, 0.75f);
    });
    worker.join();
    // Nothing of the window was touched by the worker; the GUI thread's event loop delivers.
    EXPECT_EQ(barValue(w), 0);
    EXPECT_TRUE(w->findChild<QTextEdit*>("log")->toPlainText().isEmpty());
    QCoreApplication::processEvents();
    // With one announced step, the 0.75 fraction fills the bar to 75 once the event loop has run.
    EXPECT_EQ(barValue(w), 75);
    EXPECT_EQ(w->findChild<QTextEdit*>("log")->toPlainText(), QStringLiteral("Schritt"));
}

TEST_F(ProgressWindowTest, StopButtonCancelsThroughTheCallersHandler)
{
    HDRProgressThread t(1, 0);
    HDRProgressWindow* w = t.window();
    ASSERT_NE(w, nullptr);
    QPushButton* stop = button(w, "stopButton");
    // Before showStopButton, the stop button is hidden and disabled, and the wait icon shows a
    // loaded pixmap.
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(stop->isHidden());
    EXPECT_FALSE(w->findChild<QLabel*>("waitIcon")->isHidden());
    EXPECT_FALSE(w->findChild<QLabel*>("waitIcon")->pixmap().isNull());

    // A batch job: stop button with the log, wired to the engine's abort flag.
    QPushButton* returned = w->showStopButton(true);
    EXPECT_EQ(returned, stop);
    // The window only returns the button; the caller connects what a click does, here setting the
    // engine's abort flag.
    QObject::connect(returned, &QPushButton::clicked, [] { MP_UI_SetAbort(1); });
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(stop->isHidden());
    EXPECT_TRUE(w->findChild<QLabel*>("waitIcon")->isHidden());
    EXPECT_TRUE(button(w, "continueButton")->isHidden());
    EXPECT_FALSE(w->findChild<QTextEdit*>("log")->isHidden());
    // The window grows to hold the log that is now shown.
    EXPECT_GE(w->height(), w->findChild<QTextEdit*>("log")->height());
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    stop->click();
    EXPECT_EQ(MP_UI_GetAbort(), 1);
}

TEST_F(ProgressWindowTest, ErrorKeepsTheWindowOpenUntilContinue)
{
    struct Seen {
        bool visible = false;
        bool logShown = false;
        bool continueShown = false;
        bool waitHidden = false;
        QString log;
    } seen;
    QPointer<HDRProgressWindow> window;
    bool pressed = false;
    {
        // The operation ends well within the show delay, but with an error.
        HDRProgressThread t(1, 500);
        window = t.window();
        ASSERT_FALSE(window.isNull());
        HDRProgressThread::announceStep(CATEGORY_GENERAL, false);
        // A type-2 message is logged. Later this makes the window appear with the log and the
        // continue button, although the show delay never ran out.
        HDRProgressThread::logMessage(CATEGORY_GENERAL, QStringLiteral("Datei fehlt"), 2);

        // The user presses continue once the window is up; the destructor waits for that.
        auto* poll = new QTimer(qApp);
        int ticks = 0;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            ++ticks;
            if (window.isNull() || pressed)
                return;
            // Waits for the window to become visible. After 2000 ticks of 5 ms, about 10 s, it
            // records the state anyway, so a window that never appears fails the checks below
            // instead of stalling the test.
            if (!window->isVisible() && ticks < 2000)
                return;
            seen.visible = window->isVisible();
            seen.logShown = !window->findChild<QTextEdit*>("log")->isHidden();
            seen.continueShown = !button(window, "continueButton")->isHidden();
            seen.waitHidden = window->findChild<QLabel*>("waitIcon")->isHidden();
            seen.log = window->findChild<QTextEdit*>("log")->toPlainText();
            pressed = true;
            // Pressing continue ends the destructor's wait. The timer then stops and deletes
            // itself on the next pass of the event loop.
            button(window, "continueButton")->click();
            poll->stop();
            poll->deleteLater();
        });
        poll->start(5);
    }
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.logShown);
    EXPECT_TRUE(seen.continueShown);
    EXPECT_TRUE(seen.waitHidden);
    // The window appends its own notice after the logged error.
    EXPECT_EQ(seen.log, QStringLiteral("Datei fehlt\nEs ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
    // The QPointer is null, so the window was deleted when the thread object ended.
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(HDRProgressThread::active(), nullptr);
}

// Counts each style-sheet expansion and substitutes a fixed colour for the background placeholder.
// It also reports a fixed main-window rectangle.
class FixedServices : public IMainWindowServices {
public:
    QString expandStyleSheet(const QString& s) const override
    {
        ++expansions;
        return QString(s).replace(QStringLiteral("#STYLE_BACKGROUND"), QStringLiteral("#2e2e2e"));
    }
    // The rectangle from (100,50) to (1099,850) is 1000 × 801 pixels. QRect::center gives (599,
    // 450), the point the progress window's frame is centred on.
    QRect mainWindowGeometry() const override { return QRect(QPoint(100, 50), QPoint(1099, 850)); }
    mutable int expansions = 0;
};

TEST_F(ProgressWindowTest, PlacedOnTheMainWindowThenWhereTheUserMovedIt)
{
    FixedServices services;
    MP_SetMainWindowServices(&services);
    QPoint moved;
    {
        HDRProgressThread t(1, 0);
        HDRProgressWindow* w = t.window();
        ASSERT_NE(w, nullptr);
        EXPECT_GE(services.expansions, 5);  // every style sheet passes the expansion
        EXPECT_TRUE(w->styleSheet().contains(QStringLiteral("#2e2e2e")));
        const QPoint centre = w->frameGeometry().center();
        EXPECT_NEAR(centre.x(), 599, 4);  // the frame margins are known only once shown
        EXPECT_NEAR(centre.y(), 450, 4);
        QCoreApplication::processEvents();
        // The window is moved 37 px right and 21 px up from where it was placed.
        moved = w->pos() + QPoint(37, -21);
        w->move(moved);
        QCoreApplication::processEvents();
    }
    // A new thread's window, opened after the first one is gone, uses the moved position instead
    // of the main window's centre.
    HDRProgressThread t(1, 0);
    ASSERT_NE(t.window(), nullptr);
    EXPECT_EQ(t.window()->frameGeometry().topLeft(), moved);
}

TEST_F(ProgressWindowTest, IconsComeFromTheCompiledInTheme)
{
    // Each icon the window uses must load from the compiled-in resources at 16 × 16.
    for (const char* name : {"ProgressWait", "ProgressContinue", "ProgressStop"}) {
        const QPixmap p(QStringLiteral(":/icons/silk/16x16/%1.png").arg(QLatin1String(name)));
        EXPECT_EQ(p.size(), QSize(16, 16)) << name;
    }
    QIcon::setThemeName(QStringLiteral("silk"));
    EXPECT_FALSE(QIcon::fromTheme(QStringLiteral("ProgressStop")).isNull());
}

} // namespace
