/*
 * Checks SThreadSafePixmap in three cases. Built on the GUI thread, it turns the image into a
 * pixmap at once and keeps the source pointer. Built from null, its pixmap stays null. Created
 * from a worker thread, it waits while the GUI thread converts the picture.
 */
#include "gui/ShellServices.h"
#include "gui/ThreadSafePixmap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <atomic>
#include <gtest/gtest.h>

TEST(ThreadSafePixmap, ConvertsAtOnceOnTheGuiThreadAndThroughItFromAWorker)
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(qRgb(1, 2, 3));
    const SThreadSafePixmap here(&image);
    EXPECT_EQ(here.m_Pixmap.size(), QSize(6, 4));
    EXPECT_EQ(here.m_pSource, &image);
    EXPECT_TRUE(SThreadSafePixmap(nullptr).m_Pixmap.isNull());

    // A worker waits until the GUI thread's event loop has converted its picture; the hand-over
    // goes through the main window.
    const HDRMainWindow mainWindow;
    std::atomic<bool> done{false};
    SThreadSafePixmap fromWorker;
    QThread *worker = QThread::create([&] {
        fromWorker.create(&image);
        done = true;
    });
    worker->start();
    // The main thread must keep handling events, or the worker's hand-over is never served. Each
    // pass waits at most 5 ms.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker->wait();
    delete worker;
    ASSERT_FALSE(fromWorker.m_Pixmap.isNull());
    EXPECT_EQ(fromWorker.m_Pixmap.toImage().pixel(0, 0), qRgb(1, 2, 3));
}
