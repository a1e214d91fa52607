// With the shipped English or French translation installed, the main window with all its docks shows
// no German source text that has a translation, and in no language a raw key ("tooltip ...").

#include "mainwindow/HDRMainWindow.h"

#include "engine/core/MP_Settings.h"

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
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct SLanguage {
    QSet<QString> germanWithTranslation; // sources whose translation differs from them
    QSet<QString> translations;
};

SLanguage readLanguage(const QString &ts)
{
    SLanguage language;
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return language;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            language.translations << text;
            if (!text.isEmpty() && text != source)
                language.germanWithTranslation << source;
        }
    }
    return language;
}

// The key behind a tooltip: its rich-text frame removed.
QString bare(QString text)
{
    if (text.startsWith(QLatin1String("<H4><p>")) && text.endsWith(QLatin1String("</p></H4><p></p>")))
        text = text.mid(7, text.size() - 7 - 16);
    return text.trimmed();
}

// (where, text) of everything the window and its docks show.
QList<QPair<QString, QString>> shownTexts(const QMainWindow &window)
{
    QList<QPair<QString, QString>> texts;
    const auto add = [&](const QObject *o, const QString &text) {
        if (!text.isEmpty())
            texts.append({QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName(),
                          bare(text)});
    };
    for (const QAction *a : window.findChildren<QAction *>()) {
        add(a, a->text());
        add(a, a->toolTip());
    }
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        add(w, w->toolTip());
        add(w, w->windowTitle());
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            add(w, b->text());
        if (auto *l = qobject_cast<const QLabel *>(w))
            add(w, l->text());
        // A preset box's title is the preset's own name: data of the preset file, like its tags.
        if (auto *g = qobject_cast<const QGroupBox *>(w); g && !w->inherits("HDRPresetGroupBox"))
            add(w, g->title());
        if (auto *m = qobject_cast<const QMenu *>(w))
            add(w, m->title());
        // The presets dock's keyword box lists the presets' own tags: data of the preset files.
        const auto inPresetsDock = [](const QWidget *x) {
            for (const QWidget *p = x->parentWidget(); p; p = p->parentWidget())
                if (p->inherits("HDRPresetsDockWidget"))
                    return true;
            return false;
        };
        if (auto *c = qobject_cast<const QComboBox *>(w); c && !inPresetsDock(w))
            for (int i = 0; i < c->count(); ++i)
                add(w, c->itemText(i));
        if (auto *t = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                add(w, t->tabText(i));
    }
    return texts;
}

bool isRawKey(const QString &text)
{
    // The keys of the small windows: window titles, box titles, preset names and exit buttons.
    static const QRegularExpression windowKey(QStringLiteral(
        "^(Statistic (Window Title|Exit)|Shortcut Window|About (Groupbox|License|credits)|TMStyle \\d Name|"
        "Select a TMStyle Preset|.*NEUTRAL.*|KEY_)"));
    return text.startsWith(QLatin1String("tooltip "), Qt::CaseInsensitive) || text.startsWith(QLatin1String("m_p")) ||
           text.startsWith(QLatin1String("Blendmode ")) || windowKey.match(text).hasMatch();
}

TEST(MainWindowLanguage, ShippedLanguagesShowNoSourceTextOrKey)
{
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    for (const char *locale : {"en_GB", "fr_FR", "de_DE"}) {
        SCOPED_TRACE(locale);
        const QString ts =
            QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_%1.ts").arg(QLatin1String(locale));
        QTemporaryDir dir;
        const QString qm = dir.filePath(QStringLiteral("t.qm"));
        ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH), {ts, QStringLiteral("-qm"), qm,
                                                                       QStringLiteral("-silent")}),
                  0);
        const SLanguage language = readLanguage(ts);
        const bool german = QLatin1String(locale) == QLatin1String("de_DE");
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
        QStringList wrong;
        {
            HDRMainWindow window{QString(), QString()};
            for (const auto &[where, text] : shownTexts(window)) {
                // A German source that is also some translation ("Normal", "Position") proves nothing.
                const bool untranslated = !german && language.germanWithTranslation.contains(text) &&
                                          !language.translations.contains(text);
                if (untranslated || isRawKey(text))
                    wrong << where + QStringLiteral(": ") + text;
            }
        }
        QCoreApplication::removeTranslator(&translator);
        wrong.removeDuplicates();
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
