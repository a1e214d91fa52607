#pragma once
// One object at a time may capture the application's mouse, key and drop input, for example a
// picker waiting for a click into the picture; the receiver decides per event when it ends.

#include <QtCore/QObject>

class QEvent;

class IGlobalStateReceiver {
public:
    virtual void OnGlobalStateStarted() = 0;
    virtual void OnGlobalStateEnded() = 0;
    // True when the capture ends with this event (which then reaches its target).
    virtual bool OnGlobalStateEvent(QObject *watched, QEvent *event) = 0;
};

class CGlobalState : public QObject {
    Q_OBJECT
public:
    // Drops any running capture without telling its receiver, then captures for this one.
    static void Start(IGlobalStateReceiver *receiver);
    // Deletes the state object, ended or not; its receiver is not told.
    static void End();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver *receiver);
    IGlobalStateReceiver *m_pReceiver;
};

// The current state object; it stays allocated after its capture ended until End or the next Start.
extern CGlobalState *g_pGlobalState;
