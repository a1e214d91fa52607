/*
 * Tests the options object's locale choice and the options dialog's fallback for default folders.
 * Each fixture test runs in a fresh temporary program folder that holds an empty translations
 * subfolder and is made the current folder. It starts without a language.ini in the per-user
 * folder. Translations are placed there by InstallTestTranslation. The stored locale is read and
 * written through QSettings in INI format, so each test checks both the in-memory locale and what
 * init or setLanguage wrote back. TearDown calls COptions::release, clears batch mode and returns
 * to the previous current folder.
 */
#include "gui/LineEdit.h"
#include "gui/HelperServices.h"
#include "gui/ShellServices.h"
#include "tests/gui/TranslationFiles.h"

#include "engine/core/MP_Settings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder with compiled translation files for some locales; it becomes the current folder.
class OptionsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid temporary folder every path below would be meaningless, so the test
        // stops here.
        ASSERT_TRUE(program.isValid());
        // Saved so TearDown can restore it; the current folder is process-wide and would otherwise
        // carry over into later tests.
        previous = QDir::currentPath();
        QDir(program.path()).mkpath(QStringLiteral("translations"));
        // Translations are installed below program.path() and init is expected to find them, so
        // this folder must be current before any init call.
        QDir::setCurrent(program.path());
        // With the file gone, storedLocale returns an empty string until something writes the key.
        QFile::remove(languageIni());
    }
    void TearDown() override
    {
        // COptions::release runs first, so the next test's instance() call starts over, then batch
        // mode goes back to 0 for PreviewModeFollowsTheBatchFlag.
        COptions::release();
        MP_UI_SetBatchMode(0);
        QDir::setCurrent(previous);
    }
    static QString languageIni() { return Helper::PerUserFolder() + QStringLiteral("language.ini"); }
    static QString storedLocale()
    {
        return QSettings(languageIni(), QSettings::IniFormat).value(QStringLiteral("locale")).toString();
    }
    static void storeLocale(const QString &locale)
    {
        // The per-user folder is created first so the INI file has somewhere to be written.
        QDir().mkpath(Helper::PerUserFolder());
        QSettings ini(languageIni(), QSettings::IniFormat);
        // QSettings writes to disk when it syncs or is destroyed, so the value is on disk once ini
        // leaves scope.
        ini.setValue(QStringLiteral("locale"), locale);
    }
    // A translation of the two product keys (an empty product name makes it unusable).
    void install(const QString &locale, const QString &productName = QStringLiteral("Tavrel Pro"))
    {
        InstallTestTranslation(program.path(), locale, productName);
    }
    QTemporaryDir program;
    QString previous;
};

TEST_F(OptionsFixture, SystemLocaleIsMappedOntoTheShippedVariant)
{
    // Region variants collapse onto the variant that ships, and the input's letter case does not
    // matter: "DE_ch" still becomes de_DE, while fr_FR, en_US and nl_NL map to themselves.
    const struct {
        const char *system;
        const char *expected;
    } cases[] = {{"de_AT", "de_DE"}, {"DE_ch", "de_DE"}, {"en_AU", "en_GB"}, {"en_ZA", "en_GB"},
                 {"fr_CA", "fr_FR"}, {"fr_FR", "fr_FR"}, {"en_US", "en_US"}, {"nl_NL", "nl_NL"}};
    for (const auto &c : cases)
        EXPECT_EQ(COptions::mapSystemLocale(QString::fromLatin1(c.system)), QString::fromLatin1(c.expected)) << c.system;
}

TEST_F(OptionsFixture, UnshippedLocaleFallsBackToTheFirstValidInListOrder)
{
    // French comes after German in the list; the broken English file is skipped.
    install(QStringLiteral("fr_FR"));
    install(QStringLiteral("de_DE"));
    install(QStringLiteral("en_GB"), QString());
    storeLocale(QStringLiteral("it_IT"));
    COptions *options = COptions::instance();
    options->init();
    EXPECT_EQ(options->m_strLocale, QStringLiteral("de_DE"));
    EXPECT_EQ(storedLocale(), QStringLiteral("de_DE"));
    EXPECT_EQ(options->m_Translator.translate("Program", "Weiter"), QStringLiteral("Next-de_DE"));
    EXPECT_FALSE(COptions::isValidTranslation(QStringLiteral("en_GB")));
    EXPECT_FALSE(COptions::isValidTranslation(QStringLiteral("it_IT")));
    EXPECT_TRUE(COptions::isValidTranslation(QStringLiteral("fr_FR")));
}

TEST_F(OptionsFixture, LocaleOutsideTheListBecomesBritishEnglishBeforeLoading)
{
    // A Dutch file exists but is never looked at: the locale becomes en_GB first.
    install(QStringLiteral("nl_NL"));
    install(QStringLiteral("en_GB"));
    install(QStringLiteral("de_DE"));
    storeLocale(QStringLiteral("nl_NL"));
    COptions *options = COptions::instance();
    options->init();
    EXPECT_EQ(options->m_strLocale, QStringLiteral("en_GB"));
    EXPECT_EQ(options->m_Translator.translate("Program", "Weiter"), QStringLiteral("Next-en_GB"));
}

TEST_F(OptionsFixture, WithoutAnyTranslationTheSourceTextsStay)
{
    // No translation file is installed at all; the stored locale is kept unchanged in memory and
    // on disk, and the translator stays empty.
    storeLocale(QStringLiteral("fr_FR"));
    COptions *options = COptions::instance();
    options->init();
    EXPECT_EQ(options->m_strLocale, QStringLiteral("fr_FR"));
    EXPECT_TRUE(options->m_Translator.isEmpty());
    EXPECT_EQ(storedLocale(), QStringLiteral("fr_FR"));
}

TEST_F(OptionsFixture, SetLanguageIgnoresLocalesOutsideTheList)
{
    storeLocale(QStringLiteral("de_DE"));
    COptions *options = COptions::instance();
    // Four rejected inputs: a locale outside the list, an empty string, the wrong case, and a
    // trailing space. Each leaves the file at de_DE and, since init never ran, m_strLocale empty.
    for (const char *text : {"nl_NL", "", "DE_DE", "de_DE "}) {
        options->setLanguage(QString::fromLatin1(text));
        EXPECT_EQ(storedLocale(), QStringLiteral("de_DE")) << text;
        EXPECT_TRUE(options->m_strLocale.isEmpty()) << text;
    }
    // ru_RU is accepted: it is written to the file and to m_strLocale at once.
    options->setLanguage(QStringLiteral("ru_RU"));
    EXPECT_EQ(storedLocale(), QStringLiteral("ru_RU"));
    EXPECT_EQ(options->m_strLocale, QStringLiteral("ru_RU"));
}

TEST_F(OptionsFixture, PreviewModeFollowsTheBatchFlag)
{
    COptions *options = COptions::instance();
    // The flag is already true before any init; init with batch mode 0 clears it and sets
    // m_bRealtimeMode back to true.
    EXPECT_TRUE(options->m_bPreviewMode);  // before init
    options->m_bRealtimeMode = false;
    options->init();
    EXPECT_FALSE(options->m_bPreviewMode);
    EXPECT_TRUE(options->m_bRealtimeMode);
    MP_UI_SetBatchMode(1);
    options->init();
    EXPECT_TRUE(options->m_bPreviewMode);
}

} // namespace

// Default folders: an existing one as given, a vanished one falls back to the current directory,
// an empty one stays empty.
TEST(OptionsPaths, DefaultFoldersFallBackToTheCurrentDirectory)
{
    QTemporaryDir dir;
    const QString existing = dir.path() + QStringLiteral("/Einzelbilder mit Ümlaut");
    ASSERT_TRUE(QDir().mkpath(existing));
    HDROptionsWindow options;
    // Index 1 feeds getSeriesPath and index 2 getSinglePath, as the expectations below pair them.
    options.m_pPathLineEdit[1]->setText(existing);
    options.m_pPathLineEdit[2]->setText(dir.path() + QStringLiteral("/weg"));
    EXPECT_EQ(options.getSeriesPath(), existing);
    EXPECT_EQ(options.getSinglePath(), QDir::currentPath());
    EXPECT_TRUE(options.getPresetsPath().isEmpty());
    // An index with no filled field (5 here) also yields the current folder.
    EXPECT_EQ(options.getPath(5), QDir::currentPath());
}
