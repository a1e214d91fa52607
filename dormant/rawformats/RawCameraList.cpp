/*
 * Lists the cameras the built-in LibRaw decoder reports, or none when built without it, and
 * derives their producers as distinct first words in order of first appearance.
 */
#include "dormant/rawformats/RawCameraList.h"

#include <QtCore/QSet>

#ifdef MP_HAS_LIBRAW
#include <libraw/libraw.h>
#endif

namespace RawFormats {

QStringList SupportedCameras()
{
    QStringList cameras;
#ifdef MP_HAS_LIBRAW
    const char **list = libraw_cameraList();
    const int count = libraw_cameraCount();
    // Stops at the reported count, at a null entry, or at once if the list is null.
    for (int i = 0; list && i < count && list[i]; ++i)
        cameras.append(QString::fromUtf8(list[i]));
#endif
    return cameras;
}

QStringList Producers(const QStringList &cameras)
{
    QStringList producers;
    QSet<QString> seen;
    for (const QString &camera : cameras) {
        const QString producer = camera.section(QLatin1Char(' '), 0, 0);
        // "Canon EOS 5D" and "Canon EOS R" add "Canon" once.
        if (!producer.isEmpty() && !seen.contains(producer)) {
            seen.insert(producer);
            producers.append(producer);
        }
    }
    return producers;
}

} // namespace RawFormats
