#pragma once
// One RAW profile: a stored, named SRawModuleData in its own ".prf" file. System profiles (type 0,
// one per camera) lie in "Camera Profiles", the user's own (type 1) in "User Camera Profiles",
// both in the family folder "KestrovaData" of the home folder.

#include "document/SRawModuleData.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CRawModuleProfile {
public:
    // A profile's identity in lists and combo boxes (item data): its identifier and its type.
    struct SDesc {
        QString strIdentifier;
        int iType = 0;
        bool operator==(const SDesc &other) const
        {
            return iType == other.iType && strIdentifier == other.strIdentifier;
        }
        bool operator!=(const SDesc &other) const { return !(*this == other); }
    };

    // The file name without ".prf"; empty in an unset profile.
    QString strBaseName;
    // strName is the name shown, strHash the hash of the file name, iType 0 system or 1 user.
    SRawModuleData Data;

    // Writes the profile to its file; nothing for an empty base name. Keys of values no longer in
    // use stay in the file. False (and a log line) when the file could not be written.
    static bool Save(const CRawModuleProfile &profile);

    // Folders without a trailing "/".
    static QString GetFamilyFolder();
    static QString GetSystemFolder();
    static QString GetUserFolder();
    // The user folder for type 1, the system folder for any other type.
    static QString GetFolder(const CRawModuleProfile &profile);

    // name + ".prf".
    static QString GetFileName(const QString &name);
    // The file name without its four-character extension; a name whose only "." is its first
    // character comes back as it is.
    static QString GetNameFromFileName(const QString &fileName);
    // "UserProfile<n>.prf".
    static QString GetUserProfileFileName(int n);
    // The file name of the next new user profile: the first "UserProfile<n>.prf", n 0..249, that
    // none of the listed user profiles has; empty when all are taken.
    static QString GetFreeUserProfileFileName(const QStringList &userFileNames);

    // Every blank replaced by "_".
    static QString ToIdentifier(const QString &text);
    static QString GetIdentifier(const CRawModuleProfile &profile);
    static SDesc GetDesc(const CRawModuleProfile &profile);
    static QString GetDisplayName(const CRawModuleProfile &profile);
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)
