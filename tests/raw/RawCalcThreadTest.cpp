// The preview thread develops one picture of the current series with its own copy of the values,
// and the module waits for it before the pictures it writes go away.
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "raw/CRawModule.h"
#include "raw/views/CRawModuleCalcThread.h"

#include <QtCore/QThread>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

using R = SRawModuleData;

namespace {

// Builds w*h*3 values, three per pixel, from a fixed formula so the picture is uneven but the same
// on every run. The size_t products avoid int overflow; 400 by 300 gives 360000 values.
std::vector<uint16_t> Pattern(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = uint16_t((i * 7919u + (i / 3) * 131u) & 0xffff);
    return p;
}

// Values whose development changes the picture.
R Values()
{
    R d;
    // Every float value starts at 0.5. Then the range from eFX_FOG to eCOLORFILTER_PURPLE is
    // zeroed, which relies on those values lying contiguously in the enum. EV and contrast are
    // moved off 0.5 so development changes the picture.
    for (int i = 0; i < R::eVALUE_COUNT; ++i)
        d.SetValue(R::EValueFloat(i), 0.5f);
    for (int e = R::eFX_FOG; e <= R::eCOLORFILTER_PURPLE; ++e)
        d.SetValue(R::EValueFloat(e), 0.0f);
    d.SetValue(R::eEXPOSE_EV, 0.7f);
    d.SetValue(R::eEXPOSE_CONTRAST, 0.65f);
    d.strName = QStringLiteral("Profil");
    return d;
}

// SetUp fixes the settings (two workers, a 1920 by 1080 screen, CPU calculation) and installs a
// fresh series as the global current series. TearDown undoes all of this so no test sees another's
// state.
class RawCalcThreadTest : public testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        series = std::make_unique<CExposureSeries>();
        // The thread gets no series argument and finds the series through this global; the "no
        // series" case clears it.
        g_pCurrentExposureSeries = series.get();
    }
    void TearDown() override
    {
        // s_BeforeDevelop is static, so a hook left set would run in later tests.
        CRawModuleCalcThread::s_BeforeDevelop = nullptr;
        g_pCurrentExposureSeries = nullptr;
        series.reset();
        MP_SettingsResetToProgramStart();
    }
    // Runs a thread to its end on this thread's behalf.
    static void RunThread(uint16_t *src, int sw, int sh, uint16_t *dst, int dw, int dh, const R &values)
    {
        // The thread lives on the stack. The wait must return before it is destroyed, because
        // destroying a QThread that is still running aborts the program.
        CRawModuleCalcThread thread(nullptr, src, sw, sh, dst, dw, dh, values);
        thread.start();
        ASSERT_TRUE(thread.wait(60000));
    }
    std::vector<uint16_t> Direct(std::vector<uint16_t> src, int w, int h, const R &values)
    {
        std::vector<uint16_t> dst(src.size(), 0);
        // Reference result computed by the series itself; the thread's output is compared with it.
        series->CalcRAWAdjustOnBuffer(values, w, h, src.data(), dst.data(), -1, 0.0f, 1.0f, 1.0f);
        return dst;
    }
    std::unique_ptr<CExposureSeries> series;
};

} // namespace

TEST_F(RawCalcThreadTest, InvalidJobsLeaveTheDestinationUntouched)
{
    struct SCase {
        const char *what;
        int sw, sh, dw, dh;
        bool source, destination, series;
    };
    // Each case breaks one precondition: sizes off by one row or column, a null buffer, no series,
    // or zero or negative sizes. The destination is prefilled with 7, so any write would show.
    const SCase cases[] = {
        {"one row less", 400, 300, 400, 299, true, true, true},
        {"one column less", 400, 300, 399, 300, true, true, true},
        {"no source pixels", 400, 300, 400, 300, false, true, true},
        {"no destination pixels", 400, 300, 400, 300, true, false, true},
        {"no series", 400, 300, 400, 300, true, true, false},
        {"zero sizes", 0, 300, 0, 300, true, true, true},
        {"negative sizes", -400, -300, -400, -300, true, true, true},
    };
    std::vector<uint16_t> src = Pattern(400, 300);
    for (const SCase &c : cases) {
        std::vector<uint16_t> dst(src.size(), 7);
        g_pCurrentExposureSeries = c.series ? series.get() : nullptr;
        RunThread(c.source ? src.data() : nullptr, c.sw, c.sh, c.destination ? dst.data() : nullptr, c.dw, c.dh,
                  Values());
        EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 7)) << c.what;
    }
}

TEST_F(RawCalcThreadTest, DevelopsAsTheSeriesDoesAlsoInPlace)
{
    const int w = 48, h = 36;
    const std::vector<uint16_t> src = Pattern(w, h);
    const std::vector<uint16_t> expected = Direct(src, w, h, Values());
    // Without this guard, the later equality checks would pass even if nothing was developed.
    ASSERT_NE(expected, src) << "the values change the picture";

    std::vector<uint16_t> source = src;
    std::vector<uint16_t> dst(src.size(), 0);
    RunThread(source.data(), w, h, dst.data(), w, h, Values());
    EXPECT_EQ(dst, expected);
    EXPECT_EQ(source, src) << "the source stays";

    std::vector<uint16_t> inPlace = src;
    // Passing the same buffer as both source and destination must give the same result as separate
    // buffers.
    RunThread(inPlace.data(), w, h, inPlace.data(), w, h, Values());
    EXPECT_EQ(inPlace, expected);

    // The thread works on its own copy: changing the caller's values after the start changes nothing.
    R values = Values();
    std::vector<uint16_t> later(src.size(), 0);
    source = src;
    {
        CRawModuleCalcThread thread(nullptr, source.data(), w, h, later.data(), w, h, values);
        // The values change after construction but before start. The output still matches EV 0.7,
        // so the constructor keeps its own copy.
        values.SetValue(R::eEXPOSE_EV, 0.1f);
        thread.start();
        ASSERT_TRUE(thread.wait(60000));
    }
    EXPECT_EQ(later, expected);
}

TEST_F(RawCalcThreadTest, FinishedReachesTheStarterOnTheGuiThread)
{
    const int w = 16, h = 12;
    std::vector<uint16_t> src = Pattern(w, h);
    std::vector<uint16_t> dst(src.size(), 0);
    QObject starter;
    // The starter is the thread's parent and deletes it at the end of the test, after the finished
    // signal has been handled.
    auto *thread = new CRawModuleCalcThread(&starter, src.data(), w, h, dst.data(), w, h, Values());
    bool finishedOnGui = false;
    // Using the starter as the connection context makes the call queued onto the GUI thread, where
    // the starter lives.
    QObject::connect(thread, &QThread::finished, &starter,
                     [&] { finishedOnGui = QThread::currentThread() == qApp->thread(); });
    thread->start();
    // qWaitFor spins the event loop, which is what lets the queued finished call run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finishedOnGui; }, 60000));
}

// The program closes while a development runs: the module waits for it before anything it
// writes goes, and the finished signal no longer reaches the view.
TEST_F(RawCalcThreadTest, DestroyingTheModuleWaitsForTheRunningDevelopment)
{
    const int w = 48, h = 36;
    const std::vector<uint16_t> src = Pattern(w, h);
    const std::vector<uint16_t> expected = Direct(src, w, h, Values());
    std::vector<uint16_t> source = src;
    std::vector<uint16_t> dst(src.size(), 0);

    auto module = std::make_unique<CRawModule>();
    module->m_pImage = new QWidget(module.get());
    module->m_pExposureSeries = new QWidget(module.get());
    QStringList gone;
    QObject::connect(module->m_pImage, &QObject::destroyed, [&gone] { gone << QStringLiteral("view"); });
    QObject::connect(module->m_pExposureSeries, &QObject::destroyed, [&gone] { gone << QStringLiteral("strip"); });
    std::atomic<bool> started{false};
    // The hook marks the start of development and then sleeps 100 ms, so the module's destruction
    // begins while development is still running.
    CRawModuleCalcThread::s_BeforeDevelop = [&started] {
        started = true;
        QThread::msleep(100); // a slow development
    };
    // The module finds the running thread through this global and must clear it when it is
    // destroyed.
    g_pRawModuleCalcThread =
        new CRawModuleCalcThread(module->m_pImage, source.data(), w, h, dst.data(), w, h, Values());
    bool finishedSeen = false;
    QObject::connect(g_pRawModuleCalcThread, &QThread::finished, module->m_pImage, [&] { finishedSeen = true; });
    g_pRawModuleCalcThread->start();
    // Busy-wait until the thread is inside development, so the reset below really overlaps it.
    while (!started)
        QThread::yieldCurrentThread();

    module.reset();
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    EXPECT_EQ(dst, expected) << "the development ran to its end before the module went";
    // The view goes before the strip.
    EXPECT_EQ(gone, (QStringList{"view", "strip"}));
    QCoreApplication::processEvents();
    // The finished connection used the destroyed view as its context, so no queued call remains to
    // deliver.
    EXPECT_FALSE(finishedSeen);
}
