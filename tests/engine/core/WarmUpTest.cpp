#include "engine/core/MP_WarmUp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

// Whether this kernel populates at all (an aligned page of a mapping of its own).
bool kernelPopulates()
{
    void* probe = mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    const bool ok = MP_PopulatePages(probe, kPage);
    munmap(probe, kPage);
    return ok;
}

// Pages of [block, block + bytes) that are mapped; block is page-aligned.
std::size_t residentPages(const void* block, std::size_t bytes)
{
    std::vector<unsigned char> state((bytes + kPage - 1) / kPage);
    if (mincore(const_cast<void*>(block), bytes, state.data()) != 0)
        return 0;
    std::size_t n = 0;
    for (unsigned char s : state)
        n += s & 1;
    return n;
}

// A registered table no other code touches: 256 pages.
alignas(4096) std::uint32_t g_table[256 * 1024];
const MP_WarmTable g_registered(g_table, sizeof g_table);

TEST(WarmUpTest, PopulatingMapsEveryPageAndKeepsTheContents)
{
    const std::size_t pages = 16, bytes = pages * kPage;
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* p = static_cast<unsigned char*>(mapped);
    for (std::size_t i = 0; i < 8 * kPage; i += 7)
        p[i] = static_cast<unsigned char>(i % 251 + 1);
    ASSERT_TRUE(MP_PopulatePages(nullptr, 100));
    ASSERT_TRUE(MP_PopulatePages(p, 0));
    if (!kernelPopulates())
        GTEST_SKIP() << "the kernel cannot populate pages";
    // A start inside the first page and an end inside the last: both pages are included.
    ASSERT_TRUE(MP_PopulatePages(p + 100, bytes - 200));
    EXPECT_EQ(residentPages(p, bytes), pages);
    bool same = true;
    for (std::size_t i = 0; i < bytes; ++i)
        same = same && p[i] == (i < 8 * kPage && i % 7 == 0 ? static_cast<unsigned char>(i % 251 + 1) : 0);
    EXPECT_TRUE(same);
    munmap(mapped, bytes);
}

// The warm-up runs on the pool while an operator may already write a table: it maps the pages
// and leaves every value written before, during and after it.
TEST(WarmUpTest, WarmUpMapsRegisteredTablesWhileTheyAreWritten)
{
    EXPECT_GE(MP_WarmTableCount(), 1);
    constexpr std::size_t n = sizeof g_table / sizeof g_table[0];
    std::thread writer([] {
        for (std::size_t i = n / 2; i < n; i += 3)
            g_table[i] = static_cast<std::uint32_t>(i) * 2654435761u | 1u;
    });
    MP_StartEngineWarmUp();
    MP_StartEngineWarmUp();  // while the first may still run: ignored
    writer.join();
    MP_WaitForEngineWarmUp();
    if (!kernelPopulates())
        GTEST_SKIP() << "the kernel cannot populate pages";
    EXPECT_EQ(residentPages(g_table, sizeof g_table), sizeof g_table / kPage);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t expected = i >= n / 2 && (i - n / 2) % 3 == 0 ? static_cast<std::uint32_t>(i) * 2654435761u | 1u : 0u;
        wrong += g_table[i] != expected;
    }
    EXPECT_EQ(wrong, 0u);
    MP_WaitForEngineWarmUp();  // nothing running: returns at once
}

} // namespace
