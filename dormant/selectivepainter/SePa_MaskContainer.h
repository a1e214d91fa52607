#pragma once
// The selective painter's 56 masks with their parameter records, the selected mask and its
// picture, the hover mask grown at the pointer, the copy buffer and four steps of undo and redo.
// Masks, the copy buffer and the snapshots get their samples when first used, so a large picture
// costs little before anything is painted.

#include "dormant/selectivepainter/SePa_MaskTypes.h"
#include "dormant/selectivepainter/SePa_PaintRequest.h"
#include "gui/HelperBuffers.h"

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <vector>

class CSelectivePainter;

struct SSePa_MaskState {
    bool m_bMain = false;  // carries the settings of its type; kept by Reset
    bool m_bContent = false;
    bool m_bActive = false;
    float m_fIntensity = 1.0f;

    void Reset()
    {
        m_bContent = false;
        m_bActive = false;
        m_fIntensity = 1.0f;
    }
};

class TSePa_MaskBuffer : public Helper::CGrowingBuffer<uint16_t> {
public:
    using SPixel = uint16_t;

    // Zeroed samples for size (kept when they already suffice); false for an empty size or
    // without memory.
    bool Create(const QSize &size);
    // Releases the samples; size 0 x 0, state reset.
    void Release();
    SPixel *Pixels() { return HandleClearPolicy(); }
    QSize Size() const { return m_Size; }
    // Samples for every pixel of a positive size.
    bool IsValid() const
    {
        return Count() > 0 && m_Size.width() > 0 && m_Size.height() > 0
            && uint64_t(Count()) >= uint64_t(m_Size.width()) * uint64_t(m_Size.height());
    }
    uint32_t PixelCount() const { return uint32_t(m_Size.width()) * uint32_t(m_Size.height()); }

    bool m_bAlphaMode = true;  // drawn with alpha = sample; false draws opaque
    SSePa_MaskState *m_pState = nullptr;

private:
    QSize m_Size{0, 0};
};

class CSePa_MaskContainer : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaskCount = 56;
    static constexpr int kStorageCount = 5;
    static constexpr int kMaxSteps = 4;

    explicit CSePa_MaskContainer(CSelectivePainter *window);

    // The window's set-up for its working picture: allocated, on and undo on, the two pictures
    // and the hover mask at the size; every other buffer released and every state initial.
    bool Prepare(const QSize &size);
    bool IsAllocated() const { return m_bAllocated; }
    bool IsOn() const { return m_bOn; }
    void SetOn(bool on) { m_bOn = on; }
    void SetUndoOn(bool on) { m_bUndoOn = on; }
    QSize GetMaskSize() const { return m_MaskSize; }

    // Index of a description's mask in container order, -1 when it names no slot.
    static int ContainerIndex(const CSePa_MaskDescription &description);

    TSePa_MaskBuffer &GetMask(const CSePa_MaskDescription &description);
    SSePa_MaskParam &GetParam(const CSePa_MaskDescription &description);
    SSePa_MaskState &GetMainMaskState(const CSePa_MaskDescription &description);
    SSePa_MaskState &GetState(const CSePa_MaskDescription &description) { return *GetMask(description).m_pState; }

    const CSePa_MaskDescription &GetSelected() const { return m_Selected; }
    TSePa_MaskBuffer &GetSelectedMask() { return GetMask(m_Selected); }
    bool IsSelectionValid() const;
    bool IsSelectedMaskActive();
    bool IsPastePossible() const;
    bool IsUndoRedoPossible(int list) const;

    bool InvertSelectedMask();
    bool ClearSelectedMask();
    bool CopySelectedMask();
    bool PasteToSelectedMask(int mode);
    bool LoadToSelectedMask();
    void SaveSelectedMask();
    bool MaskPainted(const SSePa_PaintRequest &request);

    void ClearUndoRedo(bool clearRedo);
    bool CopySelectedMaskToUndoRedo(int list);
    TSePa_MaskBuffer *UndoRedoStoreBuffer(int list);
    bool UndoRedo(int list);
    bool StoreRedoStep() { return CopySelectedMaskToUndoRedo(1); }
    // Owner none, both lists emptied (removing a mask).
    void DiscardUndoRedo();
    int GetUndoRedoCount(int list) const { return int(List(list).size()); }

    void UpdateMaskImage(const SSePa_PaintRequest &request);
    void UpdateSelectedMaskImage();
    void ShowOverlayMask();
    void ClearOverlayMask();
    void UpdateOverlayImage();

    const QImage &GetMaskImage() const { return m_MaskImage; }
    const QImage &GetOverlayImage() const { return m_OverlayImage; }
    TSePa_MaskBuffer &GetHoverMask() { return m_HoverMask; }
    bool IsPictureComplete() const { return m_bPictureComplete; }

    // Samples of every mask plane the container holds (masks, hover, copy and snapshots).
    uint64_t GetMaskSampleCount() const;

    static bool CopyMask(TSePa_MaskBuffer &destination, TSePa_MaskBuffer &source);
    // Name of a picture loader's result code for the logs.
    static QString sLoadResultName(int result);

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSelectMask(CSePa_MaskDescription description);

private:
    bool CanEditSelection() const { return m_bOn && IsSelectionValid(); }
    const std::vector<TSePa_MaskBuffer *> &List(int list) const { return list == 0 ? m_Undo : m_Redo; }
    std::vector<TSePa_MaskBuffer *> &List(int list) { return list == 0 ? m_Undo : m_Redo; }
    void RedrawWhole() { UpdateMaskImage(SSePa_PaintRequest()); }
    void InitStates();
    QColor MaskColor() const;
    void RebuildMaskImage();
    void RebuildOverlayImage();

    CSelectivePainter *m_pWindow;
    bool m_bAllocated = false;
    QSize m_MaskSize{0, 0};
    std::array<TSePa_MaskBuffer, kMaskCount> m_Masks;
    std::array<SSePa_MaskState, kMaskCount> m_States;
    std::array<SSePa_MaskParam, kMaskCount> m_Params;
    TSePa_MaskBuffer m_FallbackMask;
    SSePa_MaskParam m_FallbackParam;
    SSePa_MaskState m_FallbackState;
    bool m_bOn = false;
    bool m_bPictureComplete = false;
    bool m_bUndoOn = false;
    CSePa_MaskDescription m_Selected;
    CSePa_MaskDescription m_CopySource;
    CSePa_MaskDescription m_HistoryOwner;
    Helper::CARGB32Buffer m_MaskImageBuffer;
    QImage m_MaskImage;
    Helper::CARGB32Buffer m_OverlayImageBuffer;
    QImage m_OverlayImage;
    Helper::CARGB32Buffer m_BrushPatch;
    TSePa_MaskBuffer m_CopyBuffer;
    TSePa_MaskBuffer m_HoverMask;
    SSePa_MaskState m_CopyState;
    SSePa_MaskState m_HoverState;
    std::array<TSePa_MaskBuffer, kStorageCount> m_Storage;
    std::array<SSePa_MaskState, kStorageCount> m_StorageStates;
    std::vector<TSePa_MaskBuffer *> m_Undo;
    std::vector<TSePa_MaskBuffer *> m_Redo;
};
