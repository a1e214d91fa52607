#include "dormant/selectivepainter/SePa_MaskControls.h"

#include "dormant/selectivepainter/SePa_MaskContainer.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "gui/Modal.h"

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
    for (int t = 0; t < CSePa_MaskDescription::kTypeCount; ++t) {
        const int count = CSePa_MaskDescription::sSlotCount(t);
        for (int s = 0; s < count; ++s) {
            m_OrderLists[size_t(t)].push_back(s);
            QString name;
            switch (t) {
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
    setWidgetResizable(true);
    m_pCompositeThumbnail = new CSePa_Thumbnail(this, true);
    setWidget(m_pCompositeThumbnail);
    m_pCompositeThumbnail->ClearSource();
}

int CSePa_MaskControls::MapToSubTypeIdx(int type, int position) const
{
    int result = -1;
    int size = 0;
    if (type >= 0 && type < CSePa_MaskDescription::kTypeCount) {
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

QString CSePa_MaskControls::GetSubTypeName(int type, int slot) const
{
    if (type < 0 || type >= CSePa_MaskDescription::kTypeCount)
        return QStringLiteral("___UNKNOWN___");
    const std::vector<QString> &names = m_NameLists[size_t(type)];
    return slot >= 0 && size_t(slot) < names.size() ? names[size_t(slot)] : QString();
}

void CSePa_MaskControls::UpdateImageParam()
{
    m_CompositeSource = SSePa_ThumbnailSource();
    m_CompositeSource.m_Picture.Clear();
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
    CSePa_CompositeImage &picture = m_pWindow->GetImageContainer()->GetImage(selected.GetSlotIndex());
    if (picture.IsValid())
        m_CompositeSource.m_Picture.Set(picture.HandleClearPolicy(), picture.Size());
    m_bCompositeHanded = false;
}

void CSePa_MaskControls::UpdateControls(quint32 flags)
{
    m_UpdateFlags.append(flags);
    if (flags & eSPU_MASK_PARAMS)
        UpdateImageParam();
    if (!m_CompositeSource.m_Picture.IsValid()) {
        m_pCompositeThumbnail->ClearSource();
    } else if (!m_bCompositeHanded) {
        // Handed once, also when the icon cannot be made of it.
        m_bCompositeHanded = true;
        m_pCompositeThumbnail->SetImageSource(m_CompositeSource);
    }
    setEnabled(m_pWindow && m_pWindow->IsEditPageShown());
}
