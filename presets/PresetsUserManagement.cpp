// The user's own presets: numbering new files, adding, copying, deleting and reordering them.
#include "presets/HDRPresetsDockWidget.h"

#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "platform/Platform.h"
#include "postprocessing/PostProcessing.h"
#include "presets/HDRPresetGroupBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QGridLayout>

#include <algorithm>

namespace {

QString userPresetPath(const QString &folder, qint64 number)
{
    return folder + QStringLiteral("tavrelpp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0'));
}

// The folder a preset file lies in, for comparing two presets' homes.
QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

} // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString folder = Helper::PerUserFolder();
    QDir dir(folder, QStringLiteral("tavrelpp_vu_*.ini"), QDir::Name, QDir::Files | QDir::CaseSensitive);
    // Name order is not number order ("1000000" sorts before "999999") and not every name holds
    // a number, so every name that parses counts.
    qint64 next = 0;
    for (QString name : dir.entryList()) {
        name.remove(QStringLiteral("tavrelpp_vu_"));
        name.remove(QStringLiteral(".ini"));
        bool ok = false;
        const qint64 number = name.toLongLong(&ok, 10);
        if (ok && number >= 0 && number < 1000000000000LL)
            next = std::max(next, number + 1);
    }
    while (QFileInfo::exists(userPresetPath(folder, next)))
        ++next;
    return userPresetPath(folder, next);
}

HDRPresetGroupBox *HDRPresetsDockWidget::addPresetFromFile(const QString &path)
{
    HDRPresetGroupBox *box = createPresetGroupBox(path, true);
    EnableFilterButtons();
    if (m_vecFilterButtons[0]->isChecked() || m_vecFilterButtons[1]->isChecked()) {
        layoutPresetGroupBoxes();
    } else {
        m_bActivateOnFilter = false;
        if (m_vecFilterButtons[1]->isEnabled())
            m_vecFilterButtons[1]->click();
        else
            setAllVisibleStates(); // no user preset to show: the new box follows the current filter
        m_bActivateOnFilter = true;
    }
    box->reloadClicked(true, false);
    scrollToEnd();
    return box;
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(const QString &path) { addPresetFromFile(path); }

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, const QString &DisplayName)
{
    if (!pPresetGroupBox || std::find(m_vecPresetGroupBoxes.begin(), m_vecPresetGroupBoxes.end(), pPresetGroupBox) ==
                                m_vecPresetGroupBoxes.end())
        return;
    const QString path = createNewPresetFilePath();
    // The copy is the preset as it is now, with its own identity; the source keeps its own, so no
    // two files share a time stamp (project copies are matched by it).
    CPostProcessing *pp = pPresetGroupBox->m_pPostProcessing;
    const std::uint32_t stamp = pp->GetTimeStamp();
    const QString name = pp->GetDisplayName();
    const QString category = pp->GetCategory();
    pp->SetTimeStamp(std::uint32_t(Platform::CurrentDateTimeUtc().toSecsSinceEpoch()));
    pp->SetDisplayName(DisplayName);
    pp->SetCategory(QStringLiteral("user"));
    const bool written = pp->SaveAs(path, false);
    pp->SetTimeStamp(stamp);
    pp->SetDisplayName(name);
    pp->SetCategory(category);
    if (!written) {
        GUI::Log(QStringLiteral("Preset copy could not be written: ") + path);
        return;
    }
    addPresetFromFile(path);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    const auto it = std::find(m_vecPresetGroupBoxes.begin(), m_vecPresetGroupBoxes.end(), pPresetGroupBox);
    if (!pPresetGroupBox || it == m_vecPresetGroupBoxes.end())
        return;
    const bool highlighted = pPresetGroupBox->isHighlighted();
    const QString file = pPresetGroupBox->m_pPostProcessing->GetFilePath();
    // A file that stays would bring the preset back at the next start: the box stays with it.
    if (QFileInfo::exists(file) && !QFile::remove(file)) {
        GUI::Log(QStringLiteral("Preset file could not be removed: ") + file);
        return;
    }
    if (g_pShellServices)
        g_pShellServices->forgetPostProcessing(pPresetGroupBox->m_pPostProcessing);
    m_vecPresetGroupBoxes.erase(it);
    m_pGridLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    // The box may be inside its own command (its menu or its button) right now.
    pPresetGroupBox->deleteLater();

    EnableFilterButtons();
    if (m_vecFilterButtons[1]->isEnabled() || !m_vecFilterButtons[1]->isChecked()) {
        layoutPresetGroupBoxes();
        if (highlighted)
            activateFirstShownPreset();
    } else {
        m_vecFilterButtons[0]->click();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::movePreset(HDRPresetGroupBox *pPresetGroupBox, int direction)
{
    const auto it = std::find(m_vecPresetGroupBoxes.begin(), m_vecPresetGroupBoxes.end(), pPresetGroupBox);
    if (!pPresetGroupBox || it == m_vecPresetGroupBoxes.end() || !pPresetGroupBox->m_bEditable)
        return;
    const int count = int(m_vecPresetGroupBoxes.size());
    const int i = int(it - m_vecPresetGroupBoxes.begin());
    CPostProcessing *moved = pPresetGroupBox->m_pPostProcessing;
    const QString category = moved->GetCategory();
    const QString folder = folderOf(moved->GetFilePath());
    // Only a file of the same kind is rewritten: the program's own presets may be read-only and
    // another add-on's folder is not this preset's.
    int j = i + direction;
    for (; j >= 0 && j < count; j += direction) {
        const HDRPresetGroupBox *other = m_vecPresetGroupBoxes[std::size_t(j)];
        if (other->m_bEditable && other->m_pPostProcessing->GetCategory() == category &&
            folderOf(other->m_pPostProcessing->GetFilePath()) == folder)
            break;
    }
    if (j < 0 || j >= count)
        return;
    std::swap(m_vecPresetGroupBoxes[std::size_t(i)], m_vecPresetGroupBoxes[std::size_t(j)]);
    CPostProcessing *atI = m_vecPresetGroupBoxes[std::size_t(i)]->m_pPostProcessing;
    CPostProcessing *atJ = m_vecPresetGroupBoxes[std::size_t(j)]->m_pPostProcessing;
    const QString pathI = atJ->GetFilePath();
    atJ->SetFilePath(atI->GetFilePath());
    atI->SetFilePath(pathI);
    for (CPostProcessing *pp : {atI, atJ})
        if (!pp->Save(false))
            GUI::Log(QStringLiteral("Preset could not be written: ") + pp->GetFilePath());
    layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox) { movePreset(pPresetGroupBox, -1); }

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox) { movePreset(pPresetGroupBox, +1); }
