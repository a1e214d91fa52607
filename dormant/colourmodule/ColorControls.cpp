/*
 * Keeps an ordered list of colour layers inside a scroll area and is the one place that adds,
 * removes, moves, saves and loads them. The array m_Layers is the order: after every change
 * Renumber writes each position into the layer's m_iIndex and RebuildLayout refills the column in
 * that order, and that index is what a layer sends with its remove and move signals. Layer updates
 * are forwarded as SigUpdate, shortcut slots act on the open layer, picked colours go to the layer
 * that is picking, and the clipboard held here is shared by all layers. Layer files are QSettings
 * files with a version pair and one group per layer.
 */
#include "dormant/colourmodule/ColorControls.h"

#include "dormant/colourmodule/ColorLayer.h"
#include "dormant/colourmodule/ColorModuleDialog.h"
#include "dormant/colourmodule/ColorModuleImage.h"
#include "dormant/colourmodule/ColorModuleTypes.h"
#include "gui/Dialog.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "platform/SettingsFileCheck.h"
#include "platform/WholeFile.h"

#include <QtCore/QSettings>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace ColorModule {

namespace {

// Used both as the file filter and as the ending forced onto saved names.
const QLatin1String kExtension("cml");
// Key under which the shell services keep the last path a layer file was saved to or loaded from.
const QLatin1String kLastDialogPath("lastDialogPath");

// Shared by both move directions: every second move puts the pointer back.
bool g_bNudgeDown = true;

// The icon comes from the theme and is empty when the theme has none.
QPushButton *makeListButton(QWidget *parent, const char *icon, const QString &tooltip)
{
    auto *button = new GUI::CPushButton(parent, true);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setToolTip(tooltip);
    return button;
}

} // namespace

CScrollArea::CScrollArea(QWidget *parent) : GUI::CScrollArea(parent, false)
{
    // A new range can leave a remembered position pointing at other content, so any range change
    // forgets it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

void CScrollArea::VerticalRangeChanged(int, int) { m_iScrollPosition = -1; }

// -1 stands for no position, both before one is stored and after a range change. For example a
// remembered 120 with the bar's range now 0..80 is dropped and the bar stays where it is.
void CScrollArea::RestoreScrollPosition()
{
    QScrollBar *bar = verticalScrollBar();
    if (m_iScrollPosition < 0 || m_iScrollPosition < bar->minimum() || m_iScrollPosition > bar->maximum() ||
        m_iScrollPosition == bar->value())
        return;
    bar->setValue(m_iScrollPosition);
}

CColorControls::CColorControls(CColorModule *dialog, QWidget *parent) : CScrollArea(parent), m_pDialog(dialog)
{
    // Resizable, so the layer column follows the viewport's width.
    setWidgetResizable(true);
    m_pLayerWidget = new QWidget(this);
    auto *column = new QVBoxLayout(m_pLayerWidget);
    column->setContentsMargins(2, 2, 2, 2);
    auto *buttons = new QHBoxLayout;
    m_pAddButton = makeListButton(m_pLayerWidget, "CM_NewLayer", tr("Neuen Layer hinzufügen"));
    m_pSaveButton = makeListButton(m_pLayerWidget, "CM_save_layers", tr("Layer speichern"));
    m_pLoadButton = makeListButton(m_pLayerWidget, "CM_load_layers", tr("Layer laden"));
    buttons->addWidget(m_pAddButton);
    buttons->addStretch(1);
    buttons->addWidget(m_pSaveButton);
    buttons->addWidget(m_pLoadButton);
    column->addLayout(buttons);
    // Only layers go into this layout, so RebuildLayout can empty it without touching the button
    // row.
    m_pLayerLayout = new QVBoxLayout;
    m_pLayerLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayerLayout->setSpacing(4);
    column->addLayout(m_pLayerLayout);
    // The stretch below the layers keeps them at the top when the list is short.
    column->addStretch(1);
    setWidget(m_pLayerWidget);
    connect(m_pAddButton, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CColorControls::OnSaveLayerSettings);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CColorControls::OnLoadLayerSettings);
    // An empty list has nothing to save; UpdateControls enables the button once a layer exists.
    m_pSaveButton->setEnabled(false);
}

CColorControls::~CColorControls()
{
    // The layers signal the list while they go; disconnect them first.
    for (CColorLayer *layer : m_Layers)
        layer->disconnect(this);
}

// Out of range, including -1, gives null, so callers such as OnSCOpenLayer can pass any index.
CColorLayer *CColorControls::GetLayer(int index) const
{
    return index >= 0 && index < m_Layers.size() ? m_Layers[index] : nullptr;
}

void CColorControls::Renumber()
{
    // Each layer's m_iIndex must equal its position: the layer sends it with remove and move,
    // shows it as its title and uses it to name its settings group.
    for (int i = 0; i < m_Layers.size(); ++i)
        m_Layers[i]->m_iIndex = i;
}

bool CColorControls::AddLayer()
{
    // At the limit nothing is created, and the false return makes OnAddLayer skip opening and
    // tLoad stop.
    if (m_Layers.size() >= kMaxLayers)
        return false;
    auto *layer = new CColorLayer(this);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    // The mask signal is connected only when the dialog already has an image at the time the layer
    // is added.
    if (m_pDialog && m_pDialog->GetImage())
        connect(layer, &CColorLayer::SigSaveModifiedMask, m_pDialog->GetImage(), &CImage::OnSaveModifiedMask);
    m_Layers.append(layer);
    // Renumber before RebuildLayout, the same order every change of the array keeps.
    Renumber();
    RebuildLayout();
    return true;
}

bool CColorControls::RemoveLayer(int index)
{
    if (index < 0 || index >= m_Layers.size())
        return false;
    CColorLayer *layer = m_Layers[index];
    // Every receiver of each signal is dropped before the layer goes, so nothing it emits while it
    // is deleted reaches the list or the image.
    disconnect(layer, &CColorLayer::SigSaveModifiedMask, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigMoveDown, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigMoveUp, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigRemoveLayer, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigUpdate, nullptr, nullptr);
    m_Layers.remove(index);
    Renumber();
    RebuildLayout();
    // Deleted only after it has left the array and the layout, so neither still holds it when it
    // goes.
    delete layer;
    return true;
}

void CColorControls::RemoveAllLayers()
{
    // Taking the last layer each time means no remaining layer changes its index during the loop.
    while (!m_Layers.isEmpty())
        RemoveLayer(int(m_Layers.size()) - 1);
    // The clipboard is emptied too, which turns paste off for every later layer.
    m_Clipboard.SetDefaults();
    m_bClipboard = false;
}

bool CColorControls::SwapLayers(int a, int b)
{
    // Touches only the array; the callers renumber and relayout.
    const int n = int(m_Layers.size());
    if (a < 0 || b < 0 || a >= n || b >= n)
        return false;
    std::swap(m_Layers[a], m_Layers[b]);
    return true;
}

// Moves the pointer one pixel, down on one call and back up on the next, so repeated moves never
// leave it more than one pixel from where it started.
void CColorControls::NudgePointer()
{
    const QPoint pos = QCursor::pos();
    QCursor::setPos(pos.x(), pos.y() + (g_bNudgeDown ? 1 : -1));
    g_bNudgeDown = !g_bNudgeDown;
}

bool CColorControls::MoveLayerUp(int index)
{
    // Index 0 has nothing above it; for index 2 the layers at 1 and 2 change places.
    if (index < 1 || !SwapLayers(index - 1, index))
        return false;
    Renumber();
    RebuildLayout();
    NudgePointer();
    return true;
}

bool CColorControls::MoveLayerDown(int index)
{
    // The last index is refused by SwapLayers, since index + 1 then equals the count.
    if (index < 0 || !SwapLayers(index, index + 1))
        return false;
    Renumber();
    RebuildLayout();
    NudgePointer();
    return true;
}

void CColorControls::RebuildLayout()
{
    // takeAt hands back only layout items; deleting them leaves the layer widgets alive, and they
    // are added again in array order.
    while (QLayoutItem *item = m_pLayerLayout->takeAt(0))
        delete item;
    for (CColorLayer *layer : m_Layers)
        m_pLayerLayout->addWidget(layer, 0, Qt::AlignLeft);
    m_pLayerLayout->update();
}

void CColorControls::EndAllPicks()
{
    // A layer's update can reach the dialog and the list again: walk a copy.
    const CLayerArray layers = m_Layers;
    for (CColorLayer *layer : layers)
        layer->EndPick();
}

void CColorControls::UpdateControls(unsigned int flags)
{
    for (CColorLayer *layer : m_Layers) {
        if (layer->m_bOpen && layer->m_pColorImage) {
            CColorImage *wheel = layer->m_pColorImage;
            // Each update is called first and its result ORed in after, so every one runs even
            // when an earlier one already reported a change, and the wheel repaints at most once.
            bool changed = wheel->UpdateHoverMarker();
            changed = wheel->UpdateDrag() || changed;
            // The background and colour images are rebuilt only when the caller asks for wheels.
            if (flags & eCMU_WHEELS) {
                changed = wheel->UpdateBackgroundImage() || changed;
                changed = wheel->UpdateColorImage() || changed;
            }
            if (changed)
                wheel->repaint();
        }
        layer->UpdateControls();
    }
    m_pAddButton->setEnabled(m_Layers.size() < kMaxLayers);
    m_pSaveButton->setEnabled(!m_Layers.isEmpty());

    // While the dialog picks, the whole list is disabled. When the state already matches, nothing
    // happens: enabled and not picking returns here.
    const bool picking = m_bDisableWhilePicking && m_pDialog && m_pDialog->IsPicking();
    const bool enabled = !testAttribute(Qt::WA_Disabled);
    if (enabled == !picking)
        return;
    if (picking) {
        // The position is taken before disabling and the bar set back after either change; a range
        // change in between clears it and nothing is restored.
        m_iScrollPosition = verticalScrollBar()->value();
        setEnabled(false);
    } else {
        setEnabled(true);
    }
    RestoreScrollPosition();
}

// Copies each layer's settings, first layer first.
CLayerSettingsArray CColorControls::GetLayerSettings() const
{
    CLayerSettingsArray settings;
    for (const CColorLayer *layer : m_Layers)
        settings.append(layer->m_Settings);
    return settings;
}

CColorLayer *CColorControls::GetOpenLayer() const
{
    for (CColorLayer *layer : m_Layers)
        if (layer->m_bOpen)
            return layer;
    return nullptr;
}

CColorLayer *CColorControls::GetPickingSrcLayer() const
{
    for (CColorLayer *layer : m_Layers)
        if (layer->m_bPickSrc)
            return layer;
    return nullptr;
}

CColorLayer *CColorControls::GetPickingDstLayer() const
{
    for (CColorLayer *layer : m_Layers)
        if (layer->m_bPickDst)
            return layer;
    return nullptr;
}

CColorLayer *CColorControls::GetActiveOpenLayer() const
{
    CColorLayer *layer = GetOpenLayer();
    return layer && layer->m_Settings.m_bActive ? layer : nullptr;
}

bool CColorControls::IsPickingSrcColor() const { return GetPickingSrcLayer() != nullptr; }
bool CColorControls::IsPickingDstColor() const { return GetPickingDstLayer() != nullptr; }

// Only an open layer that is also active can show its mask.
bool CColorControls::IsShowModifiedMask() const
{
    const CColorLayer *layer = GetActiveOpenLayer();
    return layer && layer->m_Settings.m_bShowModifiedMask;
}

void CColorControls::OnUpdate(unsigned int flags) { emit SigUpdate(flags); }

// The new layer is opened, which closes whichever layer was open before.
void CColorControls::OnAddLayer()
{
    if (AddLayer())
        m_Layers.last()->OnOpen(true);
}

void CColorControls::OnSCNewLayer() { OnAddLayer(); }

// Nothing changes without confirmation, and the list update is sent only when the index was valid
// and the layer removed.
void CColorControls::OnRemoveLayer(int index)
{
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    if (RemoveLayer(index))
        emit SigUpdate(kUpdateLayerList);
}

void CColorControls::OnMoveLayerUp(int index)
{
    if (MoveLayerUp(index))
        emit SigUpdate(kUpdateLayerList);
}

void CColorControls::OnMoveLayerDown(int index)
{
    if (MoveLayerDown(index))
        emit SigUpdate(kUpdateLayerList);
}

// On the first source pick the colour also becomes the reset values and activates the layer; if
// the destination was never set either, it copies the source and takes that as its reset. On later
// picks the reset values are taken from the colour before the pick, so a reset returns to the
// previous one.
void CColorControls::OnSetSrcColor(const QColor &color, const QPointF &position)
{
    if (CColorLayer *layer = GetPickingSrcLayer()) {
        SLayerSettings &s = layer->m_Settings;
        if (s.m_bSrcFirstSet) {
            s.SetSrcColor(color, position);
            layer->SetSrcResetValues();
            s.m_bActive = true;
            if (s.m_bDstFirstSet) {
                s.m_fDstHue = std::clamp(s.m_fSrcHue, 0.0f, 1.0f);
                s.m_fDstSat = std::clamp(s.m_fSrcSat, 0.0f, 1.0f);
                s.m_fDstVal = std::clamp(s.m_fSrcVal, 0.0f, 1.0f);
                layer->SetDstResetValues();
                s.m_bDstFirstSet = false;
            }
            s.m_bSrcFirstSet = false;
        } else {
            layer->SetSrcResetValues();
            s.SetSrcColor(color, position);
        }
    }
    // Every pick ends and the update goes out even when no layer was picking.
    EndAllPicks();
    emit SigUpdate(kUpdateLayerValue);
}

void CColorControls::OnSetDstColor(const QColor &color, const QPointF &position)
{
    if (CColorLayer *layer = GetPickingDstLayer()) {
        SLayerSettings &s = layer->m_Settings;
        // Same order as the source: the first colour sets its own reset values, later ones keep
        // the colour before them as reset.
        if (s.m_bDstFirstSet) {
            s.SetDstColor(color, position);
            layer->SetDstResetValues();
            s.m_bDstFirstSet = false;
        } else {
            layer->SetDstResetValues();
            s.SetDstColor(color, position);
        }
    }
    EndAllPicks();
    emit SigUpdate(kUpdateLayerValue);
}

// Toggles the layer at the index; an index outside the list does nothing.
void CColorControls::OnSCOpenLayer(int index)
{
    if (CColorLayer *layer = GetLayer(index))
        layer->OnOpen(!layer->m_bOpen);
}

void CColorControls::OnSCDeleteLayer()
{
    if (CColorLayer *layer = GetOpenLayer())
        OnRemoveLayer(layer->m_iIndex);
}

void CColorControls::OnSCPickSourceColor()
{
    // Source picks need only an open layer, since the first pick activates it; destination,
    // invert, copy, paste, mask and reset need it active as well.
    CColorLayer *layer = GetOpenLayer();
    if (layer && !layer->m_bPickSrc)
        layer->OnPickSrcColor(true);
}

void CColorControls::OnSCPickDestinationColor()
{
    CColorLayer *layer = GetActiveOpenLayer();
    if (layer && !layer->m_bPickDst)
        layer->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection()
{
    if (CColorLayer *layer = GetActiveOpenLayer())
        layer->OnInvert(!layer->m_Settings.m_bInverted);
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer *layer = GetActiveOpenLayer())
        layer->OnCopy();
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer *layer = GetActiveOpenLayer())
        layer->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer *layer = GetActiveOpenLayer())
        layer->OnShowModifiedMask(!layer->m_Settings.m_bShowModifiedMask);
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer *layer = GetActiveOpenLayer())
        layer->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer *layer = GetActiveOpenLayer())
        layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    if (CColorLayer *layer = GetOpenLayer())
        layer->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer *layer = GetOpenLayer())
        layer->OnMoveDown();
}

void CColorControls::tSave(QSettings &settings) const
{
    std::printf("ColorModule::CColorControls::tSave()\n");
    std::fflush(stdout);
    // The count goes first; tLoad reads it before any layer group.
    settings.setValue(QStringLiteral("Layer"), int(m_Layers.size()));
    for (const CColorLayer *layer : m_Layers)
        layer->SaveSettings(settings);
}

void CColorControls::tLoad(QSettings &settings)
{
    std::printf("ColorModule::CColorControls::tLoad()\n");
    std::fflush(stdout);
    RemoveAllLayers();
    // The count comes from outside: never more layers than the list holds.
    const int count = std::clamp(settings.value(QStringLiteral("Layer"), 0).toInt(), 0, kMaxLayers);
    // Each added layer is last and numbered i, so it reads group Layer i: a count of 3 loads
    // Layer0, Layer1 and Layer2. A failed add ends the loop.
    for (int i = 0; i < count; ++i) {
        if (!AddLayer())
            break;
        m_Layers.last()->LoadSettings(settings);
    }
}

QString CColorControls::GetDialogFolder() const
{
    QString folder = g_pOptionsWindow ? g_pOptionsWindow->getProjectFilesPath() : QString();
    if (folder.isEmpty() && g_pShellServices)
        folder = g_pShellServices->loadLastSaveFormatValue(kLastDialogPath);
    return folder;
}

void CColorControls::OnSaveLayerSettings()
{
    // Exceptions from the dialogs or the writer are shown, not passed on.
    try {
        const QString folder = GetDialogFolder();
        QString path = GUI::GetSaveFileName(this, tr("Layer speichern"), folder + QLatin1Char('/') + tr("Meine Layer"),
                                            QStringLiteral("*.%1").arg(kExtension), kExtension, QString());
        if (path.isEmpty())
            return;
        // This platform's dialog does not add the ending, and the load filter would not list the file.
        if (!path.endsWith(QLatin1Char('.') + kExtension, Qt::CaseInsensitive))
            path += QLatin1Char('.') + kExtension;
        // The path is remembered before writing, so it is kept even when the write fails.
        if (g_pShellServices)
            g_pShellServices->saveLastSaveFormatValue(path, kLastDialogPath, true);
        QString error;
        // The file is cleared and begins with version 1.0, which LoadLayerFile checks, before the
        // layers are written.
        const bool written = Platform::WriteSettingsFile(path, [this](QSettings &settings) {
            settings.clear();
            settings.setValue(QStringLiteral("VersionMajor"), 1);
            settings.setValue(QStringLiteral("VersionMinor"), 0);
            tSave(settings);
        }, &error);
        // A failed write is only logged; the user sees no message.
        if (!written)
            GUI::Log(QStringLiteral("ColorModule::CColorControls::OnSaveLayerSettings() -> ") + error);
    } catch (const std::exception &exception) {
        GUI::ShowSystemError(exception);
    }
}

bool CColorControls::LoadLayerFile(const QString &path)
{
    QString reason;
    // Plain values, floats of both Qt generations (135, 38) and the positions (26) only.
    if (!SettingsFileCheck::IsSafe(path, {135, 38, 26}, &reason)) {
        GUI::Log(QStringLiteral("ColorModule::CColorControls::LoadLayerFile() -> ") + reason);
        GUI::ShowMessageBox(this, tr("Layer laden"),
                            tr("Die Datei ist keine gültige Layer-Datei und wurde nicht geladen."), tr("Ok"), true);
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    // A missing major version reads as -1, and any major but 1 returns false before a single layer
    // is removed. The minor version is read and not used.
    const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt();
    settings.value(QStringLiteral("VersionMinor"), -1).toInt();
    if (major != 1)
        return false;
    RemoveAllLayers();
    tLoad(settings);
    emit SigUpdate(kUpdateLayerList);
    return true;
}

void CColorControls::OnLoadLayerSettings()
{
    try {
        // The overwrite question is asked only when layers exist.
        if (!m_Layers.isEmpty() &&
            !GUI::SecurityQuery(this, tr("Layer laden"), tr("Sollen bestehende Layer wirklich überschrieben werden?"),
                                tr("Ja"), tr("Nein"), true, true))
            return;
        const QString folder = GetDialogFolder();
        QFileDialog dialog(this, tr("Layer einladen"), folder, tr("Layer (*.%1)").arg(kExtension));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // A cancelled dialog or an empty selection ends here without touching the layers.
        if (GUI::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString path = dialog.selectedFiles().constFirst();
        if (path.isEmpty())
            return;
        // The chosen path is remembered even if the file is then refused.
        if (g_pShellServices)
            g_pShellServices->saveLastSaveFormatValue(path, kLastDialogPath, true);
        LoadLayerFile(path);
    } catch (const std::exception &exception) {
        GUI::ShowSystemError(exception);
    }
}

} // namespace ColorModule
