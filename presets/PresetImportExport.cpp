// Preset files from elsewhere: the check and import of chosen files, and the export of the
// selected preset.
#include "presets/HDRPresetsDockWidget.h"

#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"

#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>

namespace {

// The same string is both the dialog's filter list and the one passed to selectNameFilter, which
// must match an entry of that list exactly to preselect it.
const QString &iniFilter()
{
    static const QString filter = QStringLiteral("ini (*.ini)");
    return filter;
}

// The highest version a preset may come from: 1.14.3607 of family 17.
constexpr qint64 kProgramVersion = 11403607;
constexpr int kProductFamily = 17;

// One block of the import report: text collects the coloured heading and then one line per file,
// and count decides whether the block is shown at all.
struct SReportSection {
    QString text;
    int count = 0;
};

} // namespace

// Later checks overwrite earlier ones, so a file lacking all three keys reports 3 and a file with
// a version too new reports 4 whatever keys it lacks.
int HDRPresetsDockWidget::checkImportPresetFile(const QString &path)
{
    const QSettings file(path, QSettings::IniFormat);
    int code = 0;
    if (!file.contains(QStringLiteral("TimeStamp")))
        code = 1;
    if (!file.contains(QStringLiteral("DisplayName")))
        code = 2;
    if (!file.contains(QStringLiteral("Category")))
        code = 3;
    const QString family = QStringLiteral("VersionFamily");
    const QString major = QStringLiteral("VersionMajor");
    const QString minor = QStringLiteral("VersionMinor");
    const QString build = QStringLiteral("VersionBuild");
    // The version is checked only when all four keys are present, so a file without them passes
    // this test.
    if (file.contains(family) && file.contains(major) && file.contains(minor) && file.contains(build)) {
        // Each key reads as the store converts it (0 when not an int); the sum may pass 32 bits.
        const qint64 version = qint64(file.value(major).toInt()) * 10000000 +
                               qint64(file.value(minor).toInt()) * 100000 + qint64(file.value(build).toInt());
        // For example, 1.14.3607 gives 1*10000000 + 14*100000 + 3607 = 11403607, which passes,
        // while 1.15.0 gives 11500000, which is greater, so the result is 4.
        if (version > kProgramVersion || file.value(family).toInt() != kProductFamily)
            code = 4;
    }
    // Paths containing "pp_va_" count as an add-on's preset, but only once every other test has
    // passed.
    if (code == 0 && path.contains(QLatin1String("pp_va_")))
        code = 6;
    if (code == 0) {
        // A file counts as installed when all three keys read the same as those of one installed
        // preset; a key missing on both sides reads as an empty string and counts as equal.
        const QStringList keys{QStringLiteral("TimeStamp"), QStringLiteral("DisplayName"), QStringLiteral("Category")};
        QStringList installed =
            listPresetFiles(QDir::currentPath() + QStringLiteral("/settings/"), QStringLiteral("tavrelpp_v3_*.ini"));
        installed << listPresetFiles(Helper::PerUserFolder(), QStringLiteral("tavrelpp_vu_*.ini"));
        for (const QString &other : installed) {
            const QSettings preset(other, QSettings::IniFormat);
            bool same = true;
            for (const QString &key : keys)
                if (preset.value(key).toString() != file.value(key).toString())
                    same = false;
            // A match with any system or per-user preset is enough; the loop does not stop at the
            // first one.
            if (same)
                code = 5;
        }
    }
    return code;
}

QString HDRPresetsDockWidget::presetDialogStartFolder() const
{
    // The last dialog path is used when the shell exists, and the options window's path replaces
    // it under the condition below.
    QString start = g_pShellServices ? g_pShellServices->loadLastSaveFormatValue(QStringLiteral("lastDialogPath"))
                                     : QString();
    if (g_pOptionsWindow && !g_pOptionsWindow->getResultsPath().isEmpty())
        start = g_pOptionsWindow->getPresetsPath();
    return start;
}

void HDRPresetsDockWidget::importButtonClicked()
{
    QFileDialog dialog(this, tr("Presets importieren"), presetDialogStartFolder(), iniFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.selectNameFilter(iniFilter());
    if (GUI::ExecModal(dialog) != QDialog::Accepted)
        return;
    const QStringList paths = dialog.selectedFiles();
    if (paths.isEmpty())
        return;

    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    // The enum order sets both the index into sections and the order of the blocks in the report.
    enum { Imported, Present, Incompatible, Faulty, Addon, SectionCount };
    SReportSection sections[SectionCount] = {{QStringLiteral("<font color=\"#5fbf5f\">") + tr("Importierte Presets:")},
                                             {red + tr("Bereits vorhandene Presets:")},
                                             {red + tr("Inkompatible Presets:")},
                                             {red + tr("Fehlerhafte Presets:")},
                                             {red + tr("Zu Addons gehörende Presets:")}};
    const auto add = [&sections](int section, const QString &name) {
        // The name is the user's: in rich text it must stay text.
        sections[section].text += (section == Incompatible ? QStringLiteral("<br/> -  ") : QStringLiteral("<br/> - ")) +
                                  name.toHtmlEscaped();
        // Each file lands in exactly one block, so the counts add up to the number of chosen
        // files.
        ++sections[section].count;
    };

    // On this platform a backslash belongs to the name, so the path is taken as chosen.
    for (const QString &path : paths) {
        const QString name = path.section(QLatin1Char('/'), -1);
        const int code = checkImportPresetFile(path);
        // Codes 1 to 3 fall through to the default and are reported as faulty.
        switch (code) {
        case 0: {
            if (g_pShellServices && g_pShellServices->m_pHDRStatistic)
                g_pShellServices->m_pHDRStatistic->addValue(QStringLiteral("m_iPresetsImported"), 1);
            if (g_pShellServices)
                g_pShellServices->addUsageEvent(QStringLiteral("0603_PresetImport"));
            // The copy goes to the next free user preset file, so an imported file never
            // overwrites an existing preset.
            const QString target = createNewPresetFilePath();
            QString error;
            if (!Platform::CopyWholeFile(path, target, &error)) {
                GUI::Log(QStringLiteral("Preset could not be imported: ") + path + QStringLiteral(" ") + error);
                // When the copy fails, the file is logged and listed as faulty, and no box is
                // added.
                add(Faulty, name);
                break;
            }
            // A box is added for the copy, not for the chosen original.
            addPresetFromFile(target);
            add(Imported, name);
            break;
        }
        case 4:
            add(Incompatible, name);
            break;
        case 5:
            add(Present, name);
            break;
        case 6:
            add(Addon, name);
            break;
        default:
            add(Faulty, name);
            break;
        }
    }

    QString report;
    // A separator is placed only before a later non-empty block. For example, with two imported
    // files and one faulty file the report reads: imported block, "</font>", "<br/><br/>", faulty
    // block, with nothing trailing.
    for (int i = 0; i < SectionCount; ++i) {
        if (sections[i].count == 0)
            continue;
        report += sections[i].text + QStringLiteral("</font>");
        for (int k = i + 1; k < SectionCount; ++k)
            if (sections[k].count > 0) {
                report += QStringLiteral("<br/><br/>");
                break;
            }
    }
    // The category list is refilled after all imports so that categories brought in by the new
    // presets appear.
    FillFilterTagComboBoxFromPresets();

    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), report, QString(),
                      QStringLiteral("Ok"));
    // Screens narrower than 3840 pixels get the smaller buttons.
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    GUI::ExecModal(box);
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    // The loop keeps overwriting, so the last highlighted box is exported; nothing happens when
    // none is highlighted.
    HDRPresetGroupBox *selected = nullptr;
    for (HDRPresetGroupBox *box : m_vecPresetGroupBoxes)
        if (box->isHighlighted())
            selected = box;
    if (!selected)
        return;
    CPostProcessing *pp = selected->m_pPostProcessing;
    QString proposal = pp->GetDisplayText();
    if (proposal.isEmpty())
        proposal = tr("MyPreset");

    // The start folder plus the preset's display name becomes the proposed file name.
    QFileDialog dialog(this, tr("Preset exportieren"), presetDialogStartFolder() + QStringLiteral("/") + proposal,
                       iniFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectNameFilter(iniFilter());
    if (GUI::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return;
    if (g_pShellServices && g_pShellServices->m_pHDRStatistic)
        g_pShellServices->m_pHDRStatistic->addValue(QStringLiteral("m_iPresetsExported"), 1);
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0604_PresetExport"));
    // A failed save is only logged; the user gets no message.
    if (!pp->SaveAs(path, true))
        GUI::Log(QStringLiteral("Preset could not be exported: ") + path);
}
