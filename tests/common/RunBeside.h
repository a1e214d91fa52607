#pragma once
// Runs blocking work on a thread of its own while this thread keeps the event loop going, for
// example a client that waits for a server living on this thread.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <atomic>
#include <functional>
#include <thread>

inline bool RunBeside(const std::function<bool()> &work, int timeoutMs = 20000)
{
    std::atomic<bool> done{false};
    bool result = false;
    std::thread thread([&] {
        result = work();
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    thread.join();
    QCoreApplication::processEvents();
    return result;
}
