// Every text the program looks up has a finished English and French translation, and every key
// (a tooltip key, a member name, a blend-mode key) a German text too. The texts are what lupdate
// finds in the source folders now, plus the translatable attributes of the two operator
// catalogues, so a new tr() without a translation fails here by name.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using Key = QPair<QString, QString>; // context, source

struct SMessage {
    QStringList forms; // one, or the numerus forms
    bool finished = false;
};

QMap<Key, SMessage> readTs(const QString &path, QString *error)
{
    QMap<Key, SMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(" cannot be read");
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    SMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = SMessage();
                source.clear();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                // Plain text, or one numerus form per plural.
                QString text;
                while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                         xml.name() == QLatin1String("translation"))) {
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        message.forms << xml.readElementText();
                    else if (xml.isCharacters())
                        text += xml.text();
                }
                if (message.forms.isEmpty())
                    message.forms << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (message.forms.isEmpty())
                message.forms << QString();
            messages.insert({context, source}, message);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

bool isShownText(const QString &text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// The catalogue attributes the docks pass through the translator: a listed operator's name and its
// description key "tooltip <kernel>", and name, low, high and tooltip of each of its controls (the
// "style" gradients pass the translator too but are no language). Texts without a letter read the
// same everywhere.
QSet<Key> catalogueTexts(const QString &path, const QString &context, const QString &childName,
                         int maxVersion)
{
    QSet<Key> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    bool listed = false;
    const auto add = [&](const QString &text) {
        if (isShownText(text))
            texts.insert({context, text});
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("operator")) {
            const QString visible = a.hasAttribute(QLatin1String("visible")) ? a.value(QLatin1String("visible")).toString()
                                                                             : QStringLiteral("1");
            listed = visible == QLatin1String("1") && a.value(QLatin1String("version")).toInt() <= maxVersion;
            if (listed) {
                add(a.value(QLatin1String("name")).toString());
                add(QStringLiteral("tooltip ") + a.value(QLatin1String("kernel")).toString());
            }
        } else if (listed && (childName.isEmpty() || xml.name() == childName)) {
            // A texture slot's slider is hidden behind its button: its end labels are never shown.
            const bool hidden = a.value(QLatin1String("hastexture")) == QLatin1String("1");
            for (const char *attribute : {"name", "low", "high", "tooltip"})
                if (!hidden || (qstrcmp(attribute, "low") != 0 && qstrcmp(attribute, "high") != 0))
                    add(a.value(QLatin1String(attribute)).toString());
        }
    }
    return texts;
}

// Every (context, source) the code and the catalogues can look up.
QList<Key> neededTexts(QString *error)
{
    const QDir root(QStringLiteral(MP_SOURCE_DIR));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-I"), root.absolutePath()};
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder != QLatin1String("tests") && QFile::exists(root.filePath(folder + QStringLiteral("/CMakeLists.txt"))))
            arguments << root.filePath(folder);
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("code.ts"));
    arguments << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(MP_LUPDATE_PATH), arguments);
    if (!lupdate.waitForStarted() || !lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate (" MP_LUPDATE_PATH ") did not run: ") + lupdate.errorString() +
                 QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    QList<Key> needed = readTs(ts, error).keys();
    const QString operators = root.filePath(QStringLiteral("resources/operators/"));
    QSet<Key> catalogue =
        catalogueTexts(operators + QStringLiteral("PPOperators.xml"), QStringLiteral("PPOperators.xml"), QString(), 3);
    catalogue.unite(catalogueTexts(operators + QStringLiteral("HDROperators.xml"), QStringLiteral("HDROperators.xml"),
                                   QStringLiteral("parameter"), 300));
    for (const Key &k : catalogue)
        if (!needed.contains(k))
            needed << k;
    std::sort(needed.begin(), needed.end());
    return needed;
}

// Keys name a control rather than say something: the German file must give them words.
bool isKey(const QString &source)
{
    static const QRegularExpression key(QStringLiteral("^(tooltip |Tooltip |m_p|Blendmode )"));
    return key.match(source).hasMatch();
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(n|L?\\d+)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

TEST(LanguageCompleteness, EveryLookedUpTextIsTranslated)
{
    QString error;
    const QList<Key> needed = neededTexts(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The tree holds far more than this; fewer means lupdate read nothing.
    ASSERT_GT(needed.size(), 1000);

    for (const char *locale : {"en_GB", "fr_FR", "de_DE"}) {
        const QString language = QString::fromLatin1(locale);
        const QMap<Key, SMessage> ts = readTs(
            QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_%1.ts").arg(language), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const bool german = language == QLatin1String("de_DE");
        QStringList missing;
        for (const Key &k : needed) {
            const auto it = ts.constFind(k);
            // German text stands in the source already; only keys need words of their own.
            if (german && !isKey(k.second))
                continue;
            const auto name = QStringLiteral("  %1 | %2").arg(k.first, k.second);
            if (it == ts.cend() || !it->finished || it->forms.contains(QString())) {
                missing << name;
            } else if (german && it->forms.contains(k.second)) {
                missing << name + QStringLiteral("   (German text equals the key)");
            } else if (!german) {
                // A key may gain a placeholder the code fills in; a text must keep its own.
                for (const QString &form : it->forms)
                    for (const QString &marker : placeholders(k.second))
                        if (!placeholders(form).contains(marker))
                            missing << name + QStringLiteral("   (lost ") + marker + QStringLiteral(": ") + form +
                                           QLatin1Char(')');
            }
        }
        EXPECT_TRUE(missing.isEmpty()) << locale << ": " << missing.size()
                                       << " texts without a finished translation (context | source):\n"
                                       << missing.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
