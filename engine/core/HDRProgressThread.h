#pragma once
// GUI end of the progress channel: the one active progress thread of a running operation.
// Reports from any thread land here; everything the window shows leaves by queued signals.

#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <vector>

typedef float f32;

// One progress report: a fraction of a category, or a log line (fraction -1).
struct SMessage {
    int iStepId = 0;
    QString strText;
    int iType = 0;  // 0 information, 1 warning, 2 error
    float fFraction = 0.0f;
};
Q_DECLARE_METATYPE(SMessage)

class HDRProgressWindow;
class HDRProgressThread;

// How the thread reaches its window, which lives in the widget layer. The widget layer
// installs these once; without them a thread has no window and only does the channel work.
struct SProgressWindowHooks {
    // Builds the window with its base title and makes the queued connections to and from thread.
    HDRProgressWindow* (*create)(HDRProgressThread* thread, const QString& baseTitle) = nullptr;
    void (*destroy)(HDRProgressWindow* window) = nullptr;
    // Largest message type the window has received.
    int (*highestMessageType)(HDRProgressWindow* window) = nullptr;
    // Shows the error notice, the log and the continue button.
    void (*showErrorState)(HDRProgressWindow* window) = nullptr;
    bool (*isHidden)(HDRProgressWindow* window) = nullptr;
    void (*setHidden)(HDRProgressWindow* window, bool hide) = nullptr;
};

class HDRProgressThread : public QThread {
    Q_OBJECT

public:
    HDRProgressThread(int announcedSteps, int showDelayMs);
    ~HDRProgressThread() override;

    static void announceStep(int stepId, bool freeze);
    static void reportProgress(int stepId, float fraction);
    static void reportMessage(int stepId, const QString& text, int type, float fraction);
    static void logMessage(int stepId, const QString& text, int type);
    static void setProgressTitle(const QString& title);
    static void hideWindow(bool hide);
    static void finishActive();

    // The thread every reporting function acts on, or null.
    static HDRProgressThread* active();
    static void setWindowHooks(const SProgressWindowHooks& hooks);
    // Error reports (type 2) since the program started, counted whether or not a window shows
    // them: a caller compares the count before and after a step to learn whether it failed.
    static int errorReports();

    // Null when the progress window is off, this thread is not the active one, or no window layer exists.
    HDRProgressWindow* window() const { return m_pWindow; }
    int showDelay() const { return m_iShowDelay; }
    int announcedSteps() const { return m_iAnnouncedSteps; }

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 overall);
    void updateWindowTitle(QString title);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    struct SStep {
        int iStepId;
        float fFraction;
    };

    void deliver(const SMessage& message);
    void finish();

    std::vector<SStep> m_Steps;
    int m_iAnnouncedSteps = 0;
    bool m_bFrozen = false;
    QMutex m_Mutex;
    bool m_bFinished = false;
    bool m_bWaitForContinue = false;
    int m_iShowDelay = 0;
    QWaitCondition m_WaitCondition;
    HDRProgressWindow* m_pWindow = nullptr;
    // Reports may come from a worker thread while the GUI thread announces; guards the step list.
    QMutex m_StepMutex;
};
