/*
 * Shows the user texture slots as a grid of thumbnails, together with a row that loads, saves or
 * resets the whole texture database. Thumbnail position i stands for slot kFirstSlot + i. The
 * shell services do every file operation, and each change is followed by UpdateThumbnails. The
 * database row hides its load, save and reset buttons until its set button opens the row. A
 * single-shot timer, restarted on each tick, fades the empty thumbnails in steps whenever the
 * selector is shown or refreshed.
 */
#include "dormant/selectivepainter/SePa_Selector.h"

#include "dormant/selectivepainter/SePa_TextureThumbnail.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "engine/core/MP_Settings.h"
#include "gui/Dialog.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtCore/QTimer>
#include <algorithm>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

// Result of the main window's file operations: the file cannot be opened, read or written, or is
// not a texture database.
constexpr int kFileFailure = -3;

QIcon silkIcon(const QString &name)
{
    // Builds the resource path of a 16 x 16 icon from its name, with ".png" appended.
    return QIcon(QStringLiteral(":/icons/silk/16x16/%1.png").arg(name));
}

GUI::CPushButton *makeSetButton(QWidget *parent, const QString &icon, const QString &tooltip)
{
    auto *button = new GUI::CPushButton(parent);
    // The disabled icon has the same name with the suffix "_disabled".
    button->SetIcons(silkIcon(icon), silkIcon(icon + QStringLiteral("_disabled")));
    button->setIcon(silkIcon(icon));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(28, 28);
    button->setToolTip(tooltip);
    return button;
}

} // namespace

// ---- CSePa_TextureDatabaseControls ----

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector *selector, QWidget *parent)
    : QWidget(parent), m_pSelector(selector), m_pLoadCapsule(new GUI::CPushButtonHideCapsule(this)),
      m_pSaveCapsule(new GUI::CPushButtonHideCapsule(this)), m_pResetCapsule(new GUI::CPushButtonHideCapsule(this))
{
    // The set button stays outside the capsules. Load, save and reset each go into their own
    // capsule, so UpdateControls can show or hide them as a row.
    GUI::CPushButton *setButton = makeSetButton(this, QStringLiteral("SP_tdb"), tr("tooltip Texturdatenbank"));
    m_pSetButton = setButton;
    GUI::CPushButton *load = makeSetButton(this, QStringLiteral("SP_tdb_load"), tr("tooltip Texturdatenbank laden"));
    GUI::CPushButton *save =
        makeSetButton(this, QStringLiteral("SP_tdb_save"), tr("tooltip Texturdatenbank speichern"));
    GUI::CPushButton *reset =
        makeSetButton(this, QStringLiteral("SP_tdb_default"), tr("tooltip Texturdatenbank zurücksetzen"));
    m_pLoadCapsule->AddObject(load);
    m_pSaveCapsule->AddObject(save);
    m_pResetCapsule->AddObject(reset);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pSetButton);
    layout->addWidget(m_pLoadCapsule);
    layout->addWidget(m_pSaveCapsule);
    layout->addWidget(m_pResetCapsule);

    // The set button opens the row; each set button closes it again before its action runs.
    connect(setButton, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    // Builds a slot that first closes the row and then calls the given selector action through its
    // member pointer.
    const auto closeThen = [this](void (CSePa_Selector::*action)()) {
        return [this, action] {
            OnHideSetControls();
            (m_pSelector->*action)();
        };
    };
    connect(load, &QPushButton::clicked, this, closeThen(&CSePa_Selector::OnLoadSet));
    connect(save, &QPushButton::clicked, this, closeThen(&CSePa_Selector::OnSaveSet));
    connect(reset, &QPushButton::clicked, this, closeThen(&CSePa_Selector::OnResetSet));
    // Applies the initial m_bShown to the set button and the capsules.
    UpdateControls();
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bShown = true;
    UpdateControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bShown = false;
    UpdateControls();
}

void CSePa_TextureDatabaseControls::UpdateControls()
{
    m_pSetButton->setEnabled(!m_bShown);
    // Object 0 is the capsule's only button; -1 shows none of them. The set button is disabled
    // while the row is open.
    const int object = m_bShown ? 0 : -1;
    m_pLoadCapsule->ShowObject(object);
    m_pSaveCapsule->ShowObject(object);
    m_pResetCapsule->ShowObject(object);
    // A hidden capsule keeps its button disabled; saving and resetting need a texture.
    const bool any = m_pSelector && m_pSelector->HasAnyTexture();
    if (QPushButton *save = m_pSaveCapsule->GetObject(0))
        save->setEnabled(m_bShown && any);
    if (QPushButton *reset = m_pResetCapsule->GetObject(0))
        reset->setEnabled(m_bShown && any);
}

// ---- CSePa_Selector ----

CSePa_Selector::CSePa_Selector(CSelectivePainter *window, QWidget *parent)
    : QWidget(parent), m_pWindow(window), m_pDimTimer(new QTimer(this))
{
    // Thumbnails are laid out row by row, with m_iGrid1 per row. With m_iGrid1 = 4, position 5
    // lands in row 1, column 1.
    m_iThumbnailCount = m_iGrid1 * m_iGrid2;
    auto *grid = new QGridLayout;
    grid->setSpacing(4);
    for (int i = 0; i < m_iThumbnailCount; ++i) {
        auto *thumbnail = new CSePa_TextureThumbnail(this);
        m_Thumbnails.push_back(thumbnail);
        grid->addWidget(thumbnail, i / m_iGrid1, i % m_iGrid1);
        // Each lambda captures its own position i by value, so every thumbnail reports its own
        // position.
        connect(thumbnail, &QPushButton::clicked, this, [this, i] { OnTextureSelect(i); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigLoad, this, [this, i] { OnTextureLoad(i); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigSave, this, [this, i] { OnTextureSave(i); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigDelete, this, [this, i] { OnTextureDelete(i); });
    }
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this, this);
    auto *closeButton = new QPushButton(tr("Schließen"), this);
    connect(closeButton, &QPushButton::clicked, this, &CSePa_Selector::OnClose);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_pDatabaseControls);
    bottom->addStretch(1);
    bottom->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addStretch(1);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(grid);
    centred->addStretch(1);
    layout->addLayout(centred);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // The timer is single-shot and UpdateDimming restarts it, so each tick waits for the one
    // before it.
    m_pDimTimer->setSingleShot(true);
    m_pDimTimer->setInterval(kDimIntervalMs);
    connect(m_pDimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

IShellServices *CSePa_Selector::Shell() const
{
    return m_pWindow ? m_pWindow->GetShell() : nullptr;
}

CSePa_TextureThumbnail *CSePa_Selector::GetThumbnail(int position) const
{
    return IsValidPosition(position) ? m_Thumbnails[size_t(position)] : nullptr;
}

QString CSePa_Selector::GetBorderStyle() const
{
    // The frame colour is packed as 0xRRGGBB. For example 0x336699 becomes rgb(51, 102, 153).
    const int color = MP_UI_GetFrameColor(1);
    return QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
        .arg((color >> 16) & 0xFF)
        .arg((color >> 8) & 0xFF)
        .arg(color & 0xFF);
}

void CSePa_Selector::UpdateThumbnails()
{
    IShellServices *shell = Shell();
    const QString border = GetBorderStyle();
    m_bAnyTexture = false;
    for (int i = 0; i < m_iThumbnailCount; ++i) {
        CSePa_TextureThumbnail *thumbnail = m_Thumbnails[size_t(i)];
        // Positions whose slot lies past kLastSlot are cleared and disabled.
        const int slot = kFirstSlot + i;
        thumbnail->SetOpacity(1.0f);
        if (slot <= kLastSlot) {
            const bool exists = shell && shell->userTextureExists(slot);
            // m_bAnyTexture is recomputed here. The database row and the load query both read it.
            m_bAnyTexture = m_bAnyTexture || exists;
            const QString style = exists ? border : QString();
            // The style sheet is reset only when it changes; slots without a texture get none.
            if (thumbnail->styleSheet() != style)
                thumbnail->setStyleSheet(style);
            SSePa_ThumbnailSource source;
            source.m_bSelected = slot == m_iSelectedTexture;
            source.m_bHasTexture = exists;
            source.m_iTextureIndex = slot;
            thumbnail->SetTextureSource(source);
            thumbnail->setEnabled(true);
        } else {
            thumbnail->ClearSource();
            thumbnail->setEnabled(false);
        }
    }
    // The save and reset buttons depend on m_bAnyTexture, which was just recomputed.
    m_pDatabaseControls->UpdateControls();
    // The refresh made every thumbnail opaque: fade the empty ones again.
    if (isVisible())
        StartDimming(1.0f, kDimTarget);
}

void CSePa_Selector::HideThumbnailButtons()
{
    // Hides every button of every thumbnail.
    for (CSePa_TextureThumbnail *thumbnail : m_Thumbnails)
        for (int b = 0; b < thumbnail->GetButtonCount(); ++b)
            thumbnail->GetButton(b)->Hide();
}

bool CSePa_Selector::IsCorner(int position) const
{
    // Positions 0, m_iGrid2 - 1, m_iGrid1 * (m_iGrid2 - 1) and the last position count as corners.
    // A 4 x 4 grid gives 0, 3, 12 and 15.
    return position == 0 || position == m_iGrid2 - 1 || position == m_iGrid1 * (m_iGrid2 - 1) ||
           position == m_iGrid1 * m_iGrid2 - 1;
}

void CSePa_Selector::StartDimming(float from, float to)
{
    m_fDimLevel = from;
    m_fDimTarget = to;
    m_pDimTimer->start();
}

void CSePa_Selector::OnDimTimeot()
{
    // Reaching the target returns without restarting the timer, which ends the fade.
    if (m_fDimLevel == m_fDimTarget)
        return;
    const float step = 0.2f;
    // The level moves 0.2 per tick and never overshoots. From 1.0 toward 0.3 the ticks give about
    // 0.8, 0.6, 0.4, then 0.3.
    if (m_fDimLevel < m_fDimTarget)
        m_fDimLevel = std::min(m_fDimLevel + step, m_fDimTarget);
    else
        m_fDimLevel = std::max(m_fDimLevel - step, m_fDimTarget);
    UpdateDimming();
}

void CSePa_Selector::UpdateDimming()
{
    IShellServices *shell = Shell();
    for (int i = 0; i < m_iThumbnailCount && kFirstSlot + i <= kLastSlot; ++i) {
        const bool exists = shell && shell->userTextureExists(kFirstSlot + i);
        // Thumbnails with a texture and the corner positions stay fully opaque; every other
        // position takes the current level.
        m_Thumbnails[size_t(i)]->SetOpacity(exists || IsCorner(i) ? 1.0f : m_fDimLevel);
    }
    update();
    m_pDimTimer->start();
}

void CSePa_Selector::showEvent(QShowEvent *event)
{
    // Every time the selector is shown, the database row starts closed and the fade restarts from
    // opaque.
    m_pDatabaseControls->OnHideSetControls();
    StartDimming(1.0f, kDimTarget);
    QWidget::showEvent(event);
}

void CSePa_Selector::hideEvent(QHideEvent *event)
{
    // Stops the timer, so no fade ticks run while the selector is hidden.
    m_pDimTimer->stop();
    QWidget::hideEvent(event);
}

void CSePa_Selector::NotifyFileFailure(int result, const QString &title, const QString &text)
{
    // Only kFileFailure shows a message; success and any other code stay silent.
    if (result == kFileFailure)
        GUI::ShowMessageBox(this, title, text, tr("Ok"), true);
}

void CSePa_Selector::OnTextureSelect(int iIdx)
{
    GUI::Log(QStringLiteral("CSePa_Selector::OnTextureSelect() -> %1").arg(iIdx));
    // Emits the thumbnail's slot, not its position, and closes even when the position is not
    // valid.
    if (IsValidPosition(iIdx))
        emit SigTextureSelect(m_Thumbnails[size_t(iIdx)]->GetSource().m_iTextureIndex);
    emit SigClose();
}

void CSePa_Selector::OnClose()
{
    GUI::Log(QStringLiteral("CSePa_Selector::OnClose()"));
    // Closing re-reports the current selection if there is one, so the receiver gets a selection
    // either way.
    if (m_iSelectedTexture >= 0)
        emit SigTextureSelect(m_iSelectedTexture);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int iIdx)
{
    GUI::Log(QStringLiteral("CSePa_Selector::OnTextureLoad() -> %1").arg(iIdx));
    IShellServices *shell = Shell();
    if (!IsValidPosition(iIdx) || !shell)
        return;
    const int slot = m_Thumbnails[size_t(iIdx)]->GetSource().m_iTextureIndex;
    const QString path = shell->getOpenImageFileName();
    // An empty path means no file was chosen, and nothing changes.
    if (path.isEmpty())
        return;
    GUI::Log(QStringLiteral("CSePa_Selector::OnTextureLoad() -> Index: %1 / %2").arg(slot).arg(path));
    const int result = shell->createUserTexture(path, slot);
    // Thumbnails are refreshed only on result 0; a failure may still show a message below.
    if (result == 0)
        UpdateThumbnails();
    NotifyFileFailure(result, tr("Textur erzeugen"),
                      tr("Die Textur konnte nicht gespeichert werden. Die bisherige Textur bleibt erhalten."));
}

void CSePa_Selector::OnTextureSave(int iIdx)
{
    GUI::Log(QStringLiteral("CSePa_Selector::OnTextureSave() -> %1").arg(iIdx));
    IShellServices *shell = Shell();
    if (!IsValidPosition(iIdx) || !shell)
        return;
    const int slot = m_Thumbnails[size_t(iIdx)]->GetSource().m_iTextureIndex;
    GUI::Log(QStringLiteral("CSePa_Selector::OnTextureSave() -> Index: %1").arg(slot));
    NotifyFileFailure(shell->saveUserTextureAsImage(QString(), slot), tr("Textur als Bilddatei speichern"),
                      tr("Die Bilddatei konnte nicht geschrieben werden."));
}

void CSePa_Selector::OnTextureDelete(int iIdx)
{
    GUI::Log(QStringLiteral("CSePa_Selector::OnTextureDelete() -> %1").arg(iIdx));
    IShellServices *shell = Shell();
    if (!IsValidPosition(iIdx) || !shell)
        return;
    const int slot = m_Thumbnails[size_t(iIdx)]->GetSource().m_iTextureIndex;
    GUI::Log(QStringLiteral("CSePa_Selector::OnTextureDelete() -> Index: %1").arg(slot));
    const int result = shell->deleteUserTexture(slot);
    // After a successful delete the textures are reloaded before the thumbnails ask which slots
    // exist.
    if (result == 0) {
        shell->reloadUserTextures();
        UpdateThumbnails();
    }
}

void CSePa_Selector::OnLoadSet()
{
    GUI::Log(QStringLiteral("CSePa_Selector::OnLoadSet()"));
    IShellServices *shell = Shell();
    if (!shell)
        return;
    // A refused confirmation ends before any file is asked for.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                            tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein"),
                            m_bAnyTexture, true))
        return;
    const QString path = shell->getOpenTextureDatabaseFileName();
    if (path.isEmpty())
        return;
    const int result = shell->loadTextureDatabase(path);
    // After a successful load the thumbnails are refreshed and their buttons hidden.
    if (result == 0) {
        UpdateThumbnails();
        HideThumbnailButtons();
    }
    NotifyFileFailure(result, tr("Texturdatenbank laden"),
                      tr("Die Datei kann nicht gelesen werden oder ist keine Texturdatenbank. Die aktuellen "
                         "Texturen bleiben erhalten."));
}

void CSePa_Selector::OnSaveSet()
{
    GUI::Log(QStringLiteral("CSePa_Selector::OnSaveSet()"));
    IShellServices *shell = Shell();
    if (!shell)
        return;
    const QString path = shell->getSaveTextureDatabaseFileName();
    if (path.isEmpty())
        return;
    NotifyFileFailure(shell->saveTextureDatabase(path), tr("Texturdatenbank speichern"),
                      tr("Die Texturdatenbank konnte nicht geschrieben werden."));
}

void CSePa_Selector::OnResetSet()
{
    GUI::Log(QStringLiteral("CSePa_Selector::OnResetSet()"));
    IShellServices *shell = Shell();
    if (!shell)
        return;
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // The result of the reset is not checked. The textures are always reloaded and the thumbnails
    // refreshed.
    shell->deleteAllUserTextures();
    shell->reloadUserTextures();
    UpdateThumbnails();
    HideThumbnailButtons();
}
