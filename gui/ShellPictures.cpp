#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

void SThreadSafePixmap::create(const QImage *image)
{
    m_pSource = image;
    const bool onGuiThread = QCoreApplication::instance() &&
                             QCoreApplication::instance()->thread() == QThread::currentThread();
    if (g_pShellServices) {
        g_pShellServices->createPixmapThreadSafe(this);
    } else if (onGuiThread) {
        m_Pixmap = image ? QPixmap::fromImage(*image) : QPixmap();
    } else {
        // Pixmaps exist only on the GUI thread; without a window to hand over to there is none.
        m_Pixmap = QPixmap();
    }
}

void IShellServices::createPixmapThreadSafe(SThreadSafePixmap *request)
{
    const bool onGuiThread = QCoreApplication::instance() &&
                             QCoreApplication::instance()->thread() == QThread::currentThread();
    if (onGuiThread) {
        // Converted in place: a worker's pending request stays untouched.
        request->m_Pixmap = request->m_pSource ? QPixmap::fromImage(*request->m_pSource) : QPixmap();
        return;
    }
    // One worker request at a time: a second worker waits until the first is served.
    QMutexLocker request_lock(&m_PixmapRequestMutex);
    QMutexLocker locker(&m_PixmapMutex);
    m_pPendingPixmap = request;
    m_bPixmapDone = false;
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapDone.load())
        m_PixmapCondition.wait(&m_PixmapMutex, 5);
}

void IShellServices::CreatePixmapThreadSafeSlot()
{
    QMutexLocker locker(&m_PixmapMutex);
    SThreadSafePixmap *request = m_pPendingPixmap;
    if (request)
        request->m_Pixmap = request->m_pSource ? QPixmap::fromImage(*request->m_pSource) : QPixmap();
    m_pPendingPixmap = nullptr;
    m_bPixmapDone = true;
}
