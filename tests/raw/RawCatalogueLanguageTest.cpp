// The texts of the RAW catalogues in every language the program ships: each caption, end label,
// headline and tooltip has its translation, and the keys have German words too.
#include "raw/catalogues/CRawModuleDescContainers.h"
#include "raw/catalogues/CRawModuleGroupData.h"
#include "tests/raw/RawTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One catalogue text to check: context is the translation context the text is looked up under,
// source is the text as built with no translator installed, and shown is the same text built while
// the translator was installed.
struct SText {
    const char *context;
    QString source;
    QString shown; // as the catalogue holds it with the translation loaded
};

// Every text the catalogues look up, untranslated and as built with the installed translator.
std::vector<SText> CatalogueTexts(QTranslator *translator)
{
    // The test relies on the containers taking their texts when they are built, so this
    // untranslated pair must be built before the translator is installed and the second pair while
    // it is installed.
    const CRawModuleValueContainer plain;
    const CRawModuleGroupData plainPages;
    // With a null translator nothing is installed, and both pairs hold the untranslated texts.
    if (translator)
        QCoreApplication::installTranslator(translator);
    const CRawModuleValueContainer shown;
    const CRawModuleGroupData shownPages;
    // Removing the translator straight after building keeps any later construction in this or
    // another test untranslated.
    if (translator)
        QCoreApplication::removeTranslator(translator);
    rawtest::ClearRegistry();

    std::vector<SText> texts;
    // Index i reads the same row from the plain and the shown container, so both must hold the
    // same rows in the same order; each slider gives four texts under its container's class name
    // as context.
    for (int i = 0; i < plain.m_Sliders.GetCount(); ++i) {
        const SRawModuleSliderDesc &a = plain.m_Sliders.GetDesc(i), &b = shown.m_Sliders.GetDesc(i);
        const char *context = "CRawModuleSliderDescContainer";
        texts.push_back({context, a.strCaption, b.strCaption});
        texts.push_back({context, a.strLeftText, b.strLeftText});
        texts.push_back({context, a.strRightText, b.strRightText});
        texts.push_back({context, a.strToolTip, b.strToolTip});
    }
    // A spin box adds only its tooltip, because it has no caption or end labels.
    for (int i = 0; i < plain.m_SpinBoxes.GetCount(); ++i)
        texts.push_back({"CRawModuleSpinBoxDescContainer", plain.m_SpinBoxes.GetDesc(i).strToolTip,
                         shown.m_SpinBoxes.GetDesc(i).strToolTip});
    for (int i = 0; i < plain.m_CheckBoxes.GetCount(); ++i) {
        const SRawModuleCheckBoxDesc &a = plain.m_CheckBoxes.GetDesc(i), &b = shown.m_CheckBoxes.GetDesc(i);
        texts.push_back({"CRawModuleCheckBoxDescContainer", a.strCaption, b.strCaption});
        texts.push_back({"CRawModuleCheckBoxDescContainer", a.strToolTip, b.strToolTip});
    }
    // Empty headlines are skipped, so an item without a headline is never reported as a missing
    // translation.
    for (int group = 0; group < CRawModuleGroupData::kGroupCount; ++group)
        for (int i = 0; i < plainPages.GetItemCount(group); ++i)
            if (!plainPages.GetItems(group).at(i).strHeadline.isEmpty())
                texts.push_back({"CRawModuleGroupData", plainPages.GetItems(group).at(i).strHeadline,
                                 shownPages.GetItems(group).at(i).strHeadline});
    return texts;
}

// Tooltips are stored as keys beginning with "tooltip ", which need a real translation in every
// language, German included.
bool IsKey(const QString &source) { return source.startsWith(QLatin1String("tooltip ")); }

// Runs lrelease on the locale's .ts file from the source tree into a .qm file in the temporary
// directory, then loads it. If lrelease exits non-zero, the && skips the load and the function
// returns false.
bool LoadLanguage(QTranslator &translator, const QTemporaryDir &dir, const char *locale)
{
    const QString qm = dir.filePath(QLatin1String(locale) + QStringLiteral(".qm"));
    // For "fr_FR" this is translation_fr_FR.ts, compiled to fr_FR.qm.
    const QString ts = QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_%1.ts").arg(QLatin1String(locale));
    return QProcess::execute(QStringLiteral(MP_LRELEASE_PATH), {ts, QStringLiteral("-qm"), qm, QStringLiteral("-silent")}) ==
               0 &&
           translator.load(qm);
}

} // namespace

TEST(RawCatalogueLanguageTest, EnglishShowsNoKeyAndEveryLanguageHasEveryText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each locale gets a fresh translator and a fresh pair of containers, so no language's texts
    // leak into the next.
    for (const char *locale : {"en_GB", "fr_FR", "de_DE"}) {
        QTranslator translator;
        ASSERT_TRUE(LoadLanguage(translator, dir, locale)) << locale;
        const bool german = QLatin1String(locale) == QLatin1String("de_DE");
        const std::vector<SText> texts = CatalogueTexts(&translator);
        // The 77 sliders alone give 308 texts, so a short or empty list fails here instead of
        // passing with nothing to check.
        ASSERT_GT(texts.size(), size_t(300));
        QStringList missing;
        for (const SText &t : texts) {
            const QByteArray source = t.source.toUtf8();
            // QTranslator::translate returns an empty string when the .qm file has no entry for
            // this context and source.
            const QString translated = translator.translate(t.context, source.constData());
            // German stands in the source already; only the keys need German words.
            if (german && !IsKey(t.source))
                continue;
            // A text counts as missing when it has no entry at all, or when it is a key whose
            // translation is just the key again. Otherwise it is reported when the catalogue shows
            // something other than the translation, or still shows a key.
            if (translated.isEmpty() || (IsKey(t.source) && translated == t.source))
                missing << QLatin1String(t.context) + QStringLiteral(" | ") + t.source;
            else if (t.shown != translated || IsKey(t.shown))
                missing << QLatin1String(t.context) + QStringLiteral(" | ") + t.source + QStringLiteral(" shows ") + t.shown;
        }
        // Every problem for the locale is listed in one message rather than stopping at the first.
        EXPECT_TRUE(missing.isEmpty()) << locale << ":\n" << missing.join(QLatin1Char('\n')).toStdString();
    }
}
