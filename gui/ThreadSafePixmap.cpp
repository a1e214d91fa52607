#include "gui/ThreadSafePixmap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtGui/QImage>

namespace {
QPixmap convert(const QImage *source)
{
    return source ? QPixmap::fromImage(*source) : QPixmap();
}
} // namespace

SThreadSafePixmap::SThreadSafePixmap(const QImage *source)
{
    create(source);
}

void SThreadSafePixmap::create(const QImage *source)
{
    m_pSource = source;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->thread() == QThread::currentThread()) {
        m_Pixmap = convert(source);
        return;
    }
    // One request at a time: the GUI thread converts while this worker blocks. The GUI thread
    // must keep running its event loop meanwhile.
    static QMutex requestLock;
    QMutexLocker lock(&requestLock);
    QPixmap result;
    QMetaObject::invokeMethod(
        app, [source, &result] { result = convert(source); }, Qt::BlockingQueuedConnection);
    m_Pixmap = result;
}
