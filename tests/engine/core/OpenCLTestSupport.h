#pragma once
// Shared pieces of the OpenCL tests: the real runtime (PoCL in CI), a fake runtime built on
// it that fails on request and counts transfers, test kernels, and CPU twins of those kernels.

#include "engine/core/MP_Dispatcher.h"
#include "engine/core/OpenCLManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ocltest {

// The real runtime's table, loaded once; null when no runtime is installed.
const OpenCLApi* RealApi();

// Knobs and counters of the fake runtime (reset by ResetFake).
struct FakeState {
    int failCreateKernelAt = -1;   // the n-th clCreateKernel (0-based) fails with -46
    int createKernelCalls = 0;
    bool rejectOutOfOrder = false; // clCreateCommandQueue with properties != 0 gives -35
    int queueCalls = 0;
    bool failQueues = false;       // every clCreateCommandQueue gives -6
    int failBuild = 0;             // clBuildProgram returns this code when non-zero
    cl_ulong maxAlloc = 0;         // CL_DEVICE_MAX_MEM_ALLOC_SIZE when non-zero
    const char* version = nullptr; // CL_DEVICE_VERSION when set
    bool failImageBuffers = false; // clCreateBuffer of more than 13,768 bytes gives -4
    std::size_t imageBytes = 0;    // transfers of exactly this size are counted as image transfers
    int imageWrites = 0;
    int imageReads = 0;
    int createdEvents = 0;
    int releasedEvents = 0;
};
FakeState& Fake();
void ResetFake();
// The fake table (real entry points wrapped); install with OpenCL_SetRuntimeOverride.
const OpenCLApi* FakeApi();

// Test kernels in place of the program's own (under keys that may use a device): kInvertKey
// inverts, kAddKey adds 1000 (capped), kVerticalKey averages rows y-1..y+1 of what it sees.
extern const char* const kInvertKey;
extern const char* const kAddKey;
extern const char* const kVerticalKey;
QByteArray TestKernelSource();

// Replaces the CPU drivers of the three test keys with twins of the test kernels, and those of the
// other keys the speed comparison times with a copy, for its lifetime.
class TestDrivers {
public:
    TestDrivers();
    ~TestDrivers();

private:
    struct Saved {
        MP_KernelDispatchEntry* entry;
        MP_KernelDriver driver;
        MP_KernelDriverWithLead lead;
    };
    std::vector<Saved> saved_;
};

// A 16-bit RGB test image with varied values.
std::vector<unsigned short> MakeImage(int width, int height, unsigned seed = 7);

// Base of the tests that need the OpenCL CPU device: runtime loaded (optionally the fake),
// mode 2 set up with the test kernels. Skips when no platform with a CPU device exists.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Sets up the manager with the fake runtime in place of the real one.
    void useFake();
    OpenCLManager* manager = nullptr;
};

// Restores the engine settings the OpenCL tests touch.
void ResetEngineSettings();

} // namespace ocltest
