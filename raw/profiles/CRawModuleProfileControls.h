#pragma once
// The profile bar of the RAW module: the list of camera and user profiles, the automatic profile
// of the open picture's camera, and the hash that ties a profile to its file name. Loads a chosen
// profile into the dialog, stores the dialog's values into the current profile, and adds, renames
// and deletes profiles.

#include "gui/PushButtons.h"
#include "raw/profiles/CRawModuleProfile.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QLabel;
class QVBoxLayout;
namespace GUI {
class CComboBox;
}

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleProfileControls(QWidget *parent = nullptr);

    // MD5 of the file name (".prf" included) followed by a fixed salt, as 32 lowercase hex digits.
    static QString GetProfileHash(const QString &fileName);
    // The open series' camera name, safe for a file name; "Unknown" without one.
    static QString GetCameraName();

    // Rescans both folders, writes a missing profile of the open camera with the defaults, and
    // rebuilds the list; afterwards nothing is selected and no profile is current.
    void LoadProfiles();
    void UpdateProfileList();
    // Index in the profile list, or -1.
    int FindProfile(const CRawModuleProfile::SDesc &desc) const;
    // Index in the combo box, or -1; separators carry no description.
    int FindComboIndex(const CRawModuleProfile::SDesc &desc) const;
    void AddComboItem(const QString &displayName, const QString &identifier, int type);
    void EnableButtons();
    // Offers to store the dialog's values when they differ from the current profile.
    void QuerySaveProfile();
    // The dialog's values into the current profile, its file and its list entry. When the file
    // cannot be written, a notice is shown and profile and list keep their old values.
    bool StoreCurrentProfile();
    void AddUserProfile();
    void RenameProfile(int index);
    void DeleteProfile(int index);

    // Combo index of the open camera's system profile; -1 when there is none.
    int m_iAutoIndex = -1;
    // The file name the next user profile gets; empty when all are in use.
    QString m_strNextUserFileName;
    QVBoxLayout *m_pLayout = nullptr;
    QLabel *m_pCountLabel = nullptr;
    GUI::CPushButton *m_pAutoProfileButton = nullptr;
    GUI::CPushButton *m_pResetToDefaultsButton = nullptr;
    GUI::CPushButton *m_pResetToProfileButton = nullptr;
    GUI::CPushButton *m_pSaveButton = nullptr;
    GUI::CPushButton *m_pAddUserProfileButton = nullptr;
    GUI::CComboBox *m_pProfileComboBox = nullptr;
    // The profile last selected, with the values it was loaded or last stored with; an empty
    // base name when none is current.
    CRawModuleProfile m_CurrentProfile;
    // The valid profiles in the order they were found or added.
    QList<CRawModuleProfile> m_Profiles;

public slots:
    // Selects the automatic profile when its index is one of the combo box.
    void OnSetAutoProfile();
    // Asks first; on yes the stored profile's values replace the working values.
    void OnResetToProfile();
    void OnProfileSelected(int index);
    void OnSaveProfile();
    void OnAddUserProfile();
    void OnProfileContextMenu(int index, QPoint position);

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

private:
    // The description an item carries; an empty one for a separator or another type.
    CRawModuleProfile::SDesc ItemDesc(int index) const;
    // A profile with the dialog's defaults under the given base name, display name and type.
    static CRawModuleProfile MakeDefaultProfile(const QString &baseName, const QString &name, int type);
    // Writes the profile; a notice when that fails.
    bool SaveOrTell(const CRawModuleProfile &profile);
};
