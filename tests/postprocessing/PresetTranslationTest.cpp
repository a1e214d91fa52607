// Display names and search tags are German source texts looked up as UTF-8.

#include "tests/postprocessing/PresetTestFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

namespace {

// Answers only two exact context and source pairs; for any other text it returns a null QString,
// which QCoreApplication treats as no translation, leaving the source text in place.
class FakeTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The source text is decoded as UTF-8, so the umlaut comparisons only match if the preset
        // passes its UTF-8 bytes.
        const QString text = QString::fromUtf8(source);
        if (qstrcmp(context, "PPPreset") == 0 && text == QStringLiteral("Porträt warm"))
            return QStringLiteral("Warm portrait");
        if (qstrcmp(context, "PPPresetCategory") == 0 && text == QStringLiteral("Haut, Übergänge"))
            return QStringLiteral("Skin, transitions");
        return QString();
    }
};

TEST(PresetTranslation, NamesAndTagsThroughTheirContexts)
{
    FakeTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    PresetFiles files;
    CPostProcessing preset;
    // The search tag is quoted because QSettings reads unquoted commas in an INI value as a string
    // list.
    preset.SetFilePath(files.write("[General]\nDisplayName=Porträt warm\nCategory=portrait\n"
                                   "SearchTag=\"Haut, Übergänge\"\n"));
    ASSERT_TRUE(preset.Load());
    EXPECT_EQ(preset.GetTranslatedName(), QStringLiteral("Warm portrait"));
    EXPECT_EQ(preset.GetDisplayText(), QStringLiteral("Warm portrait"));
    // The search tag is translated in the PPPresetCategory context, while GetUntranslatedSearchTag
    // returns the text from the file.
    EXPECT_EQ(preset.GetSearchTag(), QStringLiteral("Skin, transitions"));
    EXPECT_EQ(preset.GetUntranslatedSearchTag(), QStringLiteral("Haut, Übergänge"));

    // The user's own presets keep the name the user typed.
    preset.SetCategory(QStringLiteral("user"));
    // With the category "user", the translator is bypassed and the name stays as written in the
    // file.
    EXPECT_EQ(preset.GetTranslatedName(), QStringLiteral("Porträt warm"));
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
