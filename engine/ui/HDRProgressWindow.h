#pragma once
// The progress window of long operations: bar, elapsed and remaining time, a hidden message log,
// a wait icon and the continue and stop buttons. Owned by the active HDRProgressThread, which
// feeds it through queued signals only, so the window is touched on the GUI thread alone.

#include "engine/core/HDRProgressThread.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class HDRProgressWindow : public QWidget {
    Q_OBJECT

public:
    HDRProgressWindow();
    ~HDRProgressWindow() override;

    // Swaps the wait icon for the enabled stop button (and shows the log when asked); the caller
    // connects the button's clicked() to its own cancel handling.
    QPushButton* showStopButton(bool showLog);
    // End of an operation that reported an error: continue button, error notice and log.
    void showErrorState();

    void setBaseTitle(const QString& title) { m_strBaseTitle = title; }
    // Largest message type received (0 information, 1 warning, 2 error).
    int highestMessageType() const { return m_iHighestMessageType; }
    float overallFraction() const { return m_fOverall; }

    // Plugs the window into the progress channel: every active progress thread created on the
    // GUI thread of a widget application gets a window from now on.
    static void installHooks();
    // The hooks installHooks() installs, for a caller that wraps one of them.
    static SProgressWindowHooks hooks();
    // Forgets the remembered window positions (tests).
    static void resetPlacementMemory();

public slots:
    void receiveMessage(SMessage message, f32 overall);
    void updateWindowTitle(QString title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend struct HDRProgressWindowHooks;

    void placeWindow();
    void refreshTimeLabels();
    // After the log appears the window grows to hold it.
    void fitToContents();

    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pElapsedCaption = nullptr;
    QLabel* m_pElapsedValue = nullptr;
    QLabel* m_pRemainingCaption = nullptr;
    QLabel* m_pRemainingValue = nullptr;
    double m_dStartTime = 0.0;
    QLabel* m_pWaitIcon = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pStopButton = nullptr;
    int m_iHighestMessageType = 0;
    QString m_strBaseTitle;
    float m_fOverall = 0.0f;
    // Mirror of the visibility for callers off the GUI thread, which must not read the widget.
    std::atomic<bool> m_bShown{false};
};
