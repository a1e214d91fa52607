// Comparing the shown presets: the preset browser (question, cap, choice, the preset and mode from
// before) and the HTML gallery (folder, pictures, page, Escape, hostile names).

#include "tests/presets/PresetsTestSupport.h"

#include "gui/HDRAlgorithmBrowser.h"
#include "platform/Platform.h"
#include "platform/WholeFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include <functional>

namespace {

// QDesktopServices::setUrlHandler calls the slot named "open" with each URL, so opened URLs are
// recorded instead of launched. Q_OBJECT needs the moc include at the end of the file.
class CUrlRecorder : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

// The central view as the dock reaches it: the preview-mode button sets the options' flag.
class FakeView : public IImagePreviewSurface {
public:
    void setResultChanged(bool) override {}
    void setRunCancelled(bool) override {}
    void saveViewState() override { calls << QStringLiteral("save"); }
    void restoreViewState() override { calls << QStringLiteral("restore"); }
    // The preview-mode state lives only in the options flag, so the tests can set and read it
    // without a real view.
    bool isPreviewModeChecked() const override { return COptions::instance()->m_bPreviewMode; }
    void setPreviewModeChecked(bool checked) override
    {
        // Each switch is recorded as "preview:1" or "preview:0", so the order of switches can be
        // compared.
        calls << QStringLiteral("preview:%1").arg(checked);
        COptions::instance()->m_bPreviewMode = checked;
    }
    QStringList calls;
};

// The window: each applied preset gives a 4 x 2 result whose first byte is the preset's number,
// pictures are written as small files, and a chosen preset may press Escape.
class ComparingShell : public RecordingShell {
public:
    // The base class records the apply. The result is then 4 × 2 × 3 = 24 zeros with the preset's
    // number, taken from the title after its first character modulo 256, in the high byte of the
    // first value. "P511" gives 511 % 256 = 255, so the value is 0xFF00.
    void updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *box) override
    {
        RecordingShell::updatePostProcessing(pp, box);
        m_Result.assign(4 * 2 * 3, 0);
        m_Result[0] = std::uint16_t((box->title().mid(1).toInt() % 256) << 8);
        ++applied;
        // When the count reaches escapeAt, Escape is pressed during that apply. With -1, this
        // never happens, because applied starts at 0 and only grows.
        if (applied == escapeAt)
            MP_UI_SetEscapePressed(1);
    }
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        *width = 4;
        *height = 2;
        // Current and master image are the same buffer; the const_cast only fits the interface's
        // non-const return type.
        return const_cast<uint16_t *>(m_Result.data());
    }
    uint16_t *getMasterImage(int *width, int *height) const override
    {
        *width = 4;
        *height = 2;
        return const_cast<uint16_t *>(m_Result.data());
    }
    void writeImageFile(const SImageFormatSettings &, const QString &path, const uint16_t *, int quality, bool,
                        const float *, int, int, const SCropData *) override
    {
        written << path;
        qualities << quality;
        // A few bytes are written, so the picture files really exist for the folder and file
        // checks.
        Platform::WriteWholeFile(path, QByteArray("jpeg"));
    }
    // The folder dialog starts at target through the "lastDialogPath" key; every other key gives
    // an empty string.
    QString loadLastSaveFormatValue(const QString &key) override { return key == "lastDialogPath" ? lastPath : QString(); }

    // The buffer starts with 24 zeros, so the image getters work before the first apply.
    std::vector<std::uint16_t> m_Result = std::vector<std::uint16_t>(24, 0);
    QStringList written;
    QList<int> qualities;
    QString lastPath;
    int applied = 0;
    int escapeAt = -1;
};

// A fixed local moment, used as the current time so that the gallery folder's name can be
// predicted.
qint64 galleryMoment() { return QDateTime(QDate(2026, 12, 10), QTime(7, 5, 9), Qt::LocalTime).toMSecsSinceEpoch(); }

class PresetComparison : public PresetsDockTest {
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        // The recording shell from the base is replaced by a ComparingShell. comparing keeps a
        // typed pointer to it, and it is wired to the statistic and the fake view.
        auto own = std::make_unique<ComparingShell>();
        comparing = own.get();
        shell = std::move(own);
        shell->m_pHDRStatistic = &*statistic;
        shell->m_pImagePreview = &view;
        options = std::make_unique<HDROptionsWindow>();
        options->m_pAutoSafeBoxCheckBox->setChecked(true);
        COptions::instance()->m_bPreviewMode = true;
        Platform::SetUtcNowOverride(&galleryMoment);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
        ASSERT_TRUE(target.isValid());
        // Safety questions and preview mode start on, and the clock is fixed. File URLs go to the
        // recorder, and the folder dialog opens at the temporary target.
        comparing->lastPath = target.path();
    }
    void TearDown() override
    {
        // Every global change from SetUp is undone before the base TearDown: modal handler, URL
        // handler, clock, Escape flag and preview mode.
        GUI::SetModalHandler(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        Platform::SetUtcNowOverride(nullptr);
        MP_UI_SetEscapePressed(0);
        COptions::instance()->m_bPreviewMode = true;
        PresetsDockTest::TearDown();
        options.reset();
    }

    // Presets "P1".."Pn" (natural) with, when asked, a surreal "S.." after every second one.
    void makePresets(int count, bool hiddenBetween = false)
    {
        // The numbers are padded to four digits, so the name order matches the number order. For
        // example, i = 12 gives "tavrelpp_v3_0012a.ini", and the "b" file sorts right after its
        // "a" file. The time stamps are 1000 + i for the "P" presets and 5000 + i for the "S"
        // presets.
        for (int i = 1; i <= count; ++i) {
            writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_%1a.ini").arg(i, 4, 10, QLatin1Char('0')),
                        QStringLiteral("P%1").arg(i), QStringLiteral("natural"), QString(), 1000 + unsigned(i));
            if (hiddenBetween && i % 2 == 0)
                writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_%1b.ini").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("S%1").arg(i), QStringLiteral("surreal"), QString(), 5000 + unsigned(i));
        }
        makeDock();
        // The third filter button shows only the natural presets, so the "S" presets sit hidden
        // between the shown ones.
        if (hiddenBetween)
            dock->m_vecFilterButtons[2]->click();  // "Natürlich"
        // Calls and apply count are cleared, so the tests see only what the command does.
        shell->calls.clear();
        comparing->applied = 0;
    }
    // Returns the first box with this title, or null if there is none.
    HDRPresetGroupBox *box(const QString &title) const
    {
        for (HDRPresetGroupBox *b : dock->m_vecPresetGroupBoxes)
            if (b->title() == title)
                return b;
        return nullptr;
    }
    QStringList applies() const { return shell->calls.filter(QRegularExpression(QStringLiteral("^apply:"))); }

    // Message boxes get the next answer (a button's text); the browser runs act.
    void answer(QStringList boxAnswers, std::function<void(HDRAlgorithmBrowser &)> act = {})
    {
        // A browser dialog is counted and its state captured: variant count, names, current
        // variant and the first value of each image (-1 for none). Then act runs, or the browser
        // is rejected. Any other dialog has its title recorded and takes the next reply. For a
        // file dialog, the reply is a path to accept, and an empty reply or "cancel" rejects it. A
        // message box gets the button with matching text clicked; otherwise the dialog is
        // rejected.
        GUI::SetModalHandler([this, boxAnswers, act](QDialog &dialog) mutable {
            if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(&dialog)) {
                ++browserRuns;
                shownCount = browser->variantCount();
                shownNames = browser->variantNames();
                currentVariant = browser->m_iCurrentVariant;
                firstBytes.clear();
                for (int v = 0; v < browser->variantCount(); ++v)
                    firstBytes << (browser->variantImage(v) ? browser->variantImage(v)[0] : -1);
                if (act)
                    act(*browser);
                else
                    browser->reject();
                return;
            }
            titles << dialog.windowTitle();
            if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
                const QString reply = boxAnswers.isEmpty() ? QString() : boxAnswers.takeFirst();
                if (reply == QLatin1String("cancel") || reply.isEmpty()) {
                    dialog.reject();
                    return;
                }
                files->setDirectory(QFileInfo(reply).absolutePath());
                files->selectFile(reply);
                dialog.done(QDialog::Accepted);
                return;
            }
            const QString reply = boxAnswers.isEmpty() ? QString() : boxAnswers.takeFirst();
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == reply) {
                        button->click();
                        return;
                    }
            dialog.reject();
        });
    }
    static void choose(HDRAlgorithmBrowser &browser, int variant)
    {
        // A variant is chosen the way a user would do it: hover over it, then double-click.
        browser.m_iHoveredVariant = variant;
        browser.doubleClick();
    }
    QString galleryFolder() const
    {
        // The gallery folder is the only subfolder of target, so tests empty target before each
        // gallery run; otherwise this returns an empty string.
        const QStringList made = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return made.size() == 1 ? target.path() + QLatin1Char('/') + made.first() : QString();
    }
    QString readPage(const QString &name) const
    {
        QFile file(galleryFolder() + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray bytes = file.readAll();
        // Each page must start with the UTF-8 byte order mark; the three mark bytes are cut off
        // before decoding.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << name.toStdString();
        return QString::fromUtf8(bytes.mid(3));
    }

    ComparingShell *comparing = nullptr;
    FakeView view;
    std::unique_ptr<HDROptionsWindow> options;
    CUrlRecorder urls;
    QTemporaryDir target;
    QStringList titles;
    int browserRuns = 0;
    int shownCount = -1;
    QStringList shownNames;
    int currentVariant = -1;
    QList<int> firstBytes;
};

TEST_F(PresetComparison, ManyPresetsAskFirstOnlyWithTheSafetyBox)
{
    const struct {
        int presets;
        bool safety;
        QStringList answers;
        bool asked;
        int computed;
    } cases[] = {{101, true, {QStringLiteral("Nein")}, true, 0},
                 {101, true, {QStringLiteral("Ja")}, true, 101},
                 {100, true, {}, false, 100},
                 {101, false, {}, false, 101}};
    makePresets(101);
    for (const auto &c : cases) {
        for (int i = 0; i < 101; ++i)
            dock->m_vecPresetGroupBoxes[std::size_t(i)]->m_bVisibleState = i < c.presets;
        options->m_pAutoSafeBoxCheckBox->setChecked(c.safety);
        titles.clear();
        shell->calls.clear();
        const bool before = !highlightedTitles().isEmpty();
        answer(c.answers);
        dock->presetBrowserButtonClicked();
        EXPECT_EQ(titles.contains(QStringLiteral("Viele Bilder zur Berechnung")), c.asked) << c.presets;
        EXPECT_EQ(titles.size(), c.asked ? 1 : 0) << c.presets;
        // The computed presets, then the preset from before (the first one, highlighted at start).
        EXPECT_EQ(applies().size(), c.computed ? c.computed + (before ? 1 : 0) : 0) << c.presets;
        // The browser event is recorded first, even when the question is refused.
        EXPECT_EQ(shell->calls.first(), QStringLiteral("event:0609_PresetBrowser"));
    }
}

TEST_F(PresetComparison, AtMost512VariantsInDockOrder)
{
    makePresets(600);
    answer({QStringLiteral("Ja")});
    dock->presetBrowserButtonClicked();
    // Of 600 presets, only MP_MAX_VARIANTS reach the browser, taken in dock order up to "P512".
    EXPECT_EQ(shownCount, MP_MAX_VARIANTS);
    ASSERT_EQ(shownNames.size(), MP_MAX_VARIANTS);
    EXPECT_EQ(shownNames.last(), QStringLiteral("P512"));
    // The high byte of each result went to its variant.
    EXPECT_EQ(firstBytes.value(510), 511 % 256);
    EXPECT_EQ(firstBytes.value(0), 1);
}

TEST_F(PresetComparison, ChoiceOrPresetFromBeforeIsApplied)
{
    // select(v) builds an action that chooses variant v.
    const auto select = [](int v) { return [v](HDRAlgorithmBrowser &b) { choose(b, v); }; };
    const struct {
        const char *name;
        const char *before;  // highlighted when the browser opens; null for none
        std::function<void(HDRAlgorithmBrowser &)> act;
        const char *applied;
        int current;
    } cases[] = {
        {"variant 3 with hidden presets between", "P2", select(3), "P4", 1},
        {"closed without a choice", "P5", [](HDRAlgorithmBrowser &b) { b.exitClicked(); }, "P5", 4},
        {"closed without a choice, none before", nullptr, [](HDRAlgorithmBrowser &b) { b.exitClicked(); }, "P6", 0},
        {"invalidated", "P2", [](HDRAlgorithmBrowser &b) { b.invalidateSelection(); }, "P6", 1},
    };
    makePresets(6, true);
    ASSERT_EQ(shownTitles(), QStringList({"P1", "P2", "P3", "P4", "P5", "P6"}));
    for (const auto &c : cases) {
        dock->resetLabelHighlights();
        if (c.before)
            box(QLatin1String(c.before))->setHighlighted(true);
        shell->calls.clear();
        answer({}, c.act);
        testing::internal::CaptureStdout();
        dock->presetBrowserButtonClicked();
        const std::string out = testing::internal::GetCapturedStdout();
        // Each run prints a "Create Images: " line to standard output.
        EXPECT_NE(out.find("Create Images: "), std::string::npos) << c.name;
        ASSERT_FALSE(applies().isEmpty()) << c.name;
        EXPECT_EQ(applies().last(), QStringLiteral("apply:") + QLatin1String(c.applied)) << c.name;
        EXPECT_EQ(highlightedTitles(), QStringList{QLatin1String(c.applied)}) << c.name;
        EXPECT_EQ(shownNames, QStringList({"P1", "P2", "P3", "P4", "P5", "P6"})) << c.name;
        if (c.before) {
            EXPECT_EQ(currentVariant, c.current) << c.name;
        }
    }
}

TEST_F(PresetComparison, PreviewModeAndViewComeBack)
{
    makePresets(3);
    for (bool previewBefore : {true, false}) {
        COptions::instance()->m_bPreviewMode = previewBefore;
        view.calls.clear();
        answer({});
        dock->presetBrowserButtonClicked();
        EXPECT_EQ(COptions::instance()->m_bPreviewMode, previewBefore);
        // With preview mode on, the view is only saved and restored. With it off, preview is
        // switched on for the run and off again between save and restore.
        const QStringList expected = previewBefore ? QStringList({"save", "restore"})
                                                   : QStringList({"save", "preview:1", "preview:0", "restore"});
        EXPECT_EQ(view.calls, expected) << previewBefore;
    }
}

TEST_F(PresetComparison, NoShownPresetGivesTheNotice)
{
    makePresets(2);
    for (HDRPresetGroupBox *b : dock->m_vecPresetGroupBoxes)
        b->m_bVisibleState = false;
    answer({QStringLiteral("Ok")});
    dock->presetBrowserButtonClicked();
    // With nothing shown, only the "Leere Auswahl" notice appears; the browser never opens and
    // nothing is applied.
    EXPECT_EQ(titles, QStringList{QStringLiteral("Leere Auswahl")});
    EXPECT_EQ(browserRuns, 0);
    EXPECT_TRUE(applies().isEmpty());
}

TEST_F(PresetComparison, GalleryFolderPicturesAndTables)
{
    const struct {
        int presets;
        int tables;
    } cases[] = {{7, 2}, {8, 3}, {0, 1}};
    for (const auto &c : cases) {
        QDir(target.path()).removeRecursively();
        QDir().mkpath(target.path());
        // Even the empty case needs one preset to build the dock; that preset is then hidden.
        makePresets(std::max(c.presets, 1));
        if (c.presets == 0)
            for (HDRPresetGroupBox *b : dock->m_vecPresetGroupBoxes)
                b->m_bVisibleState = false;
        COptions::instance()->m_bPreviewMode = true;
        comparing->written.clear();
        urls.opened.clear();
        // The only reply answers the folder dialog with the target folder.
        answer({target.path()});
        dock->galleryButtonClicked();

        const QString folder = galleryFolder();
        ASSERT_FALSE(folder.isEmpty()) << c.presets;
        EXPECT_TRUE(folder.endsWith(QStringLiteral(" Gallery 20261210_070509"))) << folder.toStdString();
        // "Alle" is on: the page is named after its label.
        const QString category = dock->checkedCategoryLabel();
        ASSERT_EQ(category, QStringLiteral("Alle"));
        // One picture per preset plus the original, which comes first under images/<category>, and
        // each is written at quality 100.
        EXPECT_EQ(comparing->written.size(), c.presets + 1) << c.presets;
        EXPECT_TRUE(comparing->written.value(0).endsWith(QStringLiteral("/images/Alle/000_Originalbild.jpg")));
        for (int q : comparing->qualities)
            EXPECT_EQ(q, 100);
        const QString page = readPage(category + QStringLiteral(".html"));
        ASSERT_FALSE(page.isEmpty()) << c.presets;
        EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n    <html>\n    <font face=\"Arial\">\n")));
        EXPECT_TRUE(page.endsWith(QStringLiteral("</font>\n</html>\n")));
        EXPECT_EQ(page.count(QStringLiteral("<table ")), c.tables) << c.presets;
        EXPECT_EQ(page.count(QStringLiteral("<td ")), c.presets + 1) << c.presets;
        // Tables follow each other after one empty line.
        EXPECT_EQ(page.count(QStringLiteral("        </table>\n\n        <table ")), c.tables - 1) << c.presets;
        // The footer carries the gallery moment's date in QDate's default text form.
        EXPECT_TRUE(page.contains(QStringLiteral("V1.14.03607</a> - ") + QDate(2026, 12, 10).toString() + "</p>"));
        // The finished page is opened once through the file URL handler.
        EXPECT_EQ(urls.opened, QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("/Alle.html"))});
        EXPECT_TRUE(shell->calls.contains(QStringLiteral("event:0406_PresetHtmlGallery")));
    }
}

TEST_F(PresetComparison, GalleryNamesCaptionsCameraAndCategory)
{
    writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_1.ini"), QStringLiteral("Kühl"), QStringLiteral("natural"));
    writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_2.ini"), QStringLiteral("Warm"), QStringLiteral("natural"));
    writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_3.ini"), QStringLiteral("Sepia"), QStringLiteral("natural"));
    // This name holds quotes, a backslash, angle brackets and a slash. The file name keeps `a"<b>`
    // and turns the slash into `_`. The caption is HTML-escaped, and the src attribute is
    // percent-encoded.
    writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_4.ini"), QStringLiteral("\"a\\\"<b>/c\""), QStringLiteral("natural"));
    makeDock();
    SSmallSeries series;
    auto *master = new CExposure;
    master->m_bMaster = true;
    master->m_iISO = 200;
    series.series->m_Exposures.push_back(master);

    // With no filter checked, both the page and the picture folder are named "gallery".
    for (_QPushButton *button : dock->m_vecFilterButtons)
        button->setChecked(false);
    answer({target.path()});
    dock->galleryButtonClicked();
    const QString folder = galleryFolder();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/images/gallery/003_Sepia.jpg")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/images/gallery/004_a\"<b>_c.jpg")));
    const QString page = readPage(QStringLiteral("gallery.html"));
    EXPECT_TRUE(page.contains(QStringLiteral("<a href=\"images/gallery/003_Sepia.jpg\">Sepia</a>\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("\">Originalbild</a>\n")));
    // The non-ASCII name "Kühl" appears in the link as percent-encoded UTF-8.
    EXPECT_TRUE(page.contains(QStringLiteral("images/gallery/001_K%C3%BChl.jpg")));
    EXPECT_TRUE(page.contains(QStringLiteral(">a&quot;&lt;b&gt;_c</a>")));
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"images/gallery/004_a%22%3Cb%3E_c.jpg\"")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>")));
    // The camera line takes ISO 200 from the master exposure and comes right before the body.
    EXPECT_TRUE(page.contains(QStringLiteral("    <p align=\"center\">Kamera: ISO 200</p>\n\n    <body")));

    // A camera model with markup is escaped, and without model and ISO the paragraph is gone.
    master->m_strCameraModel = QStringLiteral("<script>x</script>");
    master->m_iISO = 0;
    QDir(folder).removeRecursively();
    answer({target.path()});
    dock->galleryButtonClicked();
    const QString second = readPage(QStringLiteral("gallery.html"));
    EXPECT_TRUE(second.contains(QStringLiteral("Kamera: &lt;script&gt;x&lt;/script&gt;</p>")));
    EXPECT_FALSE(second.contains(QStringLiteral("<script>")));
    master->m_strCameraModel.clear();
    QDir(folder).removeRecursively();
    answer({target.path()});
    dock->galleryButtonClicked();
    EXPECT_FALSE(readPage(QStringLiteral("gallery.html")).contains(QStringLiteral("Kamera")));
}

TEST_F(PresetComparison, GalleryEscapeAndCancel)
{
    makePresets(4);
    const struct {
        const char *reply;
        int pictures;
    } cases[] = {{"Nein", 5}, {"Ja", 3}};
    for (const auto &c : cases) {
        QDir(target.path()).removeRecursively();
        QDir().mkpath(target.path());
        comparing->written.clear();
        comparing->applied = 0;
        comparing->escapeAt = 2;
        dock->resetLabelHighlights();
        box(QStringLiteral("P1"))->setHighlighted(true);
        titles.clear();
        urls.opened.clear();
        answer({target.path(), QLatin1String(c.reply)});
        dock->galleryButtonClicked();
        EXPECT_EQ(titles.last(), QStringLiteral("Berechnung abbrechen?")) << c.reply;
        EXPECT_EQ(comparing->written.size(), c.pictures) << c.reply;
        EXPECT_EQ(readPage(QStringLiteral("Alle.html")).count(QStringLiteral("<td ")), c.pictures) << c.reply;
        EXPECT_EQ(urls.opened.size(), 1);
        // The preset from before is current again.
        EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("P1")});
        // The preview generation is back at 0 after either reply.
        EXPECT_EQ(MP_UI_GetPreviewGeneration(), 0);
    }

    // Cancelling the folder dialog: the preview mode comes back, nothing is made.
    comparing->escapeAt = -1;
    COptions::instance()->m_bPreviewMode = false;
    view.calls.clear();
    QDir(target.path()).removeRecursively();
    QDir().mkpath(target.path());
    urls.opened.clear();
    answer({QStringLiteral("Ja"), QStringLiteral("cancel")});
    dock->galleryButtonClicked();
    // Cancelling leaves preview mode off as before. The view is saved and preview is switched on
    // and off, but the view is never restored, no folder is made and no URL is opened.
    EXPECT_FALSE(COptions::instance()->m_bPreviewMode);
    EXPECT_EQ(view.calls, QStringList({"save", "preview:1", "preview:0"}));
    EXPECT_TRUE(galleryFolder().isEmpty());
    EXPECT_TRUE(urls.opened.isEmpty());
}

} // namespace

#include "PresetComparisonTest.moc"
