/*
 * Shows one preset as a group box: a preview label with a rendered thumbnail, plus small command
 * buttons that start hidden and are reached through a right-click menu. Each box owns a
 * CPostProcessing loaded from a preset file; setPresetFile and reloadClicked read the file, while
 * rename and save write it. Previews are rendered through the shared preview result slot:
 * renderPreview fills it from the current exposure series at the label's size and runs the preset,
 * then the box turns it into a pixmap. Copy, delete, move and label clicks are passed to the owner
 * as signals.
 */
#include "presets/HDRPresetGroupBox.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "gui/ScreenStep.h"
#include "gui/ShellServices.h"
#include "postprocessing/PostProcessing.h"
#include "gui/Tooltip.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// Without an options window, no confirmation is asked.
bool safetyQueries() { return g_pOptionsWindow && g_pOptionsWindow->alwaysShowSafetyQueries(); }

} // namespace

QSize HDRPresetGroupBox::labelSize(int screenWidth)
{
    const int s = GUI::ScreenStep(screenWidth);
    // Integer arithmetic. For example, s = 40 gives 274×200, and s = 0 gives 234×170.
    return QSize(s + 234, 3 * s / 4 + 170);
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget *parent, bool bEditable) : QGroupBox(parent), m_bEditable(bEditable)
{
    // Owned by the box and deleted in the destructor.
    m_pPostProcessing = new CPostProcessing();

    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPreviewLabel = new HDRExposureLabel(this);
    m_pPreviewLabel->setFixedSize(labelSize(MP_UI_GetScreenWidth()));
    m_pPreviewLabel->m_bKeepSelected = true;
    m_pPreviewLabel->m_iBorderWidth = 3;
    // Lets eventFilter catch right clicks on the label.
    m_pPreviewLabel->installEventFilter(this);
    layout->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    m_pCopyButton = addButton(QStringLiteral("PresetCopy"), tr("Duplizieren"));
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    m_pResetButton = addButton(QStringLiteral("PresetToDefault"), tr("Zurücksetzen"));
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPresetGroupBox::reloadButtonClicked);
    // Non-editable boxes leave the save, rename and delete pointers null, and every later use
    // checks for that.
    if (bEditable) {
        m_pSaveButton = addButton(QStringLiteral("PresetSave"), tr("Einstellungen speichern"));
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = addButton(QStringLiteral("PresetEdit"), tr("Umbenennen"));
        connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = addButton(QStringLiteral("PresetDelete"), tr("Löschen"));
        connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);
    }
    hideButtons();

    setStyleSheet((GUI::LargeScreen() ? QStringLiteral("QGroupBox {  padding-top: 13px;  padding-bottom: -7px; }")
                                 : QStringLiteral("QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }")) +
                  QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
}

HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

QPushButton *HDRPresetGroupBox::addButton(const QString &icon, const QString &text)
{
    auto *button = new QPushButton(this);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(GUI::TooltipHtml(text));
    button->setMaximumSize(18, GUI::LargeScreen() ? 26 : 18);
    return button;
}

void HDRPresetGroupBox::hideButtons()
{
    // Null buttons of non-editable boxes are skipped.
    for (QPushButton *button : {m_pCopyButton, m_pResetButton, m_pSaveButton, m_pRenameButton, m_pDeleteButton})
        if (button)
            button->hide();
    m_pPreviewLabel->updateStyle(false);
}

void HDRPresetGroupBox::setPresetFile(const QString &path)
{
    // The file name decides: a folder named with "_vu_" makes no preset the user's.
    m_bUserPreset = path.section(QLatin1Char('/'), -1).contains(QLatin1String("_vu_"));
    if (m_pRenameButton)
        m_pRenameButton->hide();
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->hide();
    }
    if (m_pDeleteButton)
        m_pDeleteButton->hide();
    m_pPostProcessing->SetFilePath(path);
    // The title is set even when loading fails; the owner can check m_bLoadFailed.
    m_bLoadFailed = !m_pPostProcessing->Load();
    setTitle(m_pPostProcessing->GetDisplayText());
}

void HDRPresetGroupBox::setHighlighted(bool highlighted) { m_pPreviewLabel->setHighlighted(highlighted); }

bool HDRPresetGroupBox::isHighlighted() const { return m_pPreviewLabel->isHighlighted(); }

void HDRPresetGroupBox::clearPreview() { m_pPreviewLabel->clear(); }

void HDRPresetGroupBox::setResetEnabled(bool enabled) { m_pResetButton->setEnabled(enabled); }

bool HDRPresetGroupBox::renderPreview(CPostProcessing *pp, CExposureSeries *series, HDRPresetGroupBox *box)
{
    if (!pp || !series)
        return false;
    const uint16_t *source = series->m_pPreviewImage;
    int width = series->m_iPreviewWidth;
    int height = series->m_iPreviewHeight;
    // Without a preview image, the series' current full image is used.
    if (!source) {
        source = series->CurrentImage();
        width = series->CurrentWidth();
        height = series->CurrentHeight();
    }
    pp->SetExposureSeries(series);
    // With no box, the default label size is used, and the result stays in the preview slot for
    // the caller.
    const QSize label = box ? box->m_pPreviewLabel->size() : labelSize(MP_UI_GetScreenWidth());
    // On failure, the label keeps its old pixmap.
    if (!CPostProcessing::PrepareResultBuffer(source, width, height, label.width(), label.height(), true))
        return false;
    // Receives the series' full width and height, while the buffer holds the smaller fitted image.
    pp->Process(series->m_iWidth, series->m_iHeight, true);
    if (box)
        box->updatePreviewFromResult();
    return true;
}

bool HDRPresetGroupBox::calculatePreview()
{
    // Returns false when there is no current exposure series.
    return renderPreview(m_pPostProcessing, g_pCurrentExposureSeries, this);
}

void HDRPresetGroupBox::updatePreviewFromResult()
{
    // Reads the preview slot without measuring a border, which also resets the shared border
    // colour.
    const QPixmap thumbnail = CPostProcessing::CreateResultPixmap(false, true);
    if (!thumbnail.isNull())
        m_pPreviewLabel->setPixmap(thumbnail);
}

void HDRPresetGroupBox::countAndReport(const char *counter, const char *event)
{
    // Either argument may be null to skip that part.
    if (g_pShellServices && g_pShellServices->m_pHDRStatistic && counter)
        g_pShellServices->m_pHDRStatistic->addValue(QString::fromLatin1(counter), 1);
    if (g_pShellServices && event)
        g_pShellServices->addUsageEvent(QString::fromLatin1(event));
}

bool HDRPresetGroupBox::askYesNo(const QString &title, const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(GUI::LargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    GUI::ExecModal(box);
    // Any way of closing other than Yes counts as no.
    return box.isYesClicked();
}

bool HDRPresetGroupBox::askName(const QString &title, const QString &label, const QString &proposal, QString *name)
{
    HDRInputDialog dialog(this, title, label, proposal, tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(GUI::LargeScreen()
                             ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                             : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    dialog.setModal(true);
    if (GUI::ExecModal(dialog) != QDialog::Accepted)
        return false;
    *name = dialog.textValue();
    return true;
}

// Re-emits the click with this box, so receivers know which preset was clicked.
void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::copyClicked()
{
    QString name;
    if (!askName(tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                 m_pPostProcessing->GetTranslatedName() + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")"),
                 &name))
        return;
    // Counted only after a name is accepted; the receiver of the signal makes the copy.
    countAndReport("m_iPresetCreated", "0605_PresetCreated");
    emit copyPresetClicked(this, name);
}

void HDRPresetGroupBox::deleteClicked()
{
    // The question is asked only when safety queries are switched on.
    if (safetyQueries() &&
        !askYesNo(tr("Voreinstellung löschen"),
                  tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?").arg(m_pPostProcessing->GetTranslatedName())))
        return;
    countAndReport("m_iPresetDeleted", "0606_PresetDeleted");
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::renameClicked()
{
    QString name;
    if (!askName(tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                 m_pPostProcessing->GetTranslatedName(), &name))
        return;
    countAndReport("m_iPresetRenamed", "0607_PresetRenamed");
    m_pPostProcessing->SetDisplayName(name);
    // Saved at once, so reset and save are disabled because the file now matches.
    m_pPostProcessing->Save(false);
    setTitle(m_pPostProcessing->GetDisplayText());
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::saveClicked()
{
    m_pPostProcessing->Save(false);
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    if (askforreload && safetyQueries() &&
        !askYesNo(tr("Voreinstellung zurücksetzen"), tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                                                          .arg(m_pPostProcessing->GetTranslatedName())))
        return;
    m_bLoadFailed = !m_pPostProcessing->Load();
    // bForceUpdate is passed on as the source-changed flag of the preset.
    m_pPostProcessing->m_bSourceChanged = bForceUpdate;
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    // Emitting the click lets the owner apply the reloaded preset.
    emit labelClicked(this);
    setHighlighted(true);
}

void HDRPresetGroupBox::reloadButtonClicked()
{
    reloadClicked(true, true);
    // This records only the usage event, no counter.
    countAndReport(nullptr, "0608_PresetToDefault");
}

void HDRPresetGroupBox::moveUpClicked()
{
    countAndReport("m_iPresetResorted", nullptr);
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    countAndReport("m_iPresetResorted", nullptr);
    emit movePresetDownClicked(this);
}

QMenu *HDRPresetGroupBox::createCommandMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const struct {
        QPushButton *button;
        QString text;
    } items[] = {{m_pResetButton, tr("Zurücksetzen")},
                 {m_pSaveButton, tr("Einstellungen speichern")},
                 {m_pRenameButton, tr("Umbenennen")},
                 // The preset management: a copy of any preset, deleting what the user may change,
                 // and below the order of the user's own presets.
                 {m_pCopyButton, tr("Duplizieren")},
                 {m_pDeleteButton, tr("Löschen")}};
    for (const auto &item : items) {
        if (!item.button)
            continue;
        QAction *action = menu->addAction(item.button->icon(), item.text);
        // Each action mirrors its button's enabled state at the moment the menu is built.
        action->setEnabled(item.button->isEnabled());
        // The button's own click runs its slot, so menu and button cannot drift apart.
        QPushButton *button = item.button;
        // The button is the connection context, so the connection ends with the button.
        connect(action, &QAction::triggered, button, [button] { button->click(); });
    }
    // Reordering is offered for user presets only.
    if (m_bUserPreset) {
        connect(menu->addAction(tr("Nach oben")), &QAction::triggered, this, &HDRPresetGroupBox::moveUpClicked);
        connect(menu->addAction(tr("Nach unten")), &QAction::triggered, this, &HDRPresetGroupBox::moveDownClicked);
    }
    return menu;
}

bool HDRPresetGroupBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pPreviewLabel && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // The right button opens the commands and neither applies nor selects the preset.
        QMenu *menu = createCommandMenu(this);
        // The menu is parented to the box and popup() does not block; without this, every right
        // click would leave a menu alive until the box is destroyed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        // Returning true consumes the press, so the label never sees it.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}
