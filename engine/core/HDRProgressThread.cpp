/*
 * Keeps one process-wide progress thread that reporting code on any thread reaches through static
 * functions. The constructor claims the active slot, builds the window through the installed hooks
 * and starts run(). Each report updates the step list under m_StepMutex, computes a weighted
 * overall fraction and leaves by signals. run() waits out the show delay, emits showWindow and
 * then blocks until finish() marks the run finished and, after errors, until continueClicked()
 * releases it. The destructor finishes, joins, clears the active slot and destroys the window.
 */
#include "engine/core/HDRProgressThread.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <atomic>
#include <iostream>

namespace {

// Set only by a constructor's compare-exchange and cleared only by that thread's destructor, so a
// second thread built meanwhile stays inert.
std::atomic<HDRProgressThread*> g_activeThread{nullptr};
// Time stamp of the last repaint request, shared by every progress thread of the run.
std::atomic<double> g_repaintClock{0.0};
// Copied by setWindowHooks; each null member makes its call site skip that window action.
SProgressWindowHooks g_windowHooks;

// Checked at every entry point, so switching the option to 0 mid-run silences further reports.
inline bool progressWindowOff() { return MP_UI_GetProgressWindowOption() == 0; }

// Used to drop reports of other categories while video processing runs.
inline bool isVideoStep(int stepId) { return stepId >= CATEGORY_VIDEOCONVERT && stepId <= CATEGORY_VIDEOMETADATA; }

} // namespace

HDRProgressThread::HDRProgressThread(int announcedSteps, int showDelayMs)
{
    if (progressWindowOff())
        return;
    {
        // Held while registering, so that a report from another thread sees the announced count.
        QMutexLocker lock(&m_StepMutex);
        HDRProgressThread* expected = nullptr;
        // Another thread is active: this one keeps an announced count of 0, gets no window and is
        // never started, and its destructor returns at once.
        if (!g_activeThread.compare_exchange_strong(expected, this))
            return;
        m_iAnnouncedSteps = announcedSteps;
    }
    m_iShowDelay = showDelayMs;
    // Options 1 and 2 replace the caller's delay with 500 or 1000 ms; any other value keeps
    // showDelayMs.
    switch (MP_UI_GetProgressWindowOption()) {
    case 1: m_iShowDelay = 500; break;
    case 2: m_iShowDelay = 1000; break;
    default: break;
    }

    if (g_windowHooks.create)
        m_pWindow = g_windowHooks.create(this, tr("Fortschritt"));

    // Needed so that the queued connections can carry SMessage and f32 across threads.
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");

    // With no delay the window is shown and painted now, the event loop running once without user
    // input before the constructor returns.
    if (m_iShowDelay == 0) {
        emit showWindow();
        emit repaintWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    // An inert instance never started run() and has no window.
    if (g_activeThread.load() != this)
        return;
    if (!progressWindowOff()) {
        finish();
    } else {
        // Switched off while running: the body must still end before the object goes.
        {
            QMutexLocker lock(&m_Mutex);
            m_bFinished = true;
            m_bWaitForContinue = false;
            m_WaitCondition.wakeAll();
        }
        // Joins run(), which sees m_bFinished at its next wake or 250 ms poll.
        wait();
    }
    // Cleared only after the join, so reports made during the wait still reach this thread.
    g_activeThread.store(nullptr);

    const double t0 = MP_GetTime();
    if (m_pWindow && g_windowHooks.destroy)
        g_windowHooks.destroy(m_pWindow);
    m_pWindow = nullptr;
    if (MP_UI_GetVerbose())
        std::cout << "ProgressBar->hide(): " << MP_GetTimeSince(t0) << " ms" << std::endl;
}

HDRProgressThread* HDRProgressThread::active() { return g_activeThread.load(); }

void HDRProgressThread::setWindowHooks(const SProgressWindowHooks& hooks) { g_windowHooks = hooks; }

void HDRProgressThread::announceStep(int stepId, bool freeze)
{
    if (progressWindowOff())
        return;
    // Steps go to the active thread's list, whichever thread calls.
    HDRProgressThread* t = g_activeThread.load();
    if (!t)
        return;
    QMutexLocker lock(&t->m_StepMutex);
    if (t->m_bFrozen)
        return;
    bool known = false;
    for (const SStep& s : t->m_Steps)
        if (s.iStepId == stepId) {
            known = true;
            break;
        }
    // A duplicate id is ignored; a new one starts at fraction 0.
    if (!known)
        t->m_Steps.push_back({stepId, 0.0f});
    // After a call with freeze true, later announcements are ignored.
    t->m_bFrozen = freeze;
}

void HDRProgressThread::reportProgress(int stepId, float fraction)
{
    reportMessage(stepId, QString(), 0, fraction);
}

void HDRProgressThread::logMessage(int stepId, const QString& text, int type)
{
    reportMessage(stepId, text, type, -1.0f);
}

namespace {
std::atomic<int> g_errorReports{0};
}

int HDRProgressThread::errorReports() { return g_errorReports.load(); }

void HDRProgressThread::reportMessage(int stepId, const QString& text, int type, float fraction)
{
    // Counted before any other check, so an error counts even with the window off or no active
    // thread.
    if (type >= 2)
        g_errorReports.fetch_add(1);
    if (progressWindowOff())
        return;
    if (MP_UI_GetVideoProcessing() && !isVideoStep(stepId))
        return;
    HDRProgressThread* t = g_activeThread.load();
    if (!t)
        return;
    SMessage message;
    message.iStepId = stepId;
    message.strText = text;
    message.iType = type;
    message.fFraction = fraction;
    t->deliver(message);
}

void HDRProgressThread::deliver(const SMessage& message)
{
    float overall;
    {
        QMutexLocker lock(&m_StepMutex);
        SStep* entry = nullptr;
        for (SStep& s : m_Steps)
            if (s.iStepId == message.iStepId) {
                entry = &s;
                break;
            }
        // Reports for steps never announced are dropped.
        if (!entry)
            return;
        // A log line (fraction -1) or a smaller fraction leaves the step as it is, so its part of
        // the bar never moves back.
        if (message.fFraction >= 0.0f && message.fFraction >= entry->fFraction)
            entry->fFraction = message.fFraction;

        float w = 0.0f;
        float f = 0.0f;
        for (const SStep& s : m_Steps) {
            const float weight = MP_ProgressStepWeights(static_cast<unsigned int>(s.iStepId));
            w += weight;
            f += weight * s.fFraction;
        }
        const int listed = static_cast<int>(m_Steps.size());
        // Each announced but unlisted step adds weight 1 at fraction 0. Example: weights 1 and 3
        // at fractions 0.5 and 0, four announced: w = 1+3+2 = 6, overall 0.5/6 = 0.083.
        if (m_iAnnouncedSteps > listed)
            w += static_cast<float>(m_iAnnouncedSteps - listed);
        // The 0.001 floor avoids division by zero when there is no weight.
        overall = MP_clamp(f / MP_fmax(0.001f, w), 0.0f, 1.0f);
    }
    // No lock from here: the window's slots and the event loop may report again.
    emit sendMessage(message, overall);

    // The clock is shared, so repaints are throttled across all threads of the run.
    if (MP_GetTimeSince(g_repaintClock.load()) >= static_cast<double>(MP_UI_GetProgressBarUpdateDelayTime())) {
        emit repaintWindow();
        g_repaintClock.store(MP_GetTime());
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HDRProgressThread::setProgressTitle(const QString& title)
{
    if (progressWindowOff())
        return;
    HDRProgressThread* t = g_activeThread.load();
    if (!t)
        return;
    emit t->updateWindowTitle(title);
    emit t->repaintWindow();
}

void HDRProgressThread::hideWindow(bool hide)
{
    if (progressWindowOff())
        return;
    HDRProgressThread* t = g_activeThread.load();
    if (!t || !t->m_pWindow || !g_windowHooks.isHidden || !g_windowHooks.setHidden)
        return;
    // Called only when the state differs from the one asked for.
    if (g_windowHooks.isHidden(t->m_pWindow) != hide)
        g_windowHooks.setHidden(t->m_pWindow, hide);
}

void HDRProgressThread::finishActive()
{
    if (HDRProgressThread* t = g_activeThread.load())
        t->finish();
}

void HDRProgressThread::continueClicked()
{
    if (progressWindowOff())
        return;
    QMutexLocker lock(&m_Mutex);
    m_bWaitForContinue = false;
    m_WaitCondition.wakeAll();
}

// Marks the run finished once, holds open the error state when the window has received an error,
// then joins run().
void HDRProgressThread::finish()
{
    if (progressWindowOff() || !g_activeThread.load())
        return;
    bool showError = false;
    {
        QMutexLocker lock(&m_Mutex);
        // A second finish (the main window closing, then the destructor) only waits.
        if (!m_bFinished) {
            m_bFinished = true;
            if (m_pWindow && g_windowHooks.highestMessageType && g_windowHooks.highestMessageType(m_pWindow) >= 2) {
                showError = true;
                m_bWaitForContinue = true;
            }
        }
        // Wakes run() from its show-delay wait or its poll.
        m_WaitCondition.wakeAll();
    }
    // Outside the lock: the error notice is itself a report and runs the event loop.
    if (showError && g_windowHooks.showErrorState)
        g_windowHooks.showErrorState(m_pWindow);

    // Keep the interface alive, user input included, until the continue button is pressed.
    while (showError && isRunning()) {
        {
            QMutexLocker lock(&m_Mutex);
            if (!m_bWaitForContinue)
                break;
            // The 50 ms timeout lets the loop pump events while the continue button is awaited.
            m_WaitCondition.wait(&m_Mutex, 50);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    wait();
}

void HDRProgressThread::run()
{
    if (progressWindowOff() || !g_activeThread.load())
        return;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_bFinished && !m_bWaitForContinue)
            return;
        // Waits at most the show delay; finish() or continueClicked() wakes it early.
        if (!m_bFinished)
            m_WaitCondition.wait(&m_Mutex, static_cast<unsigned long>(m_iShowDelay > 0 ? m_iShowDelay : 0));
        // Finished within the delay without an error state: the window is never shown.
        if (m_bFinished && !m_bWaitForContinue)
            return;
    }
    if (m_pWindow)
        emit showWindow();
    {
        QMutexLocker lock(&m_Mutex);
        while (!m_bFinished)
            m_WaitCondition.wait(&m_Mutex, 250);
        // Error state: run() lives on until continueClicked() clears the flag.
        while (m_bWaitForContinue)
            m_WaitCondition.wait(&m_Mutex, 250);
    }
}
