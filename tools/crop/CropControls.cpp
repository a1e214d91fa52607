/*
 * Builds the crop window's two control strips and ties them to the window's crop data. Each
 * subtitle slot writes one field of the data returned by CropData() and then emits SigUpdate with
 * flags 3. SetFromCropData pushes stored values back into the widgets with their signals blocked,
 * so no slot writes them back. ResetControls leaves the background button unblocked, so its slot
 * runs. The button bar keeps the save and apply buttons in one hide capsule and the two cancel
 * buttons in another, and UpdateConfirmButton enables the current mode's confirm button from the
 * crop frame's change state.
 */
#include "tools/crop/CropControls.h"

#include "gui/LineEdit.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "tools/CCropWindow.h"
#include "tools/crop/CropFrame.h"
#include "tools/crop/CropLabel.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// ---- Subtitle row -------------------------------------------------------------------------------

CCropSubtitleControls::CCropSubtitleControls(CCropWindow *window) : QWidget(window), m_pWindow(window)
{
    // Width may grow with the window; height stays at the size hint.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Parented to this, the layout becomes the widget's layout; CreateControls and IconButton
    // fetch it through layout() and cast it to QHBoxLayout, which holds only while no other layout
    // is set.
    new QHBoxLayout(this);
    CreateControls();
}

// Ids match the size group: 0 small, 1 medium, 2 large; any other id gives null, which
// ResetControls checks for.
QPushButton *CCropSubtitleControls::SizeButton(int id) const
{
    switch (id) {
    case 0: return m_pSmallButton;
    case 1: return m_pMediumButton;
    case 2: return m_pLargeButton;
    default: return nullptr;
    }
}

// Square, checkable and unchecked at first, appended right-aligned to the row; the caller puts it
// into an exclusive group.
QPushButton *CCropSubtitleControls::IconButton(const QString &icon, const QString &tooltip, int size)
{
    auto *button = new QPushButton(this);
    button->setFixedSize(size, size);
    // A theme without this icon name yields an empty icon rather than a failure.
    button->setIcon(QIcon::fromTheme(icon, QIcon()));
    button->setCheckable(true);
    button->setChecked(false);
    button->setToolTip(GUI::TooltipHtml(tooltip));
    layout()->addWidget(button);
    static_cast<QHBoxLayout *>(layout())->setAlignment(button, Qt::AlignRight);
    return button;
}

void CCropSubtitleControls::CreateControls()
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    auto *caption = new QLabel(tr("Texteingabe"), this);
    caption->setFixedWidth(GUI::PixelSize(90));
    row->addWidget(caption, 0, Qt::AlignLeft);

    m_pTextField = new GUI::CLineEdit(GUI::CLineEdit::eMODE_CLEAR_BUTTON, QString(), this);
    // Half the window's width at construction; the fixed width does not follow later window
    // resizes.
    m_pTextField->setFixedWidth(m_pWindow->width() / 2);
    m_pTextField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextField->setMaxLength(1000);
    m_pTextField->setToolTip(GUI::TooltipHtml(tr("tooltip Crop Window SubTitle")));
    row->addWidget(m_pTextField, 0, Qt::AlignLeft);
    // textChanged also fires on programmatic setText and clear, which is why SetFromCropData and
    // ResetControls block the field's signals.
    connect(m_pTextField, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    // The stretch pushes every button added after it to the right edge.
    row->addStretch();

    // One scaled size shared by the background, size and position buttons.
    const int size = GUI::ScaleToScreen(26, 1.0f);
    // Built here rather than by IconButton because it is a GUI::CPushButton and joins no group;
    // its toggled signal also fires on setChecked, unlike the groups' idPressed.
    m_pBackgroundButton = new GUI::CPushButton(this);
    m_pBackgroundButton->setFixedSize(size, size);
    m_pBackgroundButton->setIcon(QIcon::fromTheme(QStringLiteral("CropTextBackground"), QIcon()));
    m_pBackgroundButton->setCheckable(true);
    m_pBackgroundButton->setChecked(false);
    m_pBackgroundButton->setToolTip(GUI::TooltipHtml(tr("tooltip Crop Window Background")));
    row->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);

    m_pSizeGroup = new QButtonGroup(this);
    // Exclusive: checking one button of the group unchecks the others.
    m_pSizeGroup->setExclusive(true);
    m_pSmallButton = IconButton(QStringLiteral("CropTextSmall"), tr("tooltip Crop Window Font Small"), size);
    m_pMediumButton = IconButton(QStringLiteral("CropTextMedium"), tr("tooltip Crop Window Font Normal"), size);
    m_pLargeButton = IconButton(QStringLiteral("CropTextLarge"), tr("tooltip Crop Window Font Large"), size);
    m_pSizeGroup->addButton(m_pSmallButton, 0);
    m_pSizeGroup->addButton(m_pMediumButton, 1);
    m_pSizeGroup->addButton(m_pLargeButton, 2);
    // idPressed comes only from a user press, so programmatic setChecked on these buttons runs no
    // slot.
    connect(m_pSizeGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);

    m_pPositionGroup = new QButtonGroup(this);
    m_pPositionGroup->setExclusive(true);
    m_pBottomButton = IconButton(QStringLiteral("CropTextBottom"), tr("tooltip Crop Window Position Bottom"), size);
    m_pTopButton = IconButton(QStringLiteral("CropTextTop"), tr("tooltip Crop Window Position Top"), size);
    // Id 0 is bottom and 1 is top, the same mapping OnPositionChanged and PositionButton use.
    m_pPositionGroup->addButton(m_pBottomButton, 0);
    m_pPositionGroup->addButton(m_pTopButton, 1);
    connect(m_pPositionGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::OnSubTitleChanged(const QString &text)
{
    // Writes into the window's own data; the window reads it when handling SigUpdate.
    m_pWindow->CropData().strText = text;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool checked)
{
    m_pWindow->CropData().bTextBackground = checked;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnSizeChanged(int id)
{
    // The guard keeps iTextSize within 0..2 so SizeButton finds a button for it; the update is
    // emitted even for an out-of-range id.
    if (id >= 0 && id <= 2)
        m_pWindow->CropData().iTextSize = id;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int id)
{
    // Any other id leaves bTextBottom as it was.
    if (id == 0)
        m_pWindow->CropData().bTextBottom = true;
    else if (id == 1)
        m_pWindow->CropData().bTextBottom = false;
    emit SigUpdate(3);
}

void CCropSubtitleControls::SetFromCropData(const SCropData &data)
{
    // Each blocker restores its object's previous blocking state when it leaves scope.
    const QSignalBlocker blockRow(this);
    const QSignalBlocker blockText(m_pTextField);
    const QSignalBlocker blockSize(m_pSizeGroup);
    const QSignalBlocker blockPosition(m_pPositionGroup);
    m_pTextField->setText(data.strText);
    GUI::SetCheckedSilently(m_pBackgroundButton, data.bTextBackground, true);
    // The group blockers silence only the groups; each button's own toggled signal is blocked too
    // while its check state is set, and unblocked in the second loop.
    for (QPushButton *button : {m_pBottomButton, m_pTopButton, m_pSmallButton, m_pMediumButton, m_pLargeButton})
        button->blockSignals(true);
    m_pBottomButton->setChecked(data.bTextBottom);
    m_pTopButton->setChecked(!data.bTextBottom);
    // Checks the size button whose index equals iTextSize.
    for (int i = 0; i < 3; ++i)
        SizeButton(i)->setChecked(i == data.iTextSize);
    for (QPushButton *button : {m_pBottomButton, m_pTopButton, m_pSmallButton, m_pMediumButton, m_pLargeButton})
        button->blockSignals(false);
}

void CCropSubtitleControls::ResetControls()
{
    // Expects the window's data to be reset already; the controls only mirror it.
    const SCropData &data = m_pWindow->CropData();
    {
        const QSignalBlocker blockText(m_pTextField);
        // Blocked so clearing the field does not write an empty text into the data and emit an
        // update.
        m_pTextField->clear();
    }
    // Not blocked: a change runs OnBackgroundChanged, which writes the same value back and emits
    // SigUpdate(3).
    m_pBackgroundButton->setChecked(data.bTextBackground);
    (data.bTextBottom ? m_pBottomButton : m_pTopButton)->setChecked(true);
    if (QPushButton *size = SizeButton(data.iTextSize))
        size->setChecked(true);
}

// ---- Button bar ---------------------------------------------------------------------------------

CCropBottomControls::CCropBottomControls(CCropWindow *window) : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    new QHBoxLayout(this);
    CreateButtons();
}

QPushButton *CCropBottomControls::BarButton(const QString &text, const QString &tooltip)
{
    auto *button = new QPushButton(text, this);
    button->setToolTip(GUI::TooltipHtml(tooltip));
    // Width is twice the scaled 76, height the scaled 34, so every bar button has one size.
    button->setFixedSize(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    return button;
}

void CCropBottomControls::CreateButtons()
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->addSpacing(GUI::PixelSize(6));
    m_pResetButton = BarButton(tr("Reset"), tr("tooltip Crop Window Reset"));
    row->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    connect(m_pResetButton, &QPushButton::clicked, m_pWindow, &CCropWindow::OnResetClicked);

    // The capsule holds both confirm buttons; the indices AddObject returns are kept to fetch them
    // later.
    m_pConfirmCapsule = new GUI::CPushButtonHideCapsule(this);
    row->addWidget(m_pConfirmCapsule, 0, Qt::AlignRight);
    QPushButton *save = BarButton(tr("Speichern"), tr("tooltip Crop Window Speichern"));
    QPushButton *apply = BarButton(tr("Übernehmen"), tr("tooltip Crop Window Exposure Series Übernehmen"));
    for (QPushButton *button : {save, apply}) {
        // Without shell services the buttons keep the default style but still connect.
        if (g_pShellServices)
            g_pShellServices->greenButtonStyleSheet(button);
        // Both confirm buttons go to OnAccept and both cancel buttons to OnReject; the window's
        // mode tells them apart.
        connect(button, &QPushButton::clicked, m_pWindow, &CCropWindow::OnAccept);
    }
    m_iSaveIndex = m_pConfirmCapsule->AddObject(save);
    m_iApplyIndex = m_pConfirmCapsule->AddObject(apply);

    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    row->addWidget(m_pCancelCapsule, 0, Qt::AlignRight);
    QPushButton *cancelImage = BarButton(tr("Abbrechen"), tr("tooltip Crop Window Abbrechen"));
    QPushButton *cancelSeries = BarButton(tr("Abbrechen"), tr("tooltip Crop Window Exposure Series Abbrechen"));
    for (QPushButton *button : {cancelImage, cancelSeries}) {
        if (g_pShellServices)
            g_pShellServices->redButtonStyleSheet(button);
        connect(button, &QPushButton::clicked, m_pWindow, &CCropWindow::OnReject);
    }
    m_iImageCancelIndex = m_pCancelCapsule->AddObject(cancelImage);
    m_iSeriesCancelIndex = m_pCancelCapsule->AddObject(cancelSeries);
    row->addSpacing(GUI::PixelSize(6));
}

// Image mode gives the save entry, exposure-series mode the apply entry, any other mode -1; the
// cancel capsule's entries were added in the same order.
int CCropBottomControls::CapsuleIndexFor(int mode) const
{
    return mode == eCROPMODE_IMAGE ? m_iSaveIndex : (mode == eCROPMODE_EXPOSURE_SERIES ? m_iApplyIndex : -1);
}

QPushButton *CCropBottomControls::SaveButton() const
{
    return m_pConfirmCapsule->GetObject(m_iSaveIndex);
}

QPushButton *CCropBottomControls::ApplyButton() const
{
    return m_pConfirmCapsule->GetObject(m_iApplyIndex);
}

void CCropBottomControls::UpdateConfirmButton()
{
    // In image mode the save button is only ever re-enabled here, never disabled.
    if (m_pWindow->Mode() == eCROPMODE_IMAGE) {
        if (QPushButton *save = SaveButton(); save && !save->isEnabled())
            save->setEnabled(true);
    } else if (m_pWindow->Mode() == eCROPMODE_EXPOSURE_SERIES) {
        // In series mode apply is enabled only while the frame differs from its reference;
        // setEnabled runs only when the state actually changes.
        const bool changed = m_pWindow->CropLabel()->Frame()->IsChanged();
        if (QPushButton *apply = ApplyButton(); apply && apply->isEnabled() != changed)
            apply->setEnabled(changed);
    }
}
