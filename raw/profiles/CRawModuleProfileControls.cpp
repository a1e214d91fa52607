/*
 * Builds the profile bar and keeps three things in step: m_Profiles holds the valid profiles read
 * from the user and system folders. UpdateProfileList rebuilds the combo box from that list, and
 * each item carries an SDesc that FindProfile maps back to a list entry. m_CurrentProfile is set
 * by OnProfileSelected and written by StoreCurrentProfile. A selection only finds profiles that
 * LoadProfiles or AddUserProfile put into m_Profiles. Adding, renaming and deleting write or
 * remove a file first and change the list only when that succeeds, then rebuild the combo box and
 * select an entry again.
 */
#include "raw/profiles/CRawModuleProfileControls.h"

#include "document/ExposureSeries.h"
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "platform/SettingsFileCheck.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The module's own defaults when it exists, otherwise cleared values, so profiles and selections
// still get a full value set without a module.
SRawModuleData defaultValues()
{
    if (g_pRawModule)
        return g_pRawModule->m_DefaultData;
    SRawModuleData cleared;
    cleared.Clear();
    return cleared;
}

// A display name and identifier pair, sorted by name before the combo box items are made from it.
struct SEntry {
    QString strName;
    QString strIdentifier;
};

} // namespace

// Lays out one centred row: flexible spacers at both ends, then add, count label, the two reset
// buttons, the profile list, save and the automatic-profile button; s is the scaled button side
// and also sets the gaps.
CRawModuleProfileControls::CRawModuleProfileControls(QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pLayout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout();
    m_pLayout->addLayout(row);
    const int s = GUI::ScaleToScreen(26, 1.0f);
    // Every button is a square of side s with a theme icon and an HTML tooltip, appended to the
    // row when made, so the order of these calls is the order on screen.
    const auto button = [this, s, row](const char *icon, const QString &tooltip) {
        auto *made = new GUI::CPushButton(this);
        made->setFixedSize(s, s);
        made->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        made->setToolTip(GUI::TooltipHtml(tooltip));
        row->addWidget(made);
        return made;
    };

    row->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pAddUserProfileButton = button("RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"));
    connect(m_pAddUserProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    row->addSpacing(2 * s);
    m_pCountLabel = new QLabel(this);
    row->addWidget(m_pCountLabel);
    row->addSpacing(s / 2);
    m_pResetToDefaultsButton = button("RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
    // Without a module this button stays unconnected and a click does nothing.
    if (g_pRawModule)
        connect(m_pResetToDefaultsButton, &QPushButton::clicked, g_pRawModule, &CRawModule::OnResetToDefaults);
    m_pResetToProfileButton = button("RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"));
    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);

    m_pProfileComboBox = new GUI::CComboBox(this, true);
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setMaxVisibleItems(30);
    m_pProfileComboBox->setToolTip(GUI::TooltipHtml(tr("tooltip Raw Adjust Window List Of Profiles")));
    row->addWidget(m_pProfileComboBox);
    // Fires on every index change made while signals are not blocked, including the
    // setCurrentIndex calls after add, rename and delete, since the rebuild leaves the index at
    // -1.
    connect(m_pProfileComboBox, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileComboBox, &GUI::CComboBox::SigContextMenu, this,
            &CRawModuleProfileControls::OnProfileContextMenu);

    m_pSaveButton = button("RAWsave", tr("tooltip Raw Adjust Window Save Profile"));
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addSpacing(2 * s);
    m_pAutoProfileButton = button("AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    row->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// MakeDefaultProfile hashes the name the profile's file gets and LoadProfiles hashes the name the
// file was found under, so the two agree only while GetFileName and GetNameFromFileName stay
// inverse to each other.
QString CRawModuleProfileControls::GetProfileHash(const QString &fileName)
{
    const QByteArray text = (fileName + QStringLiteral("f1d3a2c7")).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

QString CRawModuleProfileControls::GetCameraName()
{
    const CExposureSeries *series = g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr;
    return series ? series->GetCameraName(true) : QStringLiteral("Unknown");
}

// Starts from the defaults and sets only name, hash and type; the hash is bound to the base name,
// so the display name can differ freely.
CRawModuleProfile CRawModuleProfileControls::MakeDefaultProfile(const QString &baseName, const QString &name, int type)
{
    CRawModuleProfile profile;
    profile.strBaseName = baseName;
    profile.Data = defaultValues();
    profile.Data.strName = name;
    profile.Data.strHash = GetProfileHash(CRawModuleProfile::GetFileName(baseName));
    profile.Data.iType = type;
    return profile;
}

// Returns Save's result; on false the user has already been told, so callers only need to stop.
bool CRawModuleProfileControls::SaveOrTell(const CRawModuleProfile &profile)
{
    if (CRawModuleProfile::Save(profile))
        return true;
    GUI::Information(this, tr("Information"), tr("Das Profil konnte nicht gespeichert werden."), tr("Ok"), true, true);
    return false;
}

// User folder first, then system folder; type 1 marks user profiles and 0 system ones throughout.
// Each *.prf file is kept only when IsValid accepts it for the hash of its own file name and the
// folder's type.
void CRawModuleProfileControls::LoadProfiles()
{
    const struct {
        QString strFolder;
        int iType;
    } folders[2] = {{CRawModuleProfile::GetUserFolder(), 1}, {CRawModuleProfile::GetSystemFolder(), 0}};
    const SRawModuleData defaults = defaultValues();
    // Current profile and list start empty, so nothing from an earlier scan survives a rescan.
    m_CurrentProfile = CRawModuleProfile();
    m_CurrentProfile.Data.Clear();
    m_Profiles.clear();
    for (const auto &folder : folders) {
        const QStringList names = QDir(folder.strFolder)
                                      .entryList({QStringLiteral("*.prf")}, QDir::Files | QDir::Hidden, QDir::NoSort);
        for (const QString &name : names) {
            const QString path = folder.strFolder + QLatin1Char('/') + name;
            SRawModuleData values;
            bool valid = false;
            QString reason;
            // A profile is outside input: checked before QSettings turns any of its values into objects.
            if (SettingsFileCheck::IsSafe(path, &reason)) {
                QSettings settings(path, QSettings::IniFormat);
                values.Load(settings, defaults);
                valid = values.IsValid(GetProfileHash(name), folder.iType);
            } else {
                GUI::Log(reason);
            }
            if (!valid) {
                GUI::Log(QStringLiteral("Profile isn't valid: ") + name);
                continue;
            }
            CRawModuleProfile profile;
            profile.strBaseName = CRawModuleProfile::GetNameFromFileName(name);
            profile.Data = values;
            m_Profiles.append(profile);
        }
    }
    const QString camera = GetCameraName();
    // The open camera gets a system profile: when none with its identifier is listed, one with the
    // defaults is written and listed, with the camera name as both base name and display name.
    if (FindProfile({CRawModuleProfile::ToIdentifier(camera), 0}) < 0) {
        const CRawModuleProfile automatic = MakeDefaultProfile(camera, camera, 0);
        CRawModuleProfile::Save(automatic);
        m_Profiles.append(automatic);
    }
    UpdateProfileList();
}

// Rebuilds the combo box from m_Profiles. Example: users "beta" and "Alpha" and system "Cam" give
// Alpha, beta, a separator and Cam at indexes 0 to 3; the sort ignores case, and the separator
// appears only when both groups are non-empty.
void CRawModuleProfileControls::UpdateProfileList()
{
    m_iAutoIndex = -1;
    m_strNextUserFileName.clear();
    QStringList userFiles;
    QList<SEntry> user, system;
    for (const CRawModuleProfile &profile : m_Profiles) {
        const SEntry entry{CRawModuleProfile::GetDisplayName(profile), CRawModuleProfile::GetIdentifier(profile)};
        if (profile.Data.iType == 1) {
            userFiles.append(CRawModuleProfile::GetFileName(profile.strBaseName));
            user.append(entry);
        } else {
            system.append(entry);
        }
    }
    const auto byName = [](const SEntry &a, const SEntry &b) { return CaseInsensitiveLessThan(a.strName, b.strName); };
    std::sort(user.begin(), user.end(), byName);
    std::sort(system.begin(), system.end(), byName);
    // Collected from every user profile, so the free name found does not clash with an existing
    // user file.
    m_strNextUserFileName = CRawModuleProfile::GetFreeUserProfileFileName(userFiles);

    // Rebuilt silently: no selection may run on a half-built list.
    const bool blocked = m_pProfileComboBox->blockSignals(true);
    m_pProfileComboBox->clear();
    for (const SEntry &entry : user)
        AddComboItem(entry.strName, entry.strIdentifier, 1);
    if (!user.isEmpty() && !system.isEmpty())
        m_pProfileComboBox->insertSeparator(m_pProfileComboBox->count());
    for (const SEntry &entry : system)
        AddComboItem(entry.strName, entry.strIdentifier, 0);
    // Ends with no selection while m_CurrentProfile stays as it was, so callers that want it shown
    // must select it again.
    m_pProfileComboBox->setCurrentIndex(-1);
    m_pProfileComboBox->blockSignals(blocked);

    // Looked up again after each rebuild because indexes shift; in the example above, Cam sits at
    // 3 because of the separator.
    m_iAutoIndex = FindComboIndex({CRawModuleProfile::ToIdentifier(GetCameraName()), 0});
    m_pCountLabel->setText(tr("Profile (%1):").arg(m_Profiles.size()));
}

// Linear search comparing GetDesc of each entry; the first match wins.
int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc &desc) const
{
    for (qsizetype i = 0; i < m_Profiles.size(); ++i)
        if (CRawModuleProfile::GetDesc(m_Profiles[i]) == desc)
            return int(i);
    return -1;
}

// Checks the stored type before converting, so separators and foreign data give an empty
// description.
CRawModuleProfile::SDesc CRawModuleProfileControls::ItemDesc(int index) const
{
    const QVariant data = m_pProfileComboBox->itemData(index, Qt::UserRole);
    if (!data.isValid() || data.metaType() != QMetaType::fromType<CRawModuleProfile::SDesc>())
        return {};
    return data.value<CRawModuleProfile::SDesc>();
}

int CRawModuleProfileControls::FindComboIndex(const CRawModuleProfile::SDesc &desc) const
{
    // The isValid test skips separators before ItemDesc is asked.
    for (int i = 0; i < m_pProfileComboBox->count(); ++i) {
        const QVariant data = m_pProfileComboBox->itemData(i, Qt::UserRole);
        if (data.isValid() && ItemDesc(i) == desc)
            return i;
    }
    return -1;
}

// Adds the item only when the description resolves to a profile, so every combo item maps to an
// entry of m_Profiles.
void CRawModuleProfileControls::AddComboItem(const QString &displayName, const QString &identifier, int type)
{
    const CRawModuleProfile::SDesc desc{identifier, type};
    if (FindProfile(desc) >= 0)
        m_pProfileComboBox->addItem(QIcon(), displayName, QVariant::fromValue(desc));
}

// Reset and save need a selected item and a module, and are enabled only when the working values
// differ: reset-to-defaults compares against the module's defaults, reset-to-profile and save
// against the current profile. The auto button needs a valid auto index other than the current
// one; add is always enabled.
void CRawModuleProfileControls::EnableButtons()
{
    const int current = m_pProfileComboBox->currentIndex();
    const bool valid = Helper::IsValidIndex(current, m_pProfileComboBox->count());
    const SRawModuleData *values = g_pRawModule ? &g_pRawModule->m_CurrentData : nullptr;
    const bool fromDefaults = valid && values && !values->IsEqual(g_pRawModule->m_DefaultData);
    const bool fromProfile = valid && values && !values->IsEqual(m_CurrentProfile.Data);
    m_pResetToDefaultsButton->setEnabled(fromDefaults);
    m_pResetToProfileButton->setEnabled(fromProfile);
    m_pSaveButton->setEnabled(fromProfile);
    m_pAutoProfileButton->setEnabled(valid && Helper::IsValidIndex(m_iAutoIndex, m_pProfileComboBox->count()) &&
                                     m_iAutoIndex != current);
    m_pAddUserProfileButton->setEnabled(true);
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_pProfileComboBox && Helper::IsValidIndex(m_iAutoIndex, m_pProfileComboBox->count()))
        m_pProfileComboBox->setCurrentIndex(m_iAutoIndex);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

// Falls back to the defaults with an empty base name when the index is -1 or finds no profile, so
// QuerySaveProfile and StoreCurrentProfile write nothing for it; listeners get
// SigProfileDataSet(true, true) in every case.
void CRawModuleProfileControls::OnProfileSelected(int index)
{
    GUI::Log(QStringLiteral("GCRawModuleProfileControls::OnProfileSelected() -> Index: ") + QString::number(index));
    m_CurrentProfile = CRawModuleProfile();
    m_CurrentProfile.Data.Clear();
    m_CurrentProfile.Data = defaultValues();
    if (Helper::IsValidIndex(index, m_pProfileComboBox->count())) {
        const int found = FindProfile(ItemDesc(index));
        if (found >= 0)
            m_CurrentProfile = m_Profiles[found];
    }
    emit SigProfileDataSet(true, true);
}

// Nothing is emitted when the user refuses or the write fails.
void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // A failed write keeps the old profile: taking it over now would drop the values being edited.
    if (StoreCurrentProfile())
        emit SigProfileDataSet(false, false);
}

// With an empty base name nothing is written, yet the values are still taken over and true comes
// back; the list entry is replaced only when one with the same description exists.
bool CRawModuleProfileControls::StoreCurrentProfile()
{
    CRawModuleProfile stored = m_CurrentProfile;
    if (g_pRawModule)
        stored.Data = g_pRawModule->m_CurrentData;
    if (!stored.strBaseName.isEmpty() && !SaveOrTell(stored))
        return false;
    m_CurrentProfile = stored;
    const int found = FindProfile(CRawModuleProfile::GetDesc(stored));
    if (found >= 0)
        m_Profiles[found] = stored;
    return true;
}

// Silent when no named profile is current or there is no module; a refused or failed store leaves
// profile and list as they were.
void CRawModuleProfileControls::QuerySaveProfile()
{
    if (m_CurrentProfile.strBaseName.isEmpty() || !g_pRawModule ||
        g_pRawModule->m_CurrentData.IsEqual(m_CurrentProfile.Data))
        return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        StoreCurrentProfile();
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    GUI::Log(QStringLiteral("CRawModuleProfileControls::OnAddUserProfile()"));
    AddUserProfile();
}

// Needs the free user file name found by the last rebuild; the text typed becomes only the display
// name, while the file base name comes from m_strNextUserFileName. An empty name stops before any
// file is written.
void CRawModuleProfileControls::AddUserProfile()
{
    if (m_strNextUserFileName.isEmpty()) {
        GUI::Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                         tr("Ok"), true, true);
        return;
    }
    const QString name = GUI::InputText(this, tr("User Profil hinzufügen"), tr("Vergeben sie einen Namen:"),
                                        tr("Mein Profil"), tr("OK"), tr("Abbrechen"));
    if (name.isEmpty())
        return;
    const CRawModuleProfile profile =
        MakeDefaultProfile(CRawModuleProfile::GetNameFromFileName(m_strNextUserFileName), name, 1);
    if (!SaveOrTell(profile))
        return;
    // Appended only after the file exists; the rebuild then clears the selection and looks for the
    // next free file name.
    m_Profiles.append(profile);
    UpdateProfileList();
    // Selecting the new entry, or failing that the current profile again, moves the index off -1
    // and so runs OnProfileSelected.
    int index = FindComboIndex(CRawModuleProfile::GetDesc(profile));
    if (index < 0 && !m_CurrentProfile.strBaseName.isEmpty())
        index = FindComboIndex(CRawModuleProfile::GetDesc(m_CurrentProfile));
    if (index >= 0)
        m_pProfileComboBox->setCurrentIndex(index);
    emit SigUpdate(4);
}

// Three actions whose data is their index in entries, read back by the switch below; select and
// delete are disabled on the selected item, so the current profile cannot be deleted from this
// menu.
void CRawModuleProfileControls::OnProfileContextMenu(int index, QPoint position)
{
    if (!Helper::IsValidIndex(index, m_pProfileComboBox->count()))
        return;
    const bool current = index == m_pProfileComboBox->currentIndex();
    QMenu menu(this);
    const struct {
        const char *pIcon;
        QString strText;
        bool bEnabled;
    } entries[3] = {{"RAWProfileActivate", tr("Auswählen"), !current},
                    {"RAWProfileRename", tr("Umbennen"), true},
                    {"RAWProfileDelete", tr("Löschen"), !current}};
    for (int i = 0; i < 3; ++i) {
        QAction *action = menu.addAction(QIcon::fromTheme(QString::fromLatin1(entries[i].pIcon)), entries[i].strText);
        action->setData(i);
        action->setEnabled(entries[i].bEnabled);
    }
    // adjustSize first so height() is the real menu height; the menu then opens with its bottom
    // edge at position, e.g. at y 500 a 90-pixel menu starts at 410.
    menu.adjustSize();
    const QAction *chosen = menu.exec(QPoint(position.x(), position.y() - menu.height()));
    if (!chosen)
        return;
    m_pProfileComboBox->hidePopup();
    switch (chosen->data().toInt()) {
    case 0: m_pProfileComboBox->setCurrentIndex(index); break;
    case 1: RenameProfile(index); break;
    case 2: DeleteProfile(index); break;
    default: break;
    }
}

void CRawModuleProfileControls::RenameProfile(int index)
{
    if (!Helper::IsValidIndex(index, m_pProfileComboBox->count()))
        return;
    // Stops when the item has no profile behind it or when the name entered is empty.
    const int found = FindProfile(ItemDesc(index));
    if (found < 0)
        return;
    CRawModuleProfile renamed = m_Profiles[found];
    const QString name = GUI::InputText(this, tr("Profil umbennen"), tr("Vergeben sie einen Namen:"),
                                        CRawModuleProfile::GetDisplayName(renamed), tr("OK"), tr("Abbrechen"));
    if (name.isEmpty())
        return;
    // The selection is remembered before the rebuild clears it and restored afterwards; restoring
    // runs OnProfileSelected, which loads the profile from m_Profiles again.
    const int current = m_pProfileComboBox->currentIndex();
    const CRawModuleProfile::SDesc selected =
        Helper::IsValidIndex(current, m_pProfileComboBox->count()) ? ItemDesc(current) : CRawModuleProfile::SDesc{};
    // Only the shown name changes: file, identifier and hash stay, so the profile stays valid.
    renamed.Data.strName = name;
    if (!SaveOrTell(renamed))
        return;
    m_Profiles[found] = renamed;
    UpdateProfileList();
    if (!selected.strIdentifier.isEmpty()) {
        const int again = FindComboIndex(selected);
        if (again >= 0)
            m_pProfileComboBox->setCurrentIndex(again);
    }
}

// The list entry goes only when its file was removed; a failed removal keeps it. The rebuild runs
// in every case, and the current profile is selected again if it is still listed.
void CRawModuleProfileControls::DeleteProfile(int index)
{
    if (!Helper::IsValidIndex(index, m_pProfileComboBox->count()))
        return;
    if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    const int found = FindProfile(ItemDesc(index));
    if (found >= 0 && !m_Profiles[found].strBaseName.isEmpty()) {
        const CRawModuleProfile &profile = m_Profiles[found];
        const QString path =
            CRawModuleProfile::GetFolder(profile) + QLatin1Char('/') + CRawModuleProfile::GetFileName(profile.strBaseName);
        if (QFile::remove(path))
            m_Profiles.removeAt(found);
    }
    UpdateProfileList();
    if (!m_CurrentProfile.strBaseName.isEmpty()) {
        const int again = FindComboIndex(CRawModuleProfile::GetDesc(m_CurrentProfile));
        if (again >= 0)
            m_pProfileComboBox->setCurrentIndex(again);
    }
}
