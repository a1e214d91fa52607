#pragma once
// The mask panel of the selective painter: the display order and the names of each type's
// sub-types, and the panel's update by the window.

#include "dormant/selectivepainter/SePa_MaskDisplay.h"
#include "dormant/selectivepainter/SePa_MaskTypes.h"
#include "dormant/selectivepainter/SePa_ViewParts.h"

#include <QtCore/QString>

#include <array>
#include <vector>

class CSelectivePainter;

class CSePa_MaskControls : public CSePa_ScrollArea {
    Q_OBJECT
public:
    explicit CSePa_MaskControls(CSelectivePainter *window, QWidget *parent = nullptr);

    // Slot shown at a display position of a type; -1 for a type outside 0-5 or a position outside
    // its list. Every call is logged.
    int MapToSubTypeIdx(int type, int position) const;
    QString GetSubTypeName(int type, int slot) const;
    std::vector<int> &GetOrderList(int type) { return m_OrderLists[size_t(type)]; }

    // The window's update: with eSPU_MASK_PARAMS the composite source is read again; the
    // composite thumbnail gets a new source once; the panel is enabled outside mode 7 on page 0.
    void UpdateControls(quint32 flags);
    // The composite source from the selected composite mask's record and picture.
    void UpdateImageParam();
    const QList<quint32> &GetUpdateFlags() const { return m_UpdateFlags; }
    CSePa_Thumbnail *GetCompositeThumbnail() const { return m_pCompositeThumbnail; }

signals:
    void SigSelected(CSePa_MaskDescription description);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int id, QColor color);
    void SigStopPainting();
    void SigUpdate(quint32 flags);

private:
    CSelectivePainter *m_pWindow;
    std::array<std::vector<int>, CSePa_MaskDescription::kTypeCount> m_OrderLists;
    std::array<std::vector<QString>, CSePa_MaskDescription::kTypeCount> m_NameLists;
    QList<quint32> m_UpdateFlags;
    CSePa_Thumbnail *m_pCompositeThumbnail = nullptr;
    SSePa_ThumbnailSource m_CompositeSource;
    bool m_bCompositeHanded = false;
};
