#pragma once
// Shared by the progress tests: a recorder of everything the active thread sends towards
// its window, a stand-in window (the core tests have no widgets) and a settable clock.

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace progresstest {

struct SentMessage {
    SMessage message;
    float overall;
};

// Lives in the test thread, so signals emitted by the progress thread's body arrive queued.
class Recorder : public QObject {
public:
    std::vector<SentMessage> messages;
    std::vector<std::string> events;  // "show", "repaint", "title:<text>", "message"

    void attach(HDRProgressThread* t)
    {
        connect(t, &HDRProgressThread::showWindow, this, [this] { events.push_back("show"); });
        connect(t, &HDRProgressThread::repaintWindow, this, [this] { events.push_back("repaint"); });
        connect(t, &HDRProgressThread::updateWindowTitle, this,
                [this](const QString& s) { events.push_back("title:" + s.toStdString()); });
        connect(t, &HDRProgressThread::sendMessage, this, [this](const SMessage& m, f32 overall) {
            messages.push_back({m, overall});
            events.push_back("message");
        });
    }
    int count(const std::string& e) const
    {
        int n = 0;
        for (const std::string& s : events)
            n += s == e ? 1 : 0;
        return n;
    }
    void clear()
    {
        messages.clear();
        events.clear();
    }
};

// What the window layer would be; the hooks below treat an HDRProgressWindow pointer as one of these.
struct FakeWindow {
    HDRProgressThread* thread = nullptr;
    int highestType = 0;
    int errorStates = 0;
    int destroyed = 0;
    bool hidden = true;
    std::vector<bool> hideCalls;
    int continuePresses = 0;
    bool runningAtContinue = false;
};

inline Recorder* g_recorder = nullptr;
inline FakeWindow* g_fakeWindow = nullptr;
inline int g_createCalls = 0;

inline FakeWindow* fake(HDRProgressWindow* w) { return reinterpret_cast<FakeWindow*>(w); }

inline SProgressWindowHooks testHooks()
{
    SProgressWindowHooks h;
    h.create = [](HDRProgressThread* t, const QString&) -> HDRProgressWindow* {
        ++g_createCalls;
        if (g_recorder)
            g_recorder->attach(t);
        if (!g_fakeWindow)
            return nullptr;
        g_fakeWindow->thread = t;
        return reinterpret_cast<HDRProgressWindow*>(g_fakeWindow);
    };
    h.destroy = [](HDRProgressWindow* w) { ++fake(w)->destroyed; };
    h.highestMessageType = [](HDRProgressWindow* w) { return fake(w)->highestType; };
    h.showErrorState = [](HDRProgressWindow* w) {
        FakeWindow* f = fake(w);
        ++f->errorStates;
        // The user's press arrives later, through the event loop that finishing keeps running.
        QPointer<HDRProgressThread> t = f->thread;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [f, t] {
                if (!t)
                    return;
                f->runningAtContinue = t->isRunning();
                ++f->continuePresses;
                t->continueClicked();
            },
            Qt::QueuedConnection);
    };
    h.isHidden = [](HDRProgressWindow* w) { return fake(w)->hidden; };
    h.setHidden = [](HDRProgressWindow* w, bool hide) {
        fake(w)->hidden = hide;
        fake(w)->hideCalls.push_back(hide);
    };
    return h;
}

// Test clock in nanosecond ticks, far beyond any earlier repaint stamp of the process.
inline std::atomic<double> g_now{1.0e17};
inline double fakeClock() { return g_now.load(); }
inline void advanceMs(double ms) { g_now.store(g_now.load() + ms * 1.0e6); }

class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsResetToProgramStart();
        MP_UI_SetVerbose(0);
        MP_UI_ResetProgress();
        advanceMs(1.0e6);
        Platform::SetClockOverride(&fakeClock);
        g_recorder = &recorder;
        g_fakeWindow = nullptr;
        g_createCalls = 0;
        HDRProgressThread::setWindowHooks(testHooks());
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        HDRProgressThread::setWindowHooks(SProgressWindowHooks());
        g_recorder = nullptr;
        g_fakeWindow = nullptr;
        Platform::SetClockOverride(nullptr);
        MP_SettingsResetToProgramStart();
        MP_UI_ResetProgress();
    }

    Recorder recorder;
};

} // namespace progresstest
