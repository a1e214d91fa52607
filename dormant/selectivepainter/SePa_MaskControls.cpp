/*
 * Builds and runs the mask panel of the selective painter: a scroll area holding the type and
 * sub-type combo boxes, the active check box and intensity slider, a grid of mask actions, and a
 * stack of per-type parameter pages, of which only the composite and texture pages carry controls.
 * Every user action writes into the selected mask's state or parameter record in the window's mask
 * container, calls Recompute so the painter recalculates, and emits SigUpdate with flags. The
 * window answers by calling UpdateControls, which rebuilds the thumbnail sources when
 * eSPU_MASK_PARAMS is set and then lets RefreshControls copy state and record back into the
 * widgets with their signals blocked. The order and names of each type's sub-types live in
 * m_OrderLists and m_NameLists; the context menu of the sub-type list permutes or renames them,
 * and each combo item carries its slot index as item data.
 */
#include "dormant/selectivepainter/SePa_MaskControls.h"

#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_Painter.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Accepts 0 up to kTypeCount - 1; every index into m_OrderLists and m_NameLists is checked through
// this first.
bool IsMaskType(int type)
{
    return type >= 0 && type < CSePa_MaskDescription::kTypeCount;
}

// Index of a ranged parameter in the record's order.
int RangeIndex(float SSePa_MaskParam::*field)
{
    // Linear scan comparing member pointers against each entry of sRanges; the first match wins
    // and -1 means that no range names the field.
    const auto &ranges = SSePa_MaskParam::sRanges();
    for (size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].field == field)
            return int(i);
    return -1;
}

// The composite and texture sliders with their record fields, in the order of the pages.
using FieldPtr = float SSePa_MaskParam::*;
// Index i ties together slider i, its label, its handler and its field, and RefreshCompositePage
// reads record.*field by the same index, so all of these arrays and ECompositeSlider must be
// reordered together.
const std::array<FieldPtr, CSePa_MaskControls::kCompositeSliders> kCompositeFields = {
    &SSePa_MaskParam::m_fZoom,      &SSePa_MaskParam::m_fScrollH,   &SSePa_MaskParam::m_fScrollV,
    &SSePa_MaskParam::m_fLuminance, &SSePa_MaskParam::m_fContrast,  &SSePa_MaskParam::m_fSaturation,
    &SSePa_MaskParam::m_fAspect};
// Each TXT_On handler below names its slider and field by a literal index, so moving an entry here
// changes which field that slider writes.
const std::array<FieldPtr, CSePa_MaskControls::kTextureSliders> kTextureFields = {
    &SSePa_MaskParam::m_fScale,         &SSePa_MaskParam::m_fScaleH,        &SSePa_MaskParam::m_fScaleV,
    &SSePa_MaskParam::m_fOffsetH,       &SSePa_MaskParam::m_fOffsetV,       &SSePa_MaskParam::m_fSpecularity,
    &SSePa_MaskParam::m_fTexLuminance,  &SSePa_MaskParam::m_fTexContrast,   &SSePa_MaskParam::m_fGammaR,
    &SSePa_MaskParam::m_fGammaG,        &SSePa_MaskParam::m_fGammaB,        &SSePa_MaskParam::m_fImageStructure,
    &SSePa_MaskParam::m_fDistortionH,   &SSePa_MaskParam::m_fDistortionV,   &SSePa_MaskParam::m_fColorSource};

// Values index m_CompositeSliders and must follow kCompositeFields: eCOM_ZOOM is 0 and eCOM_ASPECT
// is 6.
enum ECompositeSlider { eCOM_ZOOM, eCOM_SCROLL_H, eCOM_SCROLL_V, eCOM_LUMINANCE, eCOM_CONTRAST, eCOM_SATURATION, eCOM_ASPECT };

// The button is parented, so the Qt object tree owns it and deletes it along with the panel.
QPushButton *ActionButton(QWidget *parent, const QString &text, const QString &tip)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(tip);
    return button;
}

} // namespace

// ---- CSePa_TypeControlStack ----

CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget *parent) : QStackedWidget(parent) {}

// Page 0 is the empty page and type t's page sits at t + 1, so showing type 2 selects page 3,
// while hiding selects page 0. The call does nothing when that page is already current or does not
// exist.
void CSePa_TypeControlStack::ShowParamPage(bool show)
{
    const int page = show ? m_iCurrentType + 1 : 0;
    if (page == currentIndex() || page < 0 || page >= count())
        return;
    setCurrentIndex(page);
    // Hidden pages get the Ignored vertical policy so the stack's size hint follows the visible
    // page only; without this the stack would keep room for the tallest page, such as the texture
    // page with its 15 sliders.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding, i == page ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

// ---- CSePa_MaskControls ----

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter *window, QWidget *parent)
    : CSePa_ScrollArea(parent), m_pWindow(window)
{
    // Effect masks in effect-slot order.
    static const char *const kEffectNames[15] = {
        QT_TR_NOOP("Original einblenden"),   QT_TR_NOOP("Abdunkeln"),
        QT_TR_NOOP("Aufhellen"),             QT_TR_NOOP("Farbintensität erhöhen"),
        QT_TR_NOOP("Farbintensität verringern"), QT_TR_NOOP("Farbverschiebung"),
        QT_TR_NOOP("Schärfen"),              QT_TR_NOOP("Weichzeichnen"),
        QT_TR_NOOP("Details verstärken"),    QT_TR_NOOP("Details verringern"),
        QT_TR_NOOP("Kontrast erhöhen"),      QT_TR_NOOP("Kontrast verringern"),
        QT_TR_NOOP("Rote Augen"),            QT_TR_NOOP("Hautglättung"),
        QT_TR_NOOP("Effekt einblenden")};
    // Fills, for each type, the default order (position p holds slot p) and a default name per
    // slot: effect slot s takes kEffectNames[s], numbered types count from one (slot 0 of type 2
    // is "Textur 1"), type 3 has one fixed name, and any type from 5 up falls to the default case.
    for (int t = 0; t < CSePa_MaskDescription::kTypeCount; ++t) {
        const int count = CSePa_MaskDescription::sSlotCount(t);
        for (int s = 0; s < count; ++s) {
            // m_OrderLists maps a display position to a slot; the context menu later permutes it,
            // while m_NameLists stays indexed by slot, so a renamed slot keeps its name when it
            // moves.
            m_OrderLists[size_t(t)].push_back(s);
            QString name;
            switch (t) {
            // QT_TR_NOOP only marks the strings for extraction; the translation happens here at
            // run time through tr.
            case 0: name = tr(kEffectNames[s]); break;
            case 1: name = tr("Bildmontage %1").arg(s + 1); break;
            case 2: name = tr("Textur %1").arg(s + 1); break;
            case 3: name = tr("Freie Maske"); break;
            case 4: name = tr("Maske %1").arg(s + 1); break;
            default: name = tr("Auswahl %1").arg(s + 1); break;
            }
            m_NameLists[size_t(t)].push_back(name);
        }
    }
    // A theme lacking these names yields empty icons, which leaves the sub-type items without
    // icons.
    m_ActiveIcon = QIcon::fromTheme(QStringLiteral("SP_MaskItemActive"), QIcon());
    m_InactiveIcon = QIcon::fromTheme(QStringLiteral("SP_MaskItemInActive"), QIcon());

    // The content follows the scroll area's width and scrolls only vertically.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // Type and sub-type.
    m_pTypeList = new GUI::CComboBox(content);
    m_pTypeList->addItems({tr("Effekte"), tr("Bildmontagen"), tr("Texturen"), tr("Freie Maske"), tr("Masken"),
                           tr("Auswahlen")});
    // Starts with no type selected, and since the signals are connected only at the end of the
    // constructor, nothing reacts to this.
    m_pTypeList->setCurrentIndex(-1);
    m_pTypeList->setToolTip(tr("Maskentyp"));
    m_pSubTypeList = new GUI::CComboBox(content, true);
    m_pSubTypeList->setToolTip(tr("Maske des gewählten Typs; Rechtsklick in der offenen Liste ordnet und benennt um"));
    layout->addWidget(m_pTypeList);
    layout->addWidget(m_pSubTypeList);

    // State of the selected mask.
    auto *stateRow = new QHBoxLayout;
    m_pActiveBox = new QCheckBox(tr("Aktiv"), content);
    m_pActiveBox->setIcon(QIcon::fromTheme(QStringLiteral("SP_MaskInActive"), QIcon()));
    stateRow->addWidget(m_pActiveBox);
    stateRow->addStretch(1);
    layout->addLayout(stateRow);
    // The slider shows 0 to 100 percent, and its reset value of 1.0 matches the initial intensity
    // that SSePa_MaskState::Reset restores.
    m_pIntensitySlider = new GUI::CSlider(content, tr("Intensität"), QString(), QString(), QStringLiteral("%"), 0, 100, 0);
    m_pIntensitySlider->SetResetRelativeValue(1.0f);
    layout->addWidget(m_pIntensitySlider);

    // Actions.
    auto *actions = new QGridLayout;
    actions->setSpacing(2);
    m_pRemoveButton = ActionButton(content, tr("Löschen"), tr("Maske löschen"));
    m_pUndoButton = ActionButton(content, tr("Rückgängig"), tr("Letzte Änderung der Maske rückgängig machen"));
    m_pRedoButton = ActionButton(content, tr("Wiederholen"), tr("Rückgängig gemachte Änderung wiederholen"));
    m_pInvertButton = ActionButton(content, tr("Invertieren"), tr("Maske invertieren"));
    m_pClearButton = ActionButton(content, tr("Leeren"), tr("Maske leeren"));
    m_pCopyButton = ActionButton(content, tr("Kopieren"), tr("Maske kopieren"));
    m_PasteButtons[0] = ActionButton(content, tr("Einfügen"), tr("Kopierte Maske einfügen"));
    m_PasteButtons[1] = ActionButton(content, tr("Maximum"), tr("Kopierte Maske hinzufügen (Maximum)"));
    m_PasteButtons[2] = ActionButton(content, tr("Minimum"), tr("Mit kopierter Maske schneiden (Minimum)"));
    m_PasteButtons[3] = ActionButton(content, tr("Differenz"), tr("Differenz zur kopierten Maske"));
    m_pSaveButton = ActionButton(content, tr("Speichern"), tr("Maske als Bild speichern"));
    m_pLoadButton = ActionButton(content, tr("Laden"), tr("Maske aus einem Bild laden"));
    // Laid out row by row, three per row, by i / 3 and i % 3: the Maximum paste button at index 7
    // lands in row 2, column 1, and the twelve buttons fill four rows.
    QPushButton *const order[] = {m_pRemoveButton,   m_pUndoButton,     m_pRedoButton,     m_pInvertButton,
                                        m_pClearButton,    m_pCopyButton,     m_PasteButtons[0], m_PasteButtons[1],
                                        m_PasteButtons[2], m_PasteButtons[3], m_pSaveButton,     m_pLoadButton};
    for (int i = 0; i < int(std::size(order)); ++i)
        actions->addWidget(order[i], i / 3, i % 3);
    layout->addLayout(actions);

    // Type pages: 0 empty, then one per type.
    m_pTypeStack = new CSePa_TypeControlStack(content);
    // The empty page 0 must come first so that type t lands on page t + 1 as ShowParamPage
    // expects; CreateCompositePage and CreateTexturePage also set the thumbnail pointers used a
    // few steps below.
    m_pTypeStack->addWidget(new QWidget(m_pTypeStack));
    for (int t = 0; t < CSePa_MaskDescription::kTypeCount; ++t)
        m_pTypeStack->addWidget(t == 1 ? CreateCompositePage() : t == 2 ? CreateTexturePage() : new QWidget(m_pTypeStack));
    // Page 0 starts as the sized page because ShowParamPage returns early for the current page and
    // so would never set the policies for it.
    for (int i = 0; i < m_pTypeStack->count(); ++i)
        m_pTypeStack->widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                               i == 0 ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    layout->addWidget(m_pTypeStack);
    layout->addStretch(1);
    setWidget(content);
    // Both thumbnails start empty, matching the empty sources that ResetTypeThumbnail sets later.
    m_pCompositeThumbnail->ClearSource();
    m_pTextureThumbnail->ClearSource();

    // qOverload picks OnTypeSelected(int), since a second overload takes a force flag that the
    // combo box cannot supply.
    connect(m_pTypeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    connect(m_pSubTypeList, qOverload<int>(&QComboBox::currentIndexChanged), this, &CSePa_MaskControls::OnSubTypeSelected);
    connect(m_pSubTypeList, &GUI::CComboBox::SigContextMenu, this, &CSePa_MaskControls::OnSubTypeContextMenu);
    connect(m_pActiveBox, &QCheckBox::toggled, this, &CSePa_MaskControls::OnActivate);
    connect(m_pIntensitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
    connect(m_pUndoButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pRedoButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRedo);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClearButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    connect(m_pCopyButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    // Each lambda captures its own mode by value, so a button's mode equals its position in
    // m_PasteButtons, from 0 to 3.
    for (int mode = 0; mode < kPasteModes; ++mode)
        connect(m_PasteButtons[size_t(mode)], &QPushButton::clicked, this, [this, mode] { OnPaste(mode); });
    connect(m_pSaveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

QWidget *CSePa_MaskControls::CreateCompositePage()
{
    auto *page = new QWidget(m_pTypeStack);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    m_pCompositeThumbnail = new CSePa_Thumbnail(page, true);
    m_pCompositeThumbnail->setToolTip(tr("Bild für die Bildmontage laden"));
    layout->addWidget(m_pCompositeThumbnail, 0, Qt::AlignHCenter);
    const QString names[kCompositeSliders] = {tr("Zoom"),       tr("Verschiebung horizontal"),
                                              tr("Verschiebung vertikal"), tr("Helligkeit"),
                                              tr("Kontrast"),   tr("Sättigung"),
                                              tr("Seitenverhältnis")};
    using Slot = void (CSePa_MaskControls::*)();
    // handlers[i] belongs to kCompositeFields[i]; each handler passes its own slider and field to
    // StoreFraction.
    const Slot handlers[kCompositeSliders] = {&CSePa_MaskControls::COM_OnZoom,       &CSePa_MaskControls::COM_OnScrollH,
                                           &CSePa_MaskControls::COM_OnScrollV,    &CSePa_MaskControls::COM_OnLuminance,
                                           &CSePa_MaskControls::COM_OnContrast,   &CSePa_MaskControls::COM_OnSaturation,
                                           &CSePa_MaskControls::COM_OnAspect};
    for (int i = 0; i < kCompositeSliders; ++i) {
        // The range is found by field, not by position, so the order of sRanges may differ from
        // the page's order.
        const SSePa_ParamRange &r = SSePa_MaskParam::sRanges()[size_t(RangeIndex(kCompositeFields[size_t(i)]))];
        auto *slider = new GUI::CSlider(page, names[i], QString(), QString(), QString(), qRound(r.fMin * 100.0f),
                                        qRound(r.fMax * 100.0f), 0);
        slider->SetResetRelativeValue(r.StoredDefault());
        m_CompositeSliders[size_t(i)] = slider;
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, handlers[i]);
    }
    m_pTilingBox = new QCheckBox(tr("Kacheln"), page);
    m_pAutoAspectBox = new QCheckBox(tr("Seitenverhältnis des Bildes"), page);
    layout->addWidget(m_pTilingBox);
    layout->addWidget(m_pAutoAspectBox);
    auto *row = new QHBoxLayout;
    m_pFlipXButton = new QPushButton(tr("Horizontal spiegeln"), page);
    m_pFlipYButton = new QPushButton(tr("Vertikal spiegeln"), page);
    row->addWidget(m_pFlipXButton);
    row->addWidget(m_pFlipYButton);
    layout->addLayout(row);
    m_pCompositeDefaults = new QPushButton(tr("Standardwerte"), page);
    layout->addWidget(m_pCompositeDefaults);

    connect(m_pCompositeThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);
    connect(m_pTilingBox, &QCheckBox::toggled, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pAutoAspectBox, &QCheckBox::toggled, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pFlipXButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pFlipYButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);
    connect(m_pCompositeDefaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    return page;
}

// Creates the texture page in the same way as the composite page, with fifteen sliders in
// kTextureFields order and one defaults button.
QWidget *CSePa_MaskControls::CreateTexturePage()
{
    auto *page = new QWidget(m_pTypeStack);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    m_pTextureThumbnail = new CSePa_Thumbnail(page, true);
    m_pTextureThumbnail->setToolTip(tr("Textur auswählen"));
    layout->addWidget(m_pTextureThumbnail, 0, Qt::AlignHCenter);
    const QString names[kTextureSliders] = {
        tr("Skalierung"),           tr("Skalierung horizontal"), tr("Skalierung vertikal"), tr("Versatz horizontal"),
        tr("Versatz vertikal"),     tr("Glanz"),                 tr("Helligkeit"),          tr("Kontrast"),
        tr("Gamma Rot"),            tr("Gamma Grün"),            tr("Gamma Blau"),          tr("Bildstruktur"),
        tr("Verzerrung horizontal"), tr("Verzerrung vertikal"),  tr("Farbquelle")};
    using Slot = void (CSePa_MaskControls::*)();
    const Slot handlers[kTextureSliders] = {
        &CSePa_MaskControls::TXT_OnScale,       &CSePa_MaskControls::TXT_OnScaleH,
        &CSePa_MaskControls::TXT_OnScaleV,      &CSePa_MaskControls::TXT_OnOffsetH,
        &CSePa_MaskControls::TXT_OnOffsetV,     &CSePa_MaskControls::TXT_OnSpecularity,
        &CSePa_MaskControls::TXT_OnLuminance,   &CSePa_MaskControls::TXT_OnContrast,
        &CSePa_MaskControls::TXT_OnGammaR,      &CSePa_MaskControls::TXT_OnGammaG,
        &CSePa_MaskControls::TXT_OnGammaB,      &CSePa_MaskControls::TXT_OnImageStructure,
        &CSePa_MaskControls::TXT_OnDistortH,    &CSePa_MaskControls::TXT_OnDistortV,
        &CSePa_MaskControls::TXT_OnColorSource};
    for (int i = 0; i < kTextureSliders; ++i) {
        const SSePa_ParamRange &r = SSePa_MaskParam::sRanges()[size_t(RangeIndex(kTextureFields[size_t(i)]))];
        // Wide ranges in whole units, narrow ones in hundredths.
        const float unit = r.fMax - r.fMin >= 100.0f ? 1.0f : 100.0f;
        auto *slider = new GUI::CSlider(page, names[i], QString(), QString(), QString(), qRound(r.fMin * unit),
                                        qRound(r.fMax * unit), 0);
        slider->SetResetRelativeValue(r.StoredDefault());
        m_TextureSliders[size_t(i)] = slider;
        layout->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, handlers[i]);
    }
    m_pTextureDefaults = new QPushButton(tr("Standardwerte"), page);
    layout->addWidget(m_pTextureDefaults);

    connect(m_pTextureThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    connect(m_pTextureDefaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    return page;
}

// ---- Types, sub-types and their order ----

int CSePa_MaskControls::MapToSubTypeIdx(int type, int position) const
{
    // Maps a display position to a slot through the type's order list; an invalid type or a
    // position outside the list yields -1.
    int result = -1;
    int size = 0;
    if (IsMaskType(type)) {
        const std::vector<int> &order = m_OrderLists[size_t(type)];
        size = int(order.size());
        if (position >= 0 && position < size)
            result = order[size_t(position)];
    }
    GUI::Log(QStringLiteral("CSePa_MaskControls::MapToSubTypeIdx() - Type: %1  Size: %2  Idx: %3 --> %4")
                 .arg(type)
                 .arg(size)
                 .arg(uint(position))
                 .arg(uint(result)));
    return result;
}

// An invalid type gets a marker name and an out-of-range slot gets an empty string, so callers
// always receive some text.
QString CSePa_MaskControls::GetSubTypeName(int type, int slot) const
{
    if (!IsMaskType(type))
        return QStringLiteral("___UNKNOWN___");
    const std::vector<QString> &names = m_NameLists[size_t(type)];
    return slot >= 0 && size_t(slot) < names.size() ? names[size_t(slot)] : QString();
}

// Only types 1, 2, 4 and 5 may be renamed.
bool CSePa_MaskControls::IsRenameAllowed(int type)
{
    return type == 1 || type == 2 || type == 4 || type == 5;
}

// The slot for the combo signal; a type that is already current is ignored here.
void CSePa_MaskControls::OnTypeSelected(int type)
{
    OnTypeSelected(type, false);
}

// A forced call rebuilds the list even for the current type, which is how reordering and renaming
// show up. The stack's type must be set before FillSubTypeList, because that function reads it;
// the eSPU_MASK_PARAMS update then makes the window rebuild the thumbnail sources.
void CSePa_MaskControls::OnTypeSelected(int type, bool force)
{
    if (!IsMaskType(type) || (type == m_pTypeStack->GetCurrentType() && !force))
        return;
    GUI::Log(QStringLiteral("CSePa_MaskControls::OnTypeSelected() -> %1 - Forced: %2")
                 .arg(type)
                 .arg(force ? QStringLiteral("Yes") : QStringLiteral("No")));
    m_pTypeStack->SetCurrentType(type);
    GUI::SetComboIndex(m_pTypeList, type, true);
    FillSubTypeList();
    ResetTypeThumbnail(type);
    emit SigUpdate(eSPU_MASK_PARAMS);
}

// Walks the order list for the current type, skips slots that sIsEnabled rejects, and stores each
// item's slot as item data, so a combo index can differ from the position. For example, if the
// slot at position 1 is disabled, combo index 1 holds the slot at position 2.
void CSePa_MaskControls::FillSubTypeList()
{
    // The blocker stays active until the function returns, so setCurrentIndex below emits nothing
    // and OnSubTypeSelected has to be called directly to select the first item.
    const QSignalBlocker blocker(m_pSubTypeList);
    m_pSubTypeList->clear();
    const int type = m_pTypeStack->GetCurrentType();
    const int count = CSePa_MaskDescription::sSlotCount(type);
    // As many visible rows as slots, so the open list needs no scrolling.
    m_pSubTypeList->setMaxVisibleItems(count);
    for (int p = 0; p < count; ++p) {
        const int slot = MapToSubTypeIdx(type, p);
        const int id = CSePa_MaskDescription::sSubTypeId(type, slot);
        if (CSePa_MaskDescription::sIsEnabled(type, id))
            m_pSubTypeList->addItem(QIcon(), GetSubTypeName(type, slot), QVariant(uint(slot)));
    }
    if (m_pSubTypeList->count() > 0) {
        m_pSubTypeList->setCurrentIndex(0);
        OnSubTypeSelected(0);
    }
}

// The slot is read from the item's data rather than from the order list, so the description stays
// right when disabled slots were skipped. Invalid input or a disabled slot gives a default
// description, which UpdateControls recognises by its negative type.
CSePa_MaskDescription CSePa_MaskControls::ItemDescription(int index) const
{
    const int type = m_pTypeStack->GetCurrentType();
    if (!IsMaskType(type) || index < 0 || index >= m_pSubTypeList->count())
        return CSePa_MaskDescription();
    const int slot = int(m_pSubTypeList->itemData(index).toUInt());
    const int id = CSePa_MaskDescription::sSubTypeId(type, slot);
    return CSePa_MaskDescription::sIsEnabled(type, id) ? CSePa_MaskDescription(type, id) : CSePa_MaskDescription();
}

void CSePa_MaskControls::OnSubTypeSelected(int index)
{
    // The unsigned comparison rejects negative indices and those past the end in one test.
    if (!IsMaskType(m_pTypeStack->GetCurrentType()) || unsigned(index) >= unsigned(m_pSubTypeList->count()))
        return;
    const CSePa_MaskDescription description = ItemDescription(index);
    GUI::Log(QStringLiteral("OCSePa_MaskControls::OnSubTypeSelected() -> Type: %1   Index: %2")
                 .arg(description.GetType())
                 .arg(uint(description.GetSlotIndex())));
    // The selection goes out first, then painting is stopped.
    emit SigSelected(description);
    emit SigStopPainting();
}

// Opens the reorder and rename menu for types 1, 2 and 5 only. Each entry's position is stored as
// action data and picked out by the switch. The top item cannot move first or up and the bottom
// item cannot move down or last; after any choice the list is rebuilt by a forced OnTypeSelected.
void CSePa_MaskControls::OnSubTypeContextMenu(int index, QPoint position)
{
    GUI::Log(QStringLiteral("CSePa_MaskControls::OnSubTypeContextMenu() -> iCBIdx: %1").arg(index));
    const int type = m_pTypeStack->GetCurrentType();
    if (type != 1 && type != 2 && type != 5)
        return;
    GUI::Log(QStringLiteral("CSePa_MaskControls::OnSubTypeContextMenu() -> TypeIdx: %1").arg(type));
    const int items = m_pSubTypeList->count();
    if (unsigned(index) >= unsigned(items))
        return;

    QMenu menu(this);
    const struct {
        const char *text;
        const char *icon;
        bool enabled;
    } entries[] = {
        {QT_TR_NOOP("Position Anfang"), "SP_KontextMenu_First", index > 0},
        {QT_TR_NOOP("Position Hoch"), "SP_KontextMenu_Up", index > 0},
        {QT_TR_NOOP("Position Runter"), "SP_KontextMenu_Down", index < items - 1},
        {QT_TR_NOOP("Position Ende"), "SP_KontextMenu_Last", index < items - 1},
        {QT_TR_NOOP("Umbenennen"), "SP_KontextMenu_Rename", IsRenameAllowed(type)},
    };
    for (int i = 0; i < int(std::size(entries)); ++i) {
        QAction *action = menu.addAction(QIcon::fromTheme(QLatin1String(entries[i].icon), QIcon()), tr(entries[i].text));
        action->setData(i);
        action->setEnabled(entries[i].enabled);
    }
    menu.adjustSize();
    // The menu stands above the pointer, its bottom edge at the position.
    QAction *chosen = menu.exec(QPoint(position.x(), position.y() - menu.height()));
    if (!chosen)
        return;
    // The menu and the combo popup are closed before the list is cleared and refilled underneath
    // them.
    menu.hide();
    m_pSubTypeList->hidePopup();
    switch (chosen->data().toInt()) {
    case 0: SetSubTypeItemPos(type, index, 0); break;
    case 1: ShiftSubTypeItem(type, index, -1); break;
    case 2: ShiftSubTypeItem(type, index, +1); break;
    // The last position is the order list's size minus one.
    case 3: SetSubTypeItemPos(type, index, int(m_OrderLists[size_t(type)].size()) - 1); break;
    case 4: RenameSubItem(type, index); break;
    default: break;
    }
    // Also runs when a disabled or no-op entry was chosen, so the list always reflects
    // m_OrderLists afterwards.
    OnTypeSelected(type, true);
}

// Swaps with the neighbouring position and does nothing at either end: with order {0,1,2},
// position 1 and direction +1 give {0,2,1}.
void CSePa_MaskControls::ShiftSubTypeItem(int type, int position, int direction)
{
    GUI::Log(QStringLiteral("CSePa_MaskControls::ShiftSubTypeItem() - Type idx: %1   SubType idx: %2   Dir: %3")
                 .arg(type)
                 .arg(position)
                 .arg(direction));
    if (!IsMaskType(type))
        return;
    std::vector<int> &order = m_OrderLists[size_t(type)];
    if (position < 0 || position >= int(order.size()))
        return;
    if (direction > 0 && position + 1 < int(order.size()))
        std::swap(order[size_t(position)], order[size_t(position + 1)]);
    else if (direction < 0 && position >= 1)
        std::swap(order[size_t(position)], order[size_t(position - 1)]);
}

// Removes the slot and inserts it again, shifting the items in between by one, unlike the swap
// above: with {0,1,2,3}, source 3 and destination 0 give {3,0,1,2}.
void CSePa_MaskControls::SetSubTypeItemPos(int type, int source, int destination)
{
    GUI::Log(QStringLiteral(
                 "CSePa_MaskControls::SetSubTypeItemPos() - Type idx: %1   Source SubType idx: %2   Dest SubType idx: %3")
                 .arg(type)
                 .arg(source)
                 .arg(destination));
    if (!IsMaskType(type))
        return;
    std::vector<int> &order = m_OrderLists[size_t(type)];
    const int size = int(order.size());
    if (source < 0 || source >= size || destination < 0 || destination >= size || source == destination)
        return;
    const int slot = order[size_t(source)];
    order.erase(order.begin() + source);
    order.insert(order.begin() + destination, slot);
}

void CSePa_MaskControls::RenameSubItem(int type, int index)
{
    // The display position is translated into a slot first, because names are kept per slot.
    const int slot = MapToSubTypeIdx(type, index);
    GUI::Log(QStringLiteral("CSePa_MaskControls::RenameSubItem() - Type idx: %1   SubType: %2").arg(type).arg(slot));
    if (!IsMaskType(type))
        return;
    std::vector<QString> &names = m_NameLists[size_t(type)];
    if (slot < 0 || slot >= int(names.size()))
        return;
    const QString answer = GUI::InputText(this, tr("Maske umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                          names[size_t(slot)], tr("OK"), tr("Abbrechen"));
    // A name of blanks only would leave an item that cannot be read.
    if (!answer.trimmed().isEmpty())
        names[size_t(slot)] = answer;
}

// ---- Thumbnail sources ----

void CSePa_MaskControls::ResetTypeThumbnail(int type)
{
    // Only types 1 and 2 have thumbnails. Clearing the handed flag lets the next valid source be
    // handed to the thumbnail again.
    if (type == 1) {
        m_CompositeSource = SSePa_ThumbnailSource();
        m_bCompositeHanded = false;
        m_pCompositeThumbnail->ClearSource();
    } else if (type == 2) {
        m_TextureSource = SSePa_ThumbnailSource();
        m_bTextureHanded = false;
        m_pTextureThumbnail->ClearSource();
    }
}

void CSePa_MaskControls::ResetThumbnailSources()
{
    ResetTypeThumbnail(1);
    ResetTypeThumbnail(2);
}

// Rebuilds the composite thumbnail source from the selected mask's record. The source is emptied
// first, so every early return leaves an invalid picture, and RefreshCompositePage then clears the
// thumbnail.
void CSePa_MaskControls::UpdateImageParam()
{
    m_CompositeSource = SSePa_ThumbnailSource();
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    if (!container->IsOn() || !container->IsSelectionValid())
        return;
    const CSePa_MaskDescription &selected = container->GetSelected();
    const SSePa_MaskParam &record = container->GetParam(selected);
    if (record.m_iKind != SSePa_MaskParam::kKindComposite)
        return;
    GUI::Log(QStringLiteral("CSePa_MaskControls::UpdateImageParam()"));
    if (record.m_strImagePath.isEmpty())
        return;
    // The picture is the image container's entry for the selected slot index.
    CSePa_CompositeImage &picture = m_pWindow->GetImageContainer()->GetImage(selected.GetSlotIndex());
    if (picture.IsValid())
        m_CompositeSource.m_Picture.Set(picture.HandleClearPolicy(), picture.Size());
    // Forces RefreshCompositePage to hand the new source to the thumbnail once.
    m_bCompositeHanded = false;
}

// Works like UpdateImageParam for texture records; a negative texture index means that no texture
// has been chosen yet.
void CSePa_MaskControls::UpdateTextureParam()
{
    m_TextureSource = SSePa_ThumbnailSource();
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    if (!container->IsOn() || !container->IsSelectionValid())
        return;
    const SSePa_MaskParam &record = container->GetParam(container->GetSelected());
    if (record.m_iKind != SSePa_MaskParam::kKindTexture)
        return;
    GUI::Log(QStringLiteral("CSePa_MaskControls::UpdateTextureParam()"));
    if (record.m_iTextureIndex < 0)
        return;
    m_TextureSource.m_iTextureIndex = record.m_iTextureIndex;
    m_bTextureHanded = false;
}

// Only a type-1 description that names a slot yields that slot; -1 in every other case, which
// blocks the picture operations below.
int CSePa_MaskControls::SelectedCompositeSlot() const
{
    const CSePa_MaskDescription &selected = m_pWindow->GetMaskContainer()->GetSelected();
    return selected.GetType() == 1 && selected.NamesSlot() ? selected.GetSlotIndex() : -1;
}

// The composite picture is replaced with a checkerboard rather than released; without a valid
// picture nothing happens.
void CSePa_MaskControls::RemoveImage()
{
    const int slot = SelectedCompositeSlot();
    if (slot < 0)
        return;
    CSePa_CompositeImage &picture = m_pWindow->GetImageContainer()->GetImage(slot);
    if (!picture.IsValid())
        return;
    GUI::Log(QStringLiteral("CSePa_MaskControls::RemoveImage()"));
    picture.SetCheckerboard();
}

// Asks the shell for a file and loads it into the selected composite slot's picture; an empty path
// from the dialog returns false before anything is changed.
bool CSePa_MaskControls::LoadImage()
{
    const int slot = SelectedCompositeSlot();
    IShellServices *shell = m_pWindow->GetShell();
    if (slot < 0 || !shell)
        return false;
    const QString path = shell->getOpenImageFileName();
    if (path.isEmpty())
        return false;
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    SSePa_MaskParam &record = container->GetParam(container->GetSelected());
    record.m_strImagePath = path;
    // Without a picture to load into, the loader reports the missing target itself.
    CSePa_CompositeImage *picture = m_pWindow->GetImageContainer()->PrepareImage(slot);
    const QSize size = picture ? picture->Size() : QSize(0, 0);
    int width = 0, height = 0;
    // Both sizes are at least 1, even when no picture could be prepared. A result of 0 means
    // success, and width and height then receive the loaded picture's size.
    const int result = shell->loadImageToBuffer(path, std::max(size.width(), 1), std::max(size.height(), 1),
                                                picture ? picture->HandleClearPolicy() : nullptr, &width, &height, true);
    if (result == 0) {
        // The record keeps the loaded size, and the picture is marked as holding content.
        record.m_iPictureWidth = width;
        record.m_iPictureHeight = height;
        picture->m_bContent = true;
        GUI::Log(QStringLiteral("CSePa_MaskControls::LoadImage() -> ")
                 + QStringLiteral("Size: %1 / %2   File: %3").arg(width).arg(height).arg(path));
    } else {
        // Any other result is logged by its name.
        GUI::Log(QStringLiteral("CSePa_MaskControls::LoadImage() -> ") + CSePa_MaskContainer::sLoadResultName(result));
    }
    return result == 0;
}

// ---- Mask actions ----

void CSePa_MaskControls::Recompute()
{
    // Every edit path calls this before SigUpdate, so the painter's result matches the changed
    // state before the window redraws.
    SSePa_PaintRequest request;
    request.Clear();
    m_pWindow->GetPainter()->CalcResult(request);
}

void CSePa_MaskControls::OnImageEntered() {}

// The check box state goes into the selected mask's state, then the mask picture is redrawn before
// the result is recalculated.
void CSePa_MaskControls::OnActivate()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    container->GetState(container->GetSelected()).m_bActive = m_pActiveBox->isChecked();
    container->UpdateSelectedMaskImage();
    Recompute();
    emit SigUpdate(eSPU_IMAGE);
}

// The slider's relative value becomes the selected mask's intensity.
void CSePa_MaskControls::OnIntensity()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    container->GetState(container->GetSelected()).m_fIntensity = m_pIntensitySlider->GetRelativeValue();
    Recompute();
    emit SigUpdate(eSPU_IMAGE);
}

// Deletes the selected mask after the user confirms, using a different question for a main mask,
// whose settings are lost as well.
void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    if (!container->IsOn() || !container->IsSelectionValid())
        return;
    // A copy, so the description stays fixed across the container calls that follow.
    const CSePa_MaskDescription selected = container->GetSelected();
    const bool main = container->GetState(selected).m_bMain;
    const QString text = main ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                              : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), text, tr("Ja"), tr("Nein"), true, true))
        return;
    // Order: composite picture, thumbnails, history, samples, then state. The history is emptied
    // before the samples are cleared, and Reset keeps m_bMain. Only a main mask also loses its
    // parameter record.
    RemoveImage();
    ResetThumbnailSources();
    container->DiscardUndoRedo();
    container->ClearSelectedMask();
    container->GetState(selected).Reset();
    if (main)
        container->GetParam(selected).Reset();
    Recompute();
    emit SigUpdate(eSPU_IMAGE);
}

// Only a successful step recalculates; otherwise SigUpdate(0) still lets the controls refresh
// their buttons.
void CSePa_MaskControls::OnUndo()
{
    GUI::Log(QStringLiteral("CSePa_MaskControls::OnUndo()"));
    if (m_pWindow->GetMaskContainer()->UndoRedo(0)) {
        Recompute();
        emit SigUpdate(eSPU_IMAGE);
    } else {
        emit SigUpdate(0);
    }
}

// Unlike undo, a successful redo also redraws the selected mask's picture before recalculating.
void CSePa_MaskControls::OnRedo()
{
    GUI::Log(QStringLiteral("CSePa_MaskControls::OnRedo()"));
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    if (container->UndoRedo(1)) {
        container->UpdateSelectedMaskImage();
        Recompute();
        emit SigUpdate(eSPU_IMAGE);
    } else {
        emit SigUpdate(0);
    }
}

// ClearUndoRedo(true) runs before the edit, and the result is recalculated whatever
// InvertSelectedMask returns.
void CSePa_MaskControls::OnInvert()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    container->ClearUndoRedo(true);
    container->InvertSelectedMask();
    Recompute();
    emit SigUpdate(eSPU_IMAGE);
}

void CSePa_MaskControls::OnClear()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    container->ClearUndoRedo(true);
    container->ClearSelectedMask();
    Recompute();
    emit SigUpdate(eSPU_IMAGE);
}

// Copying leaves the picture unchanged, so flags 0 suffice; the refresh then enables the paste
// buttons through IsPastePossible.
void CSePa_MaskControls::OnCopy()
{
    m_pWindow->GetMaskContainer()->CopySelectedMask();
    emit SigUpdate(0);
}

// The history is cleared even when the mode is out of range or the paste fails; only a successful
// paste recalculates.
void CSePa_MaskControls::OnPaste(int mode)
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    container->ClearUndoRedo(true);
    if (mode >= 0 && mode < kPasteModes && container->PasteToSelectedMask(mode)) {
        Recompute();
        emit SigUpdate(eSPU_IMAGE);
    } else {
        emit SigUpdate(0);
    }
}

// Saving changes nothing on screen, so the update carries no flags.
void CSePa_MaskControls::OnSave()
{
    m_pWindow->GetMaskContainer()->SaveSelectedMask();
    emit SigUpdate(0);
}

// Like paste: the history is cleared first, and only a successful load recalculates.
void CSePa_MaskControls::OnLoad()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    container->ClearUndoRedo(true);
    if (container->LoadToSelectedMask()) {
        Recompute();
        emit SigUpdate(eSPU_IMAGE);
    } else {
        emit SigUpdate(0);
    }
}

// ---- Composite and texture parameters ----

void CSePa_MaskControls::StoreFraction(GUI::CSlider *slider, float SSePa_MaskParam::*field)
{
    // Writes the slider's relative value into the selected record through the member pointer;
    // every composite and texture slider ends up here.
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    container->GetParam(container->GetSelected()).*field = slider->GetRelativeValue();
    Recompute();
    emit SigUpdate(eSPU_IMAGE);
}

void CSePa_MaskControls::StoreFlag(QCheckBox *box, bool SSePa_MaskParam::*field)
{
    // The bool counterpart of StoreFraction, used for tiling and auto aspect.
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    container->GetParam(container->GetSelected()).*field = box->isChecked();
    Recompute();
    emit SigUpdate(eSPU_IMAGE);
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    // A cancelled or failed load ends here without recalculating. On success, eSPU_MASK_PARAMS
    // makes UpdateImageParam rebuild the thumbnail source from the new picture.
    if (!LoadImage())
        return;
    Recompute();
    emit SigUpdate(eSPU_IMAGE | eSPU_MASK_PARAMS);
}

// Each handler names its slider by ECompositeSlider and its field directly, so both must stay in
// the same order.
void CSePa_MaskControls::COM_OnZoom() { StoreFraction(m_CompositeSliders[eCOM_ZOOM], &SSePa_MaskParam::m_fZoom); }
void CSePa_MaskControls::COM_OnScrollH() { StoreFraction(m_CompositeSliders[eCOM_SCROLL_H], &SSePa_MaskParam::m_fScrollH); }
void CSePa_MaskControls::COM_OnScrollV() { StoreFraction(m_CompositeSliders[eCOM_SCROLL_V], &SSePa_MaskParam::m_fScrollV); }
void CSePa_MaskControls::COM_OnLuminance()
{
    StoreFraction(m_CompositeSliders[eCOM_LUMINANCE], &SSePa_MaskParam::m_fLuminance);
}
void CSePa_MaskControls::COM_OnContrast() { StoreFraction(m_CompositeSliders[eCOM_CONTRAST], &SSePa_MaskParam::m_fContrast); }
void CSePa_MaskControls::COM_OnSaturation()
{
    StoreFraction(m_CompositeSliders[eCOM_SATURATION], &SSePa_MaskParam::m_fSaturation);
}
void CSePa_MaskControls::COM_OnAspect() { StoreFraction(m_CompositeSliders[eCOM_ASPECT], &SSePa_MaskParam::m_fAspect); }
void CSePa_MaskControls::COM_OnTiling() { StoreFlag(m_pTilingBox, &SSePa_MaskParam::m_bTiling); }
void CSePa_MaskControls::COM_OnAutoAspect() { StoreFlag(m_pAutoAspectBox, &SSePa_MaskParam::m_bAutoAspect); }

// Mirrors the selected composite picture; true is passed by COM_OnImageFlipX and false by
// COM_OnImageFlipY.
void CSePa_MaskControls::FlipImage(bool horizontal)
{
    GUI::Log(horizontal ? QStringLiteral("CSePa_MaskControls::COM_OnImageFlipX()")
                        : QStringLiteral("CSePa_MaskControls::COM_OnImageFlipY()"));
    const int slot = SelectedCompositeSlot();
    if (slot < 0)
        return;
    // An exception from mirroring skips the recalculation and the update and is shown to the user
    // instead.
    try {
        m_pWindow->GetImageContainer()->MirrorImage(slot, horizontal);
        Recompute();
        emit SigUpdate(eSPU_IMAGE | eSPU_MASK_PARAMS);
    } catch (const std::exception &e) {
        GUI::ShowSystemError(e);
    }
}

void CSePa_MaskControls::COM_OnImageFlipX() { FlipImage(true); }
void CSePa_MaskControls::COM_OnImageFlipY() { FlipImage(false); }

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    // Hands out the current texture index; a chosen index is stored by TXT_OnSelect.
    emit SigSelectTexture(container->GetParam(container->GetSelected()).m_iTextureIndex);
}

void CSePa_MaskControls::TXT_OnSelect(int index)
{
    GUI::Log(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(index));
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    // eSPU_MASK_PARAMS makes UpdateTextureParam pick up the new index and hand it to the thumbnail
    // again.
    container->GetParam(container->GetSelected()).m_iTextureIndex = index;
    Recompute();
    emit SigUpdate(eSPU_IMAGE | eSPU_MASK_PARAMS);
}

// Handler n passes m_TextureSliders[n] and kTextureFields[n], matching the slider that
// CreateTexturePage connected at index n.
void CSePa_MaskControls::TXT_OnScale() { StoreFraction(m_TextureSliders[0], kTextureFields[0]); }
void CSePa_MaskControls::TXT_OnScaleH() { StoreFraction(m_TextureSliders[1], kTextureFields[1]); }
void CSePa_MaskControls::TXT_OnScaleV() { StoreFraction(m_TextureSliders[2], kTextureFields[2]); }
void CSePa_MaskControls::TXT_OnOffsetH() { StoreFraction(m_TextureSliders[3], kTextureFields[3]); }
void CSePa_MaskControls::TXT_OnOffsetV() { StoreFraction(m_TextureSliders[4], kTextureFields[4]); }
void CSePa_MaskControls::TXT_OnSpecularity() { StoreFraction(m_TextureSliders[5], kTextureFields[5]); }
void CSePa_MaskControls::TXT_OnLuminance() { StoreFraction(m_TextureSliders[6], kTextureFields[6]); }
void CSePa_MaskControls::TXT_OnContrast() { StoreFraction(m_TextureSliders[7], kTextureFields[7]); }
void CSePa_MaskControls::TXT_OnGammaR() { StoreFraction(m_TextureSliders[8], kTextureFields[8]); }
void CSePa_MaskControls::TXT_OnGammaG() { StoreFraction(m_TextureSliders[9], kTextureFields[9]); }
void CSePa_MaskControls::TXT_OnGammaB() { StoreFraction(m_TextureSliders[10], kTextureFields[10]); }
void CSePa_MaskControls::TXT_OnImageStructure() { StoreFraction(m_TextureSliders[11], kTextureFields[11]); }
void CSePa_MaskControls::TXT_OnDistortH() { StoreFraction(m_TextureSliders[12], kTextureFields[12]); }
void CSePa_MaskControls::TXT_OnDistortV() { StoreFraction(m_TextureSliders[13], kTextureFields[13]); }
void CSePa_MaskControls::TXT_OnColorSource() { StoreFraction(m_TextureSliders[14], kTextureFields[14]); }

// Shared by the defaults buttons of both pages; after confirmation the selected record goes back
// to its defaults.
void CSePa_MaskControls::Common_OnDefaults()
{
    GUI::Log(QStringLiteral("CSePa_MaskControls::Common_OnDefaults()"));
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    if (!container->IsOn() || !container->IsSelectionValid())
        return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    container->GetParam(container->GetSelected()).SetDefaults();
    Recompute();
    emit SigUpdate(eSPU_IMAGE);
}

// ---- The window's update ----

void CSePa_MaskControls::UpdateControls(quint32 flags)
{
    // Records each flag set received, then updates the widgets.
    m_UpdateFlags.append(flags);
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    // Each sub-type item shows the active or inactive icon of its mask's state; items with a
    // negative type are skipped.
    for (int i = 0; i < m_pSubTypeList->count(); ++i) {
        const CSePa_MaskDescription description = ItemDescription(i);
        if (description.GetType() < 0)
            continue;
        m_pSubTypeList->setItemIcon(i, container->GetState(description).m_bActive ? m_ActiveIcon : m_InactiveIcon);
    }
    // Thumbnail sources are rebuilt only when parameters changed, so plain image updates keep the
    // handed flags and do not re-hand the same source.
    if (flags & eSPU_MASK_PARAMS) {
        UpdateImageParam();
        UpdateTextureParam();
    }
    RefreshControls();
    // The whole panel is usable only while the window's edit page is shown.
    setEnabled(m_pWindow->IsEditPageShown());
}

void CSePa_MaskControls::RefreshControls()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    const CSePa_MaskDescription selected = container->GetSelected();
    // Copies: the lookups below may hand out the same fallback again.
    const SSePa_MaskState state = container->GetState(selected);
    const SSePa_MaskState main = container->GetMainMaskState(selected);
    const SSePa_MaskParam record = container->GetParam(selected);

    {
        // Blocked so that setting the check box does not call OnActivate, which would write back
        // and recalculate.
        const QSignalBlocker blocker(m_pActiveBox);
        m_pActiveBox->setChecked(state.m_bActive);
    }
    m_pActiveBox->setIcon(
        QIcon::fromTheme(state.m_bActive ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive"), QIcon()));
    m_pActiveBox->setEnabled(true);
    m_pIntensitySlider->SetRelativeValue(state.m_fIntensity, true);
    // Intensity follows the type's main mask: it stays disabled until that mask is active.
    m_pIntensitySlider->SetEnabled(main.m_bActive);

    for (int i = 0; i < m_pSubTypeList->count(); ++i) {
        const CSePa_MaskDescription item = ItemDescription(i);
        // An item can be picked when it is the main mask or its main mask is active, so sub-masks
        // become available once the main one is switched on.
        const bool selectable = container->GetState(item).m_bMain || container->GetMainMaskState(item).m_bActive;
        GUI::SetComboItemSelectable(m_pSubTypeList, i, selectable);
    }
    // The parameter page shows only while the main mask is active; otherwise the empty page 0 is
    // shown.
    m_pTypeStack->ShowParamPage(main.m_bActive);

    m_pUndoButton->setEnabled(state.m_bActive && container->IsUndoRedoPossible(0));
    m_pRedoButton->setEnabled(state.m_bActive && container->IsUndoRedoPossible(1));
    const bool paste = container->IsPastePossible();
    for (QPushButton *button : m_PasteButtons)
        button->setEnabled(paste);
    // Remove, clear, copy and save need an active mask with content, invert needs only an active
    // mask, and load is always available.
    const bool withContent = state.m_bActive && state.m_bContent;
    m_pLoadButton->setEnabled(true);
    m_pInvertButton->setEnabled(state.m_bActive);
    m_pRemoveButton->setEnabled(withContent);
    m_pClearButton->setEnabled(withContent);
    m_pCopyButton->setEnabled(withContent);
    m_pSaveButton->setEnabled(withContent);

    const int type = m_pTypeStack->GetCurrentType();
    // Type 3 has no intensity slider.
    m_pIntensitySlider->setVisible(type != 3);
    if (type == 1)
        RefreshCompositePage(record, main.m_bActive);
    else if (type == 2)
        RefreshTexturePage(record, main.m_bActive);
}

// A new valid source is handed to the thumbnail once, guarded by m_bCompositeHanded, which
// UpdateImageParam and ResetTypeThumbnail reset. Sliders and check boxes take the record's values;
// all controls except the thumbnail need an active main mask and an image path.
void CSePa_MaskControls::RefreshCompositePage(const SSePa_MaskParam &record, bool mainActive)
{
    if (!m_CompositeSource.m_Picture.IsValid()) {
        m_pCompositeThumbnail->ClearSource();
    } else if (!m_bCompositeHanded) {
        // Handed once, also when the icon cannot be made of it.
        m_bCompositeHanded = true;
        m_pCompositeThumbnail->SetImageSource(m_CompositeSource);
    }
    for (int i = 0; i < kCompositeSliders; ++i)
        m_CompositeSliders[size_t(i)]->SetRelativeValue(record.*kCompositeFields[size_t(i)], true);
    {
        const QSignalBlocker tiling(m_pTilingBox);
        const QSignalBlocker aspect(m_pAutoAspectBox);
        m_pTilingBox->setChecked(record.m_bTiling);
        m_pAutoAspectBox->setChecked(record.m_bAutoAspect);
    }
    const bool on = mainActive && !record.m_strImagePath.isEmpty();
    m_pCompositeThumbnail->setEnabled(mainActive);
    for (GUI::CSlider *slider : m_CompositeSliders)
        slider->SetEnabled(on);
    // With auto aspect on, the aspect slider stays disabled.
    m_CompositeSliders[eCOM_ASPECT]->SetEnabled(on && !record.m_bAutoAspect);
    m_pTilingBox->setEnabled(on);
    m_pAutoAspectBox->setEnabled(on);
    m_pFlipXButton->setEnabled(on);
    m_pFlipYButton->setEnabled(on);
    // The defaults button is enabled only while the record differs from a default-constructed one.
    m_pCompositeDefaults->setEnabled(on && SSePa_MaskParam::IsDifferent(record, SSePa_MaskParam()));
}

// Same scheme as the composite page: the source is handed once, the sliders mirror the record, and
// the controls need an active main mask and a texture index of 0 or more.
void CSePa_MaskControls::RefreshTexturePage(const SSePa_MaskParam &record, bool mainActive)
{
    if (m_TextureSource.m_iTextureIndex < 0) {
        m_pTextureThumbnail->ClearSource();
    } else if (!m_bTextureHanded) {
        m_bTextureHanded = true;
        m_pTextureThumbnail->SetTextureSource(m_TextureSource);
    }
    for (int i = 0; i < kTextureSliders; ++i)
        m_TextureSliders[size_t(i)]->SetRelativeValue(record.*kTextureFields[size_t(i)], true);
    const bool on = mainActive && record.m_iTextureIndex >= 0;
    m_pTextureThumbnail->setEnabled(mainActive);
    for (GUI::CSlider *slider : m_TextureSliders)
        slider->SetEnabled(on);
    m_pTextureDefaults->setEnabled(on && SSePa_MaskParam::IsDifferent(record, SSePa_MaskParam()));
}
