// The RAW development window: defaults, "rawdev.ini", white balance, the buttons' rules, showing
// and closing, the group states and the sizes by screen width.
#include "gui/HDRRAWDevelopmentWindow.h"

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HelperServices.h"
#include "gui/ShellServices.h"
#include "gui/Modal.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Counts what the window asks of the main window.
class RecordingShell : public IShellServices {
public:
    // Each dock sync request and each usage event is recorded, so tests can count what the window
    // asked for.
    void SetDeGhostValuesFromRAWDevelopment() override { ++dockSyncs; }
    void addUsageEvent(const QString &id) override { usage << id; }
    int dockSyncs = 0;
    QStringList usage;
};

QString iniPath(const QString &name = QStringLiteral("rawdev"))
{
    // Settings files live in the per-user folder as name plus ".ini". "rawdev" is the file the
    // window reads when it is built; other names serve as scratch files.
    return Helper::PerUserFolder() + name + QStringLiteral(".ini");
}

void writeIni(const QString &text)
{
    // The folder is created first in case it does not exist yet, and Truncate drops any earlier
    // content.
    QDir().mkpath(Helper::PerUserFolder());
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Every key of a settings file with its value as text.
QMap<QString, QString> keysOf(const QString &path)
{
    // QSettings reads the INI file directly, and the values are kept as text so two maps compare
    // key by key.
    QSettings ini(path, QSettings::IniFormat);
    QMap<QString, QString> keys;
    for (const QString &key : ini.allKeys())
        keys.insert(key, ini.value(key).toString());
    return keys;
}

// A control's own enabled state: an unchecked group box greys its contents without changing it.
bool ownEnabled(const QWidget *w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

QImage barPicture(const HDRRAWDevelopmentWindow &w)
{
    // Converted to ARGB32, the format of referenceBar, so equality compares the pixels.
    return w.m_pWhiteBalanceLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The bar as the engine draws it with its marker at the fraction m.
QImage referenceBar(float m)
{
    // A black 100×30 image with a stride of 100 pixels, drawn by the engine for 1000 to 16500 K.
    QImage bar(100, 30, QImage::Format_ARGB32);
    bar.fill(Qt::black);
    MP_UI_DrawColorTemperatureBar(reinterpret_cast<std::uint32_t *>(bar.bits()), 100, 30, 100, 1000.0f, 16500.0f, m);
    return bar;
}

class RAWDevelopmentWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The screen size is fixed because control sizes depend on it. Both settings files are
        // deleted so each window starts from its defaults unless a test writes one. The MTB size
        // and panorama flag are zeroed so values the window sets become visible.
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        QFile::remove(iniPath());
        QFile::remove(iniPath(QStringLiteral("rawdev2")));
        MP_UI_SetAlignMTBSize(0);
        MP_UI_SetPanoramaImage(0);
        shell = std::make_unique<RecordingShell>();
    }
    void TearDown() override
    {
        shell.reset();
        QFile::remove(iniPath());
        QFile::remove(iniPath(QStringLiteral("rawdev2")));
    }
    // Each window reads rawdev.ini in its constructor, so a file must be written before make() to
    // take effect.
    std::unique_ptr<HDRRAWDevelopmentWindow> make() { return std::make_unique<HDRRAWDevelopmentWindow>(); }

    std::unique_ptr<RecordingShell> shell;
};

} // namespace

TEST_F(RAWDevelopmentWindowTest, ConstructionWithoutAFileGivesTheDefaults)
{
    auto w = make();
    // Construction registers the window in the global pointer.
    EXPECT_EQ(g_pRAWDevelopmentWindow, w.get());
    EXPECT_EQ(w->getImageType(), 0);
    EXPECT_EQ(w->getDenoiseQuality(), 0);
    EXPECT_EQ(w->getAlignQuality(), 1);
    EXPECT_EQ(w->m_fWhiteBalanceTemperature, -1.0f);
    // The window itself sets the MTB size to 4; SetUp left it at 0.
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    for (int i = 0; i < HDRRAWDevelopmentWindow::kGroupCount; ++i)
        EXPECT_FALSE(w->optionGroup(i)->isChecked()) << i;
    EXPECT_FALSE(ownEnabled(w->m_pDeGhostLocalComboBox));
    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), 1);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 0);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1000);
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().contains(QLatin1String("color: transparent;")));
    EXPECT_FALSE(w->m_pShowAgainCheckBox->isChecked());
    EXPECT_TRUE(ownEnabled(w->m_pAlignmentAlignGeneticCheckBox));
    EXPECT_EQ(w->m_pDenoiseSlider->value(), 25);
    EXPECT_EQ(w->m_pDeGhostBlendSlider->value(), 100);
    EXPECT_EQ(w->m_pDeGhostSlider->value(), 50);
    EXPECT_EQ(w->m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(w->m_pScaleComboBox->currentIndex(), 4);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RAW-Entwicklung tavrel"));
    // The bar without a marker; the hidden row stands last.
    EXPECT_EQ(barPicture(*w), referenceBar((-1.0f - 1000.0f) / 15500.0f));
    QListWidget *list = w->m_pWhiteBalanceListWidget;
    ASSERT_EQ(list->count(), 9);
    EXPECT_TRUE(list->item(8)->isHidden());
    EXPECT_EQ(list->item(8)->text(), QStringLiteral("###invisible###"));
    // Row 0 is automatic as −1, rows 1 to 7 are presets in kelvin, and the hidden last row holds
    // 0.
    const int kelvin[9] = {-1, 1500, 2800, 3200, 5000, 5700, 7000, 9000, 0};
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), kelvin[row]) << row;
    EXPECT_EQ(list->item(1)->background().color().alpha(), 64);
    // Nothing was asked of the operator dock and no usage was counted.
    EXPECT_EQ(shell->dockSyncs, 0);
    EXPECT_TRUE(shell->usage.isEmpty());
    // Hidden groups stay hidden; buttons 3, 7 and 8 also on their own.
    for (QGroupBox *g : {w->m_pImageTypeGroupBox, w->m_pScaleGroupBox, w->m_pRAWOptionsGroupBox, w->m_pDenoiseGroupBox,
                         w->m_pOptimizeGroupBox, w->m_pAlignmentGroupBox, w->m_pDeGhostGroupBox})
        EXPECT_TRUE(g->isHidden()) << g->title().toStdString();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w->m_pImageTypeButtons[i]->isHidden(), i == 2 || i == 6 || i == 7) << i;
}

TEST_F(RAWDevelopmentWindowTest, SettingsFilesAreReadKeyByKey)
{
    using W = HDRRAWDevelopmentWindow;
    struct SCase {
        const char *name;
        const char *ini;
        std::function<void(W &)> check;
    };
    // Each case writes one file, builds a window and checks it. MTB index i gives size 2i + 2:
    // index 0 gives 2, the default 1 gives 4 and 2 gives 6. Index 5 lies outside the box, so index
    // 1 and size 4 remain. Out-of-range box indices fall back to their defaults.
    const SCase cases[] = {
        {"MTB index 2", "m_pAlignmentMTBsizeComboBox=2\n",
         [](W &) { EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6); }},
        {"MTB index 0", "m_pAlignmentMTBsizeComboBox=0\n",
         [](W &) { EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2); }},
        {"MTB index outside", "m_pAlignmentMTBsizeComboBox=5\n",
         [](W &w) {
             EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
             EXPECT_EQ(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
         }},
        {"artefact and colour space outside", "m_pAlignmentReduceArtifactsComboBox=-1\nm_pColorspaceComboBox=3\n",
         [](W &w) {
             EXPECT_EQ(w.m_pAlignmentReduceArtifactsComboBox->currentIndex(), 0);
             EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
         }},
        {"denoise 2 and 3",
         "m_pDenoiseQualityButton1=false\nm_pDenoiseQualityButton2=true\nm_pDenoiseQualityButton3=true\n",
         [](W &w) { EXPECT_EQ(w.getDenoiseQuality(), 2); }},
        {"denoise none",
         "m_pDenoiseQualityButton1=false\nm_pDenoiseQualityButton2=false\nm_pDenoiseQualityButton3=false\n",
         [](W &w) { EXPECT_EQ(w.getDenoiseQuality(), 1); }},
        {"denoise first", "m_pDenoiseQualityButton1=true\nm_pDenoiseQualityButton2=false\n",
         [](W &w) { EXPECT_EQ(w.getDenoiseQuality(), 0); }},
        {"alignment 1 and 4",
         "m_pAlignmentQualityButton1=true\nm_pAlignmentQualityButton2=false\nm_pAlignmentQualityButton4=true\n",
         [](W &w) { EXPECT_EQ(w.getAlignQuality(), 3); }},
        {"alignment none", "m_pAlignmentQualityButton2=false\n", [](W &w) { EXPECT_EQ(w.getAlignQuality(), 1); }},
        {"image types 4 and 9 checked", "Typ9Button=true\nTyp4Button=true\n",
         [](W &w) {
             // The file runs no click rule: both stay checked, the first counts.
             EXPECT_TRUE(w.m_pImageTypeButtons[8]->isChecked());
             EXPECT_EQ(w.getImageType(), 4);
         }},
        {"deghost without local", "m_pDeGhostGroupBox=true\nm_pDeGhostLocalCheckBox=false\n",
         [](W &w) {
             EXPECT_TRUE(w.m_pDeGhostGroupBox->isChecked());
             EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
         }},
        {"deghost with local", "m_pDeGhostGroupBox=true\n",
         [](W &w) { EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled()); }},
        {"denoise slider 0.2424", "m_pDenoiseSlider=0.2424\n", [](W &w) { EXPECT_EQ(w.m_pDenoiseSlider->value(), 25); }},
        {"denoise slider 1.0", "m_pDenoiseSlider=1.0\n",
         [](W &w) {
             EXPECT_EQ(w.m_pDenoiseSlider->value(), 100);
             w.saveSettings(QStringLiteral("rawdev"));
             EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("m_pDenoiseSlider")).toDouble(),
                       1.0);
         }},
        {"slider nan", "m_pDenoiseSlider=nan\nm_pDeGhostSlider=0.0\n",
         [](W &w) {
             EXPECT_EQ(w.m_pDenoiseSlider->value(), 25);
             EXPECT_EQ(w.m_pDeGhostSlider->value(), 1);
         }},
        {"slider inf", "m_pDenoiseSlider=inf\nm_pDeGhostBlendSlider=-inf\n",
         [](W &w) {
             EXPECT_EQ(w.m_pDenoiseSlider->value(), 25);
             EXPECT_EQ(w.m_pDeGhostBlendSlider->value(), 100);
         }},
        {"slider text", "m_pDenoiseSlider=abc\n", [](W &w) { EXPECT_EQ(w.m_pDenoiseSlider->value(), 25); }},
        {"scale not finite", "m_pScaleSpinBox=nan\n", [](W &w) { EXPECT_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"scale clamped", "m_pScaleSpinBox=5000\n", [](W &w) { EXPECT_EQ(w.m_pScaleSpinBox->value(), 900.0); }},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(QString::fromUtf8(c.ini));
        // The MTB size is reset before each window, so the size checked comes from that case's
        // file alone.
        MP_UI_SetAlignMTBSize(0);
        auto w = make();
        c.check(*w);
    }
}

TEST_F(RAWDevelopmentWindowTest, AFileWithOneKeyChangesNothingElse)
{
    // With no rawdev.ini present, this saves pure defaults to rawdev2 as the reference.
    make()->saveSettings(QStringLiteral("rawdev2"));
    const QMap<QString, QString> defaults = keysOf(iniPath(QStringLiteral("rawdev2")));
    writeIni(QStringLiteral("m_pShowAgainCheckBox=true\n"));
    auto w = make();
    EXPECT_TRUE(w->m_pShowAgainCheckBox->isChecked());
    w->saveSettings(QStringLiteral("rawdev2"));
    QMap<QString, QString> loaded = keysOf(iniPath(QStringLiteral("rawdev2")));
    // take() removes the key, so the rest of the map must equal the defaults without it.
    EXPECT_EQ(loaded.take(QStringLiteral("m_pShowAgainCheckBox")), QStringLiteral("true"));
    QMap<QString, QString> expected = defaults;
    expected.remove(QStringLiteral("m_pShowAgainCheckBox"));
    EXPECT_EQ(loaded, expected);
}

TEST_F(RAWDevelopmentWindowTest, EveryStoredControlSurvivesSavingAndLoading)
{
    auto w = make();
    w->saveSettings(QStringLiteral("rawdev"));
    const QMap<QString, QString> defaults = keysOf(iniPath());
    // Every check state flipped, every box on its last item, every slider off its default.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            b->setChecked(!b->isChecked());
    for (QGroupBox *g : w->findChildren<QGroupBox *>())
        if (g->isCheckable())
            g->setChecked(!g->isChecked());
    // Every combo box, the MTB box included, goes to its last item.
    for (QComboBox *c : w->findChildren<QComboBox *>())
        c->setCurrentIndex(c->count() - 1);
    w->m_pScaleSpinBox->setValue(250);
    for (HDRSlider *s : {w->m_pDenoiseSlider, w->m_pDeGhostBlendSlider, w->m_pDeGhostSlider})
        s->setValueSilent(s->minimum() + 7);
    w->saveSettings(QStringLiteral("rawdev"));
    const QMap<QString, QString> changed = keysOf(iniPath());
    // 52 stored keys, each one differing from its default, which shows every control reaches the
    // file.
    ASSERT_EQ(changed.size(), 52);
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        EXPECT_NE(it.value(), defaults.value(it.key())) << it.key().toStdString();

    // The fresh window reads the rawdev.ini written just before, and saving it to rawdev2 must
    // reproduce that file exactly. The MTB box's last index, 2, gives size 6.
    auto fresh = make();
    fresh->saveSettings(QStringLiteral("rawdev2"));
    EXPECT_EQ(keysOf(iniPath(QStringLiteral("rawdev2"))), changed);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
}

TEST_F(RAWDevelopmentWindowTest, WhiteBalanceFromTheBarTheBoxAndTheList)
{
    auto w = make();
    // The bar takes clicks only while its group is on.
    w->m_pWhiteBalanceGroupBox->setChecked(true);
    const int hidden = w->m_pWhiteBalanceListWidget->count() - 1;
    // On the 410-pixel bar, x maps to 1000 + x / 410 · 15500: x = 0 gives 1000, and x = 205 gives
    // a fraction of 0.5 and so 8750.
    ASSERT_EQ(w->m_pWhiteBalanceLabel->width(), 410);

    QTest::mousePress(w->m_pWhiteBalanceLabel, Qt::LeftButton, {}, QPoint(0, 15));
    EXPECT_EQ(w->m_fWhiteBalanceTemperature, 1000.0f);
    // A value from the bar matches no preset, so the hidden row becomes current.
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), hidden);
    QTest::mouseRelease(w->m_pWhiteBalanceLabel, Qt::LeftButton, {}, QPoint(0, 15));

    QTest::mousePress(w->m_pWhiteBalanceLabel, Qt::LeftButton, {}, QPoint(205, 15));
    EXPECT_EQ(w->m_fWhiteBalanceTemperature, 8750.0f);
    EXPECT_EQ(barPicture(*w), referenceBar(0.5f));
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 8750);
    // Black text makes the number visible once it is an explicit temperature.
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().contains(QLatin1String("color: black;")));
    QTest::mouseRelease(w->m_pWhiteBalanceLabel, Qt::LeftButton, {}, QPoint(205, 15));

    // Typed and left: the marker on the last column.
    w->m_pWhiteBalanceListWidget->setCurrentRow(1);
    w->m_pWhiteBalanceSpinBox->setValue(16500);
    // setValue does not emit editingFinished, so the test emits it to run the window's handler.
    emit w->m_pWhiteBalanceSpinBox->editingFinished();
    EXPECT_EQ(w->m_fWhiteBalanceTemperature, 16500.0f);
    EXPECT_EQ(barPicture(*w), referenceBar(1.0f));
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), hidden);
    const QImage bar = barPicture(*w);
    // Pixel (99, 0) differs from the bar drawn with its marker at 0, which places the marker on
    // the last column.
    EXPECT_NE(bar.pixel(99, 0), referenceBar(0.0f).pixel(99, 0));

    // A preset afterwards: its number in the theme's text colour.
    w->m_pWhiteBalanceListWidget->setCurrentRow(5);
    // Row 5 holds 5700 in the kelvin table above.
    EXPECT_EQ(w->m_fWhiteBalanceTemperature, 5700.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 5700);
    const QString sheet = w->m_pWhiteBalanceSpinBox->styleSheet();
    EXPECT_TRUE(sheet.startsWith(QLatin1String("QSpinBox { color: #"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QLatin1String("STYLE_"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QLatin1String("transparent")));

    // Automatic again: -1, the number hidden at the box's least value.
    w->m_pWhiteBalanceListWidget->setCurrentRow(0);
    EXPECT_EQ(w->m_fWhiteBalanceTemperature, -1.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1000);
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().contains(QLatin1String("color: transparent;")));

    // The hidden row chosen directly takes nothing from it; far right of the bar is clamped.
    w->m_pWhiteBalanceListWidget->setCurrentRow(hidden);
    EXPECT_EQ(w->m_fWhiteBalanceTemperature, -1.0f);
    // 99999 lies above the range and is clamped to 16500.
    w->whiteBalanceSelected(99999.0f);
    EXPECT_EQ(w->m_fWhiteBalanceTemperature, 16500.0f);
}

TEST_F(RAWDevelopmentWindowTest, ButtonsKeepTheirRules)
{
    auto w = make();
    // The buttons take clicks only while their groups are on.
    for (QGroupBox *g : {w->m_pDenoiseGroupBox, w->m_pAlignmentGroupBox})
        g->setChecked(true);
    // Image type: one at a time, a second click clears.
    w->m_pImageTypeButtons[3]->click();
    // Clicking button 0 unchecks button 3, and getImageType reports the button index plus one; a
    // second click on the same button gives 0.
    w->m_pImageTypeButtons[0]->click();
    EXPECT_EQ(w->getImageType(), 1);
    EXPECT_FALSE(w->m_pImageTypeButtons[3]->isChecked());
    w->m_pImageTypeButtons[0]->click();
    EXPECT_EQ(w->getImageType(), 0);

    // Denoise and alignment quality: exactly one, the checked one stays.
    w->m_pDenoiseQualityButton1->click();
    EXPECT_TRUE(w->m_pDenoiseQualityButton1->isChecked());
    w->m_pDenoiseQualityButton3->click();
    EXPECT_EQ(w->getDenoiseQuality(), 2);
    EXPECT_FALSE(w->m_pDenoiseQualityButton1->isChecked());
    w->m_pAlignmentQualityButton2->click();
    EXPECT_TRUE(w->m_pAlignmentQualityButton2->isChecked());
    EXPECT_EQ(w->getAlignQuality(), 1);

    // "Qualität ultra PLUS" warns once as it becomes checked; not again, not for the others.
    {
        QStringList titles;
        // The handler receives each modal dialog the window opens, so the test can inspect the
        // warning and click Ok. It is reset to nullptr afterwards so later tests get ordinary
        // dialogs.
        GUI::SetModalHandler([&titles](QDialog &d) {
            titles << d.windowTitle();
            auto *box = qobject_cast<QMessageBox *>(&d);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text(), QStringLiteral("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."));
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->buttons().first()->text(), QStringLiteral("Ok"));
            EXPECT_EQ(box->styleSheet(), QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
            box->buttons().first()->click();
        });
        w->m_pAlignmentQualityButton5->click();
        EXPECT_EQ(titles, QStringList{QStringLiteral("Achtung: Lange Berechnungszeit")});
        EXPECT_EQ(w->getAlignQuality(), 4);
        // A second click on button 5 keeps it checked without a second warning, and switching to
        // button 4 warns neither.
        w->m_pAlignmentQualityButton5->click();
        EXPECT_TRUE(w->m_pAlignmentQualityButton5->isChecked());
        w->m_pAlignmentQualityButton4->click();
        EXPECT_EQ(w->getAlignQuality(), 3);
        EXPECT_EQ(titles.size(), 1);
        GUI::SetModalHandler(nullptr);
    }

    // The genetic box follows the algorithm boxes once one of them toggled.
    EXPECT_TRUE(ownEnabled(w->m_pAlignmentAlignGeneticCheckBox));
    w->m_pAlignmentZoomCheckBox->setChecked(true);
    EXPECT_TRUE(ownEnabled(w->m_pAlignmentAlignGeneticCheckBox));
    w->m_pAlignmentZoomCheckBox->setChecked(false);
    EXPECT_FALSE(ownEnabled(w->m_pAlignmentAlignGeneticCheckBox));

    // The local method only with the deghost group and the local box, on either's click.
    w->m_pDeGhostGroupBox->setChecked(true);
    w->m_pDeGhostLocalCheckBox->click();
    EXPECT_FALSE(w->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_FALSE(w->m_pDeGhostLocalComboBox->isEnabled());
    w->m_pDeGhostLocalCheckBox->click();
    EXPECT_TRUE(w->m_pDeGhostLocalComboBox->isEnabled());
    w->m_pDeGhostGroupBox->setChecked(false);
    // setChecked does not emit clicked, so the signal is emitted by hand to run the window's
    // handler.
    emit w->m_pDeGhostGroupBox->clicked(false);
    EXPECT_FALSE(ownEnabled(w->m_pDeGhostLocalComboBox));
}

TEST_F(RAWDevelopmentWindowTest, ShowingAndClosing)
{
    HDRInfoDockWidget dock(QStringLiteral("Informationen"), shell.get());
    // The window finds the info dock through this global pointer.
    g_pInfoDockWidget = &dock;
    dock.setHtml(QStringLiteral("<p>Vorher</p>"));
    const QString before = dock.getHtml();
    {
        auto w = make();
        QSignalSpy closed(w.get(), &HDRRAWDevelopmentWindow::closed);

        // Closed by the title bar: saved and synchronised, nothing confirmed, no panorama switch.
        MP_UI_SetPanoramaImage(0);
        w->show();
        // Showing the window puts its info text into the dock; closing must restore the earlier
        // text.
        EXPECT_NE(dock.getHtml(), before);
        EXPECT_EQ(w->m_pInfoBrowser->toHtml(), dock.getHtml());
        w->m_pDeGhostPanoramaCheckBox->setChecked(true);
        w->m_pColorspaceComboBox->setCurrentIndex(2);
        w->close();
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(shell->dockSyncs, 1);
        EXPECT_FALSE(w->m_bConfirmed);
        EXPECT_EQ(MP_UI_GetPanoramaImage(), 0);
        // Closing saved the settings file with the colour space chosen just before.
        EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("m_pColorspaceComboBox")).toInt(), 2);
        EXPECT_EQ(dock.getHtml(), before);

        // Continue with the panorama box: switch on, confirmed, synchronised on Continue and on closing.
        w->show();
        EXPECT_FALSE(w->m_pDeGhostPanoramaCheckBox->isChecked());
        w->m_pDeGhostPanoramaCheckBox->setChecked(true);
        w->m_pConfirmButton->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(w->m_bConfirmed);
        EXPECT_EQ(MP_UI_GetPanoramaImage(), 1);
        // Two more syncs: one on Continue and one on the close that follows it.
        EXPECT_EQ(shell->dockSyncs, 3);
        EXPECT_EQ(closed.count(), 2);

        // Shown again: the switch checks the box and the confirmation starts over.
        w->m_pDeGhostPanoramaCheckBox->setChecked(false);
        w->show();
        EXPECT_TRUE(w->m_pDeGhostPanoramaCheckBox->isChecked());
        EXPECT_FALSE(w->m_bConfirmed);
        w->close();
    }
    EXPECT_EQ(dock.getHtml(), before);
    // Cleared because the dock is local and is destroyed when the test ends.
    g_pInfoDockWidget = nullptr;
    EXPECT_TRUE(shell->usage.isEmpty());
}

TEST_F(RAWDevelopmentWindowTest, ResetToDefaultsRewritesTheFileAndSyncsTheDockOnce)
{
    // The file holds four known keys and one the window does not use.
    writeIni(QStringLiteral("m_pColorspaceComboBox=0\nm_pDenoiseGroupBox=true\nm_pDeGhostSlider=1.0\n"
                            "m_pAlignmentMTBsizeComboBox=2\nforeign=1\n"));
    auto w = make();
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    w->m_pDeGhostPanoramaCheckBox->setChecked(true);
    w->resetToDefaults();
    EXPECT_EQ(shell->dockSyncs, 1);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);

    // Renamed so the next make() finds no rawdev.ini and builds plain defaults. The file written
    // by the reset must equal those defaults, so the unused key is gone.
    QFile::rename(iniPath(), iniPath(QStringLiteral("written")));
    auto defaults = make();
    // The panorama box was ticked on the reset window before the reset, so it is ticked here too
    // to match the file the reset wrote.
    defaults->m_pDeGhostPanoramaCheckBox->setChecked(true);
    defaults->saveSettings(QStringLiteral("rawdev2"));
    EXPECT_EQ(keysOf(iniPath(QStringLiteral("written"))), keysOf(iniPath(QStringLiteral("rawdev2"))));
    QFile::remove(iniPath(QStringLiteral("written")));
}

TEST_F(RAWDevelopmentWindowTest, GroupStatesAreStoredClearedAndRestored)
{
    auto w = make();
    w->m_pColorspaceGroupBox->setChecked(true);
    w->m_pDenoiseGroupBox->setChecked(true);
    w->m_pDeGhostGroupBox->setChecked(true);
    // Snapshot of every group's state before storing.
    bool before[HDRRAWDevelopmentWindow::kGroupCount];
    for (int i = 0; i < HDRRAWDevelopmentWindow::kGroupCount; ++i)
        before[i] = w->optionGroup(i)->isChecked();
    w->storeGroupStates();
    w->clearGroupStates();
    for (int i = 0; i < HDRRAWDevelopmentWindow::kGroupCount; ++i)
        EXPECT_FALSE(w->optionGroup(i)->isChecked()) << i;
    // Changes made between clearing and restoring are overwritten by the restore.
    w->m_pAlignmentGroupBox->setChecked(true);
    w->m_pColorspaceGroupBox->setChecked(false);
    w->restoreGroupStates();
    for (int i = 0; i < HDRRAWDevelopmentWindow::kGroupCount; ++i)
        EXPECT_EQ(w->optionGroup(i)->isChecked(), before[i]) << i;
    // The RAW options group is no checkable group: its flag changes nothing.
    EXPECT_FALSE(w->m_pRAWOptionsGroupBox->isCheckable());
}

TEST_F(RAWDevelopmentWindowTest, SizesFollowTheScreenWidth)
{
    struct {
        int screen, spin, button, quality, combo;
    } cases[] = {{1920, 40, 34, 22, 24}, {3840, 60, 42, 32, 32}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        MP_SettingsSetWorkersAndScreen(1, c.screen, c.screen * 9 / 16);
        auto w = make();
        for (QGroupBox *g : w->findChildren<QGroupBox *>())
            EXPECT_EQ(g->width(), 450) << g->title().toStdString();
        EXPECT_EQ(w->m_pWhiteBalanceSpinBox->width(), c.spin);
        EXPECT_EQ(w->m_pWhiteBalanceSpinBox->buttonSymbols(), QAbstractSpinBox::NoButtons);
        EXPECT_EQ(w->m_pDefaultButton->size(), QSize(c.button, c.button));
        EXPECT_EQ(w->m_pConfirmButton->size(), QSize(c.button, c.button));
        EXPECT_FALSE(w->m_pConfirmButton->styleSheet().isEmpty());
        for (QPushButton *b : {w->m_pDenoiseQualityButton1, w->m_pAlignmentQualityButton5})
            EXPECT_EQ(b->height(), c.quality);
        EXPECT_EQ(w->m_pImageTypeButtons[0]->size(), QSize(44, c.button));
        EXPECT_EQ(w->m_pColorspaceComboBox->size(), QSize(430, c.combo));
        EXPECT_EQ(w->m_pScaleComboBox->size(), QSize(325, c.combo));
        EXPECT_EQ(w->m_pDeGhostLocalComboBox->size(), QSize(180, c.combo));
        EXPECT_EQ(w->m_pDeGhostLocalComboBox->maxVisibleItems(), 4);
        EXPECT_EQ(w->m_pScaleSpinBox->size(), QSize(80, c.combo));
        EXPECT_EQ(w->m_pScaleSpinBox->minimum(), 10.0);
        EXPECT_EQ(w->m_pScaleSpinBox->maximum(), 900.0);
        EXPECT_EQ(w->m_pScaleSpinBox->singleStep(), 10.0);
        EXPECT_EQ(w->m_pScaleSpinBox->suffix(), QStringLiteral(" %"));
        EXPECT_EQ(w->m_pWhiteBalanceLabel->size(), QSize(410, 30));
    }
    // Restores the fixture's 1920×1080 for the tests that follow.
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
}

namespace {

bool looksLikeKey(const QString &text)
{
    // Fragments of untranslated text keys; any shown text containing one means a key was displayed
    // as it stands.
    static const char *const marks[] = {"tooltip ",        "Tooltip ",      "Groupbox",      "HDRRAWDevelopment",
                                        "RAW WhiteBalance", "RAW Farbraum",  "RAW DeNoise",   "RAW DeGhost",
                                        "RAW Align",        "RAW Optimize",  "RAW Skalierung", "RAW tooltip",
                                        "RAW Exif",         "RAW auf",       "RAW Bestätigen", "RAW Optionen",
                                        "RAW automatischer", "RAW genetischer", "LocalMTB",     "ImageType"};
    for (const char *m : marks)
        if (text.contains(QLatin1String(m)))
            return true;
    return false;
}

} // namespace

TEST_F(RAWDevelopmentWindowTest, EnglishShowsNoKeys)
{
    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("t.qm"));
    // lrelease compiles the en_GB .ts file into t.qm in a temporary folder. QProcess::execute
    // returns the exit code, 0 on success, and the paths come from build macros.
    ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH),
                                {QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_en_GB.ts"),
                                 QStringLiteral("-qm"), qm, QStringLiteral("-silent")}),
              0);
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    // Installed before make(), so the constructor's texts are translated.
    QCoreApplication::installTranslator(&translator);
    {
        auto w = make();
        QStringList texts{w->windowTitle()};
        for (const QWidget *c : w->findChildren<QWidget *>()) {
            texts << c->toolTip();
            if (auto *b = qobject_cast<const QAbstractButton *>(c))
                texts << b->text();
            if (auto *l = qobject_cast<const QLabel *>(c))
                texts << l->text();
            if (auto *g = qobject_cast<const QGroupBox *>(c))
                texts << g->title();
            if (auto *box = qobject_cast<const QComboBox *>(c))
                for (int i = 0; i < box->count(); ++i)
                    texts << box->itemText(i);
        }
        // "row + 1 <" skips the last, hidden row, whose text is a fixed marker.
        for (int row = 0; row + 1 < w->m_pWhiteBalanceListWidget->count(); ++row)
            texts << w->m_pWhiteBalanceListWidget->item(row)->text();
        // Showing the window fills the info browser, whose text is checked as well.
        w->show();
        texts << w->m_pInfoBrowser->toPlainText();
        w->close();
        for (const QString &t : texts)
            EXPECT_FALSE(looksLikeKey(t)) << t.toStdString();
    }
    // Removed so the tests that follow see the untranslated texts.
    QCoreApplication::removeTranslator(&translator);
}
