#include "tests/common/TestHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
QTemporaryDir* g_home = nullptr;
void removeHome() { delete g_home; g_home = nullptr; }
}

void MP_TestPrepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tavrel-test-home-XXXXXX"));
    if (g_home->isValid()) {
        const QString home = g_home->path();
        qputenv("HOME", QFile::encodeName(home));
        // The per-user configuration, data, cache and runtime folders move along with HOME.
        const struct {
            const char *variable;
            const char *folder;
        } folders[] = {{"XDG_CONFIG_HOME", "/.config"},
                       {"XDG_DATA_HOME", "/.local/share"},
                       {"XDG_CACHE_HOME", "/.cache"},
                       {"XDG_RUNTIME_DIR", "/runtime"}};
        for (const auto &f : folders) {
            const QString path = home + QLatin1String(f.folder);
            QDir().mkpath(path);
            qputenv(f.variable, QFile::encodeName(path));
        }
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        std::atexit(removeHome);
    }
}
