// "kernel.ini": the start counter cycle, the flag rules and the speed verdict.

#include "OpenCLTestSupport.h"

#include "engine/core/MP_KernelFlags.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLKernelSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

using namespace ocltest;

namespace {

// Each test starts with no settings file and reset engine settings. TearDown deletes the
// OpenCLManager singleton, so the next test's getInstance gets a fresh manager rather than one
// carrying flags or a counter from this test.
class KernelSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetEngineSettings();
        // The file is removed in SetUp and again in TearDown, so a file written by one test is
        // never loaded by another.
        QFile::remove(MP_KernelSettingsPath());
        manager = OpenCLManager::getInstance();
    }
    void TearDown() override
    {
        OpenCLManager::deleteInstance();
        QFile::remove(MP_KernelSettingsPath());
        ResetEngineSettings();
    }
    // Reads a key straight from the ini file, bypassing the manager, so the tests check what was
    // really written. A missing key gives -1; a non-numeric value such as "junk" gives 0 through
    // QVariant::toInt.
    int stored(const char* key) const
    {
        QSettings ini(MP_KernelSettingsPath(), QSettings::IniFormat);
        return ini.value(QString::fromLatin1(key), -1).toInt();
    }
    OpenCLManager* manager = nullptr;
};

} // namespace

// Going by the case comments, the ratio is (cpu + copy) / device. For example, (10 + 2) / 13 =
// 0.923 is below 0.98, so the CPU wins; (10 + 2) / 12 = 1.0 keeps the kernel. A device time of 0
// never makes the CPU win.
TEST(KernelSpeedVerdict, CPUWinsBelowNinetyEightPercent)
{
    struct Case {
        double cpu, device, copy;
        int cpuWins;
    } cases[] = {
        {10.0, 13.0, 2.0, 1},  // 12 / 13 = 0.923
        {10.0, 12.0, 2.0, 0},  // 12 / 12 = 1.0
        {9.79, 10.0, 0.0, 1},  // just below 0.98 (the float constant is 0.98000001907)
        {9.8000002, 10.0, 0.0, 0},
        {5.0, 0.0, 0.0, 0},    // an unmeasurably fast device keeps the kernel
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_CPUWinsKernelTiming(c.cpu, c.device, c.copy), c.cpuWins) << c.cpu << " " << c.device;
}

// Save writes the counter as 0, and each successful load writes it back one higher, from 1 up to
// 19. The 20th load returns false, meaning the stored timings are no longer current, and resets
// the counter to 0 in memory.
TEST_F(KernelSettings, StartCounterCyclesThroughTwentyStarts)
{
    EXPECT_FALSE(manager->loadKernelSettings()); // no file yet
    manager->saveKernelSettings();
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 0);
    for (int start = 1; start <= 19; ++start) {
        ASSERT_TRUE(manager->loadKernelSettings()) << start;
        EXPECT_EQ(stored("forceCPU_MP_loaded"), start);
    }
    // The 20th start measures again and the file is rewritten with 0.
    EXPECT_FALSE(manager->loadKernelSettings());
    EXPECT_EQ(manager->kernelStartsCounter(), 0u);
    manager->saveKernelSettings();
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 0);
    EXPECT_TRUE(manager->loadKernelSettings());
}

// The file claims 3 earlier starts, so the load writes 4. Any nonzero integer reads as set (2
// becomes 1) and a non-numeric value reads as unset. HDRsatlig is not taken from the file at
// start, so it stays 0 and is saved as 0.
TEST_F(KernelSettings, FlagsReadAsSetOrNotAndOnlyTheMeasuredOnes)
{
    {
        QSettings ini(MP_KernelSettingsPath(), QSettings::IniFormat);
        ini.setValue("forceCPU_MP_loaded", 3);
        ini.setValue("forceCPU_MP_calcPixelSharpen", 2);            // hand-edited
        ini.setValue("forceCPU_MP_calcPixelDeNoiseLumHD", 1);
        ini.setValue("forceCPU_MP_calcPixelColorIntensity", "junk");
        ini.setValue("forceCPU_MP_calcPixelHDRsatlig", 1);          // not read at start
    }
    ASSERT_TRUE(manager->loadKernelSettings());
    EXPECT_EQ(MP_GetForceCPUFlag(MP_FORCECPU_SHARPEN), 1);
    EXPECT_EQ(MP_GetForceCPUFlag(MP_FORCECPU_DENOISELUMHD), 1);
    EXPECT_EQ(MP_GetForceCPUFlag(MP_FORCECPU_COLORINTENSITY), 0);
    EXPECT_EQ(MP_GetForceCPUFlag(MP_FORCECPU_HDRSATLIG), 0);
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 4);
    manager->saveKernelSettings();
    EXPECT_EQ(stored("forceCPU_MP_calcPixelSharpen"), 1);
    EXPECT_EQ(stored("forceCPU_MP_calcPixelHDRsatlig"), 0);
}

// A damaged file is not current: it is measured again, not half read and written back.
TEST_F(KernelSettings, DamagedFileIsMeasuredAgain)
{
    // The section header lacks its closing bracket. The load must report the file as not current
    // and must not take the Sharpen flag from it.
    QDir().mkpath(QFileInfo(MP_KernelSettingsPath()).absolutePath());
    QFile f(MP_KernelSettingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General\nforceCPU_MP_loaded=3\nforceCPU_MP_calcPixelSharpen=1\n");
    f.close();
    EXPECT_FALSE(manager->loadKernelSettings());
    EXPECT_EQ(MP_GetForceCPUFlag(MP_FORCECPU_SHARPEN), 0);
}

// The drivers object lives for the whole test. After the comparison, the counter is stored as 0
// and HDLumSharpen is stored equal to DeNoiseLumHD. The HDR keys are stored as 0, the force mode
// is back to none, verbose is 1 and the chain buffers are released.
TEST_F(KernelSettings, ComparisonWithoutDeviceKeepsEveryKernelUsableAndReleasesChains)
{
    TestDrivers drivers;
    // No device: every timing compares two CPU runs.
    manager->compareKernelSpeeds();
    manager->saveKernelSettings();
    EXPECT_EQ(stored("forceCPU_MP_loaded"), 0);
    EXPECT_EQ(stored("forceCPU_MP_calcPixelHDLumSharpen"), stored("forceCPU_MP_calcPixelDeNoiseLumHD"));
    for (const char* key : {"forceCPU_MP_calcPixelHDRlumentropy", "forceCPU_MP_calcPixelHDRlumrgb",
                            "forceCPU_MP_calcPixelHDRlinear", "forceCPU_MP_calcPixelHDRloglinear",
                            "forceCPU_MP_calcPixelHDRquadriclinear", "forceCPU_MP_calcPixelHDRsatlig"})
        EXPECT_EQ(stored(key), 0) << key;
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_FALSE(manager->hasChainBuffers());
}

using KernelSettingsOnDevice = DeviceTest;

// The same checks on a real device. The timing output on stdout is captured and thrown away.
// calcPixelPerKernelPack, called after the comparison, sets the maximum pixels per kernel pack to
// 8192.
TEST_F(KernelSettingsOnDevice, ComparisonOnTheDeviceLeavesNoChainBuffers)
{
    TestDrivers drivers;
    QFile::remove(MP_KernelSettingsPath());
    testing::internal::CaptureStdout();
    manager->compareKernelSpeeds();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(manager->hasChainBuffers());
    EXPECT_EQ(MP_GetForceCPUFlag(MP_FORCECPU_HDLUMSHARPEN), MP_GetForceCPUFlag(MP_FORCECPU_DENOISELUMHD));
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    manager->calcPixelPerKernelPack();
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
}
