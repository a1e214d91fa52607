/*
 * CTestAddonShell and CCatalogueTranslator stand in for the shell's add-on services and for
 * translations, and CatalogueDock ties them together for each test. build writes the catalogue
 * texts into a temporary home folder and fills the shell with the add-on names in slot order. It
 * then points the dock's static catalogue path at the main file and constructs the dock with
 * standard output captured into m_strLog. TearDown destroys the dock before the shell, puts back
 * the compiled-in catalogue path, removes the translator and resets worker and screen settings.
 * This lets the next test start from the compiled-in catalogue.
 */
#pragma once
// Docks built from small catalogues of the tests' own: a main catalogue file, add-on files in
// "Addons/xml/" of a user folder, and a translator for the catalogue texts.

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Add-on slots 0..n-1 hold the given files, all active.
class CTestAddonShell : public IShellServices {
public:
    // The user folder, with a trailing '/' as build sets it.
    QString m_strFolder;
    QStringList m_Names;
    // A slot outside the list gives an empty name and counts as inactive, so only slots 0..n-1 are
    // in use.
    QString getAddonPPXml(int slot) const override { return slot >= 0 && slot < m_Names.size() ? m_Names[slot] : QString(); }
    bool isAddonActive(int slot) const override { return slot >= 0 && slot < m_Names.size(); }
    QString getUserFolder() const override { return m_strFolder; }
};

// Translations of the context "PPOperators.xml" only.
class CCatalogueTranslator : public QTranslator {
public:
    QHash<QString, QString> m_Texts;
    // Any other context, or a source text not in m_Texts, gives an empty string. Qt treats that as
    // untranslated and keeps the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "PPOperators.xml") != 0)
            return QString();
        return m_Texts.value(QString::fromUtf8(source));
    }
    // Reports itself as non-empty even though no translation file is loaded.
    bool isEmpty() const override { return false; }
};

// One operator element; children are written as given.
// A parameter row of the given type with its leading values.
inline SPPParameter row(EPPParameterType type, std::initializer_list<float> values)
{
    // Values fill fValues from index 0 in the order given; later slots keep SPPParameter's
    // defaults.
    SPPParameter p;
    p.eType = type;
    int i = 0;
    for (float v : values)
        p.fValues[i++] = v;
    return p;
}

// visible="1" version="0" always come first, so tests change them with replace on the text
// "version=\"0\" name". Example: ("K", "N", "enhance") gives <operator visible="1" version="0"
// name="N" kernel="K" type="enhance" > followed by one combo and </operator>.
inline QByteArray catalogueOperator(const char *kernel, const char *name, const char *type, const char *extra = "",
                                    const QByteArray &children = "<combo visible=\"1\" version=\"0\"/>")
{
    return QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + name + "\" kernel=\"" + kernel +
           "\" type=\"" + type + "\" " + extra + ">" + children + "</operator>\n";
}

// Wraps the operator elements in the <operators> root element.
inline QByteArray catalogueDocument(const QByteArray &operators)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n") + operators + "</operators>\n";
}

class CatalogueDock : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The dock goes before the shell.
        m_Dock.reset();
        m_Shell.reset();
        // The path is static and outlives the fixture, so it must be set back to the compiled-in
        // resource here.
        HDRPostProcessingDockWidget::s_strCataloguePath = QStringLiteral(":/operators/PPOperators.xml");
        if (m_pTranslator)
            QCoreApplication::removeTranslator(m_pTranslator.get());
        // Every test ends with 1 worker and a 1920 by 1080 screen.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    }

    // Builds a dock from the main catalogue text (null: the compiled-in one) and the add-ons.
    HDRPostProcessingDockWidget &build(const QByteArray *main, const std::vector<QByteArray> &addons = {})
    {
        // Any earlier dock and shell are destroyed first, so a second build in one test starts
        // over. Add-ons are written as addon0.xml, addon1.xml, ... in slot order.
        m_Dock.reset();
        m_Shell.reset();
        m_Shell = std::make_unique<CTestAddonShell>();
        m_Shell->m_strFolder = m_Home.path() + QLatin1Char('/');
        QDir(m_Home.path()).mkpath(QStringLiteral("Addons/xml"));
        for (std::size_t i = 0; i < addons.size(); ++i) {
            const QString name = QStringLiteral("addon%1.xml").arg(i);
            write(m_Home.filePath(QStringLiteral("Addons/xml/") + name), addons[i]);
            m_Shell->m_Names << name;
        }
        // With a null main, s_strCataloguePath stays as it is, which after TearDown is the
        // compiled-in catalogue.
        if (main) {
            const QString path = m_Home.filePath(QStringLiteral("PPOperators.xml"));
            write(path, *main);
            HDRPostProcessingDockWidget::s_strCataloguePath = path;
        }
        // Output is captured around construction because the dock prints its timing block and
        // parse errors to standard output.
        testing::internal::CaptureStdout();
        m_Dock = std::make_unique<HDRPostProcessingDockWidget>();
        m_strLog = testing::internal::GetCapturedStdout();
        return *m_Dock;
    }

    CCatalogueTranslator &translator()
    {
        // Created and installed on first use only. TearDown removes it only if it was created.
        if (!m_pTranslator) {
            m_pTranslator = std::make_unique<CCatalogueTranslator>();
            QCoreApplication::installTranslator(m_pTranslator.get());
        }
        return *m_pTranslator;
    }

    QString addonPath(int slot) const
    {
        return m_Home.filePath(QStringLiteral("Addons/xml/addon%1.xml").arg(slot));
    }

    static void write(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir m_Home;
    std::unique_ptr<CTestAddonShell> m_Shell;
    std::unique_ptr<HDRPostProcessingDockWidget> m_Dock;
    std::unique_ptr<CCatalogueTranslator> m_pTranslator;
    std::string m_strLog;
};
