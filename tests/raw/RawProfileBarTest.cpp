// The profile bar of the RAW module: scanning both profile folders, the automatic camera profile,
// adding, selecting, renaming, deleting and storing profiles, and the check every profile file
// passes before the settings reader sees it.
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/Modal.h"
#include "raw/CRawModule.h"
#include "raw/controls/CRawModuleControls.h"
#include "raw/profiles/CRawModuleProfile.h"
#include "raw/profiles/CRawModuleProfileControls.h"
#include "platform/SettingsFileCheck.h"
#include "tests/common/AnswerScript.h"
#include "tests/raw/RawTestSupport.h"
#include "tests/raw/RawViewsSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <memory>

using namespace rawtest;
using P = CRawModuleProfile;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Fixture for one master exposure of 6000 x 4000, with the dialog prepared and its profile bar at
// hand; the profile family folder is deleted before and after each test.
class RawProfileBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        ClearRegistry();
        // Deleting the family folder first means every first scan starts with no profile files.
        QDir(P::GetFamilyFolder()).removeRecursively();
        exposure = new CExposure;
        exposure->m_bMaster = true;
        series.m_Exposures.push_back(exposure);
        // The chained assignments set the series and its exposure to the same size.
        series.m_iWidth = exposure->m_iWidth = 6000;
        series.m_iHeight = exposure->m_iHeight = 4000;
        shell.series = &series;
        module = std::make_unique<CRawModule>();
        module->m_pControls->PrepareShow();
        // The bar belongs to the dialog and dies with it.
        bar = module->m_pProfileControls;
    }
    void TearDown() override
    {
        // The modal answer is cleared before the dialog goes, so no later dialog is answered by
        // this test.
        GUI::SetModalHandler({});
        module.reset();
        ClearRegistry();
        QDir(P::GetFamilyFolder()).removeRecursively();
    }
    // A valid profile file with the dialog's defaults.
    void Place(const QString &baseName, const QString &name, int type)
    {
        // Writes a profile that passes the scan: the dialog's defaults, the given name and type,
        // and the hash of its own file name. A copy of it under another name no longer matches
        // that hash.
        P profile;
        profile.strBaseName = baseName;
        profile.Data = module->m_DefaultData;
        profile.Data.strName = name;
        profile.Data.strHash = CRawModuleProfileControls::GetProfileHash(P::GetFileName(baseName));
        profile.Data.iType = type;
        ASSERT_TRUE(P::Save(profile));
    }
    QStringList ItemTexts() const
    {
        QStringList texts;
        for (int i = 0; i < bar->m_pProfileComboBox->count(); ++i)
            texts << bar->m_pProfileComboBox->itemText(i);
        return texts;
    }
    // Answers the next name question with text.
    static void AnswerName(const QString &text)
    {
        // Every modal dialog is answered this way until the handler is replaced; a dialog that is
        // not a text question fails the test.
        GUI::SetModalHandler([text](QDialog &dialog) {
            auto *input = qobject_cast<QInputDialog *>(&dialog);
            ASSERT_NE(input, nullptr) << dialog.windowTitle().toStdString();
            input->setTextValue(text);
            input->accept();
        });
    }
    // Reads one key as "Section/key" from a profile file.
    static QVariant Key(const QString &path, const char *key)
    {
        QSettings settings(path, QSettings::IniFormat);
        return settings.value(QLatin1String(key));
    }

    CViewShell shell;
    CExposureSeries series;
    CExposure *exposure = nullptr;
    std::unique_ptr<CRawModule> module;
    CRawModuleProfileControls *bar = nullptr;
};

} // namespace

TEST_F(RawProfileBarTest, FirstScanWritesTheCameraProfileWithTheDefaults)
{
    // No make or model is set, so the first scan writes the camera profile under the name Unknown,
    // with type 0 for a camera profile.
    bar->LoadProfiles();
    const QString path = P::GetSystemFolder() + QStringLiteral("/Unknown.prf");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(Key(path, "Header/strHash").toString(), QStringLiteral("691c52511ac31d0eb6c92f61bd5fc17e"));
    EXPECT_EQ(Key(path, "Header/iType").toInt(), 0);
    EXPECT_EQ(Key(path, "Header/strName").toString(), QStringLiteral("Unknown"));
    EXPECT_EQ(bar->m_pCountLabel->text(), QStringLiteral("Profile (1):"));
    EXPECT_EQ(ItemTexts(), QStringList{QStringLiteral("Unknown")});
    // After a scan nothing is current: the combo has no selection and the camera profile's row is
    // 0.
    EXPECT_EQ(bar->m_pProfileComboBox->currentIndex(), -1);
    EXPECT_EQ(bar->m_iAutoIndex, 0);
    EXPECT_TRUE(bar->m_CurrentProfile.strBaseName.isEmpty());
    // The next user file takes the lowest free number, here 0.
    EXPECT_EQ(bar->m_strNextUserFileName, QStringLiteral("UserProfile0.prf"));

    // The next scan finds it and writes nothing.
    QFile::remove(P::GetSystemFolder() + QStringLiteral("/Unknown.prf.lock"));
    // An unchanged modification time shows the second scan did not rewrite the file.
    const QDateTime written = QFileInfo(path).lastModified();
    bar->LoadProfiles();
    EXPECT_EQ(bar->m_Profiles.size(), 1);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);

    // Choosing the camera profile loads its values into the dialog and enables nothing to save.
    module->m_CurrentData.SetValue(SRawModuleData::eEXPOSE_EV, 0.9f);
    // The camera profile replaces the edited exposure value with its own values, equal to the
    // defaults, so there is nothing to save.
    bar->OnSetAutoProfile();
    EXPECT_EQ(bar->m_pProfileComboBox->currentIndex(), 0);
    EXPECT_TRUE(module->m_CurrentData.IsEqual(module->m_DefaultData));
    EXPECT_EQ(module->m_CurrentData.strName, QStringLiteral("Unknown"));
    EXPECT_FALSE(bar->m_pSaveButton->isEnabled());
    EXPECT_FALSE(bar->m_pAutoProfileButton->isEnabled());
    // Unchanged values: closing asks nothing.
    AnswerScript none;
    // No answers are scripted; the expectation is that nothing is asked.
    bar->QuerySaveProfile();
}

TEST_F(RawProfileBarTest, ScanKeepsValidFilesAndSkipsTheOthers)
{
    // Valid: two user profiles, UserProfile0 named beta and UserProfile2 named Alpha, and a camera
    // profile named Maker Model.
    Place(QStringLiteral("UserProfile0"), QStringLiteral("beta"), 1);
    Place(QStringLiteral("UserProfile2"), QStringLiteral("Alpha"), 1);
    Place(QStringLiteral("Maker Model"), QStringLiteral("Maker Model"), 0);
    // Skipped: a user file marked as a camera profile, a file copied to another name, an
    // uppercase hash, a serialized picture and a file over 1 MiB.
    Place(QStringLiteral("UserProfile5"), QStringLiteral("typed"), 0);
    // Place writes a type 0 profile to the system folder; moved to the user folder, it is a user
    // file with the wrong type.
    QDir().rename(P::GetSystemFolder() + QStringLiteral("/UserProfile5.prf"),
                  P::GetUserFolder() + QStringLiteral("/UserProfile5.prf"));
    // The copy carries UserProfile0's hash under the name UserProfile7.
    QFile::copy(P::GetUserFolder() + QStringLiteral("/UserProfile0.prf"), P::GetUserFolder() + QStringLiteral("/UserProfile7.prf"));
    // Writes bytes as given, without QSettings, to make files the writer would never produce.
    const auto writeRaw = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // A header with type 1; each file below appends its own hash and body.
    const QByteArray header = "[Header]\niVersionMajor=1\nstrName=x\niType=1\nstrHash=";
    writeRaw(P::GetUserFolder() + QStringLiteral("/UserProfile8.prf"),
             header + CRawModuleProfileControls::GetProfileHash(QStringLiteral("UserProfile8.prf")).toUpper().toLatin1());
    // This file's hash is correct, so only its serialized value can reject it.
    const QByteArray hash9 = CRawModuleProfileControls::GetProfileHash(QStringLiteral("UserProfile9.prf")).toLatin1();
    writeRaw(P::GetUserFolder() + QStringLiteral("/UserProfile9.prf"),
             header + hash9 + "\n[Param]\neEXPOSE_EV=@Variant(\\0\\0\\0\\x46\\0\\0\\0\\x1\\x89PNG)\n");
    // This hash is also correct; 2 MiB of ';' is over the 1 MiB limit.
    const QByteArray hash10 = CRawModuleProfileControls::GetProfileHash(QStringLiteral("UserProfile10.prf")).toLatin1();
    writeRaw(P::GetUserFolder() + QStringLiteral("/UserProfile10.prf"),
             header + hash10 + "\n" + QByteArray(2 * 1024 * 1024, ';'));
    // A file without the profile ending is not even reported.
    writeRaw(P::GetUserFolder() + QStringLiteral("/notes.txt"), "not a profile");

    // The scan reports on standard output; the captured lines are checked below.
    CaptureStdout();
    bar->LoadProfiles();
    const QStringList lines = Lines(GetCapturedStdout());
    for (const char *skipped : {"UserProfile5.prf", "UserProfile7.prf", "UserProfile8.prf", "UserProfile9.prf",
                                "UserProfile10.prf"})
        EXPECT_TRUE(lines.contains(QStringLiteral("Profile isn't valid: ") + QLatin1String(skipped))) << skipped;
    // The user file with the wrong type is reported as type 0 where 1 is expected.
    EXPECT_TRUE(lines.contains(QStringLiteral("iType isn't valid: 0 - Expected: 1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Serialized value refused: @Variant(")));
    EXPECT_TRUE(lines.contains(QStringLiteral("File too large: %1 bytes").arg(QFileInfo(P::GetUserFolder() + QStringLiteral("/UserProfile10.prf")).size())));
    EXPECT_FALSE(lines.contains(QStringLiteral("Profile isn't valid: notes.txt")));

    // User profiles first (sorted without regard to case), a separator, then the camera profiles.
    EXPECT_EQ(ItemTexts(), (QStringList{"Alpha", "beta", "", "Maker Model", "Unknown"}));
    // Four profiles: Alpha and beta, then Maker Model, and Unknown, which this scan writes because
    // no camera is set.
    EXPECT_EQ(bar->m_pCountLabel->text(), QStringLiteral("Profile (4):"));
    // Numbers 0 and 2 are taken, and the rejected files still hold 5, 7, 8, 9 and 10, so the
    // lowest free number is 1.
    EXPECT_EQ(bar->m_strNextUserFileName, QStringLiteral("UserProfile1.prf"));
    // Rows are Alpha 0, beta 1, separator 2, Maker Model 3, Unknown 4.
    EXPECT_EQ(bar->m_iAutoIndex, 4);

    // A camera with blanks: the file keeps them, the identifier has "_"; an existing file is taken.
    exposure->m_strCameraMake = QStringLiteral("Maker");
    // With make and model set, the camera name joins them with a blank.
    exposure->m_strCameraModel = QStringLiteral("Model");
    ASSERT_EQ(CRawModuleProfileControls::GetCameraName(), QStringLiteral("Maker Model"));
    bar->LoadProfiles();
    EXPECT_EQ(bar->m_Profiles.size(), 4) << "no new camera profile";
    // The existing Maker Model file, at row 3, becomes the camera profile; no file is added.
    EXPECT_EQ(bar->m_iAutoIndex, 3);
}

TEST_F(RawProfileBarTest, AddingSelectsTheNewProfileWithTheDefaults)
{
    bar->LoadProfiles();
    module->m_CurrentData.SetValue(SRawModuleData::eEXPOSE_EV, 0.9f);
    QSignalSpy updates(bar, &CRawModuleProfileControls::SigUpdate);
    // The answer gives the name; the file name is the lowest free one, UserProfile0.prf.
    AnswerName(QStringLiteral("Mein Profil"));
    bar->OnAddUserProfile();
    const QString path = P::GetUserFolder() + QStringLiteral("/UserProfile0.prf");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(Key(path, "Header/strHash").toString(), QStringLiteral("d52ca4d6d995cc0a4d141d84fd8198a4"));
    EXPECT_EQ(Key(path, "Header/iType").toInt(), 1);
    EXPECT_EQ(Key(path, "Header/strName").toString(), QStringLiteral("Mein Profil"));
    EXPECT_EQ(bar->m_pProfileComboBox->currentText(), QStringLiteral("Mein Profil"));
    EXPECT_TRUE(module->m_CurrentData.IsEqual(module->m_DefaultData)) << "the new profile's values are loaded";
    ASSERT_EQ(updates.size(), 1);
    // One update, with the value 4.
    EXPECT_EQ(updates[0][0].toUInt(), 4u);
    SRawModuleData stored;
    {
        QSettings settings(path, QSettings::IniFormat);
        // The stored file read back against empty defaults must give the dialog's defaults.
        stored.Load(settings, SRawModuleData());
    }
    EXPECT_TRUE(stored.IsEqual(module->m_DefaultData));

    // A cancelled name adds nothing; with every number taken only the notice comes.
    GUI::SetModalHandler([](QDialog &dialog) { dialog.reject(); });
    // A rejected name question adds nothing: there are still the camera profile and the new one.
    bar->OnAddUserProfile();
    EXPECT_EQ(bar->m_Profiles.size(), 2);
    // With no next file name, every number counts as taken; only the notice with "Ok" is shown,
    // and nothing is added.
    bar->m_strNextUserFileName.clear();
    AnswerScript notice({QStringLiteral("Ok")});
    bar->OnAddUserProfile();
    EXPECT_EQ(notice.pending(), 0);
    EXPECT_EQ(bar->m_Profiles.size(), 2);
}

TEST_F(RawProfileBarTest, ContextMenuRenamesAndDeletes)
{
    Place(QStringLiteral("UserProfile0"), QStringLiteral("Mein Profil"), 1);
    Place(QStringLiteral("UserProfile1"), QStringLiteral("Zweites"), 1);
    bar->LoadProfiles();
    bar->m_pProfileComboBox->setCurrentIndex(0);
    ASSERT_EQ(bar->m_CurrentProfile.strBaseName, QStringLiteral("UserProfile0"));

    // The menu of the current item offers only the rename; every other item all three.
    const auto enabledActions = [this](int index, const QString &pick) {
        // Filled by the timer below while the menu is open, and read after the call returns.
        QList<bool> enabled;
        // The single-shot timer runs inside the menu's own event loop while OnProfileContextMenu
        // blocks. It records each action's state, then chooses the action with the given text by
        // Return, or closes the menu by Escape.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                enabled << action->isEnabled();
                if (action->text() == pick)
                    chosen = action;
            }
            if (chosen)
                menu->setActiveAction(chosen);
            QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
        });
        // The menu blocks until the timer has closed it.
        bar->OnProfileContextMenu(index, QPoint(200, 200));
        return enabled;
    };
    // Three actions; for the current item only the middle one is enabled.
    EXPECT_EQ(enabledActions(0, QString()), (QList<bool>{false, true, false}));
    EXPECT_EQ(enabledActions(1, QString()), (QList<bool>{true, true, true}));

    // Renaming changes only the shown name; the profile stays valid and current.
    const QString path = P::GetUserFolder() + QStringLiteral("/UserProfile0.prf");
    // The hash depends on the file name, so a rename must leave it unchanged.
    const QString hash = Key(path, "Header/strHash").toString();
    AnswerName(QStringLiteral("Umbenannt"));
    // The action is chosen by its text as the menu shows it.
    enabledActions(0, QStringLiteral("Umbennen"));
    EXPECT_EQ(Key(path, "Header/strName").toString(), QStringLiteral("Umbenannt"));
    EXPECT_EQ(Key(path, "Header/strHash").toString(), hash);
    EXPECT_EQ(Key(path, "Header/iType").toInt(), 1);
    EXPECT_EQ(bar->m_pProfileComboBox->currentText(), QStringLiteral("Umbenannt"));
    bar->LoadProfiles();
    // A rescan still accepts the renamed file: two user profiles and Unknown.
    EXPECT_EQ(bar->m_Profiles.size(), 3);

    // Deleting asks; "Nein" keeps the file, "Ja" removes file and entry.
    bar->m_pProfileComboBox->setCurrentIndex(0);
    const QString second = P::GetUserFolder() + QStringLiteral("/UserProfile1.prf");
    // The entry is found by base name and type.
    const int index = bar->FindComboIndex({QStringLiteral("UserProfile1"), 1});
    ASSERT_GE(index, 0);
    {
        // Each script applies only to the deletion in its block.
        AnswerScript answers({QStringLiteral("Nein")});
        bar->DeleteProfile(index);
    }
    EXPECT_TRUE(QFileInfo::exists(second));
    {
        AnswerScript answers({QStringLiteral("Ja")});
        bar->DeleteProfile(index);
    }
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_EQ(bar->m_Profiles.size(), 2);
    EXPECT_EQ(bar->m_pProfileComboBox->currentText(), QStringLiteral("Umbenannt")) << "the current profile stays";
}

TEST_F(RawProfileBarTest, AFailedStoreKeepsProfileListAndEditedValues)
{
    Place(QStringLiteral("UserProfile0"), QStringLiteral("Mein Profil"), 1);
    bar->LoadProfiles();
    bar->m_pProfileComboBox->setCurrentIndex(0);
    module->m_CurrentData.SetValue(SRawModuleData::eEXPOSE_EV, 0.9f);
    // The stored value, which differs from the 0.9 just entered.
    const float before = bar->m_CurrentProfile.Data.GetValue(SRawModuleData::eEXPOSE_EV);
    ASSERT_NE(before, 0.9f);

    // The file cannot be replaced: a folder stands in its place.
    const QString path = P::GetUserFolder() + QStringLiteral("/UserProfile0.prf");
    ASSERT_TRUE(QFile::remove(path));
    // A folder at the file's path makes the write fail.
    ASSERT_TRUE(QDir().mkpath(path));
    QSignalSpy taken(bar, &CRawModuleProfileControls::SigProfileDataSet);
    // "Ja" confirms the store; "Ok" closes the failure notice.
    AnswerScript answers({QStringLiteral("Ja"), QStringLiteral("Ok")});
    bar->OnSaveProfile();
    EXPECT_EQ(answers.pending(), 0) << "the notice was shown";
    EXPECT_FLOAT_EQ(bar->m_CurrentProfile.Data.GetValue(SRawModuleData::eEXPOSE_EV), before);
    EXPECT_FLOAT_EQ(bar->m_Profiles[0].Data.GetValue(SRawModuleData::eEXPOSE_EV), before);
    EXPECT_FLOAT_EQ(module->m_CurrentData.GetValue(SRawModuleData::eEXPOSE_EV), 0.9f) << "the edit is kept";
    // A failed store sends no profile data.
    EXPECT_EQ(taken.size(), 0);

    // Once it can be written the store goes through.
    ASSERT_TRUE(QDir(path).removeRecursively());
    // Only the confirmation is needed this time; no notice comes.
    AnswerScript again({QStringLiteral("Ja")});
    bar->OnSaveProfile();
    EXPECT_FLOAT_EQ(bar->m_CurrentProfile.Data.GetValue(SRawModuleData::eEXPOSE_EV), 0.9f);
    EXPECT_EQ(Key(path, "Param/eEXPOSE_EV").toFloat(), 0.9f);
}

TEST_F(RawProfileBarTest, ATallNarrowPictureStoresOnlyItsValues)
{
    // A 400 x 3000 picture; PrepareShow runs again so the controls are prepared for the new shape
    // before the scan writes the camera profile.
    series.m_iWidth = exposure->m_iWidth = 400;
    series.m_iHeight = exposure->m_iHeight = 3000;
    module->m_pControls->PrepareShow();
    bar->LoadProfiles();
    const QString path = P::GetSystemFolder() + QStringLiteral("/Unknown.prf");
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_TRUE(settings.contains(QStringLiteral("Param/eEXPOSE_EV")));
    // The stored camera profile lacks the banding key, while it has the exposure value.
    EXPECT_FALSE(settings.contains(QStringLiteral("Param/eDENOISE_BANDING")));
}

TEST(SettingsFileCheckTest, OnlyPlainValuesReachTheReader)
{
    // The writer's floats are plain numbers in Qt 6: no serialized value belongs in a profile.
    const QString path = QDir::homePath() + QStringLiteral("/float-probe.ini");
    {
        // The probe file is written by QSettings itself and then read back raw.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("f"), 0.25f);
        settings.setValue(QStringLiteral("b"), true);
        settings.setValue(QStringLiteral("i"), 3);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // No '@' appears anywhere in what the writer produced for a float, a bool and an int.
    EXPECT_FALSE(written.contains("@")) << written.constData();
    EXPECT_TRUE(SettingsFileCheck::IsSafeText(written));

    struct Case {
        const char *what;
        QByteArray text;
        bool safe;
    };
    // Each rejected case spells a serialized marker in a form the reader would still take for one:
    // escaped, split by quotes, continued over a line, or inside a list. The cases that pass
    // contain an '@' that is only plain text.
    const Case cases[] = {
        {"plain", "[Param]\na=0.5\nb=true\nname=\"x, y\"\n", true},
        {"an at sign inside a text", "[Header]\nstrName=Cam @ home\n", true},
        {"serialized picture", "[Param]\na=@Variant(\\0\\0\\0\\x46)\n", false},
        {"date", "a=@DateTime(\\0\\0\\0\\x10)\n", false},
        {"escaped at sign", "a=\\x40Variant(\\0\\0\\0\\x46)\n", false},
        {"octal at sign", "a=\\100Variant(\\0)\n", false},
        {"wide escape", "a=\\x10040Variant(\\0)\n", false},
        {"split by quotes", "a=\"@Var\"  iant(\\0)\n", false},
        {"escaped letters", "a=@\\x56\\x61riant(\\0)\n", false},
        {"hex escape that eats the next letters", "a=@\\x56ariant(\\0)\n", true},
        {"list element", "a=1, @Variant(\\0\\0\\0\\x46)\n", false},
        {"continued line", "a=@Var\\\niant(\\0)\n", false},
    };
    // Each case names its text in the failure message.
    for (const Case &c : cases)
        EXPECT_EQ(SettingsFileCheck::IsSafeText(c.text), c.safe) << c.what;

    // Size: 1 MiB is the most.
    EXPECT_TRUE(SettingsFileCheck::IsSafeText(QByteArray(SettingsFileCheck::kMaxSize, ';')));
    // Exactly kMaxSize bytes passes; one more fails, and the reason gives the size, 1048576 + 1 =
    // 1048577.
    QString reason;
    EXPECT_FALSE(SettingsFileCheck::IsSafeText(QByteArray(SettingsFileCheck::kMaxSize + 1, ';'), &reason));
    EXPECT_EQ(reason, QStringLiteral("File too large: 1048577 bytes"));
    // A folder and a missing file both fail the check.
    EXPECT_FALSE(SettingsFileCheck::IsSafe(QDir::homePath()));
    EXPECT_FALSE(SettingsFileCheck::IsSafe(QDir::homePath() + QStringLiteral("/missing.ini")));
}
