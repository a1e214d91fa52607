/*
 * COptions is a lazily built singleton that picks and keeps the interface language. init reads the
 * locale from language.ini in the per-user folder, or maps the system locale when no such file
 * exists. It loads that translation into m_Translator and falls back to another allowed locale
 * when the translation is incomplete. It ends in setLanguage, which writes the choice back to
 * language.ini for later runs.
 */
#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"
#include "gui/HelperServices.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSettings>

#include <iostream>

namespace {
COptions *g_pOptionsInstance = nullptr;

QString languageIniPath() { return Helper::PerUserFolder() + QStringLiteral("language.ini"); }

QString translationFile(const QString &locale)
{
    // For "de_DE" this gives "translation_de_DE"; QTranslator::load also tries the name with the
    // .qm suffix.
    return QStringLiteral("translation_") + locale;
}

QString translationFolder() { return QDir::currentPath() + QStringLiteral("/translations/"); }

// The neutral name and the product name: a usable translation file translates both.
const char *const kContext = "Program";
const char *const kNeutralNameKey = "VERSION_NAME_NEUTRAL TAVREL";
const char *const kProductNameKey = "TAVREL VERSION_PRO";
} // namespace

COptions *COptions::instance()
{
    if (!g_pOptionsInstance)
        g_pOptionsInstance = new COptions;
    return g_pOptionsInstance;
}

void COptions::release()
{
    delete g_pOptionsInstance;
    g_pOptionsInstance = nullptr;
}

const QStringList &COptions::allowedLocales()
{
    static const QStringList locales = {
        QStringLiteral("de_DE"), QStringLiteral("en_GB"), QStringLiteral("en_US"), QStringLiteral("fr_FR"),
        QStringLiteral("it_IT"), QStringLiteral("es_ES"), QStringLiteral("jp_JP"), QStringLiteral("ru_RU")};
    return locales;
}

// Replaces substrings case-insensitively, so "de_AT" becomes "de_DE" and "en_CA" becomes "en_GB".
// A name that matches no entry, such as "nl_NL", comes back unchanged, and init later replaces it
// with en_GB.
QString COptions::mapSystemLocale(const QString &name)
{
    struct SReplacement {
        const char *to;
        // Sized for the longest list; shorter initializer lists leave their remaining slots null,
        // and the loop skips those.
        const char *from[11];
    };
    static const SReplacement replacements[] = {
        {"de_DE", {"de_AT", "de_CH", "de_LU", "de_LI"}},
        {"en_GB", {"en_AU", "en_BZ", "en_CA", "en_CB", "en_IN", "en_IE", "en_JM", "en_NZ", "en_PH", "en_ZA", "en_TT"}},
        {"fr_FR", {"fr_BE", "fr_CA", "fr_LU", "fr_CH"}},
    };
    QString locale = name;
    for (const SReplacement &r : replacements)
        for (const char *from : r.from)
            if (from)
                locale.replace(QLatin1String(from), QLatin1String(r.to), Qt::CaseInsensitive);
    return locale;
}

bool COptions::isValidTranslation(const QString &locale)
{
    QTranslator translator;
    if (!translator.load(translationFile(locale), translationFolder()) || translator.isEmpty())
        return false;
    return !translator.translate(kContext, kProductNameKey).isEmpty();
}

void COptions::init()
{
    m_bPreviewMode = MP_UI_GetBatchMode() != 0;
    m_bRealtimeMode = true;

    QString locale;
    // A stored choice wins over the system locale. An ini without a locale key gives an empty
    // string, which the check below turns into en_GB.
    if (QFileInfo::exists(languageIniPath())) {
        QSettings ini(languageIniPath(), QSettings::IniFormat);
        locale = ini.value(QStringLiteral("locale")).toString();
    } else {
        locale = mapSystemLocale(QLocale::system().name());
    }
    if (!allowedLocales().contains(locale))
        locale = QStringLiteral("en_GB");

    // A failed load leaves the translator empty, so its texts fall back to the sources.
    (void)m_Translator.load(translationFile(locale), translationFolder());
    // The first allowed locale, in list order, whose file loads and translates the product name
    // replaces the choice. When none does, the first choice and its translator stay.
    if (m_Translator.translate(kContext, kNeutralNameKey).isEmpty()) {
        for (const QString &candidate : allowedLocales()) {
            if (isValidTranslation(candidate)) {
                locale = candidate;
                (void)m_Translator.load(translationFile(locale), translationFolder());
                break;
            }
        }
    }
    std::cout << "Selected Locale: " << locale.toStdString() << std::endl;
    setLanguage(locale);
}

void COptions::setLanguage(const QString &locale)
{
    if (!allowedLocales().contains(locale))
        return;
    QDir().mkpath(Helper::PerUserFolder());
    const bool written = Platform::WriteSettingsFile(languageIniPath(), [&](QSettings &ini) {
        ini.setValue(QStringLiteral("locale"), locale);
    });
    if (!written)
        std::fprintf(stderr, "language.ini: %s could not be written\n", qPrintable(languageIniPath()));
    // This is set even when the write failed, so this run uses the new locale while the next run
    // reads the older file or the system locale.
    m_strLocale = locale;
}
