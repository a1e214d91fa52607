#pragma once
// The engine-busy state. An operator run holds the engine's shared state (scratch buffer,
// shared tables, key buffer, timer) for its whole length, and the progress channel processes
// events while it runs, so a repaint or timer may try to start engine work in the middle of
// it. Such work checks the state and refuses or defers while it is set.

// True while an operator run holds the engine.
bool MP_IsEngineBusy();
// Takes the engine; false (nothing taken) when it is already busy.
bool MP_TryEnterEngine();
// Gives the engine back after a successful MP_TryEnterEngine.
void MP_LeaveEngine();

// Takes the engine for one scope when it is free; entered() says whether it did.
class MP_EngineBusyScope {
public:
    MP_EngineBusyScope() : m_entered(MP_TryEnterEngine()) {}
    ~MP_EngineBusyScope()
    {
        if (m_entered)
            MP_LeaveEngine();
    }
    MP_EngineBusyScope(const MP_EngineBusyScope&) = delete;
    MP_EngineBusyScope& operator=(const MP_EngineBusyScope&) = delete;
    bool entered() const { return m_entered; }

private:
    bool m_entered;
};

// A hold keeps the engine for one thread across a sequence of runs (a chain of operators that
// must not interleave with other work). While it is held, only the holding thread may enter, and
// only between its own runs: another thread, or the holder re-entered through event processing
// while one of its runs is going, is refused as usual.
// Takes the hold; false (nothing taken) when the engine is busy or already held.
bool MP_TakeEngineHold();
// Gives the hold back; only the holding thread can.
void MP_ReleaseEngineHold();

class MP_EngineHoldScope {
public:
    MP_EngineHoldScope() : m_held(MP_TakeEngineHold()) {}
    ~MP_EngineHoldScope()
    {
        if (m_held)
            MP_ReleaseEngineHold();
    }
    MP_EngineHoldScope(const MP_EngineHoldScope&) = delete;
    MP_EngineHoldScope& operator=(const MP_EngineHoldScope&) = delete;
    bool held() const { return m_held; }

private:
    bool m_held;
};
