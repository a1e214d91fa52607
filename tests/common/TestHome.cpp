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
        qputenv("HOME", QFile::encodeName(g_home->path()));
        std::atexit(removeHome);
    }
}
