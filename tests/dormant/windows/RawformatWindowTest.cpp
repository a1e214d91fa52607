/*
 * Exercises the raw-camera list window. Its constructor turns a model list and a producer list
 * into the HTML held in m_strHtml, and the producer combo box rebuilds that HTML to show one
 * producer or all of them. The fixture's shell supplies the user folder that browserClicked writes
 * its page to. File URLs go to a recorder, so the open request is counted instead of starting a
 * browser. Producers and SupportedCameras are checked on their own. One test installs a compiled
 * English translation to check that no untranslated key reaches the page.
 */
#include "dormant/rawformats/HDRRawformatWindow.h"
#include "dormant/rawformats/RawCameraList.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QDesktopServices>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects every URL handed to its open slot. SetUp installs it as the handler for file URLs, so a
// test can count what the window asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// A shell whose per-user folder is chosen by the test.
class FolderShell : public IShellServices {
public:
    // Ends in a slash (see SetUp), since callers append a file name directly.
    QString folder;
    QString getUserFolder() const override { return folder; }
};

// Gamma has no entry in kProducers, so G1 appears in no block yet still counts in the title. Delta
// has no model and is listed with (0).
const QStringList kModels = {"Alpha A1", "Alpha A2", "Beta B1", "Gamma G1"};
const QStringList kProducers = {"Alpha", "Beta Two", "Delta"};

// The full page is a title with the count of all four models, then a version line. One block per
// producer follows in kProducers order, giving its count and its models without the producer word,
// e.g. Alpha A1 listed as A1.
const char *const kAllProducers =
    "<center><p><font size=6><b>Rawformat Title (4)</b></font></p></center><center><p><font size=5>"
    "VERSION_NAME_NEUTRAL TAVREL TAVREL VERSION_PRO - V1.14.03607</font></p></center>"
    "<br><center><p><font size=6><u>Alpha (2)</u></font></p></center><center><font size=5><p>A1</p><p>A2</p>"
    "</font></center><br><center><p><font size=6><u>Beta Two (1)</u></font></p></center><center><font size=5>"
    "<p>B1</p></font></center><br><center><p><font size=6><u>Delta (0)</u></font></p></center><center><font "
    "size=5></font></center>";

class RawFormatsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Engine settings are set before any window is built in a test.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        m_pShell = std::make_unique<FolderShell>();
        m_pShell->folder = m_Dir.path() + QLatin1Char('/');
        // Qt calls m_Urls.open with each file URL that a program asks QDesktopServices to open.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_Urls, "open");
    }
    void TearDown() override
    {
        // Removed here because the handler points at m_Urls, a member that dies with the fixture.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        m_pShell.reset();
    }
    QTemporaryDir m_Dir;
    std::unique_ptr<FolderShell> m_pShell;
    UrlRecorder m_Urls;
};

} // namespace

TEST_F(RawFormatsWindow, ModelListByProducerAndFilteredToOne)
{
    HDRRawformatWindow window(kModels, kProducers);
    EXPECT_EQ(window.m_strHtml, QString::fromUtf8(kAllProducers));
    EXPECT_EQ(window.m_pListView->toPlainText().contains(QStringLiteral("Beta Two (1)")), true);

    // Entry 0 is all producers, 1 is the separator, and kProducers follow from 2, so 3 selects
    // Beta Two. The title keeps the total of 4, while a filter line and only Beta Two's block
    // follow it.
    window.m_pProducerComboBox->setCurrentIndex(3);
    EXPECT_EQ(window.m_strHtml,
              QStringLiteral("<center><p><font size=6><b>Rawformat Title (4)</b></font></p></center><center><p><font "
                             "size=5>VERSION_NAME_NEUTRAL TAVREL TAVREL VERSION_PRO - V1.14.03607</font></p></center>"
                             "<br><center><p><font size=6><i>Suchfilter: Beta Two</i></font></p></center>"
                             "<br><center><p><font size=6><u>Beta Two (1)</u></font></p></center><center><font "
                             "size=5><p>B1</p></font></center>"));

    // Entry 1 separates the producers from "all": it cannot be chosen, and were it current it
    // would show everything.
    auto *model = qobject_cast<QStandardItemModel *>(window.m_pProducerComboBox->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(window.m_pProducerComboBox->itemText(0), QStringLiteral("Alle Hersteller"));
    EXPECT_EQ(window.m_pProducerComboBox->itemText(2), QStringLiteral("Alpha"));
    // Signals are blocked so the combo box does not run the slot itself, and producerSelected gets
    // each raw entry exactly once. The separator, one past the end and no entry all fall back to
    // the full list.
    for (int entry : {1, 99, -1}) {
        window.m_pProducerComboBox->blockSignals(true);
        window.m_pProducerComboBox->setCurrentIndex(entry);
        window.m_pProducerComboBox->blockSignals(false);
        window.producerSelected(entry);
        EXPECT_EQ(window.m_strHtml, QString::fromUtf8(kAllProducers)) << entry;
    }
}

TEST_F(RawFormatsWindow, ModelNamesLoseTheirProducerWord)
{
    const struct {
        QStringList models, producers;
        const char *listed;
    } cases[] = {
        {{"Alpha Alpha X"}, {"Alpha"}, "<p>X</p>"},
        {{"ALPHA alpha Y"}, {"ALPHA"}, "<p>Y</p>"},
        {{"AlphaOne"}, {"Alpha"}, "<p>AlphaOne</p>"},
        // An entry matching two producers' keys is listed under both.
        {{"Sigma S1"}, {"Sig", "Sigma"}, "<p>S1</p>"},
        // A model spelling a placeholder stays as it is.
        {{"Key KEY_MODEL_0"}, {"Key"}, "<p>KEY_MODEL_0</p>"},
    };
    // Leading producer words are dropped while they match regardless of case, so ALPHA alpha Y
    // lists Y. A producer word joined to the rest, as in AlphaOne, is no separate word and stays.
    for (const auto &c : cases) {
        HDRRawformatWindow window(c.models, c.producers);
        const QString html = window.m_strHtml;
        // Each producer gets its own copy of the entry, so the count equals the number of
        // producers, e.g. 2 for Sig and Sigma.
        EXPECT_EQ(html.count(QString::fromUtf8(c.listed)), c.producers.size()) << html.toStdString();
        for (const QString &producer : c.producers)
            EXPECT_TRUE(html.contains(producer + QStringLiteral(" (1)"))) << html.toStdString();
    }
}

TEST_F(RawFormatsWindow, BrowserGetsTheListAsAUtf8Page)
{
    HDRRawformatWindow window(kModels, kProducers);
    // Writes rawformat.html into the shell's user folder and then asks to open that file. The page
    // holds the UTF-8 byte-order mark, a font tag, the same HTML as m_strHtml and a newline.
    window.browserClicked();
    const QString path = m_pShell->folder + QStringLiteral("rawformat.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("\xEF\xBB\xBF<font face=Arial,Verdana>") + QByteArray(kAllProducers) + QByteArray("\n"));
    ASSERT_EQ(m_Urls.opened.size(), 1);
    EXPECT_EQ(m_Urls.opened.first(), QUrl::fromLocalFile(path));

    // A folder that cannot take the file opens nothing.
    m_pShell->folder = path + QStringLiteral("/below/");
    window.browserClicked();
    EXPECT_EQ(m_Urls.opened.size(), 1);
}

TEST_F(RawFormatsWindow, DecoderListGivesProducersInOrderOfFirstAppearance)
{
    // A producer is the first word of an entry. Repeats are dropped, the order of first appearance
    // is kept, and " Odd" with its leading space gives no producer.
    EXPECT_EQ(RawFormats::Producers({"Beta B1", "Alpha A1", "Beta B2", "Gamma", " Odd"}),
              QStringList({"Beta", "Alpha", "Gamma"}));
#ifdef MP_HAS_LIBRAW
    // Only in builds with LibRaw: the real decoder list must hold more than 100 names, none of
    // them empty.
    const QStringList cameras = RawFormats::SupportedCameras();
    EXPECT_GT(cameras.size(), 100);
    for (const QString &camera : cameras)
        EXPECT_FALSE(camera.isEmpty());
#endif
}

TEST_F(RawFormatsWindow, EnglishShowsNoKeys)
{
    QFile ts(QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_en_GB.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    // Skipped, not failed, while the shipped file has no context for this window.
    if (!ts.readAll().contains("<name>HDRRawformatWindow</name>"))
        GTEST_SKIP() << "the window's English texts are not in the shipped file yet";
    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("en.qm"));
    // lrelease, at a path fixed at build time, compiles the .ts file into a .qm file that
    // QTranslator can load.
    ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH),
                                {ts.fileName(), QStringLiteral("-qm"), qm, QStringLiteral("-silent")}),
              0);
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    // Installed before the window is built, so the texts of the HTML go through the English
    // translation.
    QCoreApplication::installTranslator(&translator);
    {
        HDRRawformatWindow window(kModels, kProducers);
        for (const char *key : {"Rawformat Title", "VERSION_NAME_NEUTRAL", "VERSION_PRO", "KEY_MODEL"})
            EXPECT_FALSE(window.m_strHtml.contains(QLatin1String(key))) << key;
        // Selecting Alpha adds the filter line, which must be translated too.
        window.m_pProducerComboBox->setCurrentIndex(2);
        EXPECT_FALSE(window.m_strHtml.contains(QStringLiteral("Suchfilter")));
    }
    // Removed so that later tests see the untranslated keys they expect.
    QCoreApplication::removeTranslator(&translator);
}

#include "RawformatWindowTest.moc"
