/*
 * Saves a profile and derives its folders, file names and identifiers. Save writes the data
 * through a settings file into the folder chosen by the profile's type. A new user profile takes
 * the first slot name, UserProfile0 to UserProfile249, that is not in the given list.
 */
#include "raw/profiles/CRawModuleProfile.h"
#include "gui/Modal.h"
#include "gui/ShellHome.h"
#include "platform/WholeFile.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>

namespace {

// Registration runs at static initialisation, so SDesc can be held in a QVariant. Save reads the
// value so that it is kept.
const int kDescMetaType = qRegisterMetaType<CRawModuleProfile::SDesc>("CRawModuleProfile::SDesc");
constexpr int kUserProfileSlots = 250;

} // namespace

bool CRawModuleProfile::Save(const CRawModuleProfile &profile)
{
    (void)kDescMetaType;
    // An unset profile counts as saved.
    if (profile.strBaseName.isEmpty())
        return true;
    const QString path = GetFolder(profile) + QLatin1Char('/') + GetFileName(profile.strBaseName);
    QString error;
    // The profile's data writes its keys into the settings object; the platform helper returns
    // whether the write succeeded and fills the error text.
    const bool written = Platform::WriteSettingsFile(
        path, [&](QSettings &settings) { profile.Data.Store(settings, path); }, &error);
    if (!written)
        GUI::Log(QStringLiteral("CRawModuleProfile::Save() -> File not written: ") + path + QStringLiteral(" (") +
                 error + QLatin1Char(')'));
    return written;
}

QString CRawModuleProfile::GetFamilyFolder()
{
    return ShellHomeFolder() + QStringLiteral("/KestrovaData");
}

QString CRawModuleProfile::GetSystemFolder() { return GetFamilyFolder() + QStringLiteral("/Camera Profiles"); }

QString CRawModuleProfile::GetUserFolder() { return GetFamilyFolder() + QStringLiteral("/User Camera Profiles"); }

QString CRawModuleProfile::GetFolder(const CRawModuleProfile &profile)
{
    return profile.Data.iType == 1 ? GetUserFolder() : GetSystemFolder();
}

QString CRawModuleProfile::GetFileName(const QString &name) { return name + QStringLiteral(".prf"); }

QString CRawModuleProfile::GetNameFromFileName(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    QString name = fileName;
    // Only a dot after the first character counts: "x.tar.prf" becomes "x.tar", while ".prf" stays
    // as it is.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.remove(dot, 4);
    return name;
}

QString CRawModuleProfile::GetUserProfileFileName(int n)
{
    return GetFileName(QStringLiteral("UserProfile%1").arg(n));
}

QString CRawModuleProfile::GetFreeUserProfileFileName(const QStringList &userFileNames)
{
    // Checks slots in order and compares case-sensitively, so "userprofile0.prf" does not block
    // slot 0.
    for (int n = 0; n < kUserProfileSlots; ++n) {
        const QString name = GetUserProfileFileName(n);
        if (!userFileNames.contains(name, Qt::CaseSensitive))
            return name;
    }
    return QString();
}

QString CRawModuleProfile::ToIdentifier(const QString &text)
{
    QString identifier = text;
    return identifier.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString CRawModuleProfile::GetIdentifier(const CRawModuleProfile &profile) { return ToIdentifier(profile.strBaseName); }

CRawModuleProfile::SDesc CRawModuleProfile::GetDesc(const CRawModuleProfile &profile)
{
    // Two profiles with the same base name but different types get different descriptions.
    return SDesc{GetIdentifier(profile), profile.Data.iType};
}

QString CRawModuleProfile::GetDisplayName(const CRawModuleProfile &profile) { return profile.Data.strName; }
