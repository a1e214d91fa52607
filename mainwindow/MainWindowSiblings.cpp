// Other installed products of the family, found through the registration files they leave in the
// family folder of the home folder.
#include "mainwindow/HDRMainWindow.h"

#include "gui/Modal.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <algorithm>

namespace {

struct SRegistration {
    QString application, path, displayName;
    int family = 0, version = 0;
};

} // namespace

void HDRMainWindow::LoadAllProductSeriesIniInformation()
{
    m_RecordedCalls << QStringLiteral("LoadAllProductSeriesIniInformation");
    const QString folder = QDir::homePath() + QStringLiteral("/KestrovaData/");
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    std::vector<SRegistration> registrations;
    for (const QString &file : files) {
        QSettings ini(folder + file, QSettings::IniFormat);
        SRegistration r;
        r.application = ini.value(QStringLiteral("Application")).toString();
        r.path = ini.value(QStringLiteral("Path")).toString();
        r.displayName = ini.value(QStringLiteral("Display_Name")).toString();
        r.family = ini.value(QStringLiteral("Version_Family")).toInt();
        r.version = ini.value(QStringLiteral("Version_Version")).toInt();
        // Product numbers outside 0..4 and negative families are never listed; this program never.
        if (r.family < 0 || r.version < 0 || r.version > 4 || (r.family == 17 && r.version == 3))
            continue;
        registrations.push_back(r);
    }
    // Family ascending, product number 4 down to 0, then file order. Sorted rather than walking
    // every family number up to the largest: a registration may claim family 2,147,483,647.
    std::stable_sort(registrations.begin(), registrations.end(), [](const SRegistration &a, const SRegistration &b) {
        return a.family != b.family ? a.family < b.family : a.version > b.version;
    });
    for (const SRegistration &r : registrations) {
        if (r.displayName.contains(QLatin1String("Video"), Qt::CaseInsensitive))
            continue;
        // What is started must be there: the registration's application, a runnable file.
        const QFileInfo program(r.application);
        if (r.application.isEmpty() || !program.isFile() || !program.isExecutable())
            continue;
        m_SiblingNames << r.displayName;
        m_SiblingPaths << r.application;
    }
    const QString rule(61, QLatin1Char('_'));
    GUI::Log(rule);
    GUI::Log(QStringLiteral("Looking for other installed products"));
    for (const QString &name : std::as_const(m_SiblingNames))
        GUI::Log(name);
    GUI::Log(rule);
}
