// Profile files: the hash that ties a profile to its file name, the header check, which values a
// file carries and gives back, and the names and folders of profiles.
#include "raw/CRawModule.h"
#include "raw/profiles/CRawModuleProfile.h"
#include "raw/profiles/CRawModuleProfileControls.h"
#include "tests/raw/RawTestSupport.h"
#include "gui/ShellServices.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QVariant>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace rawtest;
using R = SRawModuleData;
using P = CRawModuleProfile;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Tests of profile files: the hash of a file name, the header check, what Save writes and Load
// reads back, how values are clamped, and the names and folders of profiles. Each test starts and
// ends with empty registry lists and no family folder, so neither files nor active values carry
// over from one test to the next. Files are written with WriteText and read through QSettings in
// INI format. Load fills an SRawModuleData, taking from a fallback every value that is not in use.
// IsValid then checks the header against the hash of the file's own name and the type of its
// folder. Standard output is captured around each call and compared line by line.
class RawProfileTest : public testing::Test {
protected:
    // Clearing before a test, and not only after it, means a test never sees files or active
    // values left behind by an earlier one, however that one ended.
    void SetUp() override
    {
        ClearRegistry();
        QDir(P::GetFamilyFolder()).removeRecursively();
    }
    void TearDown() override
    {
        ClearRegistry();
        QDir(P::GetFamilyFolder()).removeRecursively();
    }
    // Creates the parent folders and replaces any earlier content. A failed ASSERT here returns
    // only from this helper, not from the calling test.
    static void WriteText(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // The settings store keeps a read file by its size and time; a rewrite of the same size
        // within one clock tick would read back the old text unless the time moves on.
        static int tick = 0;
        // Each call stamps a later time than the one before: the first call stamps now+1 s, the
        // next now+2 s. Two writes in the same second therefore still differ in time.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(++tick), QFileDevice::FileModificationTime));
    }
    // Returns an empty list when the file or the group is missing, which the tests use to show
    // that nothing was written under "Param".
    static QStringList KeysOf(const QString &path, const QString &group)
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(group);
        return settings.childKeys();
    }
};

// The version lines go in verbatim and first, so a case can drop or change them. Example:
// Header("Cam A", h, 0, v10) gives "[Header]\niVersionMajor=1\niVersionMinor=0\nstrName=Cam
// A\nstrHash=h\niType=0\n".
QByteArray Header(const QString &name, const QString &hash, int type, const char *versionLines)
{
    return QStringLiteral("[Header]\n%1strName=%2\nstrHash=%3\niType=%4\n")
        .arg(QLatin1String(versionLines), name, hash)
        .arg(type)
        .toUtf8();
}

} // namespace

TEST_F(RawProfileTest, HashOfTheFileNameWithSalt)
{
    // A fixed expected digest. Any change to how the hash is computed breaks this line.
    EXPECT_EQ(CRawModuleProfileControls::GetProfileHash(QStringLiteral("UserProfile0.prf")),
              QStringLiteral("d52ca4d6d995cc0a4d141d84fd8198a4"));
    // The name counts as UTF-8 and whole: another name, another hash.
    const QString camera = CRawModuleProfileControls::GetProfileHash(QStringLiteral("Kämera X.prf"));
    // The hash is 32 characters and all lowercase. This matters because an uppercase copy fails
    // the header check below.
    EXPECT_EQ(camera.size(), 32);
    EXPECT_EQ(camera, camera.toLower());
    // The ".prf" extension is part of the hashed name, so a name with and without it gives
    // different hashes.
    EXPECT_NE(camera, CRawModuleProfileControls::GetProfileHash(QStringLiteral("Kämera X")));
}

// Each file is read as the profile list reads it: loaded, then checked against the hash of its own
// name and the type its folder holds.
TEST_F(RawProfileTest, HeaderCheckStopsAtTheFirstFailingField)
{
    const QString user0 = CRawModuleProfileControls::GetProfileHash(QStringLiteral("UserProfile0.prf"));
    const QString cam = CRawModuleProfileControls::GetProfileHash(QStringLiteral("Cam A.prf"));
    // A version pair that passes the check, shared by the cases that test other fields.
    const char *v10 = "iVersionMajor=1\niVersionMinor=0\n";
    struct SCase {
        const char *what;
        bool userFolder;
        const char *fileName;
        QByteArray text;
        bool valid;
        QString line; // the one log line, empty for none
    };
    // Each case logs at most one line, so a file with two faults reports only the first. "no name,
    // also wrong type" shows the name check coming before the type check. An empty hash is
    // reported on the strName line together with the name. Major versions above 0 pass, and the
    // minor version is not checked at all. Unreadable bytes and an empty file both end with an
    // empty name.
    const SCase cases[] = {
        {"valid user profile", true, "UserProfile0.prf", Header("Mein Profil", user0, 1, v10), true, {}},
        {"valid camera profile", false, "Cam A.prf", Header("Cam A", cam, 0, v10), true, {}},
        {"any minor version", true, "UserProfile0.prf", Header("Mein Profil", user0, 1, "iVersionMajor=3\niVersionMinor=-9\n"),
         true, {}},
        {"no minor version", true, "UserProfile0.prf", Header("Mein Profil", user0, 1, "iVersionMajor=1\n"), true, {}},
        {"renamed on disk", true, "UserProfile7.prf", Header("Mein Profil", user0, 1, v10), false,
         QStringLiteral("strHash isn't valid: ") + user0},
        {"uppercase hash", true, "UserProfile0.prf", Header("Mein Profil", user0.toUpper(), 1, v10), false,
         QStringLiteral("strHash isn't valid: ") + user0.toUpper()},
        {"user profile in the system folder", false, "UserProfile0.prf", Header("Mein Profil", user0, 1, v10), false,
         QStringLiteral("iType isn't valid: 1 - Expected: 0")},
        {"camera profile in the user folder", true, "Cam A.prf", Header("Cam A", cam, 0, v10), false,
         QStringLiteral("iType isn't valid: 0 - Expected: 1")},
        {"no major version", true, "UserProfile0.prf", Header("Mein Profil", user0, 1, "iVersionMinor=0\n"), false,
         QStringLiteral("iVersionMajor isn't valid: 0")},
        {"major version 0", true, "UserProfile0.prf", Header("Mein Profil", user0, 1, "iVersionMajor=0\n"), false,
         QStringLiteral("iVersionMajor isn't valid: 0")},
        {"no hash", true, "UserProfile0.prf", Header("Mein Profil", QString(), 1, v10), false,
         QStringLiteral("strName isn't valid: Mein Profil")},
        {"no name, also wrong type", true, "UserProfile0.prf", Header(QString(), user0, 0, v10), false,
         QStringLiteral("strName isn't valid: ")},
        {"no INI text", true, "UserProfile0.prf", QByteArray("\x00\xff\x13garbage\n=\n[", 15), false,
         QStringLiteral("strName isn't valid: ")},
        {"empty file", true, "UserProfile0.prf", QByteArray(), false, QStringLiteral("strName isn't valid: ")},
    };
    // A default fallback. Only the header fields decide these cases.
    R fallback;
    for (const SCase &c : cases) {
        const QString folder = c.userFolder ? P::GetUserFolder() : P::GetSystemFolder();
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.fileName);
        // Most cases reuse the same path, which is why WriteText moves the file time forward on
        // every write.
        WriteText(path, c.text);
        R loaded;
        // Capture starts before Load, so the expected lines cover whatever Load and IsValid print
        // together.
        CaptureStdout();
        {
            QSettings settings(path, QSettings::IniFormat);
            loaded.Load(settings, fallback);
        }
        // The expected hash comes from the name the file has on disk, and the type from its
        // folder: 1 for the user folder, 0 for the system folder.
        const bool valid = loaded.IsValid(CRawModuleProfileControls::GetProfileHash(QLatin1String(c.fileName)),
                                          c.userFolder ? 1 : 0);
        const QStringList lines = Lines(GetCapturedStdout());
        EXPECT_EQ(valid, c.valid) << c.what;
        EXPECT_EQ(lines, c.line.isEmpty() ? QStringList() : QStringList{c.line}) << c.what;
        QFile::remove(path);
    }
}

TEST_F(RawProfileTest, StoreWritesTheHeaderAndExactlyTheValuesInUse)
{
    P profile;
    profile.strBaseName = QStringLiteral("UserProfile0");
    profile.Data.strName = QStringLiteral("Mein Profil");
    profile.Data.strHash = CRawModuleProfileControls::GetProfileHash(QStringLiteral("UserProfile0.prf"));
    profile.Data.iType = 1;
    // Value i is set to i/100, so each value is distinct and lies within 0..1. For example,
    // eEXPOSE_GAMMA ends at 0.26, the number quoted further down.
    for (int i = 0; i < R::eVALUE_COUNT; ++i)
        profile.Data.SetValue(R::EValueFloat(i), float(i) / 100.0f);
    profile.Data.SetBool(R::ePANORAMA_MODE, true);
    const QString path = P::GetUserFolder() + QStringLiteral("/UserProfile0.prf");

    // Nothing in use: the header and one skip line per value.
    CaptureStdout();
    // The registry is empty after SetUp, so nothing is in use. Save still succeeds and writes the
    // header.
    ASSERT_TRUE(P::Save(profile));
    QStringList lines = Lines(GetCapturedStdout());
    EXPECT_EQ(KeysOf(path, QStringLiteral("Header")),
              (QStringList{"iType", "iVersionMajor", "iVersionMinor", "strHash", "strName"}));
    EXPECT_TRUE(KeysOf(path, QStringLiteral("Param")).isEmpty());
    // 104 lines: one Store line plus 101 float and 2 bool skip lines. Floats come first, which is
    // why the last line names a bool.
    ASSERT_EQ(lines.size(), 104);
    EXPECT_EQ(lines[0], QStringLiteral("SRawModuleData::Store() -> File: ") + path);
    EXPECT_EQ(lines[1], QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value "
                                       "'eWHITEBALANCE_TEMPERATURE'."));
    EXPECT_EQ(lines[103], QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value "
                                         "'ePANORAMA_MODE'."));
    // Everything in use: 101 float and 2 bool keys, read back as written.
    UseAllValues();
    CaptureStdout();
    ASSERT_TRUE(P::Save(profile));
    lines = Lines(GetCapturedStdout());
    // With every value in use, nothing is skipped and the Store line stands alone.
    EXPECT_EQ(lines, QStringList{QStringLiteral("SRawModuleData::Store() -> File: ") + path});
    EXPECT_EQ(KeysOf(path, QStringLiteral("Param")).size(), 103);
    R back;
    {
        QSettings settings(path, QSettings::IniFormat);
        back.Load(settings, R());
    }
    // IsEqual is checked alongside the header fields, which are compared one by one below.
    EXPECT_TRUE(back.IsEqual(profile.Data));
    EXPECT_EQ(back.strName, profile.Data.strName);
    EXPECT_EQ(back.strHash, profile.Data.strHash);
    EXPECT_EQ(back.iType, 1);
    EXPECT_TRUE(back.IsValid(profile.Data.strHash, 1));

    // Fewer values in use: the earlier keys stay in the file, only the ones in use are read.
    ClearRegistry();
    // Only eEXPOSE_EV is in use from here on. The change to eEXPOSE_GAMMA just below is therefore
    // not written.
    CRawModuleContentManagement::AddActiveFloatValue(R::eEXPOSE_EV);
    profile.Data.SetValue(R::eEXPOSE_EV, 0.75f);
    profile.Data.SetValue(R::eEXPOSE_GAMMA, 0.9f);
    ASSERT_TRUE(P::Save(profile));
    // Save does not remove keys that are no longer in use, so the file still holds all 103 keys
    // from the earlier save.
    EXPECT_EQ(KeysOf(path, QStringLiteral("Param")).size(), 103);
    R fallback;
    fallback.SetValue(R::eEXPOSE_GAMMA, 0.125f);
    fallback.SetValue(R::eDETAIL_CLARITY, 0.5f);
    fallback.SetBool(R::eDISTORTION_AUTOFIT, true);
    CaptureStdout();
    {
        QSettings settings(path, QSettings::IniFormat);
        // Each value not in use comes from the fallback, even when the file holds a value for it.
        back.Load(settings, fallback);
    }
    EXPECT_TRUE(GetCapturedStdout().empty()) << "reading logs nothing";
    EXPECT_FLOAT_EQ(back.GetValue(R::eEXPOSE_EV), 0.75f);
    EXPECT_FLOAT_EQ(back.GetValue(R::eEXPOSE_GAMMA), 0.125f) << "not in use: the fallback, not the file's 0.26";
    EXPECT_FLOAT_EQ(back.GetValue(R::eDETAIL_CLARITY), 0.5f);
    EXPECT_TRUE(back.GetBool(R::eDISTORTION_AUTOFIT));
    // ePANORAMA_MODE is true in the file but not in use, and the fallback leaves it false.
    EXPECT_FALSE(back.GetBool(R::ePANORAMA_MODE)) << "the file's true is not read";
}

// Files placed by others: whatever "Param" holds, a loaded value lies in 0..1 and is a number.
TEST_F(RawProfileTest, HostileParamValuesLoadAsNumbersInRange)
{
    UseAllValues();
    struct SCase {
        const char *text;
        float value;
    };
    // A key that is present always gives a number in 0..1, and never the fallback's 0.5.
    // Out-of-range numbers are clamped: 1.7 and inf give 1, while -2 and -inf give 0. NaN, text,
    // an empty value and a comma decimal ("0,5") all give 0.
    const SCase cases[] = {{"nan", 0.0f},  {"inf", 1.0f},   {"-inf", 0.0f}, {"abc", 0.0f},
                           {"1.7", 1.0f},  {"-2", 0.0f},    {"0.25", 0.25f},
                           {"", 0.0f},     {"0,5", 0.0f}};
    const QString path = P::GetSystemFolder() + QStringLiteral("/Cam.prf");
    R fallback;
    fallback.SetValue(R::eEXPOSE_EV, 0.5f);
    int n = 0;
    for (const SCase &c : cases) {
        // A file of its own per case: the settings store caches a file by size and time, and
        // "abc" then "1.7" written within one tick would read back the cached "abc".
        const QString casePath = P::GetSystemFolder() + QStringLiteral("/Cam%1.prf").arg(n++);
        // The bool line checks that a bad float does not stop the keys after it from being read.
        WriteText(casePath, QByteArray("[Param]\neEXPOSE_EV=") + c.text + "\neDISTORTION_AUTOFIT=true\n");
        R loaded;
        QSettings settings(casePath, QSettings::IniFormat);
        loaded.Load(settings, fallback);
        EXPECT_EQ(loaded.GetValue(R::eEXPOSE_EV), c.value) << c.text;
        // The stored field itself holds the clamped number, not just what the getter returns.
        EXPECT_EQ(*loaded.GetValueAddress(R::eEXPOSE_EV), loaded.GetValue(R::eEXPOSE_EV))
            << c.text << ": the stored value itself";
        EXPECT_TRUE(loaded.GetBool(R::eDISTORTION_AUTOFIT));
        // These files have no Header group, so the version is read as 0.
        EXPECT_EQ(loaded.iVersionMajor, 0) << "missing header keys read as 0";
    }
    // Typed values the settings store writes itself: a NaN float, an infinite double, a list.
    struct STyped {
        QVariant stored;
        float value;
    };
    // Values that QSettings writes with their own type go through the same clamp. A list gives 0,
    // and a byte array holding "0.5" reads as 0.5.
    const STyped typed[] = {{QVariant(std::nanf("")), 0.0f},
                            {QVariant(-std::numeric_limits<double>::infinity()), 0.0f},
                            {QVariant(std::numeric_limits<double>::infinity()), 1.0f},
                            {QVariant(QStringList{"0.5", "1"}), 0.0f},
                            {QVariant(QByteArray("0.5")), 0.5f}};
    for (const STyped &t : typed) {
        // Each typed value starts from a new file, written by a QSettings that is destroyed at the
        // end of its scope, before the file is read.
        QFile::remove(path);
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Param/eEXPOSE_EV"), t.stored);
        }
        R loaded;
        QSettings settings(path, QSettings::IniFormat);
        loaded.Load(settings, fallback);
        EXPECT_EQ(*loaded.GetValueAddress(R::eEXPOSE_EV), t.value) << t.stored.typeName();
    }
    // A missing key gives the fallback's value.
    const QString emptyPath = P::GetSystemFolder() + QStringLiteral("/CamEmpty.prf");
    // The group is present but the key is missing. This gives the fallback's 0.5, unlike the empty
    // value above, which gave 0.
    WriteText(emptyPath, "[Param]\n");
    R loaded;
    QSettings settings(emptyPath, QSettings::IniFormat);
    loaded.Load(settings, fallback);
    EXPECT_FLOAT_EQ(loaded.GetValue(R::eEXPOSE_EV), 0.5f);
}

TEST_F(RawProfileTest, SaveNeedsABaseNameAndReportsAFileItCouldNotWrite)
{
    UseAllValues();
    // A profile with no base name is not written at all. Save still reports success, and not even
    // the family folder is created.
    P unnamed;
    unnamed.Data.iType = 1;
    EXPECT_TRUE(P::Save(unnamed));
    EXPECT_FALSE(QFileInfo::exists(P::GetFamilyFolder())) << "no folder for an unnamed profile";

    // A system profile goes to the system folder.
    P camera;
    // The camera profile keeps its default type, which is not 1, so it is saved to the system
    // folder.
    camera.strBaseName = QStringLiteral("Maker Model");
    EXPECT_TRUE(P::Save(camera));
    EXPECT_TRUE(QFileInfo::exists(P::GetSystemFolder() + QStringLiteral("/Maker Model.prf")));

    // The family folder is a file: nothing can be written, the failure is one log line.
    QDir(P::GetFamilyFolder()).removeRecursively();
    // A plain file at the family folder's path stops the system folder from being created.
    WriteText(P::GetFamilyFolder(), "in the way");
    CaptureStdout();
    EXPECT_FALSE(P::Save(camera));
    const QStringList lines = Lines(GetCapturedStdout());
    ASSERT_FALSE(lines.isEmpty());
    // Only the start of the line is compared, so any reason that follows the path does not matter.
    EXPECT_TRUE(lines.back().startsWith(QStringLiteral("CRawModuleProfile::Save() -> File not written: ") +
                                        P::GetSystemFolder() + QStringLiteral("/Maker Model.prf")))
        << lines.back().toStdString();
    // Removes the blocking file so it does not stand in the way of later tests.
    QFile::remove(P::GetFamilyFolder());
}

TEST_F(RawProfileTest, NamesFoldersAndIdentities)
{
    struct SName {
        const char *fileName;
        const char *name;
    };
    // Only the last suffix is removed, whatever it is, so "a.x" gives "a". A name without a dot,
    // or with nothing before its dot, is returned unchanged.
    const SName names[] = {{"UserProfile3.prf", "UserProfile3"}, {".prf", ".prf"}, {"a.b.prf", "a.b"},
                           {"x", "x"}, {"", ""}, {"Cam A.prf", "Cam A"}, {"a.x", "a"}};
    for (const SName &n : names)
        EXPECT_EQ(P::GetNameFromFileName(QLatin1String(n.fileName)), QLatin1String(n.name)) << n.fileName;

    // The number is written without padding. Example: 249 gives "UserProfile249.prf".
    EXPECT_EQ(P::GetUserProfileFileName(0), QStringLiteral("UserProfile0.prf"));
    EXPECT_EQ(P::GetUserProfileFileName(249), QStringLiteral("UserProfile249.prf"));
    // The lowest free number is chosen, so the gap at 1 is filled before 3.
    EXPECT_EQ(P::GetFreeUserProfileFileName({"UserProfile0.prf", "UserProfile2.prf"}),
              QStringLiteral("UserProfile1.prf"));
    // Taken names are compared case-sensitively, so "userprofile0.prf" does not block
    // "UserProfile0.prf".
    EXPECT_EQ(P::GetFreeUserProfileFileName({"userprofile0.prf"}), QStringLiteral("UserProfile0.prf"));
    QStringList all;
    // Numbers 0 to 249 are the whole range: once all of them are taken, no free name is left.
    for (int n = 0; n < 250; ++n)
        all << P::GetUserProfileFileName(n);
    EXPECT_TRUE(P::GetFreeUserProfileFileName(all).isEmpty());
    all.removeAt(249);
    EXPECT_EQ(P::GetFreeUserProfileFileName(all), QStringLiteral("UserProfile249.prf"));

    EXPECT_EQ(CRawModule::GetProjectFileName(QStringLiteral("proj/data")), QStringLiteral("proj/data/RawModule.ini"));

    const QString family = QDir::homePath() + QStringLiteral("/KestrovaData");
    EXPECT_EQ(P::GetFamilyFolder(), family);
    EXPECT_EQ(P::GetSystemFolder(), family + QStringLiteral("/Camera Profiles"));
    EXPECT_EQ(P::GetUserFolder(), family + QStringLiteral("/User Camera Profiles"));
    P profile;
    profile.strBaseName = QStringLiteral("Maker  Model X");
    profile.Data.strName = QStringLiteral("Shown");
    // Every type other than 1 maps to the system folder, including negative and unknown values.
    for (int type : {0, 2, -1}) {
        profile.Data.iType = type;
        EXPECT_EQ(P::GetFolder(profile), P::GetSystemFolder()) << type;
    }
    profile.Data.iType = 1;
    EXPECT_EQ(P::GetFolder(profile), P::GetUserFolder());
    // Each space becomes an underscore, so the double space gives two underscores. The display
    // name comes from Data.strName, not from the base name.
    EXPECT_EQ(P::GetIdentifier(profile), QStringLiteral("Maker__Model_X"));
    EXPECT_EQ(P::GetDisplayName(profile), QStringLiteral("Shown"));

    // Identities match on identifier (case-sensitive) and type; they travel as item data.
    const P::SDesc desc = P::GetDesc(profile);
    EXPECT_EQ(desc, (P::SDesc{QStringLiteral("Maker__Model_X"), 1}));
    EXPECT_NE(desc, (P::SDesc{QStringLiteral("maker__model_x"), 1}));
    EXPECT_NE(desc, (P::SDesc{QStringLiteral("Maker__Model_X"), 0}));
    // A default SDesc equals an empty identifier with type 0.
    EXPECT_EQ(P::SDesc(), (P::SDesc{QString(), 0}));
    // SDesc is registered by name, so it can travel as QVariant item data. A QVariant holding
    // another type converts to the default SDesc.
    EXPECT_TRUE(QMetaType::fromName("CRawModuleProfile::SDesc").isValid());
    EXPECT_EQ(QVariant::fromValue(desc).value<P::SDesc>(), desc);
    EXPECT_EQ(QVariant(5).value<P::SDesc>(), P::SDesc());
}

TEST_F(RawProfileTest, FamilyFolderLiesInTheHomeTheWindowRecorded)
{
    const QByteArray home = qgetenv("HOME");
    // Once the shell services object exists, GetFamilyFolder keeps the home it already has, so the
    // changed HOME below is not seen.
    auto shell = std::make_unique<IShellServices>();
    qputenv("HOME", home + "/elsewhere");
    const QString family = P::GetFamilyFolder();
    // HOME is restored before the check, so a failing check does not leave it changed for later
    // tests.
    qputenv("HOME", home);
    EXPECT_EQ(family, QString::fromLocal8Bit(home) + QStringLiteral("/KestrovaData"));
}
