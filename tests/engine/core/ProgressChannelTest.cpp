/*
 * Tests the progress path: the engine-wide maximum kept by MP_UpdateProgress, the step-weight
 * table, and HDRProgressThread, whose static calls reach only the active instance. The fixture's
 * recorder captures the messages, titles and repaints the thread sends, and advanceMs moves the
 * clock used to throttle repaints. A step must be announced before its reports or log lines
 * produce a message. The overall fraction each message carries is a weighted mean of the announced
 * steps' fractions, clamped to 1. Video processing, a frozen announcement and a switched-off
 * window each filter what gets through.
 */
#include "tests/engine/core/ProgressTestSupport.h"

#include <cmath>
#include <limits>
#include <thread>
#include <utility>

namespace {

using namespace progresstest;

TEST(ProgressMaximumTest, OnlyGrowsBetweenResets)
{
    // The maximum survives between tests, so it is reset first.
    MP_UI_ResetProgress();
    struct Case {
        float input;
        float returned;  // maximum before the call
        float after;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.3f, 0.0f, 0.3f},
        {0.0f, 0.3f, 0.3f},   // 0 does not lower it
        {-0.5f, 0.3f, 0.3f},
        {0.2f, 0.3f, 0.3f},
        {nan, 0.3f, 0.3f},
        {1.7f, 0.3f, 1.0f},   // clamped to 1
        {0.9f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // MP_UpdateProgress returns the maximum before the call and stores max(old, input) clamped
        // to 1; zero, negative, smaller and NaN inputs leave it unchanged.
        EXPECT_EQ(MP_UpdateProgress(c.input), c.returned) << c.input;
        EXPECT_EQ(MP_UI_GetProgress(), c.after) << c.input;
    }
    MP_UI_ResetProgress();
    EXPECT_EQ(MP_UI_GetProgress(), 0.0f);
}

TEST(ProgressMaximumTest, ConcurrentReportsKeepTheLargest)
{
    MP_UI_ResetProgress();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Each thread sends (4i + t) % 1000 / 1000, so 0.999 is reached, and it must remain
            // the final maximum even though the threads race.
            for (int i = 0; i < 20000; ++i)
                MP_UpdateProgress(static_cast<float>((i * 4 + t) % 1000) / 1000.0f);
        });
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(MP_UI_GetProgress(), 0.999f);
    MP_UI_ResetProgress();
}

TEST(ProgressWeightsTest, Table)
{
    const std::pair<unsigned int, float> cases[] = {
        {0, 1.0f},    {3, 0.5f},    {5, 1.0f},   {12, 0.5f},  {13, 1.0f},   {32, 0.5f},
        {33, 1.5f},   {34, 4.0f},   {35, 0.25f}, {36, 0.25f}, {37, 1.0f},   {39, 0.1f},
        {40, 1.0f},   {41, 0.1f},   {42, 0.001f}, {43, 0.01f}, {44, 1.0f},  {45, 1.0f},
        {46, 2.0f},   {47, 1.0f},   {1000, 1.0f}, {0xFFFFFFFFu, 1.0f},
    };
    // Ids missing from the table, up to 0xFFFFFFFF, weigh 1.
    for (const auto& [id, w] : cases)
        EXPECT_EQ(MP_ProgressStepWeights(id), w) << id;
}

class ProgressChannelTest : public ProgressFixture {};

TEST_F(ProgressChannelTest, WithoutActiveThreadOnlyTheEngineMaximumMoves)
{
    // No HDRProgressThread exists, so each static call below returns without any effect.
    ASSERT_EQ(HDRProgressThread::active(), nullptr);
    HDRProgressThread::announceStep(CATEGORY_POSTPROCESSING, false);
    HDRProgressThread::reportProgress(CATEGORY_POSTPROCESSING, 0.5f);
    HDRProgressThread::logMessage(CATEGORY_POSTPROCESSING, "line", 2);
    HDRProgressThread::setProgressTitle("title");
    HDRProgressThread::hideWindow(true);
    HDRProgressThread::finishActive();

    MP_ReportProgress(CATEGORY_POSTPROCESSING, 0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.4f);
    // Category -1 still moves the engine maximum.
    MP_ReportProgress(-1, 0.6f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.6f);
    EXPECT_EQ(g_createCalls, 0);
    EXPECT_TRUE(recorder.events.empty());
}

struct OverallCase {
    const char* name;
    int announced;
    std::vector<int> steps;
    std::vector<std::pair<int, float>> reports;
    float overall;  // of the last message
};

TEST_F(ProgressChannelTest, WeightedOverallFraction)
{
    // The overall fraction is the sum of weight * fraction over the announced steps, divided by
    // their total weight plus 1 for each expected step not yet announced; e.g. weights 0.5 and 4
    // with fractions 1 and 0.25 give 1.5 / 4.5. Each step keeps the largest fraction reported for
    // it, above 1 included, while the message still carries the raw fraction.
    const OverallCase cases[] = {
        {"missing third step counts 1", 3, {5, 4}, {{5, 0.5f}}, 0.5f / 3.0f},
        {"frame count weighs 0.001", 2, {42}, {{42, 1.0f}}, 0.001f / (0.001f + 1.0f)},
        {"smaller later fraction kept", 1, {5}, {{5, 0.8f}, {5, 0.3f}}, 0.8f},
        {"weights of merge and id 34", 2, {3, 34}, {{3, 1.0f}, {34, 0.25f}}, (0.5f + 1.0f) / 4.5f},
        {"id above 46 weighs 1", 0, {47, 5}, {{47, 1.0f}}, 0.5f},
        {"more announced than expected", 1, {5, 4}, {{5, 1.0f}}, 0.5f},
        {"above 1 stored unchanged", 2, {5, 4}, {{5, 1.5f}, {5, 1.2f}}, 0.75f},
        {"overall clamped to 1", 2, {5, 4}, {{5, 1.5f}, {4, 1.0f}}, 1.0f},
        {"same id announced twice", 0, {5, 5}, {{5, 1.0f}}, 1.0f},
        {"negative fraction ignored", 1, {5}, {{5, 0.4f}, {5, -0.2f}}, 0.4f},
    };
    for (const OverallCase& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        {
            HDRProgressThread t(c.announced, 500);
            for (int id : c.steps)
                HDRProgressThread::announceStep(id, false);
            for (const auto& [id, f] : c.reports)
                HDRProgressThread::reportProgress(id, f);
            // Every report sends one message, even when its fraction does not change the stored
            // value.
            ASSERT_EQ(recorder.messages.size(), c.reports.size());
            const SentMessage& last = recorder.messages.back();
            EXPECT_NEAR(last.overall, c.overall, 1e-6f);
            EXPECT_EQ(last.message.iStepId, c.reports.back().first);
            EXPECT_EQ(last.message.fFraction, c.reports.back().second);
            EXPECT_TRUE(last.message.strText.isEmpty());
            EXPECT_EQ(last.message.iType, 0);
        }
    }
}

TEST_F(ProgressChannelTest, EngineReportsReachTheActiveThreadUnclamped)
{
    HDRProgressThread t(1, 500);
    HDRProgressThread::announceStep(CATEGORY_HDR, false);
    // The message carries 1.25 unchanged, while the overall fraction and the engine maximum are
    // both clamped to 1; the report with category -1 sends no message.
    MP_ReportProgress(CATEGORY_HDR, 1.25f);
    MP_ReportProgress(-1, 0.5f);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].message.fFraction, 1.25f);
    EXPECT_EQ(recorder.messages[0].overall, 1.0f);
    EXPECT_EQ(MP_UI_GetProgress(), 1.0f);
}

TEST_F(ProgressChannelTest, LogLinesNeverMoveFractionsAndNeedAnAnnouncedCategory)
{
    HDRProgressThread t(1, 500);
    HDRProgressThread::announceStep(CATEGORY_SAVEIMAGE, false);
    HDRProgressThread::reportProgress(CATEGORY_SAVEIMAGE, 0.6f);
    HDRProgressThread::logMessage(CATEGORY_SAVEIMAGE, "written", 1);
    HDRProgressThread::logMessage(CATEGORY_GENERAL, "not announced", 2);
    HDRProgressThread::reportMessage(CATEGORY_LOADIMAGE, "not announced either", 0, 1.0f);
    HDRProgressThread::reportProgress(CATEGORY_SAVEIMAGE, 0.5f);

    ASSERT_EQ(recorder.messages.size(), 3u);
    const SMessage& line = recorder.messages[1].message;
    EXPECT_EQ(line.strText, QString("written"));
    EXPECT_EQ(line.iType, 1);
    // A log line carries fraction -1, so it leaves the stored step fractions unchanged.
    EXPECT_EQ(line.fFraction, -1.0f);
    for (const SentMessage& m : recorder.messages)
        EXPECT_FLOAT_EQ(m.overall, 0.6f);
}

TEST_F(ProgressChannelTest, FrozenAnnouncementsDropInnerCategories)
{
    HDRProgressThread t(1, 500);
    // true freezes the announcements: later steps are not registered, so their reports are
    // dropped.
    HDRProgressThread::announceStep(CATEGORY_BATCH, true);
    HDRProgressThread::announceStep(CATEGORY_POSTPROCESSING, false);
    HDRProgressThread::announceStep(CATEGORY_SAVEIMAGE, false);  // still frozen
    HDRProgressThread::reportProgress(CATEGORY_POSTPROCESSING, 1.0f);
    HDRProgressThread::reportProgress(CATEGORY_SAVEIMAGE, 1.0f);
    HDRProgressThread::reportProgress(CATEGORY_BATCH, 0.25f);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].message.iStepId, CATEGORY_BATCH);
    EXPECT_FLOAT_EQ(recorder.messages[0].overall, 0.25f);
}

TEST_F(ProgressChannelTest, VideoProcessingPassesOnlyVideoCategories)
{
    HDRProgressThread t(0, 500);
    for (int id : {5, 38, 39, 40, 43, 44})
        HDRProgressThread::announceStep(id, false);
    MP_UI_SetVideoProcessing(1);
    // While video processing is on, only ids 39, 40 and 43 of these pass, each call producing one
    // message.
    const std::pair<int, bool> cases[] = {{5, false}, {38, false}, {39, true}, {40, true}, {43, true}, {44, false}};
    for (const auto& [id, passes] : cases) {
        recorder.clear();
        HDRProgressThread::reportProgress(id, 0.5f);
        HDRProgressThread::logMessage(id, "line", 0);
        HDRProgressThread::reportMessage(id, "line", 0, 0.5f);
        MP_ReportProgress(id, 0.5f);
        EXPECT_EQ(recorder.messages.size(), passes ? 4u : 0u) << id;
    }
    MP_UI_SetVideoProcessing(0);
    recorder.clear();
    HDRProgressThread::reportProgress(5, 0.5f);
    EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(ProgressChannelTest, SwitchedOffWindowEmitsNothingButTheMaximumMoves)
{
    HDRProgressThread t(1, 0);
    HDRProgressThread::announceStep(CATEGORY_POSTPROCESSING, false);
    recorder.clear();

    // Option 0 sends nothing at all and drops announcements, yet MP_ReportProgress still moves the
    // engine maximum.
    MP_UI_SetProgressWindowOption(0);
    HDRProgressThread::announceStep(CATEGORY_SAVEIMAGE, false);
    HDRProgressThread::reportProgress(CATEGORY_POSTPROCESSING, 0.5f);
    HDRProgressThread::setProgressTitle("title");
    MP_ReportProgress(CATEGORY_POSTPROCESSING, 0.7f);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f);

    MP_UI_SetProgressWindowOption(3);
    HDRProgressThread::reportProgress(CATEGORY_SAVEIMAGE, 1.0f);  // was not announced while off
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ProgressChannelTest, RepaintsAreThrottledByTheUpdateDelay)
{
    HDRProgressThread t(1, 500);
    HDRProgressThread::announceStep(CATEGORY_POSTPROCESSING, false);
    struct Step {
        double advanceMs;
        bool repaint;
    };
    // With a 250 ms interval: 100 + 149 = 249 ms gives no repaint and the next 1 ms gives one, so
    // a repaint happens once the interval is reached; every report still sends its message.
    const Step steps[] = {
        {0.0, true},  // the last repaint was long ago
        {100.0, false},
        {149.0, false},
        {1.0, true},   // 250 ms since the last repaint
        {249.9, false},
        {0.1, true},
        {0.0, false},
    };
    for (const Step& s : steps) {
        advanceMs(s.advanceMs);
        recorder.clear();
        HDRProgressThread::reportProgress(CATEGORY_POSTPROCESSING, 0.5f);
        EXPECT_EQ(recorder.count("message"), 1);
        EXPECT_EQ(recorder.count("repaint"), s.repaint ? 1 : 0) << "after " << s.advanceMs << " ms";
    }

    // A longer delay moves the threshold: 999 ms gives no repaint and exactly 1000 ms gives one.
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    advanceMs(999.0);
    recorder.clear();
    HDRProgressThread::reportProgress(CATEGORY_POSTPROCESSING, 0.5f);
    EXPECT_EQ(recorder.count("repaint"), 0);
    advanceMs(1.0);
    HDRProgressThread::reportProgress(CATEGORY_POSTPROCESSING, 0.5f);
    EXPECT_EQ(recorder.count("repaint"), 1);
}

TEST_F(ProgressChannelTest, TitleThenRepaint)
{
    HDRProgressThread t(1, 500);
    HDRProgressThread::setProgressTitle("Saving");
    // A title change asks for a repaint straight away, after the title event.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"title:Saving", "repaint"}));
}

// Queued connections carry the message through the meta-type system, and the report itself
// runs the reporting thread's event loop once, so the queued slot has run when it returns.
TEST_F(ProgressChannelTest, QueuedReceiverGetsTheMessageDuringTheReport)
{
    HDRProgressThread t(1, 500);
    // The queued connection needs SMessage registered by name and f32 as an alias of float.
    EXPECT_TRUE(QMetaType::fromName("SMessage").isValid());
    EXPECT_EQ(QMetaType::fromName("f32").id(), QMetaType::fromType<float>().id());

    QObject receiver;
    std::vector<SentMessage> got;
    QObject::connect(&t, &HDRProgressThread::sendMessage, &receiver,
                     [&got](const SMessage& m, f32 overall) { got.push_back({m, overall}); }, Qt::QueuedConnection);
    HDRProgressThread::announceStep(CATEGORY_GENERAL, false);
    HDRProgressThread::reportMessage(CATEGORY_GENERAL, "Fehler", 2, 0.5f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message.strText, QString("Fehler"));
    EXPECT_EQ(got[0].message.iType, 2);
    EXPECT_EQ(got[0].message.fFraction, 0.5f);
    EXPECT_EQ(got[0].overall, 0.5f);
}

TEST_F(ProgressChannelTest, ReportsFromWorkerThreads)
{
    HDRProgressThread t(2, 500);
    HDRProgressThread::announceStep(CATEGORY_HDR, false);
    std::thread worker([] {
        for (int i = 1; i <= 200; ++i) {
            // Halfway through, a second step is announced from the worker thread while reports are
            // still arriving.
            HDRProgressThread::reportProgress(CATEGORY_HDR, static_cast<float>(i) / 200.0f);
            if (i == 100)
                HDRProgressThread::announceStep(CATEGORY_SAVEIMAGE, false);
        }
    });
    worker.join();
    // Delivers anything queued from the worker before the messages are counted; none of the 200
    // may be lost.
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.messages.size(), 200u);
    // The finished HDR step set against the weight of both announced steps gives 0.5 / 1.5.
    EXPECT_FLOAT_EQ(recorder.messages.back().overall, 0.5f / 1.5f);
}

} // namespace
