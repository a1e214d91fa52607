// With the English translation installed, the histogram, information and HDR operator docks show
// no untranslated key; the three language files carry the same texts for these docks.

#include "docks/HDRHistogramDockWidget.h"
#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "tests/docks/DockTexts.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The contexts whose texts these docks show.
const char *const kContexts[] = {"HDRHistogramDockWidget", "HDRInfoDockWidget", "HDROperatorDockWidget",
                                 "HDROperators.xml", "_QListWidgetWithContextMenu"};


// The key behind a shown text: tooltip wrapping and padding removed.
QString bareText(QString text)
{
    // The 7-character opening and 16-character closing tooltip wrapper are cut only when both are
    // present; the result is trimmed so it can be looked up as a catalogue key.
    if (text.startsWith(QLatin1String("<H4><p>")) && text.endsWith(QLatin1String("</p></H4><p></p>")))
        text = text.mid(7, text.size() - 7 - 16);
    return text.trimmed();
}

// Texts made only of digits, symbols or spaces need no translation, and the caller skips them.
bool hasLetter(const QString &text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

QString compileEnglish(const QTemporaryDir &dir)
{
    const QString qm = dir.filePath(QStringLiteral("en.qm"));
    // Runs lrelease on the English .ts file into the temporary folder. A non-zero exit code
    // returns an empty path, which the test asserts against.
    const int rc = QProcess::execute(QStringLiteral(MP_LRELEASE_PATH),
                                     {QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_en_GB.ts"),
                                      QStringLiteral("-qm"), qm, QStringLiteral("-silent")});
    return rc == 0 ? qm : QString();
}

// (context, source) -> translation for the docks' contexts of one language file.
QMap<QPair<QString, QString>, QString> dockMessages(const QString &language)
{
    QMap<QPair<QString, QString>, QString> messages;
    QFile file(QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_%1.ts").arg(language));
    // An unreadable file yields an empty map; for English the caller's non-empty assertion catches
    // this.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QSet<QString> wanted;
    for (const char *c : kContexts)
        wanted << QString::fromUtf8(c);
    QXmlStreamReader xml(&file);
    QString context, source;
    // Start elements are read in document order. A name element sets the current context and a
    // source sets the current key. A translation is stored under the latest pair only when its
    // context is one of kContexts, so each message's source must come before its translation.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && wanted.contains(context))
            messages.insert({context, source}, xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << language.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

} // namespace

TEST(DockTranslation, EnglishShowsNoRawKey)
{
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    QTemporaryDir dir;
    const QString qm = compileEnglish(dir);
    ASSERT_FALSE(qm.isEmpty());

    using Factory = std::function<std::unique_ptr<QWidget>()>;
    // Each factory builds a fresh dock, once without and once with the translator, so the two text
    // lists line up entry by entry.
    const std::pair<const char *, Factory> docks[] = {
        {"histogram", [] { return std::make_unique<HDRHistogramDockWidget>(QStringLiteral("#")); }},
        {"information", [] { return std::make_unique<HDRInfoDockWidget>(); }},
        {"HDR operators",
         [] {
             auto dock = std::make_unique<HDROperatorDockWidget>(QStringLiteral("#"), nullptr);
             // The second operator fills the smoothing choice, which the first leaves at "individuell".
             dock->m_pOperatorList->setCurrentRow(1);
             return std::unique_ptr<QWidget>(std::move(dock));
         }},
    };
    for (const auto &[name, make] : docks) {
        SCOPED_TRACE(name);
        // Built before the translator is installed, this list holds the source texts.
        const QStringList german = DockShownTexts(make().get());
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm));
        // The translator is installed only around the second construction and removed before the
        // comparison, so later docks start untranslated again.
        QCoreApplication::installTranslator(&translator);
        const QStringList english = DockShownTexts(make().get());
        QCoreApplication::removeTranslator(&translator);
        // The index-by-index comparison below needs equal lengths.
        ASSERT_EQ(german.size(), english.size());

        int translated = 0;
        for (qsizetype i = 0; i < english.size(); ++i) {
            const QString text = bareText(english[i]);
            // Any entry that differs counts as translated, and each dock needs at least one.
            if (english[i] != german[i]) {
                ++translated;
                continue;
            }
            // Units stay as the catalogue writes them.
            if (!hasLetter(text) || text == QLatin1String("min") || text == QLatin1String("px"))
                continue;
            // Unchanged is right only where the English file says so (such as "R" or product names).
            bool same = false;
            for (const char *context : kContexts)
                same = same || translator.translate(context, text.toUtf8().constData()) == text;
            EXPECT_TRUE(same) << "raw key: " << text.toStdString();
        }
        EXPECT_GT(translated, 0);
    }
}

TEST(DockTranslation, EveryLanguageCarriesEveryDockText)
{
    // Each English key must exist in German and French with a non-empty translation on both sides.
    // The second loop rejects keys that only the other language has.
    const auto english = dockMessages(QStringLiteral("en_GB"));
    ASSERT_FALSE(english.isEmpty());
    for (const char *language : {"de_DE", "fr_FR"}) {
        SCOPED_TRACE(language);
        const auto other = dockMessages(QString::fromLatin1(language));
        for (auto it = english.constBegin(); it != english.constEnd(); ++it) {
            EXPECT_TRUE(other.contains(it.key())) << it.key().first.toStdString() << ": " << it.key().second.toStdString();
            EXPECT_FALSE(other.value(it.key()).isEmpty() || it.value().isEmpty())
                << it.key().first.toStdString() << ": " << it.key().second.toStdString();
        }
        for (auto it = other.constBegin(); it != other.constEnd(); ++it)
            EXPECT_TRUE(english.contains(it.key())) << it.key().first.toStdString() << ": " << it.key().second.toStdString();
    }
}
