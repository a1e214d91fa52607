// With the shipped translations installed the options dialog shows no translation key.
#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Substring test: any text containing one of these fragments counts as a translation key shown
// raw.
bool looksLikeKey(const QString &text)
{
    static const char *const marks[] = {"tooltip ", "Tooltip ", "Groupbox", "ProgressBar ", "PATH_", "m_p",
                                        "HDROptionsWindow", "CalcOptions", "png compress", "EXTERNAL_EDITOR",
                                        "Messagebox"};
    for (const char *m : marks)
        if (text.contains(QLatin1String(m)))
            return true;
    return false;
}

// Collects every tooltip, button and label text, group title, combobox item and tab text under
// root, including root's own.
QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    // root is added first, since findChildren returns only descendants.
    QList<const QWidget *> widgets{root};
    // The line edits' own clear buttons belong to the line edit, not to this dialog.
    for (const QWidget *w : root->findChildren<QWidget *>())
        if (!qobject_cast<const QLineEdit *>(w->parentWidget()))
            widgets << w;
    for (const QWidget *w : widgets) {
        texts << w->toolTip();
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            texts << b->text();
        if (auto *l = qobject_cast<const QLabel *>(w))
            texts << l->text();
        if (auto *g = qobject_cast<const QGroupBox *>(w))
            texts << g->title();
        if (auto *c = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        if (auto *t = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
    }
    return texts;
}

TEST(OptionsWindowTranslation, ShippedLanguagesShowNoKeys)
{
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    // Each locale's .ts source is compiled by lrelease into a temporary .qm; a non-zero exit code
    // stops this locale's run.
    for (const char *locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTemporaryDir dir;
        const QString qm = dir.filePath(QStringLiteral("t.qm"));
        ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH),
                                    {QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_") +
                                         QLatin1String(locale) + QStringLiteral(".ts"),
                                     QStringLiteral("-qm"), qm, QStringLiteral("-silent")}),
                  0);
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm));
        // Installed before the dialog is built, so texts set during construction are translated.
        QCoreApplication::installTranslator(&translator);
        {
            HDROptionsWindow options;
            QStringList texts;
            // Pages that are not tabs are scanned on their own, since the calculation page, for
            // one, has no parent under the dialog.
            for (const QWidget *page : {static_cast<const QWidget *>(&options),
                                        static_cast<const QWidget *>(options.m_pExternalPage),
                                        static_cast<const QWidget *>(options.m_pCalcPage),
                                        static_cast<const QWidget *>(options.m_pFileFormatPage)})
                texts << shownTexts(page);
            // Indices 0 to 4 each fill the info browser with a different text, all of which are
            // checked.
            for (int tab = 0; tab < 5; ++tab) {
                options.tabChanged(tab);
                texts << options.m_pInfoBrowser->toPlainText();
            }
            for (const QString &t : texts)
                EXPECT_FALSE(looksLikeKey(t)) << t.toStdString();
        }
        // Removed before translator is destroyed at the end of the loop body.
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
