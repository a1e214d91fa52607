#pragma once
// Pixmaps may only be made on the GUI thread. A worker hands its picture over and waits until the
// GUI thread has converted it; on the GUI thread the conversion happens at once.

#include <QtGui/QPixmap>

class QImage;

struct SThreadSafePixmap {
    SThreadSafePixmap() = default;
    // Converts at once; the picture must stay alive until the constructor returns.
    explicit SThreadSafePixmap(const QImage *source);
    // Replaces the source and converts again.
    void create(const QImage *source);

    const QImage *m_pSource = nullptr;
    QPixmap m_Pixmap;
};
